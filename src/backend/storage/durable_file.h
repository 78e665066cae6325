#pragma once

#include <filesystem>
#include <string_view>

namespace backend {

// Puts `contents` in place of `file` so that a kill or a power cut leaves the old contents or the new, through the
// name's own bytes, whatever its encoding. Only the owner can read the file. Throws `std::system_error`.
void replace_file_durably(const std::filesystem::path& file, std::string_view contents);

} // namespace backend
