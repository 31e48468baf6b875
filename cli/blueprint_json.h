#pragma once
// Blueprints as JSON: the built-in ones (the files of data/blueprints,
// compiled in) and any file a player passes. A malformed blueprint is
// refused whole, with the field at fault named.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/blueprint.h"

namespace aptiquiz::cli {

// The blueprint in `json`, or a CommandError "FIELD: what is wrong".
Blueprint ParseBlueprintJson(std::string_view json);

// The ids of the built-in blueprints, in menu order.
std::vector<std::string> BuiltInBlueprintIds();
// A built-in blueprint by id.
std::optional<Blueprint> BuiltInBlueprint(std::string_view id);

// The built-in blueprints in their compact form, menu order: what a
// headless session hands the game.
std::vector<std::string> BuiltInCompactBlueprints();

// A built-in id, or else a file of that name (CommandError naming the
// file when it cannot be read or parsed).
Blueprint LoadBlueprint(const std::string& idOrFile);

}  // namespace aptiquiz::cli
