/*
 * Resolves paths against two base folders, and ties a temporary folder's life to an object.
 */
#include "support/paths.h"

#include <cstdlib>
#include <system_error>

namespace support {

std::filesystem::path source_path(std::string_view relative)
{
    return std::filesystem::path(SOURCE_FOLDER) / relative;
}

std::filesystem::path program_path(std::string_view name)
{
    return std::filesystem::path(PROGRAM_FOLDER) / name;
}

temporary_folder::temporary_folder()
{
    // mkdtemp writes the real name over the six X's, so it needs a string that it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "mollarks-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    m_path = pattern;
}

temporary_folder::~temporary_folder()
{
    // Takes the error instead of an exception, which must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace support
