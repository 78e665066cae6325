/*
 * Writes a startup screen around the caller's QML items into a temporary resource folder, launches
 * a device on it, and runs the steps once the items are there.
 */
#include "support/bare_stage.h"

#include "support/device.h"
#include "support/files.h"

namespace support {

void on_bare_stage(std::string_view items, const std::function<void(playtest::driver&, engine::node root)>& steps)
{
    // Declared before the device, so the folder is still there while the device is torn down.
    const temporary_folder resources;
    std::filesystem::create_directories(resources.path() / "prefabs/boot");
    write_file(resources.path() / "prefabs/boot/startup_screen.qml",
               "import QtQuick\nimport Mollarks\nItem { anchors.fill: parent\n"
               "Item { objectName: \"bare\"; anchors.fill: parent\n" +
                   std::string(items) + "\n} }");

    device phone;
    phone.options.resources = resources.path();
    phone.launch([&](playtest::driver& player) {
        player.until("bare");
        player.frames(1);
        steps(player, player.find("bare"));
    });
}

} // namespace support
