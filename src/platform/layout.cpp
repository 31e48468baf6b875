#include "platform/layout.h"

namespace aptiquiz {

std::vector<std::string> MissingFields(const Layout& layout,
                                       const std::vector<FieldRequirement>& required) {
    std::vector<std::string> missing;
    for (const FieldRequirement& field : required) {
        const bool present = field.count > 1 ? layout.ListSize(field.name) >= field.count
                                             : layout.Has(field.name, field.kind);
        if (!present) missing.push_back(field.name);
    }
    return missing;
}

}  // namespace aptiquiz
