/*
 * Copies a JavaScript text by its reported length, then frees the C buffer.
 */
#include "js_value.h"

#include <cstdlib>

namespace aptiquiz::web {

std::string JsValue::AsText() const {
    size_t length = 0;
    char* bytes = js_value_as_text(id_, &length);
    std::string text(bytes, length);
    std::free(bytes);
    return text;
}

}  // namespace aptiquiz::web
