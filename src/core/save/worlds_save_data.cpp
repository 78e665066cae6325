/*
 * Finds the current world's record and lengthens the list when it is missing.
 */
#include "core/save/worlds_save_data.h"

#include "core/application.h"
#include "framework/log/debug.h"

namespace mollarks {

world_save_data& worlds_save_data::current()
{
    application& app = application::instance();
    const auto index = static_cast<std::size_t>(app.data.common.world_index);
    if (index >= worlds.size()) {
        // Fills gaps as well: world 2 in an empty list makes three records. Growing may move the
        // records, so references taken earlier become invalid.
        worlds.resize(index + 1);
        debug::error(fmt::format("WORLD idx:{0} CREATED!", index));
        app.save();
    }
    return worlds[index];
}

} // namespace mollarks
