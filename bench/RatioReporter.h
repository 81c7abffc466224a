#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace vantrel {

// Prints Google Benchmark's usual table, then for every "<ours>/<case>" run that has a matching
// "<peer>/<case>" run the ratio of their times per iteration: how much our path costs against the peer's.
// Several of our paths can be compared with the same peer; each gets its own column.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::string ours, std::string peer)
        : RatioReporter(std::vector<std::string>{std::move(ours)}, std::move(peer)) {}
    RatioReporter(std::vector<std::string> ours, std::string peer)
        : m_ours(std::move(ours)), m_peer(std::move(peer)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions the median stands for the case; without, the single run does.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median)
                continue;
            const std::string name = run.run_name.function_name;
            const auto slash = name.find('/');
            if (slash == std::string::npos)
                continue;
            auto& time = m_times[name.substr(0, slash)][name.substr(slash + 1)];
            if (median || run.repetitions <= 1)
                time = run.GetAdjustedRealTime();
        }
    }

    void printRatios() const {
        const auto peer = m_times.find(m_peer);
        if (peer == m_times.end())
            return;
        for (const std::string& oursName : m_ours) {
            const auto ours = m_times.find(oursName);
            if (ours == m_times.end())
                continue;
            std::printf("\n%-40s %12s\n", "case", (oursName + " / " + m_peer).c_str());
            for (const auto& [name, time] : ours->second) {
                const auto match = peer->second.find(name);
                if (match != peer->second.end() && match->second > 0)
                    std::printf("%-40s %12.3f\n", name.c_str(), time / match->second);
            }
        }
    }

private:
    std::vector<std::string> m_ours;
    std::string m_peer;
    std::map<std::string, std::map<std::string, double>> m_times;
};

} // namespace vantrel

// main() for a benchmark program that compares `ours` with `peer`.
#define VANTREL_RATIO_BENCHMARK_MAIN(ours, peer) VANTREL_RATIO_BENCHMARK_MAIN_SEVERAL(peer, ours)

// main() for a benchmark program that compares each of the names after `peer` with `peer`.
#define VANTREL_RATIO_BENCHMARK_MAIN_SEVERAL(peer, ...)                                                      \
    int main(int argc, char** argv) {                                                                        \
        benchmark::Initialize(&argc, argv);                                                                  \
        vantrel::RatioReporter reporter(std::vector<std::string>{__VA_ARGS__}, peer);                        \
        benchmark::RunSpecifiedBenchmarks(&reporter);                                                        \
        reporter.printRatios();                                                                              \
        benchmark::Shutdown();                                                                               \
        return 0;                                                                                            \
    }
