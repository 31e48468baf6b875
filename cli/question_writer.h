#pragma once
// The printed forms of `aptiquiz questions`, written one question at a time
// so that no form holds more than the question in hand.

#include <memory>
#include <string>

#include "question_export.h"

namespace aptiquiz::cli {

// Each call appends its text to `out`; the caller writes `out` away when it
// likes. A form that lists something about every question after all of them
// (the worksheet's answers) asks for a second pass: the caller prepares the
// same questions again and hands them over in the same order.
class QuestionWriter {
public:
    virtual ~QuestionWriter() = default;
    virtual int Passes() const { return 1; }
    // Whether the form prints the questions' log lines (else they need not
    // be captured).
    virtual bool PrintsLog() const { return false; }
    virtual void Begin(int /*pass*/, std::string& /*out*/) {}
    // `index` counts the questions of a pass from 1.
    virtual void Write(const ExportedQuestion& question, int pass, int index, std::string& out) = 0;
    virtual void End(int /*pass*/, std::string& /*out*/) {}
};

// A JSON array of question objects, as one indented document.
std::unique_ptr<QuestionWriter> MakeJsonArrayWriter();
// One compact JSON object a line, the same objects as the array's.
std::unique_ptr<QuestionWriter> MakeJsonLinesWriter();
// One indented JSON object, no array: a single replayed question.
std::unique_ptr<QuestionWriter> MakeJsonObjectWriter();
// Numbered questions with answer and solution, for reading.
std::unique_ptr<QuestionWriter> MakeTextWriter();
// A printable worksheet: the questions, then the answers and solutions.
std::unique_ptr<QuestionWriter> MakeMarkdownWriter(std::string title);

// The writer for a --format value ("text", "json", "jsonl", "markdown").
// `single` prints a lone question's JSON as an object instead of an array.
std::unique_ptr<QuestionWriter> MakeWriter(const std::string& format, const std::string& title,
                                           bool single);

}  // namespace aptiquiz::cli
