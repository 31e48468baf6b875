/*
 * Checks mock paper blueprints and turns them into compact text and back. Parsing splits the text
 * into lines, lets ParseLine add each record to a growing blueprint, and then runs BlueprintFault
 * over the whole, so limits are checked in one place. Records depend on their order, because a mix
 * item joins the section read last. The checking and line-parsing helpers return a fault text, or
 * nothing when all is well, and the first fault ends the work.
 */
#include "stage/blueprint.h"

#include <cstdlib>

#include "generators/catalogue.h"
#include "platform/number_text.h"

namespace aptiquiz {

namespace {

// A paper longer than this would not fit a sitting; it also keeps every
// sum of counts, seconds and marks far from the 32-bit limits.
constexpr int32_t kMaxQuestions = 500;
// Six hours, 21600 s, which the fault message gives as 360 minutes.
constexpr int32_t kMaxSeconds = 6 * 3600;
// In hundredths: 10000 stands for 100 marks.
constexpr int32_t kMaxMarks = 100 * 100;

std::string At(size_t section) {
    return "sections[" + std::to_string(section) + "]";
}

std::optional<std::string> MixFault(const MixItem& item, const std::string& path) {
    // The two sides are equal when both lists are empty or both are filled, so exactly one filled
    // list passes.
    if (item.categories.empty() == item.generators.empty()) {
        return path + ": needs either \"categories\" or \"generators\"";
    }
    if (item.count < 1 || item.count > kMaxQuestions) {
        return path + ".count: must be a whole number from 1 to " + IntText(kMaxQuestions);
    }
    for (size_t i = 0; i < item.categories.size(); ++i) {
        if (FindCategory(item.categories[i]) == nullptr) {
            return path + ".categories[" + std::to_string(i) + "]: unknown category \"" +
                   item.categories[i] + "\"";
        }
    }
    for (size_t i = 0; i < item.generators.size(); ++i) {
        const CatalogueEntry* entry = FindGenerator(item.generators[i]);
        // A catalogue entry without a generate function cannot produce questions, so it counts as
        // missing.
        if (entry == nullptr || entry->generate == nullptr) {
            return path + ".generators[" + std::to_string(i) + "]: no generator " +
                   IntText(item.generators[i]);
        }
    }
    return std::nullopt;
}

std::optional<std::string> MarksFault(const MarkScheme& marks, const std::string& path) {
    for (const auto& [value, field] :
         {std::pair{marks.right, "right"}, std::pair{marks.wrong, "wrong"},
          std::pair{marks.skipped, "skipped"}}) {
        if (value < -kMaxMarks || value > kMaxMarks) {
            return path + ".marks." + field + ": must lie between -100 and 100";
        }
    }
    return std::nullopt;
}

// `questions` is the running total for the whole paper: each call adds its section's counts to
// what earlier sections left there.
std::optional<std::string> SectionFault(const BlueprintSection& section, size_t index,
                                        int32_t& questions) {
    const std::string path = At(index);
    if (!IsPlainName(section.name)) return path + ".name: must be a non-empty line of text";
    if (section.seconds < 1 || section.seconds > kMaxSeconds) {
        return path + ".minutes: must be more than 0 and at most 360";
    }
    if (section.mix.empty()) return path + ".mix: must list at least one item";
    for (size_t i = 0; i < section.mix.size(); ++i) {
        const std::string item = path + ".mix[" + std::to_string(i) + "]";
        // Checking the item before adding its count keeps the total small: at most 500 so far plus
        // at most 500 more, so the sum cannot overflow before the limit is tested.
        if (auto fault = MixFault(section.mix[i], item)) return fault;
        questions += section.mix[i].count;
        if (questions > kMaxQuestions) {
            return item + ".count: the paper may have at most " + IntText(kMaxQuestions) +
                   " questions";
        }
    }
    if (auto fault = MarksFault(section.marks, path)) return fault;
    // The bound is 10000 x 500 = 5,000,000 hundredths, the most that a paper of 500 questions at
    // 100 marks each could score.
    if (section.cutoff && (*section.cutoff < -kMaxMarks * kMaxQuestions ||
                           *section.cutoff > kMaxMarks * kMaxQuestions)) {
        return path + ".cutoff: out of range";
    }
    return std::nullopt;
}

// Keeps empty parts and returns at least one, so f[0] exists even for an empty line; "a,,b" split
// by a comma gives "a", "" and "b". The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(by); at != std::string_view::npos; at = text.find(by, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Adds one record to `blueprint`. This checks only the shape of the fields, leaving ranges and
// names to BlueprintFault; a known letter with the wrong number of fields ends up as an unknown
// record.
std::optional<std::string> ParseLine(std::string_view line, Blueprint& blueprint) {
    const std::vector<std::string_view> f = Split(line, '\t');
    const std::string_view kind = f[0];
    if (kind == "B" && f.size() == 3) {
        blueprint.id = std::string(f[1]);
        blueprint.name = std::string(f[2]);
        return std::nullopt;
    }
    if (kind == "S" && f.size() == 8) {
        BlueprintSection section;
        section.name = std::string(f[1]);
        const auto seconds = ParseInt(f[2]);
        const auto right = ParseInt(f[3]);
        const auto wrong = ParseInt(f[4]);
        const auto skipped = ParseInt(f[5]);
        if (!seconds || !right || !wrong || !skipped) return "bad number";
        section.seconds = *seconds;
        section.marks = {*right, *wrong, *skipped};
        if (f[6] != "submit" && f[6] != "time") return "bad lock";
        section.lock = f[6] == "time" ? SectionLock::kAtTime : SectionLock::kOnSubmit;
        // A lone "-" means no cut-off, which differs from a cut-off of 0; "-50" is still parsed as
        // a number.
        if (f[7] != "-") {
            const auto cutoff = ParseInt(f[7]);
            if (!cutoff) return "bad cut-off";
            section.cutoff = *cutoff;
        }
        blueprint.sections.push_back(std::move(section));
        return std::nullopt;
    }
    if ((kind == "C" || kind == "G") && f.size() >= 3) {
        // Without this, back() below would be called on an empty list.
        if (blueprint.sections.empty()) return "a mix item before any section";
        MixItem item;
        const auto count = ParseInt(f[1]);
        if (!count) return "bad count";
        item.count = *count;
        for (size_t i = 2; i < f.size(); ++i) {
            if (kind == "C") {
                item.categories.emplace_back(f[i]);
                continue;
            }
            const auto generator = ParseInt(f[i]);
            if (!generator) return "bad generator number";
            item.generators.push_back(*generator);
        }
        blueprint.sections.back().mix.push_back(std::move(item));
        return std::nullopt;
    }
    return "unknown record";
}

}  // namespace

// The limit is 200 bytes, not letters. Tab and newline fall below 0x20, so an accepted name cannot
// break the compact form's fields or lines. The cast keeps the bytes of non-ASCII UTF-8 letters
// from turning negative and being refused where char is signed.
bool IsPlainName(std::string_view text) {
    if (text.empty() || text.size() > 200) return false;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    return true;
}

std::optional<std::string> BlueprintFault(const Blueprint& blueprint) {
    if (blueprint.id.empty() || blueprint.id.size() > 64) return "id: must be 1 to 64 characters";
    for (const char c : blueprint.id) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        if (!plain) return "id: only lower-case letters, digits and '-'";
    }
    if (!IsPlainName(blueprint.name)) return "name: must be a non-empty line of text";
    if (blueprint.sections.empty()) return "sections: must list at least one section";
    int32_t questions = 0;
    for (size_t i = 0; i < blueprint.sections.size(); ++i) {
        if (auto fault = SectionFault(blueprint.sections[i], i, questions)) return fault;
    }
    return std::nullopt;
}

// Does no checking, so pass a blueprint that BlueprintFault accepts: an item with both lists
// filled would come out as a C record with its generator numbers among the categories. A 20-minute
// section worth 1, -0.25 and 0 marks gets the numbers 1200, 100, -25 and 0.
std::string CompactBlueprint(const Blueprint& blueprint) {
    std::string text = "B\t" + blueprint.id + "\t" + blueprint.name + "\n";
    for (const BlueprintSection& section : blueprint.sections) {
        text += "S\t" + section.name + "\t" + IntText(section.seconds) + "\t" +
                IntText(section.marks.right) + "\t" + IntText(section.marks.wrong) + "\t" +
                IntText(section.marks.skipped) + "\t" +
                (section.lock == SectionLock::kAtTime ? "time" : "submit") + "\t" +
                (section.cutoff ? IntText(*section.cutoff) : "-") + "\n";
        for (const MixItem& item : section.mix) {
            text += (item.categories.empty() ? "G\t" : "C\t") + IntText(item.count);
            for (const std::string& category : item.categories) text += "\t" + category;
            for (const int32_t generator : item.generators) text += "\t" + IntText(generator);
            text += "\n";
        }
    }
    return text;
}

std::optional<Blueprint> ParseCompactBlueprint(std::string_view text, std::string* error) {
    Blueprint blueprint;
    size_t number = 0;
    for (std::string_view line : Split(text, '\n')) {
        // Blank lines are counted before being skipped, so a reported number matches the line in
        // the text.
        ++number;
        if (line.empty()) continue;
        if (auto fault = ParseLine(line, blueprint)) {
            if (error != nullptr) *error = "line " + std::to_string(number) + ": " + *fault;
            return std::nullopt;
        }
    }
    // Faults found here carry a field path instead of a line number, as they concern the assembled
    // blueprint.
    if (auto fault = BlueprintFault(blueprint)) {
        if (error != nullptr) *error = *fault;
        return std::nullopt;
    }
    return blueprint;
}

std::string MarksText(int32_t hundredths) {
    // Widened so that even the lowest 32-bit value has an absolute value.
    const int64_t value = hundredths;
    const int64_t whole = std::llabs(value) / 100;
    const int64_t cents = std::llabs(value) % 100;
    // The sign is written separately because the whole part can be 0: -25 gives 0 and 25, hence
    // "-0.25".
    std::string text = value < 0 ? "-" : "";
    text += std::to_string(whole);
    if (cents != 0) {
        // Padding turns 805 into "8.05"; dropping one closing zero turns 850 from "8.50" into
        // "8.5".
        text += "." + PaddedInt(cents, 2);
        if (text.back() == '0') text.pop_back();
    }
    return text;
}

}  // namespace aptiquiz
