#pragma once

#include "engine/qt/raster_item.h"

#include <QColor>

namespace engine {

// `Picture` in templates: an SVG resource, fitted into the item and centred.
class picture_item : public raster_item {
    Q_OBJECT
    // A resource path without extension.
    Q_PROPERTY(QString source MEMBER m_source WRITE set_source NOTIFY lookChanged)
    // Laid over the drawing, as strongly as its alpha says.
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY lookChanged)
    // Covers the whole item from its top, cropping what is left over.
    Q_PROPERTY(bool cover MEMBER m_cover NOTIFY lookChanged)

public:
    using raster_item::raster_item;

    void set_source(const QString& source);

protected:
    QByteArray look() const override;
    void draw(QPainter& painter) const override;

private:
    QString m_source;
    QColor m_color = Qt::transparent;
    bool m_cover = false;
};

} // namespace engine
