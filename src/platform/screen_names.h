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

}  // namespace aptiquiz
