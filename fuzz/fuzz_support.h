#pragma once
// What the fuzz targets share: a headless app whose output goes nowhere.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace aptiquiz::fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace aptiquiz::fuzz
