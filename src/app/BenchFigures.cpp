/*
 * Turns the samples of a finished stress battle into lines of text on standard output. The report
 * picks one value out of the frames that pass a filter, reduces the picked list with percentile,
 * and sets pairs of results against each other with ratio. Both helpers give 0 when there is
 * nothing to work on, so a run without hits, quiet frames or any frames at all still prints.
 * Allocation figures come last, because the report stops before them when allocations were not
 * counted.
 */
#include "app/BenchFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace gb {
namespace {

// Copies one field, named by a pointer to member, from the frames that keep accepts, in frame
// order. It takes double fields only; the whole-number fields are converted in loops of their own
// further down.
std::vector<double> pick(const std::vector<FrameSample>& frames, double FrameSample::*value,
                         const std::function<bool(const FrameSample&)>& keep) {
    std::vector<double> out;
    for (const FrameSample& f : frames)
        if (keep(f)) out.push_back(f.*value);
    return out;
}

// A printed 0.00 can therefore mean that the divisor had no data, as when no frame was quiet, and
// not just that a was 0.
double ratio(double a, double b) {
    return b > 0 ? a / b : 0;
}

void printTimes(const char* name, const char* label, const std::vector<double>& v) {
    std::printf("bench: %s: %-34s median %.3f ms  p99 %.3f ms  (%zu frames)\n", name, label,
                percentile(v, 0.5), percentile(v, 0.99), v.size());
}

} // namespace

// Works on its own sorted copy. q must lie in 0..1, or the index falls outside the list. lround
// takes halves upward here: of 4 values the median is index 2 (from 1.5), the third smallest; of
// 900, p99 is index 890 (from 890.01).
double percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(std::lround(q * static_cast<double>(values.size() - 1)))];
}

void printBenchReport(const BenchReport& r) {
    const auto& f = r.frames;
    const char* n = r.name.c_str();
    auto all = [](const FrameSample&) { return true; };
    // Hit and quiet frames do not add up to all frames: one without a hit in which an object was
    // built is in neither group.
    auto hits = [](const FrameSample& s) { return s.hit; };
    auto quiet = [](const FrameSample& s) { return s.quiet; };
    std::printf(
        "bench: %s: %d monsters kept alive, %zu alive at the end, %d spawned in all, %zu frames measured\n",
        n, r.monsters, r.aliveAtEnd, r.spawned, f.size());

    const auto simAll = pick(f, &FrameSample::simulationMs, all);
    const auto simHits = pick(f, &FrameSample::simulationMs, hits);
    const auto simQuiet = pick(f, &FrameSample::simulationMs, quiet);
    printTimes(n, "simulation, all frames", simAll);
    printTimes(n, "simulation, frames with a hit", simHits);
    printTimes(n, "simulation, quiet frames", simQuiet);
    // Percentiles of the two groups are divided, not single frames: a hit median of 3 ms over a
    // quiet median of 2 ms prints 1.50.
    std::printf("bench: %s: hit frames / quiet frames          median %.2f  p99 %.2f\n", n,
                ratio(percentile(simHits, 0.5), percentile(simQuiet, 0.5)),
                ratio(percentile(simHits, 0.99), percentile(simQuiet, 0.99)));

    // Summed over the run before dividing, so long frames weigh more in the ratio than they would
    // in a mean of per-frame ratios.
    double physics = 0, solver = 0;
    for (const FrameSample& s : f) {
        physics += s.physicsMs;
        solver += s.solverMs;
    }
    // The empty checks keep 0 / 0, which would print as nan, out of the per-frame means.
    std::printf(
        "bench: %s: physics step / b2World::Step       %.2f  (%.3f ms a frame, %.3f ms of it the solver)\n",
        n, ratio(physics, solver), f.empty() ? 0 : physics / static_cast<double>(f.size()),
        f.empty() ? 0 : solver / static_cast<double>(f.size()));

    const auto drawing = pick(f, &FrameSample::drawingMs, all);
    const auto pixels = pick(f, &FrameSample::pixels, all);
    printTimes(n, "drawing", drawing);
    // Fill is given in screens: with 921600 screen pixels (1280x720), 1843200 filled pixels print
    // as 2.00.
    std::printf("bench: %s: drawing / bare SDL loop            %.2f  (bare median %.3f ms filling %.2f "
                "screens in %d quads of one texture; %s)\n",
                n, ratio(percentile(drawing, 0.5), percentile(r.bareDrawingMs, 0.5)),
                percentile(r.bareDrawingMs, 0.5), ratio(r.barePixels, r.screenPixels), r.bareQuads,
                r.driver.c_str());
    std::printf("bench: %s: pixels filled a frame              median %.2f screens  p99 %.2f\n", n,
                ratio(percentile(pixels, 0.5), r.screenPixels),
                ratio(percentile(pixels, 0.99), r.screenPixels));
    for (const auto& [part, filled] : r.fillByPart)
        std::printf("bench: %s:   %-40s %.3f screens\n", n, part.c_str(), ratio(filled, r.screenPixels));
    std::printf("bench: %s: counting the fill, left out of drawing median %.3f ms\n", n,
                percentile(r.fillAccountingMs, 0.5));

    // Both peaks start at -1 for not known, and the difference means something only when both were
    // measured.
    if (r.peakKb >= 0 && r.barePeakKb >= 0) {
        std::printf(
            "bench: %s: peak memory                        %.1f MB, a bare SDL GL process %.1f MB: %.1f "
            "MB above\n",
            n, static_cast<double>(r.peakKb) / 1024, static_cast<double>(r.barePeakKb) / 1024,
            static_cast<double>(r.peakKb - r.barePeakKb) / 1024);
    } else {
        std::printf("bench: %s: peak memory                        not known here\n", n);
    }

    const TextureMemory& t = r.textures;
    auto mb = [](long long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); };
    std::printf(
        "bench: %s: textures                           %.1f MB at most; now %.1f MB: atlas %.1f MB on "
        "%d pages, art %.1f MB in %d, text %.1f MB in %d\n",
        n, mb(t.peakBytes), mb(t.bytes()), mb(t.atlasBytes), t.atlasPages, mb(t.artBytes), t.artTextures,
        mb(t.otherBytes), t.otherTextures);
    std::printf("bench: %s: read in the measured frames        %llu images, %zu templates compiled\n", n,
                static_cast<unsigned long long>(r.imagesReadMeasured), r.templatesCompiledMeasured);

    std::vector<double> shots;
    shots.reserve(f.size());
    for (const FrameSample& s : f)
        shots.push_back(s.shotsInFlight);
    // A share of 1 picks the last sorted value, the maximum.
    std::printf("bench: %s: shots in flight                    median %.0f  max %.0f\n", n,
                percentile(shots, 0.5), percentile(shots, 1));

    // Leaves the whole function, so a figure that does not depend on counted allocations has to be
    // printed above this point.
    if (!r.allocationsCounted) {
        std::printf("bench: %s: heap allocations                   not counted in this build\n", n);
        return;
    }
    // Prints only the figures, with no label before them and no line end after. Each call below
    // follows a printf of its label, and the next printf opens with the newline that closes the
    // line.
    auto allocs = [&](std::uint64_t FrameSample::*value,
                      const std::function<bool(const FrameSample&)>& keep) {
        std::vector<double> v;
        double most = 0;
        std::size_t withAny = 0;
        for (const FrameSample& s : f) {
            if (keep(s)) {
                v.push_back(static_cast<double>(s.*value));
                most = std::max(most, static_cast<double>(s.*value));
                // The comparison adds 1 for a frame that allocated and 0 for one that did not.
                withAny += s.*value > 0;
            }
        }
        std::printf("median %.0f  p99 %.0f  max %.0f  (%zu of %zu frames allocate)", percentile(v, 0.5),
                    percentile(v, 0.99), most, withAny, v.size());
    };
    std::printf("bench: %s: heap allocations a frame, logic    ", n);
    allocs(&FrameSample::logicAllocations, all);
    std::printf("\nbench: %s:   in frames with a hit             ", n);
    allocs(&FrameSample::logicAllocations, hits);
    std::printf("\nbench: %s:   in quiet frames                  ", n);
    allocs(&FrameSample::logicAllocations, quiet);
    std::printf("\nbench: %s: heap allocations a frame, drawing  ", n);
    allocs(&FrameSample::drawingAllocations, all);
    std::printf("\nbench: %s:   in SDL and the GL driver         ", n);
    allocs(&FrameSample::flushAllocations, all);
    std::vector<double> changes;
    changes.reserve(f.size());
    for (const FrameSample& s : f)
        changes.push_back(s.textureChanges);
    std::printf("\nbench: %s:   (the driver's grow with the frame's texture changes: median %.0f)\n", n,
                percentile(changes, 0.5));
}

} // namespace gb
