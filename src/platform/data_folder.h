#pragma once

#include <filesystem>

namespace platform {

// Where everything that the game keeps on this device lives. The program sets it once, before anything is read.
const std::filesystem::path& data_folder();
void set_data_folder(std::filesystem::path folder);

} // namespace platform
