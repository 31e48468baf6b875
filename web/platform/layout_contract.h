#pragma once
// The layout contract as JSON, for the page's own checks: the fields a
// screen's controllers require of its template, and the actions the live
// screen answers to.

#include <string>
#include <vector>

#include "platform/layout.h"

namespace aptiquiz::web {

// [{"name":"TrueOrFalse","kind":"label","count":1}, ...]
std::string FieldRequirementsJson(const std::vector<FieldRequirement>& fields);
// ["CheckSubmit", ...]
std::string NamesJson(const std::vector<std::string>& names);

}  // namespace aptiquiz::web
