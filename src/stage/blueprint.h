#pragma once
// A mock paper's blueprint: its id, its display name and its sections, each
// with a question mix, minutes, marks and a cut-off. Blueprints are data
// (JSON files natively); this is the parsed form the game plays, and a
// compact text form the browser's shell hands over after parsing the JSON
// itself, so the WebAssembly build carries no JSON parser.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/stage_plan.h"

namespace aptiquiz {

// How a section ends before its clock runs out.
enum class SectionLock {
    kOnSubmit,  // the player may submit it early; either way it then locks
    kAtTime,    // it runs its whole time; only the clock ends and locks it
};

// `count` questions drawn among the listed categories (by button string:
// one picked at random for each question, among those open) or among the
// listed generator numbers. One of the two lists is filled.
struct MixItem {
    std::vector<std::string> categories;
    std::vector<int32_t> generators;
    int32_t count = 0;
};

struct BlueprintSection {
    std::string name;
    std::vector<MixItem> mix;
    int32_t seconds = 0;
    MarkScheme marks;
    SectionLock lock = SectionLock::kOnSubmit;
    std::optional<int32_t> cutoff;  // marks in hundredths
};

struct Blueprint {
    std::string id;
    std::string name;
    std::vector<BlueprintSection> sections;
};

// A name the compact form and the screens can carry: non-empty, no control
// characters. Used by every loader.
bool IsPlainName(std::string_view text);

// The checks every loader shares, on an already parsed blueprint: the first
// fault, named by its field path ("sections[1].mix[0].count: ..."), or
// nothing when the blueprint can be played.
std::optional<std::string> BlueprintFault(const Blueprint& blueprint);

// The compact form: one record a line, fields split by tabs.
//   B <id> <name>
//   S <name> <seconds> <right> <wrong> <skipped> <submit|time> <cutoff|->
//   C <count> <category>...     (a mix item of categories)
//   G <count> <generator>...    (a mix item of generators)
// Marks and cut-offs in hundredths.
std::string CompactBlueprint(const Blueprint& blueprint);
// The blueprint of a compact text, checked like any other; on a fault,
// nothing and `error` says which line and what.
std::optional<Blueprint> ParseCompactBlueprint(std::string_view text, std::string* error);

// Marks in hundredths as the player reads them: "1", "-0.25", "8.5".
std::string MarksText(int32_t hundredths);

}  // namespace aptiquiz
