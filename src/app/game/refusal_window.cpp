/*
 * Shows one message in a window of fixed size and blocks until that window closes. The constructor
 * only prepares the view, its properties and the expiry timer; run() then loads the page, shows it
 * and enters the event loop. Input caught by the event filter and the timer both end in closing
 * the view. Qt quits by default once the last window closes, which ends the loop and lets run()
 * return.
 */
#include "app/game/refusal_window.h"

#include "core/application.h"
#include "engine/resources.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QQmlEngine>

#include <chrono>

namespace mollarks {
namespace {

// Long enough to read it twice.
constexpr std::chrono::seconds time_shown{30};

// A path into Qt's resources starts with a colon, so ":/a.qml" becomes "qrc:/a.qml"; a path on
// disk becomes a file URL.
QUrl url_of(std::string_view resource)
{
    const QString file = QString::fromStdString(engine::resources::locate(resource));
    return file.startsWith(':') ? QUrl("qrc" + file) : QUrl::fromLocalFile(file);
}

bool anybody_could_see_it()
{
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

bool closes_it(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd: return true;
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent&>(event).key();
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape || key == Qt::Key_Space;
    }
    default: return false;
    }
}

} // namespace

refusal_window::refusal_window(const std::string& heading, const std::string& reason)
{
    qmlRegisterSingletonType(url_of("widgets/Theme.qml"), "Mollarks", 1, 0, "Theme");
    // Set before run() loads the page, since initial properties reach only a root object made
    // after them.
    m_view.setInitialProperties({{"heading", QString::fromStdString(heading)},
                                 {"reason", QString::fromStdString(reason)},
                                 {"seconds", static_cast<double>(time_shown.count())}});
    m_view.setResizeMode(QQuickView::SizeViewToRootObject);
    m_view.setFlags(Qt::Dialog);
    m_view.setTitle(QString::fromStdString(application::get_game_name()));
    m_view.setIcon(QIcon(QString::fromStdString(engine::resources::locate("art/mollark/mascot.svg"))));
    m_view.installEventFilter(this);
    m_expiry.setSingleShot(true);
    m_expiry.setInterval(time_shown);
    connect(&m_expiry, &QTimer::timeout, &m_view, &QWindow::close);
}

void refusal_window::run()
{
    if (!anybody_could_see_it())
        return;
    m_view.setSource(url_of("desktop/refusal.qml"));
    // Without a page there is nothing to close, so the event loop is not entered.
    if (m_view.status() != QQuickView::Ready)
        return;
    m_view.setMinimumSize(m_view.size());
    m_view.setMaximumSize(m_view.size());
    m_view.show();
    m_expiry.start();
    QGuiApplication::exec();
}

bool refusal_window::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_view && closes_it(*event))
        m_view.close();
    return QObject::eventFilter(watched, event);
}

} // namespace mollarks
