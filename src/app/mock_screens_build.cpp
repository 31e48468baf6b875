// The mock papers' screens: "Mock" (the tiles), "Exam" (a paper on the exam
// screen, with the keypad and the rough-work pad) and "MockReport" (its
// score report), and the fields their layouts must provide.

#include "app/screen_builders.h"
#include "menus/back_to_main_menu.h"
#include "menus/mock_list_screen.h"
#include "menus/mock_report_screen.h"
#include "quiz/exam_fields.h"
#include "quiz/exam_screen.h"
#include "quiz/keypad.h"
#include "quiz/rough_pad.h"

namespace aptiquiz {

bool BuildMockListScreen(Screen& screen) {
    screen.Add<MockListScreen>();
    screen.Add<BackToMainMenu>();
    return true;
}

std::vector<FieldRequirement> MockListScreenFields() {
    return {{"mockTiles", FieldKind::kTable}, {"mockLoading", FieldKind::kElement}};
}

bool BuildExamScreen(Screen& screen) {
    SetStartingFields(screen.layout(), exam_fields::kExamFields);
    Keypad& keypad = screen.Add<Keypad>();
    screen.Add<RoughPad>();
    screen.Add<ExamScreen>(keypad);
    return true;
}

std::vector<FieldRequirement> ExamScreenFields() {
    return RequirementsOf(exam_fields::kExamFields);
}

bool BuildMockReportScreen(Screen& screen) {
    screen.Add<MockReportScreen>();
    screen.Add<BackToMainMenu>();
    return true;
}

std::vector<FieldRequirement> MockReportScreenFields() {
    return {
        {"reportTitle", FieldKind::kLabel},     {"reportTotals", FieldKind::kLabel},
        {"reportCoins", FieldKind::kLabel},     {"reportSections", FieldKind::kTable},
        {"reportTimeChart", FieldKind::kChart}, {"reportTimeTable", FieldKind::kTable},
        {"reportPacing", FieldKind::kLabel},    {"reportPast", FieldKind::kTable},
        {"reportQuestions", FieldKind::kTable}, {"reportEmpty", FieldKind::kElement},
    };
}

}  // namespace aptiquiz
