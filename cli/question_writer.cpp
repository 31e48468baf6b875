#include "question_writer.h"

namespace aptiquiz::cli {

std::unique_ptr<QuestionWriter> MakeWriter(const std::string& format, const std::string& title,
                                           bool single) {
    if (format == "json") return single ? MakeJsonObjectWriter() : MakeJsonArrayWriter();
    if (format == "jsonl") return MakeJsonLinesWriter();
    if (format == "markdown") return MakeMarkdownWriter(title);
    return MakeTextWriter();
}

}  // namespace aptiquiz::cli
