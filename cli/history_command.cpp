#include "history_command.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "command_error.h"
#include "platform/clock.h"
#include "platform/number_text.h"
#include "sqlite_history.h"
#include "sqlite_store.h"
#include "terminal_text.h"

namespace aptiquiz::cli {

namespace {

struct HistoryOptions {
    std::string dataDir;
    std::string format = "text";
};

constexpr int64_t kUnixEpochSeconds = 11644473600;  // 1970-01-01 in seconds since 1601

// A UTC file time as "2026-01-01T00:00:00Z" (the history reads times from
// 1601 to 9999 only; the arithmetic holds for any tick count).
std::string UtcText(int64_t ticks) {
    int64_t seconds = ticks / kTicksPerSecond;
    if (ticks % kTicksPerSecond < 0) --seconds;
    seconds -= kUnixEpochSeconds;
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Days since 1970-01-01 to a proleptic Gregorian date.
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lldZ",
                  static_cast<long long>(year), static_cast<long long>(month),
                  static_cast<long long>(day), static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    return text;
}

// The fields of every record, then, for a mock paper's question only, its
// attempt and section after them: any other record reads as it always has.
nlohmann::ordered_json RecordJson(const QuestionRecord& record) {
    const nlohmann::json fields = {{"id", record.id},
                                   {"time", UtcText(record.time)},
                                   {"category", record.category},
                                   {"generator", record.generator},
                                   {"draws", record.draws},
                                   {"question", record.question},
                                   {"answer", record.answer},
                                   {"given", record.given},
                                   {"verdict", std::string(HistoryVerdictName(record.verdict))},
                                   {"seconds", record.seconds},
                                   {"hint", record.hintUsed},
                                   {"solution", record.solutionUsed},
                                   {"stage", record.stage},
                                   {"points", record.points}};
    nlohmann::ordered_json json(fields);
    if (record.attempt != 0) {
        json["attempt"] = record.attempt;
        json["section"] = record.section;
    }
    return json;
}

// RFC 4180: every field quoted, quotes doubled.
std::string CsvField(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvRow(const QuestionRecord& r) {
    const std::vector<std::string> fields = {std::to_string(r.id),
                                             UtcText(r.time),
                                             r.category,
                                             IntText(r.generator),
                                             DrawsText(r.draws),
                                             r.question,
                                             r.answer,
                                             r.given,
                                             std::string(HistoryVerdictName(r.verdict)),
                                             nlohmann::json(r.seconds).dump(),
                                             r.hintUsed ? "1" : "0",
                                             r.solutionUsed ? "1" : "0",
                                             IntText(r.stage),
                                             IntText(r.points),
                                             r.attempt != 0 ? std::to_string(r.attempt) : "",
                                             r.section};
    std::string row;
    for (size_t i = 0; i < fields.size(); ++i) row += (i ? "," : "") + CsvField(fields[i]);
    return row + "\r\n";
}

// One line a record; the texts made safe for a terminal.
std::string TextRow(const QuestionRecord& r) {
    std::string question = r.question;
    for (char& c : question) c = c == '\n' ? ' ' : c;
    return std::to_string(r.id) + "  " + UtcText(r.time) + "  " +
           std::string(HistoryVerdictName(r.verdict)) + "  " + Printable(r.category) + " #" +
           IntText(r.generator) + "  stage " + IntText(r.stage) + "  " + Printable(question) +
           "  given " + Printable(r.given) + ", answer " + Printable(r.answer) +
           (r.attempt != 0
                ? "  mock attempt " + std::to_string(r.attempt) + ", " + Printable(r.section)
                : "") +
           "\n";
}

// The records as one JSON array, written a record at a time: the same
// bytes as the whole array dumped with an indent of 2, without holding it.
class JsonArrayWriter {
public:
    explicit JsonArrayWriter(std::ostream& out) : out_(out) {}
    void Add(const QuestionRecord& record) {
        std::string text =
            RecordJson(record).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        std::string indented = first_ ? "[\n  " : ",\n  ";
        for (char c : text) {
            indented += c;
            if (c == '\n') indented += "  ";
        }
        out_ << indented;
        first_ = false;
    }
    void Finish() { out_ << (first_ ? "[]\n" : "\n]\n"); }

private:
    std::ostream& out_;
    bool first_ = true;
};

void Run(const HistoryOptions& options) {
    const std::unique_ptr<SqliteHistory> history = OpenHistoryForReading(options.dataDir);
    std::ostream& out = std::cout;
    JsonArrayWriter json(out);
    size_t written = 0;
    const auto write = [&](const QuestionRecord& record) {
        ++written;
        if (options.format == "json") {
            json.Add(record);
        } else if (options.format == "csv") {
            out << CsvRow(record);
        } else {
            out << TextRow(record);
        }
    };
    if (options.format == "csv") {
        out << "id,time,category,generator,draws,question,answer,given,verdict,seconds,hint,"
               "solution,stage,points,attempt,section\r\n";
    }
    const bool read = !history || history->ForEachNewest(SqliteHistory::kCapacity,
                                                         SqliteHistory::Fields::kAll, write);
    if (options.format == "json") json.Finish();
    if (options.format == "text" && written == 0 && read) out << "No questions recorded yet.\n";
    out.flush();
    if (!read) throw CommandError(history->ReadFailure());
    NoteUnreadable(history.get());
}

}  // namespace

std::unique_ptr<SqliteHistory> OpenHistoryForReading(const std::string& dataDir) {
    const std::filesystem::path folder =
        dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    std::error_code error;
    if (!std::filesystem::exists(folder / "settings.db", error)) return nullptr;
    std::string why;
    auto history =
        SqliteHistory::OpenForReading(folder, [&why](const std::string& line) { why = line; });
    if (!history) throw CommandError(Printable(why));
    return history;
}

void NoteUnreadable(const SqliteHistory* history) {
    if (history == nullptr || history->Unreadable() == 0) return;
    ReportError(std::to_string(history->Unreadable()) +
                " recorded questions hold a value out of range and are left out");
}

void AddHistoryCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<HistoryOptions>();
    CLI::App* history = app.add_subcommand("history", "Print the recorded questions, newest first");
    history->add_option("--data-dir", options->dataDir,
                        "Read the history in this folder (default $XDG_DATA_HOME/aptiquiz)");
    history->add_option("--format", options->format, "text, json or csv")
        ->check(CLI::IsMember({"text", "json", "csv"}));
    history->callback([options, &exitCode] { exitCode = RunCommand([&] { Run(*options); }); });
}

}  // namespace aptiquiz::cli
