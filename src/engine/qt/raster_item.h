#pragma once

#include <QDataStream>
#include <QQuickItem>

class QPainter;

namespace engine {

// An item that is drawn once, at the window's own resolution, and from then on only copied to the screen.
// Items that look alike share the pixels, and a hidden item costs nothing.
class raster_item : public QQuickItem {
    Q_OBJECT
    // How much shows, from the left; with `radial`, clockwise from the top.
    Q_PROPERTY(qreal fill MEMBER m_fill NOTIFY fillChanged)
    Q_PROPERTY(bool radial MEMBER m_radial NOTIFY lookChanged)

public:
    explicit raster_item(QQuickItem* parent = nullptr);

    void invalidate();

    // Drawing that a painted frame has no more time for is left to the next one. A screenshot lifts that limit.
    static void begin_painting(bool time_limited);

Q_SIGNALS:
    void fillChanged();
    void lookChanged();

protected:
    static QByteArray key_of(const auto&... values)
    {
        QByteArray key;
        QDataStream stream(&key, QIODevice::WriteOnly);
        (stream << ... << values);
        return key;
    }

    // Equal for items that `draw` alike.
    virtual QByteArray look() const = 0;
    virtual void draw(QPainter& painter) const = 0;
    // The width of the right end that stays on a partly filled item.
    virtual qreal end_cap() const { return 0; }

    QSGNode* updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    // Null when it would have to be drawn and the frame has no time left.
    QImage pixels(QSize size) const;

    qreal m_fill = 1;
    bool m_radial = false;
    bool m_stale = true;
};

} // namespace engine
