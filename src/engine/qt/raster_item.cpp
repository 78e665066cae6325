/*
 * Draws an item into an image, caches it by look and size, and shows it through scene graph image
 * nodes. `invalidate` marks the picture stale; `updatePaintNode` then gets an image from `pixels`,
 * which draws only while the budget set by `begin_painting` lasts. A linear fill merely crops the
 * finished image, whereas a radial one is part of the drawing and of its key.
 */
#include "engine/qt/raster_item.h"

#include "engine/qt/stage.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QSGImageNode>

namespace engine {
namespace {

constexpr qsizetype cache_bytes = 12 << 20;
constexpr qreal radial_step_degrees = 5;
constexpr std::chrono::milliseconds drawing_per_frame(6);

// Shared by the raster items. It is checked before a drawing starts and not during it, so one slow
// drawing can overrun it and leave it negative.
std::chrono::nanoseconds s_drawing_time_left = drawing_per_frame;

// The body of the picture and, for a partly filled one, its right end.
// A transform node, because the software renderer draws a child added later to a plain one at the window's corner.
class raster_node : public QSGTransformNode {
public:
    raster_node(QQuickWindow& window, const QImage& image)
        : m_window(window), m_texture(window.createTextureFromImage(image))
    {}

    // For a picture 200 pixels wide, a fill of 0.5 and a cap of 10 units at 2 pixels per unit, 100
    // pixels show: the body takes the first 80 columns, and the last 20 columns are moved up to
    // start at 80.
    void show(qreal fill, qreal end_cap, qreal pixels_per_unit)
    {
        const QSize whole = m_texture->textureSize();
        const int shown = std::max(1, qRound(whole.width() * fill));
        const int cap = shown < whole.width() ? std::min(qRound(end_cap * pixels_per_unit), shown / 2) : 0;
        place(m_body, QRect(0, 0, shown - cap, whole.height()), 0, pixels_per_unit);
        // Deleting a node also takes it out of its parent. The pointer is cleared with it, so that
        // `place` makes a new cap when one is needed again.
        if (cap > 0)
            place(m_cap, QRect(whole.width() - cap, 0, cap, whole.height()), shown - cap, pixels_per_unit);
        else
            delete std::exchange(m_cap, nullptr);
    }

private:
    void place(QSGImageNode*& part, QRect source, int left, qreal pixels_per_unit)
    {
        if (!part) {
            part = m_window.createImageNode();
            part->setTexture(m_texture.get());
            part->setFiltering(QSGTexture::Linear);
        }
        part->setSourceRect(source);
        part->setRect({QPointF(left / pixels_per_unit, 0), QSizeF(source.size()) / pixels_per_unit});
        if (!part->parent())
            appendChildNode(part);
    }

    QQuickWindow& m_window;
    std::unique_ptr<QSGTexture> m_texture;
    QSGImageNode* m_body = nullptr;
    QSGImageNode* m_cap = nullptr;
};

QPainterPath sector(QRectF area, qreal degrees)
{
    constexpr qreal twelve_o_clock = 90;
    QPainterPath path(area.center());
    // The ellipse is three times the item's size, so its curve stays outside and only the wedge's
    // straight sides cut the picture. Qt counts angles counter-clockwise, hence the minus.
    path.arcTo(area.adjusted(-area.width(), -area.height(), area.width(), area.height()), twelve_o_clock, -degrees);
    return path;
}

} // namespace

raster_item::raster_item(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &raster_item::lookChanged, this, &raster_item::invalidate);
    connect(this, &raster_item::fillChanged, this, [this] { m_radial ? invalidate() : update(); });
}

void raster_item::invalidate()
{
    m_stale = true;
    update();
}

void raster_item::begin_painting(bool time_limited)
{
    s_drawing_time_left = time_limited ? drawing_per_frame : std::chrono::nanoseconds::max();
}

void raster_item::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        invalidate();
}

void raster_item::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        update();
}

QSGNode* raster_item::updatePaintNode(QSGNode* old_node, UpdatePaintNodeData*)
{
    const qreal pixels_per_unit = stage::instance().pixels_per_unit();
    const QSize pixel_size = (size() * pixels_per_unit).toSize();
    const bool blank = !isVisible() || pixel_size.isEmpty() || m_fill <= 0;

    // Owns the old node from here on: a path that does not release it frees the node together with
    // its texture.
    std::unique_ptr<raster_node> shown(static_cast<raster_node*>(old_node));
    if (blank)
        return nullptr;
    if (m_stale || !shown) {
        const QImage image = pixels(pixel_size);
        // Null means that the frame's time is spent. The old picture, if there is one, stays up,
        // and the item asks to be painted again.
        m_stale = image.isNull();
        if (m_stale) {
            update();
            return shown.release();
        }
        shown = std::make_unique<raster_node>(*window(), image);
    }
    shown->show(m_radial ? 1 : m_fill, end_cap(), pixels_per_unit);
    return shown.release();
}

QImage raster_item::pixels(QSize pixel_size) const
{
    static QCache<QByteArray, QImage> cache(cache_bytes);

    // Rounded up to whole steps, so a fill between 0 and 1 needs at most 72 pictures for one look
    // and size. A fill of 0.5 gives 180 degrees, and 0.501 already gives 185.
    const qreal degrees = m_radial ? std::ceil(m_fill * 360 / radial_step_degrees) * radial_step_degrees : 360;
    // The size in units is part of the key as well, because `draw` works in units: the same pixel
    // size at another scale can look different.
    const QByteArray key = look() + key_of(pixel_size, size(), degrees);
    if (const QImage* known = cache.object(key))
        return *known;
    if (s_drawing_time_left.count() <= 0)
        return {};

    const auto began = std::chrono::steady_clock::now();
    QImage image(pixel_size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Each axis has its own factor, since the pixel size was rounded to whole pixels and the
    // drawing should still fill it.
    painter.scale(pixel_size.width() / width(), pixel_size.height() / height());
    if (degrees < 360)
        painter.setClipPath(sector(boundingRect(), degrees));
    draw(painter);
    painter.end();
    s_drawing_time_left -= std::chrono::steady_clock::now() - began;

    // The cache owns the new object and deletes it at once if it exceeds the limit, so the caller
    // gets the local image, which shares the same pixels.
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace engine
