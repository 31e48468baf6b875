#include "ratio_table.h"

#include <algorithm>
#include <cstdio>

namespace aptiquiz::bench {

namespace {

double Nanoseconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
        case benchmark::kSecond:
            return value * 1e9;
        case benchmark::kMillisecond:
            return value * 1e6;
        case benchmark::kMicrosecond:
            return value * 1e3;
        case benchmark::kNanosecond:
            break;
    }
    return value;
}

}  // namespace

double RatioTable::Times::Median() const {
    if (median >= 0 || repetitions.empty()) return median;
    std::vector<double> sorted = repetitions;
    std::sort(sorted.begin(), sorted.end());
    const size_t middle = sorted.size() / 2;
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

void RatioTable::Add(const std::vector<benchmark::BenchmarkReporter::Run>& runs) {
    for (const benchmark::BenchmarkReporter::Run& run : runs) {
        if (run.error_occurred) continue;
        const bool repetition = run.run_type == benchmark::BenchmarkReporter::Run::RT_Iteration;
        if (!repetition && run.aggregate_name != "median") continue;
        const std::string name = run.run_name.str();
        const auto at = times_.try_emplace(name).first;
        at->second.family = run.family_index;
        const double ns = Nanoseconds(run.GetAdjustedCPUTime(), run.time_unit);
        if (repetition) {
            at->second.repetitions.push_back(ns);
        } else {
            at->second.median = ns;
        }
    }
}

void RatioTable::Print(std::ostream& out) const {
    const auto floor = times_.find(floorName_);
    if (floor == times_.end() || floor->second.Median() <= 0) return;
    const double floorNs = floor->second.Median();
    std::vector<std::string> order;
    size_t width = 0;
    for (const auto& [name, times] : times_) {
        order.push_back(name);
        width = std::max(width, name.size());
    }
    std::stable_sort(order.begin(), order.end(),
                     [this](const std::string& a, const std::string& b) {
                         return times_.at(a).family < times_.at(b).family;
                     });
    char line[256];
    std::snprintf(line, sizeof line, "\nRatio to the floor (median CPU time; %s = %.1f ns)\n",
                  floorName_.c_str(), floorNs);
    out << line;
    for (const std::string& name : order) {
        const double ns = times_.at(name).Median();
        std::snprintf(line, sizeof line, "%-*s %10.1f ns %7.2fx\n", static_cast<int>(width),
                      name.c_str(), ns, ns / floorNs);
        out << line;
    }
}

}  // namespace aptiquiz::bench
