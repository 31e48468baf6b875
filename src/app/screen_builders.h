#pragma once
// The functions that build each screen, by name, and the fields each needs.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/screen.h"
#include "platform/screen_names.h"

namespace aptiquiz {

// Each adds its controllers to a screen whose layout is already in place.
// They return false when the layout lacks required fields (listed in the log).
bool BuildMainScreen(Screen& screen);
bool BuildInventoryScreen(Screen& screen);
bool BuildQuizScreen(Screen& screen);
bool BuildGameOverScreen(Screen& screen);
bool BuildProgressScreen(Screen& screen);
bool BuildReviewScreen(Screen& screen);
bool BuildMockListScreen(Screen& screen);
bool BuildExamScreen(Screen& screen);
bool BuildMockReportScreen(Screen& screen);

// The fields each screen's layout must provide: the contract between the
// controllers and every front end's layout.
std::vector<FieldRequirement> MainScreenFields();
std::vector<FieldRequirement> InventoryScreenFields();
std::vector<FieldRequirement> QuizScreenFields();
std::vector<FieldRequirement> GameOverScreenFields();
std::vector<FieldRequirement> ProgressScreenFields();
std::vector<FieldRequirement> ReviewScreenFields();
std::vector<FieldRequirement> MockListScreenFields();
std::vector<FieldRequirement> ExamScreenFields();
std::vector<FieldRequirement> MockReportScreenFields();

using ScreenBuilder = bool (*)(Screen& screen);
// nullptr for an unknown name.
ScreenBuilder FindScreenBuilder(std::string_view name);
std::vector<std::string> ScreenNames();
// The required fields of a screen by name (empty for an unknown name).
std::vector<FieldRequirement> RequiredFields(std::string_view screen);

}  // namespace aptiquiz
