// Costs of the saved-progress store: a read from memory, a write that commits on its own, and a
// write inside one batch. Run with --benchmark_repetitions=N to get medians.

#include "platform/prefs/PrefStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A store on a file of its own, filled like a played profile, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (fs::temp_directory_path() / "gb-prefs-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        store_ = gb::PrefStore::open(dir_ / "progress.db").store;
        if (!store_) return;
        auto batch = store_->batch();
        for (int i = 0; i < 200; ++i)
            store_->setInt("key" + std::to_string(i), i);
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    gb::PrefStore* get() { return store_.get(); }

private:
    fs::path dir_;
    std::unique_ptr<gb::PrefStore> store_;
};

std::vector<std::string> keyNames(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i)
        keys.push_back("key" + std::to_string(i));
    return keys;
}

void BM_GetInt(benchmark::State& state) {
    BenchStore s;
    if (!s.get()) return state.SkipWithError("cannot open the store");
    const auto keys = keyNames(200);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(s.get()->getInt(keys[i++ % keys.size()]));
}
BENCHMARK(BM_GetInt);

void BM_SetIntAutocommit(benchmark::State& state) {
    BenchStore s;
    if (!s.get()) return state.SkipWithError("cannot open the store");
    const auto keys = keyNames(200);
    int i = 0;
    for (auto _ : state) {
        s.get()->setInt(keys[static_cast<std::size_t>(i) % keys.size()], i);
        ++i;
    }
}
BENCHMARK(BM_SetIntAutocommit);

// One iteration is one write; a batch of 1000 writes is committed every 1000 iterations.
void BM_SetIntInBatch(benchmark::State& state) {
    BenchStore s;
    if (!s.get()) return state.SkipWithError("cannot open the store");
    const auto keys = keyNames(200);
    int i = 0;
    std::optional<gb::PrefStore::Batch> batch(s.get()->batch());
    for (auto _ : state) {
        s.get()->setInt(keys[static_cast<std::size_t>(i) % keys.size()], i);
        if (++i % 1000 == 0) {
            batch.reset();
            batch.emplace(s.get()->batch());
        }
    }
}
BENCHMARK(BM_SetIntInBatch);

} // namespace

BENCHMARK_MAIN();
