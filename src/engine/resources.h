#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The files of resources/, built into the program and named by their path from that folder.
namespace engine::resources {

std::optional<std::string> read(std::string_view path_with_extension);
bool exists(std::string_view path_with_extension);

// A text resource by its path without extension (.csv, .json, .xml or .txt).
std::optional<std::string> read_text(std::string_view path);

// Files in this folder take the place of the built-in ones; an empty path ends that.
void set_override_folder(std::filesystem::path folder);

// The name under which Qt's file classes find the resource.
std::string locate(std::string_view path_with_extension);

} // namespace engine::resources
