/*
 * Turns a stage's section into table rows and a set of state counts into one line of text.
 * PaletteRows derives each question's state afresh from the stage, then words it twice: a state
 * name for drawing and a spoken name from PaletteCellName.
 */
#include "quiz/palette.h"

#include <algorithm>

#include "platform/number_text.h"

namespace aptiquiz {

namespace {

const char* StateWords(PaletteState state) {
    switch (state) {
        case PaletteState::kNotVisited:
            return "not visited";
        case PaletteState::kNotAnswered:
            return "not answered";
        case PaletteState::kAnswered:
            return "answered";
        case PaletteState::kMarked:
            return "marked for review";
        case PaletteState::kAnsweredMarked:
            return "answered and marked for review";
    }
    // Reached only by a value outside the cases above, which then reads as unvisited.
    return "not visited";
}

}  // namespace

std::string PaletteCellName(int32_t number, PaletteState state) {
    return "Question " + IntText(number) + ": " + StateWords(state);
}

std::vector<std::vector<std::string>> PaletteRows(const Stage& stage, int32_t section) {
    std::vector<std::vector<std::string>> rows;
    const StagePlan& plan = stage.plan();
    // Capped at the stage's question count, so At is not asked for an index past the last question
    // when the plan reaches further.
    const int32_t end = std::min(SectionEnd(plan, section), stage.QuestionCount());
    // The index runs through the whole paper, not the section: a section beginning at index 10 has
    // 11 as its first number.
    for (int32_t index = SectionBegin(plan, section); index < end; ++index) {
        const PaletteState state = PaletteStateOf(stage.At(index));
        const std::string number = IntText(index + 1);
        std::string shown = PaletteStateName(state);
        std::string name = PaletteCellName(index + 1, state);
        if (index == stage.Current()) {
            shown += " current";
            name += ", open";
        }
        rows.push_back({number, number, shown, name});
    }
    return rows;
}

std::string PaletteCountsText(const std::vector<int32_t>& counts) {
    const auto at = [&](PaletteState state) {
        // The state's enum value is the position in counts, so the caller's order must match the
        // enum; a vector too short for a state reads as 0.
        const auto i = static_cast<size_t>(state);
        return IntText(i < counts.size() ? counts[i] : 0);
    };
    return "Answered " + at(PaletteState::kAnswered) + " · Not answered " +
           at(PaletteState::kNotAnswered) + " · Marked " + at(PaletteState::kMarked) +
           " · Answered and marked " + at(PaletteState::kAnsweredMarked) + " · Not visited " +
           at(PaletteState::kNotVisited);
}

}  // namespace aptiquiz
