#pragma once
// Generators 111 to 118: averages of a set, a member missing, replaced or
// taken away, a class with its teacher, consecutive numbers and a batsman's
// average. Worded from one table of templates.

#include "generators/question_state.h"

namespace aptiquiz {

// The average of a student's marks in 4 to 6 subjects.
void average_1(QuestionState& q, Random& random, DebugLog& log);
// The one parcel's weight missing from a stated average.
void average_2(QuestionState& q, Random& random, DebugLog& log);
// A new person replaces one of known weight and the average goes up.
void average_3(QuestionState& q, Random& random, DebugLog& log);
// One worker leaves and the average salary of the rest falls.
void average_4(QuestionState& q, Random& random, DebugLog& log);
// The teacher's age from the class average with and without it.
void average_5(QuestionState& q, Random& random, DebugLog& log);
// The smallest or largest of consecutive (odd, even) numbers of a given average.
void average_6(QuestionState& q, Random& random, DebugLog& log);
// The runs a batsman needs in the next innings to raise the average.
void average_7(QuestionState& q, Random& random, DebugLog& log);
// A batsman's average after an innings that raised it.
void average_8(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
