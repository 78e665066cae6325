#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace platform {

enum class write_step { create, write, sync, rename, sync_folder };

// Called before each step of a write. Tests use it to fail that step, by throwing `std::system_error`, or to die there.
using write_observer = std::function<void(write_step)>;

// Replaces a file so that a kill, a power cut or a failure at any moment leaves its old contents or the new.
// Only the user can read the file. In the data folder, only while this copy holds it. Throws `std::system_error`.
void replace_file_durably(const std::filesystem::path& file, std::string_view contents,
                          const write_observer& before_step = {});

} // namespace platform
