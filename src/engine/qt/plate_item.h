#pragma once

#include "engine/qt/raster_item.h"

#include <QColor>

namespace engine {

// `Plate` in templates: the rounded, outlined, softly shaded shape of panels, buttons and bars.
class plate_item : public raster_item {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER m_outline_color NOTIFY lookChanged)
    Q_PROPERTY(qreal outline MEMBER m_outline NOTIFY lookChanged)
    // How much lighter the top is than the bottom; 0 is flat.
    Q_PROPERTY(qreal shade MEMBER m_shade NOTIFY lookChanged)
    // The height of the darker edge below the face.
    Q_PROPERTY(qreal lip MEMBER m_lip NOTIFY lookChanged)
    Q_PROPERTY(bool gloss MEMBER m_gloss NOTIFY lookChanged)

public:
    using raster_item::raster_item;

protected:
    QByteArray look() const override;
    void draw(QPainter& painter) const override;
    qreal end_cap() const override { return std::min(m_radius, height() / 2); }

private:
    QColor m_color = Qt::white;
    QColor m_outline_color = Qt::black;
    qreal m_radius = 0;
    qreal m_outline = 0;
    qreal m_shade = 0;
    qreal m_lip = 0;
    bool m_gloss = false;
};

} // namespace engine
