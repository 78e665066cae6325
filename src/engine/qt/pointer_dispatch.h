#pragma once

#include "engine/input.h"
#include "engine/qt/double_tap_filter.h"
#include "engine/qt/node_record.h"

#include <map>

namespace engine {

constexpr int mouse_pointer_id = 0;

inline vector2 to_vector(QPointF point)
{
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

// Collects what the pointers and the keyboard did between frames and delivers it in the frame's input phase.
class pointer_dispatch {
public:
    enum class phase { down, up, click, drag, enter, exit };

    static pointer_dispatch& instance();

    // Sees each of the window's events before any item does.
    void observe(const QEvent& event);
    int finger_of(int touch_point_id) const;

    void queue(node target, phase what, pointer_event event);
    void queue(std::function<void()> input);
    void deliver();
    static void deliver_to(const node& target, phase what, const pointer_event& event);

    const std::vector<input::touch>& touches() const { return m_frame_touches; }
    double_tap_filter& double_taps() { return m_double_taps; }

private:
    void observe_touch(const QTouchEvent& event);
    void track(int pointer_id, QPointF position, bool down);
    int lowest_free_finger() const;
    bool passes_double_tap_filter(const node& target, phase what, const pointer_event& event);
    void take_frame_touches();

    std::vector<std::function<void()>> m_queue;
    std::map<int, int> m_fingers;
    std::map<int, input::touch> m_touches;
    std::vector<input::touch> m_frame_touches;
    double_tap_filter m_double_taps;
};

// `Keyboard` in templates: how a text field tells the engine about typing.
class keyboard_relay : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void edited(QQuickItem* field) const;
    Q_INVOKABLE void submitted(QQuickItem* field) const;
};

} // namespace engine
