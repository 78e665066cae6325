#pragma once

#include "engine/resources.h"
#include "support/files.h"
#include "support/paths.h"

namespace support {

// While it exists, the files written through it take the place of the built-in resources.
class resource_folder : public temporary_folder {
public:
    resource_folder() { engine::resources::set_override_folder(path()); }
    ~resource_folder() { engine::resources::set_override_folder({}); }

    void write(std::string_view resource, std::string_view contents) const
    {
        const std::filesystem::path file = path() / resource;
        create_directories(file.parent_path());
        write_file(file, contents);
    }
};

} // namespace support
