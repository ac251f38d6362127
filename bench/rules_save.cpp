// The cost of saving and loading the player record. A save must not stall a frame: its
// main-thread part is the record -> text -> store hand-over; the disk write runs on the writer.
#include "platform/storage/Preferences.h"
#include "rules/LocalDataManager.h"
#include "rules/SaveDataManager.h"
#include "support/FreshRuntime.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A store in a fresh temporary folder, current while it lives, holding the record and
// `otherBytes` of other preferences: 0 is the game's own store, the largest is the size limit.
class BenchStore {
public:
    explicit BenchStore(std::int64_t otherBytes) {
        if (otherBytes > 0)
            platform::Preferences::Current().SetString(
                "other", std::string(static_cast<std::size_t>(otherBytes), 'x'));
    }

private:
    testing_support::FreshRuntime m_runtime;
};

void BM_SaveRecord(benchmark::State& state) {
    BenchStore store(state.range(0));
    auto& save = SaveDataManager::Instance();
    auto user = save.getUserInfo();
    for (auto _ : state) {
        ++user->m_missInd;
        save.SaveDate();
    }
    if (!platform::Preferences::Current().Flush()) state.SkipWithError("write failed");
}
BENCHMARK(BM_SaveRecord)
    ->Arg(0)
    ->Arg(platform::Preferences::kDefaultMaxFileBytes - 1024)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The whole save until it is on disk, for comparison: what the writer thread keeps off the frame.
void BM_SaveRecordDurable(benchmark::State& state) {
    BenchStore store(state.range(0));
    auto& save = SaveDataManager::Instance();
    auto user = save.getUserInfo();
    for (auto _ : state) {
        ++user->m_missInd;
        save.SaveDate();
        if (!platform::Preferences::Current().Flush()) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SaveRecordDurable)
    ->Arg(0)
    ->Arg(platform::Preferences::kDefaultMaxFileBytes - 1024)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_LoadRecord(benchmark::State& state) {
    BenchStore store(0);
    auto& save = SaveDataManager::Instance();
    save.getUserInfo()->m_missInd = 42;
    save.SaveDate();
    for (auto _ : state)
        benchmark::DoNotOptimize(save.ReadData());
}
BENCHMARK(BM_LoadRecord)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
