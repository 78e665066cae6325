/*
 * Turns a world's JSON text into a record of resource paths and finds a picture in a list by its
 * file name.
 */
#include "core/config/world_config.h"

#include "engine/resources.h"
#include "framework/log/debug.h"

#include <nlohmann/json.hpp>

namespace mollarks {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(world_config, world_preview_sprite, world_background_sprite,
                                                food_sprites, mollark_sprites, mollark_preview_sprites,
                                                mollark_background_sprites, mollark_prefabs, food_prefabs)

world_config world_config::load(int world_index)
{
    const std::string path = fmt::format("worlds/world_{}", world_index);
    try {
        // A missing resource becomes an empty text, which the parser rejects, so it ends in the
        // same handler as malformed JSON. Keys absent from valid JSON keep their defaults.
        return nlohmann::json::parse(engine::resources::read_text(path).value_or("")).get<world_config>();
    } catch (const nlohmann::json::exception& failure) {
        debug::error(fmt::format("{} cannot be read: {}", path, failure.what()));
        return {};
    }
}

std::string world_config::find_sprite(const std::vector<std::string>& sprites, std::string_view name)
{
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path is
    // compared.
    const auto found =
        std::ranges::find(sprites, name, [](std::string_view path) { return path.substr(path.rfind('/') + 1); });
    return found == sprites.end() ? std::string() : *found;
}

} // namespace mollarks
