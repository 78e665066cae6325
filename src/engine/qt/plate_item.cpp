/*
 * Paints a rounded plate from back to front: lip, face, gloss streak, outline. `look` lists each
 * property that `draw` reads, because a property left out of the key would let differing plates
 * share pixels. Insets keep the whole outline inside the item.
 */
#include "engine/qt/plate_item.h"

#include <QPainter>
#include <QPainterPath>

namespace engine {
namespace {

constexpr int lip_darkness_percent = 150;
constexpr int gloss_alpha = 60;

QPainterPath rounded(const QRectF& area, qreal radius)
{
    // Insets can push the radius below zero, and it must not pass half of either side: 30 on a 100
    // by 40 area becomes 20.
    radius = std::max(0.0, std::min({radius, area.width() / 2, area.height() / 2}));
    QPainterPath path;
    path.addRoundedRect(area, radius, radius);
    return path;
}

QBrush shaded(const QColor& base, qreal shade, const QRectF& area)
{
    if (shade == 0)
        return base;
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    // A shade of 0.5 gives the factors 150 for the lighter top and 120 for the darker bottom.
    gradient.setColorAt(0, base.lighter(100 + qRound(shade * 100)));
    gradient.setColorAt(1, base.darker(100 + qRound(shade * 40)));
    return gradient;
}

} // namespace

QByteArray plate_item::look() const
{
    return key_of(m_color, m_outline_color, m_radius, m_outline, m_shade, m_lip, m_gloss);
}

void plate_item::draw(QPainter& painter) const
{
    // The fill reaches under the inner quarter of the outline, so that no gap shows between the
    // two smooth edges.
    const qreal inset = m_outline * 0.75;
    const QRectF body = boundingRect().adjusted(inset, inset, -inset, -inset);
    const QRectF face = body.adjusted(0, 0, 0, -m_lip);
    const qreal radius = m_radius - inset;

    if (m_lip > 0)
        painter.fillPath(rounded(body, radius), m_color.darker(lip_darkness_percent));
    painter.fillPath(rounded(face, radius), shaded(m_color, m_shade, face));

    if (m_gloss) {
        const qreal margin = std::min(radius, face.height() / 2) * 0.7;
        const qreal thickness = std::min(5.0, face.height() / 6);
        const QRectF streak(face.left() + margin, face.top() + thickness * 0.7, face.width() - 2 * margin, thickness);
        painter.fillPath(rounded(streak, thickness), QColor(255, 255, 255, gloss_alpha));
    }

    if (m_outline > 0) {
        const qreal half = m_outline / 2;
        painter.strokePath(rounded(boundingRect().adjusted(half, half, -half, -half), m_radius - half),
                           QPen(m_outline_color, m_outline));
    }
}

} // namespace engine
