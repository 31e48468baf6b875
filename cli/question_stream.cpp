#include "question_stream.h"

#include <string>

#include "command_error.h"

namespace aptiquiz::cli {

namespace {

// Text is handed to the stream in chunks of about this size.
constexpr size_t kChunkBytes = 64 * 1024;

void WriteAway(std::string& chunk, std::ostream& out) {
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    chunk.clear();
    if (!out) throw CommandError("writing the questions failed");
}

void WriteAll(QuestionWriter& writer, int count, const std::function<NextQuestion()>& startPass,
              std::ostream& out, ProgressBar* bar) {
    const int passes = writer.Passes();
    std::string chunk;
    chunk.reserve(2 * kChunkBytes);
    ExportedQuestion question;
    for (int pass = 0; pass < passes; ++pass) {
        const NextQuestion next = startPass();
        writer.Begin(pass, chunk);
        for (int index = 1; index <= count; ++index) {
            next(question);
            writer.Write(question, pass, index, chunk);
            if (chunk.size() >= kChunkBytes) WriteAway(chunk, out);
            if (bar != nullptr) bar->Advance(static_cast<int64_t>(pass) * count + index);
        }
        writer.End(pass, chunk);
    }
    WriteAway(chunk, out);
    out.flush();
    if (!out) throw CommandError("writing the questions failed");
}

}  // namespace

void StreamQuestions(QuestionWriter& writer, int count,
                     const std::function<NextQuestion()>& startPass, std::ostream& out,
                     ProgressBar* bar) {
    // The bar's line is cleared whatever happens, so an error starts a line of its own.
    try {
        WriteAll(writer, count, startPass, out, bar);
    } catch (...) {
        if (bar != nullptr) bar->Finish();
        throw;
    }
    if (bar != nullptr) bar->Finish();
}

}  // namespace aptiquiz::cli
