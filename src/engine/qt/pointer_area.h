#pragma once

#include <QQuickItem>

#include <map>

namespace engine {

// `PointerArea` in templates: takes every press on it, interactable or not, and reports it in the next frame.
class pointer_area : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool pressed READ is_pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool interactable MEMBER m_interactable NOTIFY interactableChanged)
    // False for panels and backgrounds, which only keep taps from what lies behind them.
    Q_PROPERTY(bool button MEMBER m_button)

public:
    explicit pointer_area(QQuickItem* parent = nullptr);

    bool is_pressed() const { return !m_presses.empty(); }
    bool is_interactable() const { return m_interactable; }

Q_SIGNALS:
    void pressedChanged();
    void interactableChanged();

protected:
    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { cancel_presses(); }
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override { cancel_presses(); }
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct press {
        QPointF origin;
        bool dragging = false;
    };

    void begin_press(int pointer_id, QPointF position);
    void move_press(int pointer_id, QPointF position);
    void end_press(int pointer_id, QPointF position);
    void cancel_presses();

    std::map<int, press> m_presses;
    bool m_interactable = true;
    bool m_button = true;
};

} // namespace engine
