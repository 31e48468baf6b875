#pragma once
// The quiz screen's binding table: every field its controllers (QuizScreen,
// Keypad, RoughPad) bind, with the contract name the layouts use, its kind
// and how it starts. The names are written here only; the required fields
// and the starting panels come from kQuizFields.

#include "platform/layout.h"
#include "stage/stage_plan.h"

namespace aptiquiz::quiz_fields {

using enum FieldKind;
using enum FieldStart;

// Panels.
inline constexpr ContractField kAnswerPanel{"AnswerPannel", kElement, kShown};
inline constexpr ContractField kVerdictPanel{"GameOverPannel", kElement, kHidden};
inline constexpr ContractField kRoughPanel{"RoughPannel", kElement, kHidden};
inline constexpr ContractField kChoicesPanel{"MultiplePannel", kElement, kHidden};
inline constexpr ContractField kSolutionPanel{"SolvedPannel", kElement, kHidden};
inline constexpr ContractField kVideoOfferPanel{"adsShowView", kElement, kHidden};
inline constexpr ContractField kSolutionButton{"solveTimer", kElement};
inline constexpr ContractField kCalculatorPanel{"calculatorPannel", kElement, kHidden};
inline constexpr ContractField kPendingPanel{"resulttextPannel", kElement, kHidden};
inline constexpr ContractField kTimerChip{"TimerChip", kElement};
// The rough pad's surface is hidden with its panel.
inline constexpr ContractField kRoughSurface{"ReadWrite", kStrokes, kHidden};
// The verdict panel.
inline constexpr ContractField kVerdict{"TrueOrFalse", kLabel};
inline constexpr ContractField kQuestionScore{"ScoreSingle", kLabel};
inline constexpr ContractField kQuestionCoins{"CoinEarnedSingle", kLabel};
inline constexpr ContractField kTimeSpent{"TimespentSingle", kLabel};
inline constexpr ContractField kTimeCaption{"timeCaption", kLabel};
// The stage at a glance.
inline constexpr ContractField kScore{"ScoreText", kLabel};
inline constexpr ContractField kCoins{"CoinText", kLabel};
inline constexpr ContractField kTimer{"TimerShowText", kLabel};
// Icons are painted from the end, reaching nine places back.
inline constexpr ContractField kStageIcons{"stageIcons", kImage, kAsLaidOut,
                                           kQuestionsPerStage - 1};
// The question's text slots and its worked solution.
inline constexpr ContractField kOpening{"textIf", kLabel};
inline constexpr ContractField kClosing{"textThen", kLabel};
inline constexpr ContractField kBody{"textquestion", kLabel};
inline constexpr ContractField kInput{"textInput", kLabel};
inline constexpr ContractField kSolution{"solveText", kLabel};
inline constexpr ContractField kSolutionMore{"solveText1", kLabel};
// The chart a question is asked on (its question names it): the bars and
// the table of its values, both hidden with no chart.
inline constexpr ContractField kChartBars{"questionChart", kChart, kHidden};
inline constexpr ContractField kChartTable{"questionTable", kTable, kHidden};
// The video offer's shrinking bar, and the four choices.
inline constexpr ContractField kOfferBar{"adsShowImageTimer", kImage};
inline constexpr ContractField kChoiceA{"A", kLabel};
inline constexpr ContractField kChoiceB{"B", kLabel};
inline constexpr ContractField kChoiceC{"C", kLabel};
inline constexpr ContractField kChoiceD{"D", kLabel};
// Why a picked question was asked (daily practice), hidden when no reason.
inline constexpr ContractField kReason{"practiceReason", kLabel, kHidden};
// The keypad's two lines.
inline constexpr ContractField kInputLine{"_input", kLabel};
inline constexpr ContractField kPendingLine{"_result", kLabel};

// Asked on Back from the bare quiz: leave the stage or keep playing.
inline constexpr ContractField kLeavePanel{"LeavePanel", kElement, kHidden};
// After a miss: "Answer: 779 · You typed: 778".
inline constexpr ContractField kMissDetail{"missDetail", kLabel};
// Where the player is: the category's display name, or "Practice".
inline constexpr ContractField kStageTitle{"stageTitle", kLabel};
// The hint control, unavailable under its price, and what it then says.
inline constexpr ContractField kHintButton{"hintButton", kElement};
inline constexpr ContractField kHintNote{"hintNote", kLabel};
// The question card, named by its whole text once it is revealed.
inline constexpr ContractField kQuestionCard{"questionCard", kElement};
// The offer's watch control, unavailable while no video is ready, and why.
inline constexpr ContractField kWatchButton{"watchVideo", kButton};
inline constexpr ContractField kOfferNote{"offerNote", kLabel};

inline constexpr ContractField kQuizFields[] = {
    kLeavePanel,    kMissDetail,    kStageTitle,     kHintButton,      kHintNote,
    kQuestionCard,  kWatchButton,   kOfferNote,      kVerdictPanel,    kRoughPanel,
    kRoughSurface,  kChoicesPanel,  kSolutionPanel,  kVideoOfferPanel, kCalculatorPanel,
    kPendingPanel,  kAnswerPanel,   kSolutionButton, kTimerChip,       kVerdict,
    kQuestionScore, kQuestionCoins, kTimeSpent,      kTimeCaption,     kScore,
    kCoins,         kTimer,         kStageIcons,     kOpening,         kClosing,
    kBody,          kInput,         kSolution,       kSolutionMore,    kOfferBar,
    kChoiceA,       kChoiceB,       kChoiceC,        kChoiceD,         kInputLine,
    kPendingLine,   kReason,        kChartBars,      kChartTable,
};

}  // namespace aptiquiz::quiz_fields
