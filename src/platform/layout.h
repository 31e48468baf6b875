#pragma once
// A screen's layout: its elements by field name, and the tunable values it
// carries (the gift period, ad placements...). Controllers take their fields
// at construction; a layout that lacks a required field is reported by
// CheckLayout before the screen is built.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace aptiquiz {

enum class FieldKind {
    kElement,
    kLabel,
    kImage,
    kButton,
    kToggle,
    kOpacityGroup,
    kParticles,
    kTransform,
    kStrokes,
    kTable,
    kChart
};

struct FieldRequirement {
    std::string name;
    FieldKind kind;
    int count = 1;  // > 1 for lists such as stageIcons
};

// How a field looks when its screen opens, for front ends whose elements
// start shown: as laid out, shown, or hidden.
enum class FieldStart { kAsLaidOut, kShown, kHidden };

// One entry of a screen's binding table: a contract name, the kind of field,
// how it starts, and how many entries a list must have. A screen's table is
// the one place its names are written; the controllers bind from it, and the
// required fields and the starting panels come from it.
struct ContractField {
    const char* name;
    FieldKind kind;
    FieldStart start = FieldStart::kAsLaidOut;
    int count = 1;
};

class Layout {
public:
    virtual ~Layout() = default;
    virtual bool Has(std::string_view name, FieldKind kind) const = 0;
    // Number of entries of a list field (0 when missing).
    virtual int ListSize(std::string_view name) const = 0;

    virtual Element& element(std::string_view name) = 0;
    virtual Label& label(std::string_view name) = 0;
    virtual Image& image(std::string_view name) = 0;
    virtual Button& button(std::string_view name) = 0;
    virtual Toggle& toggle(std::string_view name) = 0;
    virtual OpacityGroup& group(std::string_view name) = 0;
    virtual ParticleTemplate& particles(std::string_view name) = 0;
    virtual Transform& transform(std::string_view name) = 0;
    virtual StrokeSurface& strokes(std::string_view name) = 0;
    virtual Table& table(std::string_view name) = 0;
    virtual Chart& chart(std::string_view name) = 0;
    // Entries of a list of images, in layout order.
    virtual std::vector<Image*> images(std::string_view name) = 0;

    // A tunable value the layout overrides, as text.
    virtual std::optional<std::string> Setting(std::string_view name) const = 0;
};

// The fields a table requires of a layout.
std::vector<FieldRequirement> RequirementsOf(std::span<const ContractField> table);
// Shows and hides the table's fields as they start.
void SetStartingFields(Layout& layout, std::span<const ContractField> table);

// Names of the required fields the layout lacks (empty when it satisfies them).
std::vector<std::string> MissingFields(const Layout& layout,
                                       const std::vector<FieldRequirement>& required);

}  // namespace aptiquiz
