/*
 * Writes field requirements and action names as JSON arrays, built by hand into one string. Names
 * go through AppendQuoted; kinds come from a fixed set of plain words and need no escaping.
 */
#include "layout_contract.h"

namespace aptiquiz::web {

namespace {

const char* KindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::kElement:
            return "element";
        case FieldKind::kLabel:
            return "label";
        case FieldKind::kImage:
            return "image";
        case FieldKind::kButton:
            return "button";
        case FieldKind::kToggle:
            return "toggle";
        case FieldKind::kOpacityGroup:
            return "group";
        case FieldKind::kParticles:
            return "particles";
        case FieldKind::kTransform:
            return "transform";
        case FieldKind::kStrokes:
            return "strokes";
        case FieldKind::kTable:
            return "table";
        case FieldKind::kChart:
            return "chart";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new kind is left out.
    return "element";
}

// Bytes from 0x80 up pass through unchanged, so UTF-8 stays intact; the unsigned casts keep them
// from counting as negative and thus as control characters.
void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            // One hex digit per half byte: a line feed, 0x0A, gives 0 and then a.
            out += kHex[static_cast<unsigned char>(c) >> 4];
            out += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

std::string FieldRequirementsJson(const std::vector<FieldRequirement>& fields) {
    std::string out = "[";
    for (const FieldRequirement& field : fields) {
        // The opening bracket is one character, so a longer text means an item came before.
        if (out.size() > 1) out += ',';
        out += "{\"name\":";
        AppendQuoted(out, field.name);
        out += ",\"kind\":\"";
        out += KindName(field.kind);
        out += "\",\"count\":" + std::to_string(field.count) + "}";
    }
    return out + "]";
}

std::string NamesJson(const std::vector<std::string>& names) {
    std::string out = "[";
    for (const std::string& name : names) {
        if (out.size() > 1) out += ',';
        AppendQuoted(out, name);
    }
    return out + "]";
}

}  // namespace aptiquiz::web
