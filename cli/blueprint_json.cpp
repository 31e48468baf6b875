/*
 * Turns JSON text into a Blueprint, taken from the compiled-in texts or from a file.
 * ParseBlueprintJson walks the document from the top through sections to mix items and marks, and
 * hands each helper the path of the value it reads, so that an error can name the field. The first
 * fault found throws a CommandError and nothing partial is returned. Shape and number formats are
 * checked on the way; BlueprintFault judges the finished blueprint as a whole. Built-in texts take
 * the same route as a player's file.
 */
#include "blueprint_json.h"

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "builtin_blueprints.h"
#include "command_error.h"

namespace aptiquiz::cli {

namespace {

using nlohmann::json;

// Never returns, so the helpers below can test a value, call this, and go on as if the test had
// passed.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw CommandError("blueprint: " + path + ": " + what);
}

// Refusing unknown keys turns a misspelt optional field, such as "cutof", into an error instead of
// a silent default. The object check comes first, so callers can look up fields afterwards without
// testing the type again. An empty path stands for the top of the document.
void OnlyKeys(const json& object, const std::string& path, const std::set<std::string>& known) {
    if (!object.is_object()) Fail(path.empty() ? "(top)" : path, "must be an object");
    for (const auto& item : object.items()) {
        if (known.count(item.key()) == 0) {
            Fail(path.empty() ? item.key() : path + "." + item.key(), "unknown field");
        }
    }
}

// The reference points into the caller's document, which must stay alive while the result is in
// use.
const json& Required(const json& object, const std::string& key, const std::string& path) {
    const auto found = object.find(key);
    if (found == object.end()) Fail(path.empty() ? key : path + "." + key, "missing");
    return *found;
}

std::string Text(const json& value, const std::string& path) {
    if (!value.is_string()) Fail(path, "must be a string");
    const std::string text = value.get<std::string>();
    if (!IsPlainName(text)) Fail(path, "must be a non-empty line of text (up to 200 bytes)");
    return text;
}

// A number given to two decimals at most, in hundredths.
int32_t Hundredths(const json& value, const std::string& path) {
    // The tolerance below absorbs binary rounding: a value such as 0.07 may not scale to exactly
    // 7, yet it counts as 7 hundredths. 0.075 scales to about 7.5, half a unit from a whole
    // number, and is refused. The limit of 1e6 keeps the scaled value within 1e8, which fits an
    // int32_t.
    if (!value.is_number()) Fail(path, "must be a number");
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > 1e6) Fail(path, "out of range");
    const double scaled = number * 100.0;
    const double rounded = std::round(scaled);
    if (std::fabs(scaled - rounded) > 1e-6) Fail(path, "at most two decimals");
    return static_cast<int32_t>(rounded);
}

int32_t Whole(const json& value, const std::string& path) {
    // The JSON library stores 5.0 as a floating-point number, so it is refused here although its
    // value is whole.
    if (!value.is_number_integer()) Fail(path, "must be a whole number");
    const int64_t number = value.get<int64_t>();
    if (number < -1'000'000 || number > 1'000'000) Fail(path, "out of range");
    return static_cast<int32_t>(number);
}

MixItem ParseMixItem(const json& value, const std::string& path) {
    OnlyKeys(value, path, {"categories", "generators", "count"});
    MixItem item;
    item.count = Whole(Required(value, "count", path), path + ".count");
    // The const operator[] of the JSON library needs the key to exist, so contains has to be asked
    // first. An absent list leaves the item's own list as it was constructed. The same holds for
    // the other optional fields.
    if (value.contains("categories")) {
        const json& list = value["categories"];
        if (!list.is_array()) Fail(path + ".categories", "must be a list");
        for (size_t i = 0; i < list.size(); ++i) {
            item.categories.push_back(
                Text(list[i], path + ".categories[" + std::to_string(i) + "]"));
        }
    }
    if (value.contains("generators")) {
        const json& list = value["generators"];
        if (!list.is_array()) Fail(path + ".generators", "must be a list");
        for (size_t i = 0; i < list.size(); ++i) {
            item.generators.push_back(
                Whole(list[i], path + ".generators[" + std::to_string(i) + "]"));
        }
    }
    return item;
}

MarkScheme ParseMarks(const json& value, const std::string& path) {
    OnlyKeys(value, path, {"right", "wrong", "skipped"});
    MarkScheme marks;
    marks.right = Hundredths(Required(value, "right", path), path + ".right");
    marks.wrong = Hundredths(Required(value, "wrong", path), path + ".wrong");
    marks.skipped = value.contains("skipped") ? Hundredths(value["skipped"], path + ".skipped") : 0;
    return marks;
}

BlueprintSection ParseSection(const json& value, const std::string& path) {
    OnlyKeys(value, path, {"name", "minutes", "mix", "marks", "locks", "cutoff"});
    BlueprintSection section;
    section.name = Text(Required(value, "name", path), path + ".name");
    const int32_t minutes = Hundredths(Required(value, "minutes", path), path + ".minutes");
    // Minutes are in hundredths here, so seconds are minutes * 60 / 100 and the remainder must be
    // 0. 1.25 minutes is 125, gives 7500 and comes to 75 seconds; 0.33 gives 1980, which is 19.8
    // seconds, and is refused.
    if (minutes * 60 % 100 != 0) Fail(path + ".minutes", "must come to whole seconds");
    section.seconds = minutes * 60 / 100;
    const json& mix = Required(value, "mix", path);
    if (!mix.is_array()) Fail(path + ".mix", "must be a list");
    for (size_t i = 0; i < mix.size(); ++i) {
        section.mix.push_back(ParseMixItem(mix[i], path + ".mix[" + std::to_string(i) + "]"));
    }
    section.marks = ParseMarks(Required(value, "marks", path), path + ".marks");
    if (value.contains("locks")) {
        const std::string locks =
            value["locks"].is_string() ? value["locks"].get<std::string>() : "";
        // A value that is not a string was replaced by an empty one above, so it fails here with
        // the same message as an unknown word. Without the field, the section keeps its default
        // lock.
        if (locks != "on-submit" && locks != "at-time") {
            Fail(path + ".locks", "must be \"on-submit\" or \"at-time\"");
        }
        section.lock = locks == "at-time" ? SectionLock::kAtTime : SectionLock::kOnSubmit;
    }
    if (value.contains("cutoff")) section.cutoff = Hundredths(value["cutoff"], path + ".cutoff");
    return section;
}

}  // namespace

Blueprint ParseBlueprintJson(std::string_view text) {
    json document;
    try {
        document = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& error) {
        throw CommandError(std::string("blueprint: not JSON: ") + error.what());
    }
    OnlyKeys(document, "", {"id", "name", "sections"});
    Blueprint blueprint;
    const json& id = Required(document, "id", "");
    // Only the type of the id is checked at this point; unlike the names, it does not pass through
    // Text.
    if (!id.is_string()) Fail("id", "must be a string");
    blueprint.id = id.get<std::string>();
    blueprint.name = Text(Required(document, "name", ""), "name");
    const json& sections = Required(document, "sections", "");
    if (!sections.is_array()) Fail("sections", "must be a list");
    for (size_t i = 0; i < sections.size(); ++i) {
        blueprint.sections.push_back(
            ParseSection(sections[i], "sections[" + std::to_string(i) + "]"));
    }
    // Runs last because it needs the complete blueprint.
    if (auto fault = BlueprintFault(blueprint)) throw CommandError("blueprint: " + *fault);
    return blueprint;
}

std::vector<std::string> BuiltInBlueprintIds() {
    std::vector<std::string> ids;
    for (const BuiltInBlueprintText& builtIn : BuiltInBlueprintTexts())
        ids.emplace_back(builtIn.id);
    return ids;
}

std::optional<Blueprint> BuiltInBlueprint(std::string_view id) {
    for (const BuiltInBlueprintText& builtIn : BuiltInBlueprintTexts()) {
        // Parsed afresh on each call. A built-in text that fails to parse throws; nullopt means
        // only that no built-in has this id.
        if (builtIn.id == id) return ParseBlueprintJson(builtIn.json);
    }
    return std::nullopt;
}

std::vector<std::string> BuiltInCompactBlueprints() {
    std::vector<std::string> texts;
    for (const BuiltInBlueprintText& builtIn : BuiltInBlueprintTexts()) {
        texts.push_back(CompactBlueprint(ParseBlueprintJson(builtIn.json)));
    }
    return texts;
}

Blueprint LoadBlueprint(const std::string& idOrFile) {
    // Built-in ids win over files: a file with the same name as one is reached only by a path that
    // differs from the id, such as one starting with "./".
    if (auto builtIn = BuiltInBlueprint(idOrFile)) return *builtIn;
    std::ifstream file(idOrFile, std::ios::binary);
    if (!file) {
        throw CommandError("--blueprint: \"" + idOrFile +
                           "\" is neither a built-in blueprint nor a readable file");
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
        return ParseBlueprintJson(text.str());
    } catch (const CommandError& error) {
        // Puts the file's name in front, giving for example "my.json: blueprint: sections[0].name:
        // missing".
        throw CommandError(idOrFile + ": " + error.what());
    }
}

}  // namespace aptiquiz::cli
