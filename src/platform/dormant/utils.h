#pragma once

#include "engine/dormant/texture.h"
#include "platform/data_folder.h"

#include <string>

namespace utils {

// Writes the picture into the data folder, as a PNG file of that name.
inline void save_texture_to_file(const engine::texture& texture, const std::string& fileName)
{
    texture.save_png(platform::data_folder() / (fileName + ".png"));
}

} // namespace utils
