#pragma once
// The screens by the names the app switches on (and front ends' layouts use).

#include <string_view>

namespace aptiquiz {

inline constexpr std::string_view kMainScreen = "Main";
inline constexpr std::string_view kInventoryScreen = "Inventory";
inline constexpr std::string_view kQuizScreen = "Pattern";
inline constexpr std::string_view kGameOverScreen = "GameOver";
inline constexpr std::string_view kProgressScreen = "Progress";
inline constexpr std::string_view kReviewScreen = "Review";
inline constexpr std::string_view kMockListScreen = "Mock";
inline constexpr std::string_view kExamScreen = "Exam";
inline constexpr std::string_view kMockReportScreen = "MockReport";

}  // namespace aptiquiz
