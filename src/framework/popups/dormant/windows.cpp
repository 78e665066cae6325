/*
 * Builds the resource path of a window from its folder and class name.
 */
#include "framework/popups/dormant/windows.h"

#include <array>

namespace mollarks {

ENGINE_COMPONENT(windows);

std::string windows::path_of(layout folder, std::string_view class_name)
{
    // The order must match the layout enum, whose value is the index: popups is 2 and picks the
    // third folder.
    static constexpr std::array folders{"prefabs/windows/games/", "prefabs/windows/screens/",
                                        "prefabs/windows/popups/"};
    return folders.at(static_cast<std::size_t>(folder)) + std::string(class_name);
}

} // namespace mollarks
