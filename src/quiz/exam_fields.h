#pragma once
// The exam screen's binding table: every field its controllers (ExamScreen,
// Keypad, RoughPad) bind. The keypad's, the rough pad's and the question
// chart's fields keep the quiz screen's names: the same controllers bind them.

#include "platform/layout.h"
#include "quiz/quiz_fields.h"

namespace aptiquiz::exam_fields {

using enum FieldKind;
using enum FieldStart;

inline constexpr ContractField kTitle{"examTitle", kLabel};
inline constexpr ContractField kSection{"examSection", kLabel};
inline constexpr ContractField kClock{"examClock", kLabel};
inline constexpr ContractField kClockChip{"examClockChip", kElement};
inline constexpr ContractField kNumber{"examNumber", kLabel};
inline constexpr ContractField kQuestion{"examQuestion", kLabel};
inline constexpr ContractField kSaved{"examSaved", kLabel};
inline constexpr ContractField kPalette{"examPalette", kTable};
inline constexpr ContractField kCounts{"examCounts", kLabel};
inline constexpr ContractField kSubmitButton{"examSubmitButton", kButton};
inline constexpr ContractField kSubmitPanel{"examSubmitPanel", kElement, kHidden};
inline constexpr ContractField kSubmitCounts{"examSubmitCounts", kLabel};
inline constexpr ContractField kLeavePanel{"examLeavePanel", kElement, kHidden};
inline constexpr ContractField kLoading{"examLoading", kElement, kHidden};
inline constexpr ContractField kPaperPanel{"examPaper", kElement, kShown};

inline constexpr ContractField kExamFields[] = {
    kTitle,
    kSection,
    kClock,
    kClockChip,
    kNumber,
    kQuestion,
    kSaved,
    kPalette,
    kCounts,
    kSubmitButton,
    kSubmitPanel,
    kSubmitCounts,
    kLeavePanel,
    kLoading,
    kPaperPanel,
    quiz_fields::kChartBars,
    quiz_fields::kChartTable,
    quiz_fields::kRoughPanel,
    quiz_fields::kRoughSurface,
    quiz_fields::kCalculatorPanel,
    quiz_fields::kPendingPanel,
    quiz_fields::kInputLine,
    quiz_fields::kPendingLine,
};

}  // namespace aptiquiz::exam_fields
