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

std::vector<FieldRequirement> RequirementsOf(std::span<const ContractField> table) {
    std::vector<FieldRequirement> fields;
    for (const ContractField& field : table)
        fields.push_back({field.name, field.kind, field.count});
    return fields;
}

void SetStartingFields(Layout& layout, std::span<const ContractField> table) {
    for (const ContractField& field : table) {
        if (field.start == FieldStart::kAsLaidOut) continue;
        layout.element(field.name).SetActive(field.start == FieldStart::kShown);
    }
}

}  // namespace aptiquiz
