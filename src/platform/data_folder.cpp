#include "platform/data_folder.h"

namespace platform {
namespace {

std::filesystem::path s_folder;

} // namespace

const std::filesystem::path& data_folder()
{
    return s_folder;
}

void set_data_folder(std::filesystem::path folder)
{
    s_folder = std::move(folder);
}

} // namespace platform
