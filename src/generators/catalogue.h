#pragma once
// The question generators by number, with their names and categories, and
// the categories with the generator range each one stores: the nine first
// (1 to 94), then the six newer ones (95 to 142).

#include <cstdint>
#include <span>
#include <string_view>

#include "generators/question_state.h"

namespace aptiquiz {

struct CatalogueEntry {
    int32_t number;
    std::string_view name;
    std::string_view category;
    GeneratorFn generate;  // nullptr while the family is not built
};

struct Category {
    std::string_view name;  // the category button's string
    int32_t min;            // stored "min": first generator number drawn
    int32_t max;            // stored "max": one past the last
    int unlockIndex;        // "unlock" + unlockIndex
    // What the player reads: the button string for the nine first, as they
    // have always been shown; "Profit and loss" for "Profit and Loss".
    std::string_view shownName = name;
    // What the game's screens show ("Boats and streams"); empty: shownName.
    // Records, the command line and its stats keep name and shownName.
    std::string_view displayName = {};
};

inline constexpr int32_t kFirstGenerator = 1;
inline constexpr int32_t kLastGenerator = 142;

// Every generator, by number from 1.
std::span<const CatalogueEntry> Catalogue();
// The entry for a generator number, or nullptr outside 1..142.
const CatalogueEntry* FindGenerator(int32_t number);

// The categories, in tile order.
std::span<const Category> Categories();
// The category with that button string or shown name, or nullptr.
const Category* FindCategory(std::string_view name);
// The display name of the category with that button string; any other
// name ("Mixed", or none) as it is.
std::string_view DisplayNameOf(std::string_view name);

// Whether generator `number` asks its question on a chart whose draws come
// first (data interpretation): a stage may hand it the last chart's draws.
bool DrawsChartFirst(int32_t number);

}  // namespace aptiquiz
