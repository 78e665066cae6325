#pragma once

#include <QAnimationDriver>
#include <QQmlEngine>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QVariantAnimation>

#include <memory>

namespace engine {

// The window with everything in it, and the frame. There is one, made after the QGuiApplication.
class stage : public QObject {
public:
    enum class display { window, none };

    // Call before the QGuiApplication is made.
    static void prepare(display kind);

    // `size` is shrunk by a QT_SCALE_FACTOR below one.
    stage(display kind, QSize size);
    ~stage() override;
    static stage& instance();

    // Loads the first scene while the others compile in the background.
    void open(const std::string& scene);
    void run_frame(double seconds);

    bool is_away() const;
    void set_away(bool away);
    // A pause and a return, for a machine that slept.
    void report_sleep();

    void resize(QSize size);

    // Both repaint the whole window. A screenshot also waits for every picture to be drawn.
    void paint();
    QImage screenshot();

    QQuickWindow& window() { return *m_window; }
    QQmlEngine& qml() { return *m_qml; }
    QQuickItem* canvas() const { return m_canvas; }
    qreal pixels_per_unit() const;
    void set_reference_height(qreal units);

    int target_frame_rate = 60;
    bool quit_requested = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class game_time_driver;

    void fit_canvas();
    void advance_animations();

    std::unique_ptr<game_time_driver> m_driver;
    QVariantAnimation m_heartbeat;
    std::unique_ptr<QQmlEngine> m_qml;
    std::unique_ptr<QQuickRenderControl> m_render_control;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_canvas = nullptr;
    qreal m_reference_height;
};

} // namespace engine
