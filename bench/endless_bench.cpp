// Making endless holes: generating candidates and proving one sinkable on
// copies of the game's state, as a host's search thread or worker does.
// Per-hole CPU times over holes 1-200 give the median and the 95th
// percentile as counters; BM_EndlessVariety counts what holes 1-500 hold.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "endless/prove.h"

namespace zembrolt::bench {
namespace {

double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const auto k = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1));
  return v[k];
}

void BM_ProveHoles1To200(benchmark::State& state) {
  std::vector<double> ms;
  for (auto _ : state) {
    for (int hole = 1; hole <= 200; ++hole) {
      const double start = threadCpuMs();
      benchmark::DoNotOptimize(endless::proveHole(hole));
      ms.push_back(threadCpuMs() - start);
    }
  }
  state.counters["median_ms"] = percentile(ms, 0.5);
  state.counters["p95_ms"] = percentile(ms, 0.95);
  state.counters["max_ms"] = percentile(ms, 1.0);
}
BENCHMARK(BM_ProveHoles1To200)->Unit(benchmark::kMillisecond)->Iterations(1);

// Looks, pieces per hole, par spread and dropped candidates over holes
// 1-500 (not a speed figure).
void BM_EndlessVariety(benchmark::State& state) {
  std::array<int, 6> looks{}, pars{};
  int dropped = 0, fewest = 1 << 30, most = 0;
  long long pieces = 0;
  for (auto _ : state) {
    for (int hole = 1; hole <= 500; ++hole) {
      endless::ProveCount count;
      const EndlessHole h = endless::proveHole(hole, &count);
      ++looks[static_cast<std::size_t>(endlessLook(hole))];
      ++pars[static_cast<std::size_t>(h.par)];
      dropped += count.candidates - 1;
      int n = 0;
      for (const PieceGroup& g : h.design.groups) n += static_cast<int>(g.pieces.size());
      pieces += n;
      fewest = std::min(fewest, n);
      most = std::max(most, n);
    }
  }
  for (int k = 1; k <= 5; ++k) state.counters["look" + std::to_string(k)] = looks[k];
  for (int k = 1; k <= 3; ++k) state.counters["par" + std::to_string(k)] = pars[k];
  state.counters["dropped"] = dropped;
  state.counters["pieces_mean"] = static_cast<double>(pieces) / 500;
  state.counters["pieces_min"] = fewest;
  state.counters["pieces_max"] = most;
}
BENCHMARK(BM_EndlessVariety)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zembrolt::bench
