#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mollarks {

// The pictures and scene templates of one world, each as a resource path without extension.
struct world_config {
    // Reads "worlds/world_<index>". A missing or unreadable resource is logged and gives an empty record.
    static world_config load(int world_index);

    // The first picture whose file name is `name`; empty when there is none.
    static std::string find_sprite(const std::vector<std::string>& sprites, std::string_view name);

    std::string world_preview_sprite;
    std::string world_background_sprite;
    std::vector<std::string> food_sprites; // the managers

    // One per disaster
    std::vector<std::string> mollark_sprites;
    std::vector<std::string> mollark_preview_sprites;
    std::vector<std::string> mollark_background_sprites;
    std::vector<std::string> mollark_prefabs;
    std::vector<std::string> food_prefabs;
};

} // namespace mollarks
