#include "platform/data_folder.h"

#include <string>

namespace platform {
namespace {

std::filesystem::path s_folder;
folder_keeper s_keeper;

class data_folder_category : public std::error_category {
public:
    const char* name() const noexcept override { return "data folder"; }
    std::string message(int) const override { return "the data folder is no longer the one that this copy holds"; }
};

std::filesystem::path normal(const std::filesystem::path& folder)
{
    std::error_code ignored;
    auto path = std::filesystem::absolute(folder, ignored).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

bool is_data_folder(const std::filesystem::path& folder)
{
    return !s_folder.empty() && normal(folder) == normal(s_folder);
}

} // namespace

const std::filesystem::path& data_folder()
{
    return s_folder;
}

void set_data_folder(std::filesystem::path folder, folder_keeper keeper)
{
    s_folder = std::move(folder);
    s_keeper = std::move(keeper);
}

std::error_code why_not_write_in(const std::filesystem::path& folder)
{
    return s_keeper && is_data_folder(folder) ? s_keeper() : std::error_code();
}

std::error_code folder_not_held()
{
    static const data_folder_category category;
    return {1, category};
}

} // namespace platform
