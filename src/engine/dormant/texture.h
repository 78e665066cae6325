#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const color32&, const color32&) = default;
};

// A picture in memory, row by row from the top.
struct texture {
    int width = 0;
    int height = 0;
    std::vector<color32> pixels;

    // The picture resource at a path without extension.
    static std::optional<texture> load(std::string_view path);

    // Throws std::runtime_error when the file cannot be written.
    void save_png(const std::filesystem::path& file) const;
};

} // namespace engine
