/*
 * Supplies the raster base with a key for an SVG and with its pixels, so that pictures with the
 * same source, colour and cover setting can share one drawing.
 */
#include "engine/qt/picture_item.h"

#include "engine/log.h"
#include "engine/resources.h"

#include <QPainter>
#include <QSvgRenderer>

namespace engine {

void picture_item::set_source(const QString& source)
{
    if (source == m_source)
        return;
    m_source = source;
    if (const std::string path = source.toStdString(); !path.empty() && !resources::exists(path + ".svg"))
        log::problem("missing picture " + path);
    Q_EMIT lookChanged();
}

QByteArray picture_item::look() const
{
    return key_of(m_source, m_color, m_cover);
}

void picture_item::draw(QPainter& painter) const
{
    const auto drawing = resources::read(m_source.toStdString() + ".svg");
    if (!drawing)
        return;

    QSvgRenderer renderer(QByteArray::fromStdString(*drawing));
    const auto fit = m_cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    // A 100 by 50 drawing in a 200 by 200 item becomes 200 by 100, or 400 by 200 when it covers.
    QRectF area({}, renderer.viewBoxF().size().scaled(size(), fit));
    area.moveCenter(boundingRect().center());
    if (m_cover)
        area.moveTop(0);
    renderer.render(&painter, area);

    if (m_color.alpha() > 0) {
        // SourceAtop keeps the transparency of what is already painted, so the colour tints the
        // picture and not the empty space around it.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(boundingRect(), m_color);
    }
}

} // namespace engine
