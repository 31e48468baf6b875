#pragma once
// What a screen's controls can invoke, by name: a public method with no
// argument ("CheckSubmit"), one with a text argument ("ChooseQuestionType"
// with "Age"), or a keypad key ("7", "X", "submit"). Controllers register
// their actions when the screen is built; the front end invokes them.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aptiquiz {

class ActionRegistry {
public:
    using Action = std::function<void()>;
    using TextAction = std::function<void(const std::string&)>;

    void Add(std::string name, Action action);
    void AddWithText(std::string name, TextAction action);
    // The keypad's handlers: every on-screen key value, and keys typed on a
    // physical keyboard (which may differ in what they open).
    void SetKeyHandler(TextAction handler) { keyHandler_ = std::move(handler); }
    void SetTypedKeyHandler(TextAction handler) { typedKeyHandler_ = std::move(handler); }

    // False when no action has that name (the caller logs it).
    bool Invoke(std::string_view name,
                const std::optional<std::string>& argument = std::nullopt) const;
    bool PressKey(const std::string& value) const;
    bool TypeKey(const std::string& value) const;

    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Action, std::less<>> actions_;
    std::map<std::string, TextAction, std::less<>> textActions_;
    TextAction keyHandler_;
    TextAction typedKeyHandler_;
};

}  // namespace aptiquiz
