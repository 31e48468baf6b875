#include "dom_layout.h"

#include <cmath>
#include <cstdio>

using emscripten::val;

namespace aptiquiz::web {

namespace {

std::string CssColor(Color c) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "rgba(%d, %d, %d, %.3g)", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)),
                  static_cast<double>(c.a));
    return buffer;
}

// A short name for the tints the game uses, for styling and for tests.
std::string TintName(Color c) {
    if (c == kPureRed) return "red";
    if (c == kPureGreen) return "green";
    if (c == kWhite) return "white";
    return "custom";
}

}  // namespace

void DomElement::SetActive(bool active) { node_.set("hidden", !active); }
bool DomElement::IsActive() const { return !node_["hidden"].as<bool>(); }

void DomElement::SetText(const std::string& text) {
    if (textKnown_ && text == text_) return;
    text_ = text;
    textKnown_ = true;
    node_.set("textContent", text);
}

std::string DomElement::Text() const {
    if (textKnown_) return text_;
    return node_["textContent"].as<std::string>();
}

void DomElement::SetColor(Color color) {
    color_ = color;
    node_["style"].call<void>("setProperty", std::string("--tint"), CssColor(color));
    node_["dataset"].set("tint", TintName(color));
}

void DomElement::SetFill(float amount) {
    fill_ = amount;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4f", static_cast<double>(amount));
    node_["style"].call<void>("setProperty", std::string("--fill"), std::string(buffer));
}

void DomElement::SetPicture(const std::string& path) {
    picture_ = path;
    node_["dataset"].set("picture", path);
}

void DomElement::SetInteractable(bool interactable) {
    interactable_ = interactable;
    node_.set("disabled", !interactable);
    node_.call<void>("setAttribute", std::string("aria-disabled"), std::string(interactable ? "false" : "true"));
}

void DomElement::SetOn(bool on) {
    SetOnSilently(on);
    NotifyChanged(on);
}

void DomElement::SetOnSilently(bool on) { node_.set("checked", on); }
bool DomElement::IsOn() const { return node_["checked"].as<bool>(); }

void DomElement::OnChanged(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }

void DomElement::NotifyChanged(bool on) {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener(on);
}

void DomElement::SetAlpha(float alpha) {
    if (alpha == alpha_) return;
    alpha_ = alpha;
    node_["style"].set("opacity", static_cast<double>(alpha));
}

void DomElement::Spawn() {
    ++spawned_;
    val::global("aptiquizShell").call<void>("spawnParticles", node_);
}

void DomElement::SetRotation(float degrees) {
    if (degrees == rotation_) return;
    rotation_ = degrees;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "rotate(%.2fdeg)", static_cast<double>(degrees));
    node_["style"].set("transform", std::string(buffer));
}

DomLayout::DomLayout(val root) : root_(std::move(root)) {
    const val nodes = root_.call<val>("querySelectorAll", std::string("[data-field]"));
    const int count = nodes["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        val node = nodes[i];
        const std::string name = node["dataset"]["field"].as<std::string>();
        fields_[name].push_back(std::make_unique<DomElement>(node));
    }
}

bool DomLayout::Has(std::string_view name, FieldKind) const { return fields_.count(name) > 0; }

int DomLayout::ListSize(std::string_view name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? 0 : static_cast<int>(it->second.size());
}

DomElement& DomLayout::Get(std::string_view name) {
    if (auto it = fields_.find(name); it != fields_.end()) return *it->second.front();
    auto stand = standIns_.find(name);
    if (stand == standIns_.end()) {
        val detached = val::global("document").call<val>("createElement", std::string("span"));
        stand = standIns_.emplace(std::string(name), std::make_unique<DomElement>(detached)).first;
    }
    return *stand->second;
}

std::vector<Image*> DomLayout::images(std::string_view name) {
    std::vector<Image*> entries;
    if (auto it = fields_.find(name); it != fields_.end()) {
        for (auto& element : it->second) entries.push_back(element.get());
    }
    return entries;
}

std::optional<std::string> DomLayout::Setting(std::string_view name) const {
    const val value = root_.call<val>("getAttribute", "data-setting-" + std::string(name));
    if (value.isNull() || value.isUndefined()) return std::nullopt;
    return value.as<std::string>();
}

void DomLayout::ToggleChanged(const std::string& field, bool on) {
    auto it = fields_.find(field);
    if (it == fields_.end()) return;
    for (auto& element : it->second) element->NotifyChanged(on);
}

}  // namespace aptiquiz::web
