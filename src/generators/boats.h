/*
 * Declares ten question generators that share one signature, which lets the catalogue hold them
 * all as function pointers in a single table; each fills the QuestionState it is given from
 * numbers drawn out of the Random it is given.
 */
#pragma once
// Generators 58 to 67: boats, swimmers and rowers with and against a stream.

#include "generators/question_state.h"

namespace aptiquiz {

void boat_stream1(QuestionState& q, Random& random, DebugLog& log);
void boat_stream2(QuestionState& q, Random& random, DebugLog& log);
void boat_stream3(QuestionState& q, Random& random, DebugLog& log);
void boat_stream4(QuestionState& q, Random& random, DebugLog& log);
void boat_stream5(QuestionState& q, Random& random, DebugLog& log);
void boat_stream6(QuestionState& q, Random& random, DebugLog& log);
void boat_stream7(QuestionState& q, Random& random, DebugLog& log);
void boat_stream8(QuestionState& q, Random& random, DebugLog& log);
void boat_stream9(QuestionState& q, Random& random, DebugLog& log);
void boat_stream10(QuestionState& q, Random& random, DebugLog& log);

}  // namespace aptiquiz
