/*
 * Builds a scene from one piece of QML: the text is written as a resource with its imports, the
 * stage is prepared and made without a display, and the resource is instantiated under the scene
 * root.
 */
#include "support/small_scene.h"

#include "engine/prefab.h"
#include "engine/qt/stage.h"
#include "engine/scenes.h"
#include "support/frames.h"

#include <QGuiApplication>

namespace support {

using display = engine::stage::display;

struct small_scene::host {
    explicit host(QSize window_size) : stage(display::none, window_size) {}

    // The order of these members matters: `arguments` points into `program`, QGuiApplication keeps
    // using the count and the array for as long as it lives, and the stage is made after the
    // application and destroyed before it.
    std::string program = "tests";
    int argument_count = 1;
    char* arguments[2] = {program.data(), nullptr};
    QGuiApplication application{argument_count, arguments};
    engine::stage stage;
};

small_scene::small_scene(std::string_view item, engine::vector2 window_size)
{
    m_resources.write("small_scene.qml", "import QtQuick\nimport Mollarks\n" + std::string(item));
    engine::stage::prepare(display::none);
    m_host = std::make_unique<host>(QSizeF(window_size.x, window_size.y).toSize());
    m_root = engine::instantiate("small_scene", engine::scenes::root());
}

small_scene::~small_scene() = default;

void small_scene::run_frames(int count)
{
    for (int i = 0; i < count; ++i)
        m_host->stage.run_frame(frame_length);
}

} // namespace support
