#include "platform/actions.h"

namespace aptiquiz {

void ActionRegistry::Add(std::string name, Action action) {
    actions_[std::move(name)] = std::move(action);
}

void ActionRegistry::AddWithText(std::string name, TextAction action) {
    textActions_[std::move(name)] = std::move(action);
}

bool ActionRegistry::Invoke(std::string_view name,
                            const std::optional<std::string>& argument) const {
    if (auto it = textActions_.find(name); it != textActions_.end()) {
        // Copy: the action may rebuild the screen that owns this registry.
        const TextAction action = it->second;
        action(argument.value_or(""));
        return true;
    }
    if (auto it = actions_.find(name); it != actions_.end()) {
        const Action action = it->second;
        action();
        return true;
    }
    return false;
}

bool ActionRegistry::PressKey(const std::string& value) const {
    if (!keyHandler_) return false;
    const TextAction handler = keyHandler_;
    handler(value);
    return true;
}

bool ActionRegistry::TypeKey(const std::string& value) const {
    if (!typedKeyHandler_) return PressKey(value);
    const TextAction handler = typedKeyHandler_;
    handler(value);
    return true;
}

bool ActionRegistry::Has(std::string_view name) const {
    return actions_.count(name) > 0 || textActions_.count(name) > 0;
}

std::vector<std::string> ActionRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, action] : actions_) names.push_back(name);
    for (const auto& [name, action] : textActions_) names.push_back(name);
    return names;
}

}  // namespace aptiquiz
