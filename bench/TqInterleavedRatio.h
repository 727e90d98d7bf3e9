#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

// The middle value; 0 for none.
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Runs the floor and the measured work one after the other in every
// iteration, so both see the same machine load, and reports their medians
// and the ratio of the work to the floor. The iteration time is the work's.
template <typename Floor, typename Work>
void RunInterleavedRatio(benchmark::State& state, Floor&& floor, Work&& work)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> floorTimes;
    std::vector<double> workTimes;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        floor();
        const auto t1 = Clock::now();
        work();
        const auto t2 = Clock::now();
        floorTimes.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        workTimes.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["floor_ms"] = Median(floorTimes);
    state.counters["view_ms"] = Median(workTimes);
    state.counters["ratio"] = Median(workTimes) / Median(floorTimes);
}
