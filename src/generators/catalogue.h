#pragma once
// The 94 question generators by number, with their names and categories,
// and the nine categories with the generator range each one stores.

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
    // What the player reads ("Boats and streams"); records and the command
    // line's data keep `name`.
    std::string_view displayName = {};
};

inline constexpr int32_t kFirstGenerator = 1;
inline constexpr int32_t kLastGenerator = 94;

std::span<const CatalogueEntry> Catalogue();
// The entry for a generator number, or nullptr outside 1..94.
const CatalogueEntry* FindGenerator(int32_t number);

std::span<const Category> Categories();
// The category with that button string, or nullptr.
const Category* FindCategory(std::string_view name);
// The display name of the category with that button string; any other
// name ("Mixed", or none) as it is.
std::string_view DisplayNameOf(std::string_view name);

}  // namespace aptiquiz
