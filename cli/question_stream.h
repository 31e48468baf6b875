#pragma once
// Prepare, write, drop: the export loop that keeps one question in memory at
// any count.

#include <functional>
#include <ostream>

#include "progress_bar.h"
#include "question_writer.h"

namespace aptiquiz::cli {

// Prepares the next question of a pass into the given one.
using NextQuestion = std::function<void(ExportedQuestion&)>;

// Writes `count` questions through `writer` to `out`. Each of the writer's
// passes starts with `startPass`, which must hand out the same questions in
// the same order every time. Throws CommandError when `out` stops taking text
// (a full disk, a closed pipe), rather than prepare the rest for nothing.
void StreamQuestions(QuestionWriter& writer, int count,
                     const std::function<NextQuestion()>& startPass, std::ostream& out,
                     ProgressBar* bar);

}  // namespace aptiquiz::cli
