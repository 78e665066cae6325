#pragma once

#include <QObject>
#include <QQuickView>
#include <QTimer>

#include <string>

namespace mollarks {

// Tells a player who started the game from a menu, and so sees no standard error, why it cannot start, or why it
// stopped, under a heading that says which. The window closes on a tap, on Enter or Escape, or by itself after a while,
// so that a script that started the game is not kept waiting; where nobody could see it, as on the offscreen platform,
// it does not open at all.
class refusal_window : public QObject {
public:
    refusal_window(const std::string& heading, const std::string& reason);

    // Until it closes.
    void run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickView m_view;
    QTimer m_expiry;
};

} // namespace mollarks
