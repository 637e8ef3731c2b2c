// sfxgen: synthesises the game's sound effects and music loops into a folder.
//   sfxgen OUT_DIR
// Writes sfx_0.wav .. sfx_9.wav and music_0.wav .. music_2.wav; exits 1 on any error.
#include "sfxgen/synth/Catalogue.h"
#include "sfxgen/synth/Effects.h"
#include "sfxgen/synth/Songs.h"
#include "sfxgen/synth/Wav.h"

#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Encodes and writes one file at the common sample rate. A failure is printed here, so callers
// only need to turn false into exit code 1.
bool save(const std::filesystem::path& path, std::span<const float> interleaved, int channels) {
    std::string error;
    if (!gb::sfx::writeFile(path, gb::sfx::encodeWav(interleaved, channels, gb::sfx::kSampleRate), error)) {
        std::fprintf(stderr, "sfxgen: %s\n", error.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    using namespace gb::sfx;
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfxgen OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    // With an error code this reports failure without throwing, and a folder that already exists
    // is no error.
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "sfxgen: cannot create %s: %s\n", out.string().c_str(), ec.message().c_str());
        return 1;
    }

    for (const EffectDesign& design : effectDesigns()) {
        const Mono sound = renderEffect(design, kSampleRate);
        if (!save(out / effectFileName(design.index), sound, kEffectChannels)) return 1;
    }
    // The loops are independent and take most of the time: render them side by side.
    std::vector<Song> songs;
    // The list is filled completely before any task starts, because the tasks hold references to
    // its elements and a growing vector may move them.
    for (const MusicDesign& design : musicDesigns())
        songs.push_back(design.compose());
    // Problems of all songs are printed before giving up, so one run shows every mistake in the
    // notation. The effect files are already written by then.
    bool composed = true;
    for (const Song& song : songs)
        for (const std::string& problem : song.problems) {
            std::fprintf(stderr, "sfxgen: %s\n", problem.c_str());
            composed = false;
        }
    if (!composed) return 1;
    std::vector<std::future<Stereo>> loops;
    for (const Song& song : songs)
        loops.push_back(
            std::async(std::launch::async, [&song] { return renderMusic(song, kSampleRate, kMusicPeak); }));
    // Waits in design order, whichever loop finishes first, so loop i still belongs to design i
    // when its file name is chosen.
    for (std::size_t i = 0; i < loops.size(); ++i) {
        const Stereo loop = loops[i].get();
        if (!save(out / musicFileName(musicDesigns()[i].index), loop.interleaved(), kMusicChannels)) return 1;
    }
    return 0;
}
