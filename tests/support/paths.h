#pragma once

#include <filesystem>
#include <string_view>

namespace support {

std::filesystem::path source_path(std::string_view relative);
std::filesystem::path program_path(std::string_view name);

// A new, empty folder that is removed with this object.
class temporary_folder {
public:
    temporary_folder();
    temporary_folder(const temporary_folder&) = delete;
    temporary_folder& operator=(const temporary_folder&) = delete;
    ~temporary_folder();

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace support
