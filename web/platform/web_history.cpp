/*
 * Turns question records into separated text and back, and keeps the history the game reads. Load
 * splits a chunk, runs each piece through UnpackRecord and puts the good ones in stored_; Append
 * numbers a record, sends its packed form to the shell and keeps it in the ring records_. Both end
 * in KeepWithin, which makes room by dropping stored records from the old end. Reads take this
 * visit's records first, then the stored ones, and set shortRead_ when loading may still bring
 * what they lacked.
 */
#include "web_history.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "packed_text.h"
#include "platform/number_text.h"
#include "web_services.h"

namespace aptiquiz::web {

namespace {

// A mock paper's answer has two more: its attempt and section (empty for
// any other); a record packed before they came has not.
constexpr size_t kFieldCount = 16;
// UnpackRecord accepts exactly this count or kFieldCount, so a new field needs a new accepted
// count for records already stored to stay readable.
constexpr size_t kFieldsBeforePapers = 14;
constexpr int64_t kTicksPerMillisecond = 10'000;
// The database's key generator stops here (2^53).
constexpr int64_t kLargestKey = int64_t{1} << 53;

void AppendText(std::string& out, const std::string& text) {
    AppendPacked(out, text);
    out += kFieldSeparator;
}

void AppendNumber(std::string& out, int64_t value) {
    out += PaddedInt(value, 1);
    out += kFieldSeparator;
}

std::string DrawsText(const std::vector<int32_t>& draws) {
    std::string text;
    for (const int32_t draw : draws) {
        if (!text.empty()) text += ',';
        text += IntText(draw);
    }
    return text;
}

// Takes one number per pass. For "7,12" the first pass parses "7" and drops two characters; the
// second finds no comma, parses "12" and empties the text. Empty text gives no draws and succeeds.
// On failure draws keeps the numbers read so far.
bool ParseDraws(std::string_view text, std::vector<int32_t>& draws) {
    draws.clear();
    while (!text.empty()) {
        const size_t comma = std::min(text.find(','), text.size());
        const std::optional<int32_t> draw = ParseInt(text.substr(0, comma));
        if (!draw) return false;
        draws.push_back(*draw);
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return true;
}

std::optional<bool> ParseFlag(std::string_view text) {
    if (text == "1") return true;
    if (text == "0") return false;
    return std::nullopt;
}

}  // namespace

std::string PackRecord(const QuestionRecord& record) {
    std::string out;
    out.reserve(record.question.size() + 96);
    AppendNumber(out, record.id);
    // File time counts 100-nanosecond ticks, so the division drops what is finer than a
    // millisecond: 15,000 ticks past the epoch pack as 1 and come back as 10,000.
    AppendNumber(out, (record.time - kUnixEpochFileTime) / kTicksPerMillisecond);
    AppendText(out, record.category);
    AppendNumber(out, record.generator);
    AppendText(out, DrawsText(record.draws));
    AppendText(out, record.question);
    AppendText(out, record.answer);
    AppendText(out, record.given);
    AppendText(out, std::string(HistoryVerdictName(record.verdict)));
    // A negative time is packed as 0, since UnpackRecord refuses a negative one. 2.5 seconds
    // become 2500.
    AppendNumber(out, std::llround(std::max(record.seconds, 0.0) * 1000.0));
    AppendNumber(out, record.hintUsed ? 1 : 0);
    AppendNumber(out, record.solutionUsed ? 1 : 0);
    AppendNumber(out, record.stage);
    AppendNumber(out, record.points);
    if (record.attempt != 0) {
        AppendNumber(out, record.attempt);
    } else {
        out += kFieldSeparator;  // no paper's answer: empty
    }
    AppendText(out, record.section);
    // With an empty section the text still ends in the separator after the attempt, so it splits
    // into sixteen fields again.
    out.pop_back();  // fields are separated, not ended
    return out;
}

bool UnpackRecord(std::string_view packed, QuestionRecord& record) {
    std::array<std::string_view, kFieldCount> fields;
    size_t count = 0;
    // Runs once more after the last separator, so empty text counts as one field. A seventeenth
    // field is refused before it could be written past the array.
    for (bool last = false; !last; ++count) {
        if (count == kFieldCount) return false;
        const size_t end = packed.find(kFieldSeparator);
        last = end == std::string_view::npos;
        fields[count] = packed.substr(0, end);
        if (!last) packed.remove_prefix(end + 1);
    }
    if (count != kFieldCount && count != kFieldsBeforePapers) return false;
    // In a fourteen-field record, entries 14 and 15 are still empty views, so the attempt becomes
    // 0 and the section empty.
    const auto attempt = fields[14].empty() ? std::optional<int64_t>(0) : ParseInt64(fields[14]);
    const auto id = ParseInt64(fields[0]);
    const auto millis = ParseInt64(fields[1]);
    const auto generator = ParseInt(fields[3]);
    const auto verdict = ParseHistoryVerdict(fields[8]);
    const auto spent = ParseInt64(fields[9]);
    const auto hint = ParseFlag(fields[10]);
    const auto solution = ParseFlag(fields[11]);
    const auto stage = ParseInt(fields[12]);
    const auto points = ParseInt(fields[13]);
    // The latest time that can be turned back into file time without overflowing int64_t in the
    // multiplication and addition below.
    constexpr int64_t kLatestMillis = (INT64_MAX - kUnixEpochFileTime) / kTicksPerMillisecond;
    // ParseDraws stands last because it writes straight into the record: it runs only when the
    // other checks have passed. After a refusal for bad draws, record.draws may be changed while
    // the other fields are untouched.
    if (!id || !millis || !generator || !verdict || !spent || !hint || !solution || !stage ||
        !points || !attempt || *id < 1 || *id >= kLargestKey || *millis < 0 ||
        *millis > kLatestMillis || *spent < 0 || *attempt < 0 ||
        !ParseDraws(fields[4], record.draws))
        return false;
    record.id = *id;
    record.time = kUnixEpochFileTime + *millis * kTicksPerMillisecond;
    record.category.assign(fields[2]);
    record.generator = *generator;
    record.question.assign(fields[5]);
    record.answer.assign(fields[6]);
    record.given.assign(fields[7]);
    record.verdict = *verdict;
    record.seconds = static_cast<double>(*spent) / 1000.0;
    record.hintUsed = *hint;
    record.solutionUsed = *solution;
    record.stage = *stage;
    record.points = *points;
    record.attempt = *attempt;
    record.section.assign(fields[15]);
    return true;
}

size_t WebHistory::Load(std::string_view packed) {
    size_t unreadable = 0;
    std::vector<QuestionRecord> chunk;
    while (!packed.empty()) {
        // Without a further separator the rest of the text is the record; the same clamp below
        // keeps remove_prefix within the text.
        const size_t end = std::min(packed.find(kRecordSeparator), packed.size());
        QuestionRecord record;
        if (UnpackRecord(packed.substr(0, end), record)) {
            chunk.push_back(std::move(record));
        } else {
            ++unreadable;
        }
        packed.remove_prefix(std::min(end + 1, packed.size()));
    }
    if (stored_.empty() && !chunk.empty() && chunk.back().id < kLargestKey) {
        // The newest stored record. Records of this visit made before it
        // came were numbered from 1: they come after it, as the database
        // numbers them.
        const int64_t newestStored = chunk.back().id;
        // For example, with visit records 1 and 2 and a newest stored id of 50, they become 51 and
        // 52, and lastId_ goes from 2 to 52.
        for (QuestionRecord& mine : records_) mine.id += newestStored;
        lastId_ += newestStored;
    }
    // The chunk is oldest first and stored_ newest first, so it is added backwards.
    for (auto it = chunk.rbegin(); it != chunk.rend(); ++it) {
        lastId_ = std::max(lastId_, it->id);
        stored_.push_back(std::move(*it));
    }
    KeepWithin();
    return unreadable;
}

// Reading the note clears it, so one short read is reported once.
bool WebHistory::TakeShortRead() {
    const bool taken = shortRead_;
    shortRead_ = false;
    return taken;
}

void WebHistory::Append(const QuestionRecord& record) {
    QuestionRecord kept = record;
    // The database numbers the record itself; in one tab that is this number.
    kept.id = lastId_ < kLargestKey ? lastId_ + 1 : kLargestKey;
    // Packed before the move below, which gives the record's texts away.
    Shell().call<void>("historyAppend", PackRecord(kept));
    Keep(std::move(kept));
    KeepWithin();
}

// Until the ring is full, records are added at the end and oldest_ stays 0. With a capacity of 3
// holding ids 1, 2, 3, id 4 overwrites slot 0 and oldest_ becomes 1.
void WebHistory::Keep(QuestionRecord record) {
    lastId_ = std::max(lastId_, record.id);
    if (records_.size() < kCapacity) {
        records_.push_back(std::move(record));
        return;
    }
    records_[oldest_] = std::move(record);
    oldest_ = (oldest_ + 1) % kCapacity;
}

// The newest kCapacity records, as the database keeps.
void WebHistory::KeepWithin() {
    while (!stored_.empty() && stored_.size() + records_.size() > kCapacity) stored_.pop_back();
}

size_t WebHistory::Count() const {
    if (loading_) shortRead_ = true;  // the count is not known yet
    return records_.size() + stored_.size();
}

// Copies the records out, so the result outlives later changes to the history.
std::vector<QuestionRecord> WebHistory::Newest(size_t limit) const {
    const RecordsView view = NewestView(limit);
    return {view.begin(), view.end()};
}

// The pointers gathered here lead into records_ and stored_. Append and Load can move or overwrite
// those records, so a view must not be used after either.
RecordsView WebHistory::NewestView(size_t limit) const {
    const size_t mine = std::min(limit, records_.size());
    const size_t count = std::min(limit, records_.size() + stored_.size());
    if (loading_ && count < limit) shortRead_ = true;
    std::vector<const QuestionRecord*> newest;
    newest.reserve(count);
    // The newest record sits just before the oldest (the last one until the
    // ring is full, when oldest_ is 0).
    size_t at = oldest_;
    // Steps backwards and wraps at slot 0. In a full ring of 3 with oldest_ at 1, the slots
    // visited are 0, 2, 1.
    for (size_t i = 0; i < mine; ++i) {
        at = (at == 0 ? records_.size() : at) - 1;
        newest.push_back(&records_[at]);
    }
    // Adds nothing when this visit's records already reach the limit; otherwise count keeps i
    // within stored_.
    for (size_t i = 0; newest.size() < count; ++i) newest.push_back(&stored_[i]);
    return RecordsView(std::move(newest));
}

}  // namespace aptiquiz::web
