/*
 * Looks a resource up in the override folder first and then in the pack built into the program.
 * `read` and `exists` go through `locate`, and `read_text` through `read`, so an override file
 * reaches them all.
 */
#include "engine/resources.h"

#include <QFile>
#include <QResource>

extern "C" const unsigned char mollarks_resource_pack[];

namespace engine::resources {
namespace {

std::filesystem::path s_override_folder;

} // namespace

std::string locate(std::string_view path_with_extension)
{
    [[maybe_unused]] static const bool registered = QResource::registerResource(mollarks_resource_pack);

    if (!s_override_folder.empty()) {
        std::error_code unreadable;
        // With an error code passed in, a path that cannot be examined counts as no file instead
        // of throwing.
        if (const auto file = s_override_folder / path_with_extension; is_regular_file(file, unreadable))
            return file;
    }
    return ":/" + std::string(path_with_extension);
}

std::optional<std::string> read(std::string_view path_with_extension)
{
    QFile file(QString::fromStdString(locate(path_with_extension)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

bool exists(std::string_view path_with_extension)
{
    return QFile::exists(QString::fromStdString(locate(path_with_extension)));
}

std::optional<std::string> read_text(std::string_view path)
{
    // The order decides: a built-in .csv wins over an override .json of the same path.
    for (const char* extension : {".csv", ".json", ".xml", ".txt"}) {
        if (auto text = read(std::string(path) + extension))
            return text;
    }
    return std::nullopt;
}

void set_override_folder(std::filesystem::path folder)
{
    // Made absolute now, so that a later change of working directory does not move the folder.
    s_override_folder = folder.empty() ? std::move(folder) : std::filesystem::absolute(folder);
}

} // namespace engine::resources
