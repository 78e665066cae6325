#pragma once

#include "engine/qt/stage.h"

#include <QTimer>

#include <functional>
#include <memory>

namespace engine {

class sleep_watcher;

// Runs the stage's frames on real time in a desktop window, until the player or the system ends the program.
class desktop_loop {
public:
    // Picks the software renderer unless there is a real GPU or the user has named a graphics API in QSG_RHI_BACKEND.
    // Call before the stage is made.
    static void choose_renderer();

    // `first_frame` runs once the window shows and its first frame is due: the main thread has got through.
    explicit desktop_loop(stage& shown, std::function<void()> first_frame = {});
    ~desktop_loop();
    int run();

private:
    void tick();
    bool is_out_of_sight();
    void schedule_next_frame();
    void finish();

    stage& m_stage;
    std::function<void()> m_first_frame;
    QTimer m_timer;
    std::unique_ptr<sleep_watcher> m_sleep;
    double m_last_frame;
    double m_next_frame;
    bool m_was_exposed = false;
};

} // namespace engine
