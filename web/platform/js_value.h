#pragma once
// A JavaScript value held from C++: the page's objects, DOM nodes, texts and
// numbers, reached by name (call, get, set) the way JavaScript reaches them.
// The values live on the JavaScript side (js_value.js) and are held here by
// number; copies share the value, and it is freed with its last holder.
// Texts cross as UTF-8.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

extern "C" {
int js_value_global(const char* name, size_t length);
int js_value_object();
int js_value_text(const char* text, size_t length);
int js_value_number(double number);
int js_value_get(int id, const char* key, size_t length);
int js_value_at(int id, int index);
void js_value_set(int id, const char* key, size_t length, int value);
int js_value_call(int id, const char* name, size_t length, const int* argv, size_t argc);
int js_value_new(int id, const int* argv, size_t argc);
double js_value_as_number(int id);
int js_value_as_int(int id);
bool js_value_as_bool(int id);
char* js_value_as_text(int id, size_t* length);
void js_value_hold(int id);
void js_value_drop(int id);
}

namespace aptiquiz::web {

class JsValue {
public:
    JsValue() = default;
    JsValue(const JsValue& other) : id_(other.id_) { js_value_hold(id_); }
    JsValue(JsValue&& other) noexcept : id_(other.id_) { other.id_ = kUndefined; }
    JsValue& operator=(const JsValue& other) {
        js_value_hold(other.id_);
        js_value_drop(id_);
        id_ = other.id_;
        return *this;
    }
    JsValue& operator=(JsValue&& other) noexcept {
        if (this != &other) {
            js_value_drop(id_);
            id_ = other.id_;
            other.id_ = kUndefined;
        }
        return *this;
    }
    ~JsValue() { js_value_drop(id_); }

    explicit JsValue(const char* text) : id_(js_value_text(text, std::strlen(text))) {}
    explicit JsValue(std::string_view text) : id_(js_value_text(text.data(), text.size())) {}
    explicit JsValue(const std::string& text) : JsValue(std::string_view(text)) {}
    explicit JsValue(double number) : id_(js_value_number(number)) {}
    explicit JsValue(int number) : JsValue(static_cast<double>(number)) {}
    explicit JsValue(bool on) : id_(on ? kTrue : kFalse) {}

    // The global object's property `name` (window.name).
    static JsValue global(const char* name) {
        return Adopt(js_value_global(name, std::strlen(name)));
    }
    static JsValue object() { return Adopt(js_value_object()); }
    static JsValue undefined() { return JsValue(); }
    static JsValue null() { return Adopt(kNull); }
    // Takes over a number the JavaScript side handed out for this holder.
    static JsValue Adopt(int id) {
        JsValue value;
        value.id_ = id;
        return value;
    }
    // Gives up the value without letting go of it: the JavaScript side takes it.
    int Release() {
        const int id = id_;
        id_ = kUndefined;
        return id;
    }

    bool isUndefined() const { return id_ == kUndefined; }
    bool isNull() const { return id_ == kNull; }

    JsValue operator[](const char* key) const {
        return Adopt(js_value_get(id_, key, std::strlen(key)));
    }
    JsValue operator[](int index) const { return Adopt(js_value_at(id_, index)); }

    template <typename Value>
    void set(const char* key, const Value& value) const {
        js_value_set(id_, key, std::strlen(key), From(value).id_);
    }

    // Calls the method `name` with the arguments, converted as From converts them.
    template <typename Result = JsValue, typename... Args>
    Result call(const char* name, const Args&... args) const {
        const std::array<JsValue, sizeof...(Args)> values{From(args)...};
        std::array<int, sizeof...(Args) + 1> ids{};
        for (size_t i = 0; i < values.size(); ++i) ids[i] = values[i].id_;
        JsValue result =
            Adopt(js_value_call(id_, name, std::strlen(name), ids.data(), values.size()));
        if constexpr (!std::is_void_v<Result>) return result.as<Result>();
    }

    // new this(args...)
    template <typename... Args>
    JsValue new_(const Args&... args) const {
        const std::array<JsValue, sizeof...(Args)> values{From(args)...};
        std::array<int, sizeof...(Args) + 1> ids{};
        for (size_t i = 0; i < values.size(); ++i) ids[i] = values[i].id_;
        return Adopt(js_value_new(id_, ids.data(), values.size()));
    }

    template <typename T>
    T as() const {
        if constexpr (std::is_same_v<T, JsValue>) {
            return *this;
        } else if constexpr (std::is_same_v<T, bool>) {
            return js_value_as_bool(id_);
        } else if constexpr (std::is_same_v<T, int>) {
            return js_value_as_int(id_);
        } else if constexpr (std::is_same_v<T, double>) {
            return js_value_as_number(id_);
        } else {
            static_assert(std::is_same_v<T, std::string>,
                          "JsValue::as: bool, int, double or std::string");
            return AsText();
        }
    }

private:
    static constexpr int kUndefined = 0;
    static constexpr int kNull = 1;
    static constexpr int kTrue = 2;
    static constexpr int kFalse = 3;

    static JsValue From(const JsValue& value) { return value; }
    static JsValue From(const char* text) { return JsValue(text); }
    static JsValue From(const std::string& text) { return JsValue(text); }
    static JsValue From(std::string_view text) { return JsValue(text); }
    static JsValue From(bool on) { return JsValue(on); }
    static JsValue From(int number) { return JsValue(number); }
    static JsValue From(double number) { return JsValue(number); }

    std::string AsText() const;

    int id_ = kUndefined;
};

}  // namespace aptiquiz::web
