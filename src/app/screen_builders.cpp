#include "app/screen_builders.h"

namespace aptiquiz {

namespace {
struct ScreenEntry {
    std::string_view name;
    ScreenBuilder build;
    std::vector<FieldRequirement> (*fields)();
};
constexpr ScreenEntry kScreens[] = {
    {kMainScreen, BuildMainScreen, MainScreenFields},
    {kInventoryScreen, BuildInventoryScreen, InventoryScreenFields},
    {kQuizScreen, BuildQuizScreen, QuizScreenFields},
    {kGameOverScreen, BuildGameOverScreen, GameOverScreenFields},
    {kProgressScreen, BuildProgressScreen, ProgressScreenFields},
    {kReviewScreen, BuildReviewScreen, ReviewScreenFields},
#ifndef APTIQUIZ_NO_MOCK_SCREENS
    {kMockListScreen, BuildMockListScreen, MockListScreenFields},
    {kExamScreen, BuildExamScreen, ExamScreenFields},
    {kMockReportScreen, BuildMockReportScreen, MockReportScreenFields},
#endif
};
}  // namespace

ScreenBuilder FindScreenBuilder(std::string_view name) {
    for (const ScreenEntry& entry : kScreens) {
        if (entry.name == name) return entry.build;
    }
    return nullptr;
}

std::vector<FieldRequirement> RequiredFields(std::string_view name) {
    for (const ScreenEntry& entry : kScreens) {
        if (entry.name == name) return entry.fields();
    }
    return {};
}

std::vector<std::string> ScreenNames() {
    std::vector<std::string> names;
    for (const ScreenEntry& entry : kScreens) names.emplace_back(entry.name);
    return names;
}

}  // namespace aptiquiz
