#pragma once
// Each benchmark's time as a multiple of the floor's, printed after a run:
// the ratio does not move with the machine or its load the way the
// nanoseconds do.

#include <map>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

namespace aptiquiz::bench {

class RatioTable {
public:
    explicit RatioTable(std::string floorName) : floorName_(std::move(floorName)) {}

    // Takes the repetitions and the "median" aggregates; other runs are ignored.
    void Add(const std::vector<benchmark::BenchmarkReporter::Run>& runs);
    // Median CPU ns per benchmark and its ratio to the floor, in the order
    // the benchmarks were registered (runs may come interleaved).
    void Print(std::ostream& out) const;

private:
    struct Times {
        std::vector<double> repetitions;  // CPU ns
        double median = -1;               // from the library's aggregate
        int64_t family = 0;               // registration order
        double Median() const;
    };

    std::string floorName_;
    std::map<std::string, Times> times_;
};

// A reporter of the library's (console or JSON) that prints the ratio table
// after its own output: on its output stream for the console, on its error
// stream for JSON, so that stays parseable.
template <class Base>
class WithRatioTable final : public Base {
public:
    template <class... Args>
    explicit WithRatioTable(std::string floorName, Args&&... args)
        : Base(std::forward<Args>(args)...), table_(std::move(floorName)) {}

    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& runs) override {
        table_.Add(runs);
        Base::ReportRuns(runs);
    }

    void Finalize() override {
        Base::Finalize();
        constexpr bool kConsole = std::is_same_v<Base, benchmark::ConsoleReporter>;
        table_.Print(kConsole ? Base::GetOutputStream() : Base::GetErrorStream());
    }

private:
    RatioTable table_;
};

}  // namespace aptiquiz::bench
