#pragma once
// Generators 127 to 134: simplification. The order of operations with whole
// numbers, fractions and decimals; percentages of numbers; squares, cubes and
// their roots; and "approximately equal to" questions whose figures lie near
// round ones, answered with every figure rounded to the nearest whole number.
//
// Each question states one expression. Its figures are recorded in the
// question's facts by the names the templates use, and every answer is the
// exact value of the expression as stated (for the approximations: of the
// expression with each figure rounded), a whole number above 0 by the way
// the figures are drawn: none of these generators gives up.

#include "generators/question_state.h"

namespace aptiquiz {

// a ÷ b × c + (d - e) × f - g
void simplification_1(QuestionState& q, Random& random, DebugLog& log);
// a/b of x + c/d ÷ e/f - g/h of y
void simplification_2(QuestionState& q, Random& random, DebugLog& log);
// a × b + c ÷ d - e × f, with a, d and e decimals
void simplification_3(QuestionState& q, Random& random, DebugLog& log);
// p% of x + r% of y
void simplification_4(QuestionState& q, Random& random, DebugLog& log);
// a² - b² + c³
void simplification_5(QuestionState& q, Random& random, DebugLog& log);
// √a × b + ∛c - √d
void simplification_6(QuestionState& q, Random& random, DebugLog& log);
// p% of x + y × z, every figure near a whole number
void simplification_7(QuestionState& q, Random& random, DebugLog& log);
// √a × b + c ÷ d, every figure near a whole number
void simplification_8(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
