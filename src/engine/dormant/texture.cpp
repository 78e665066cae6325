/*
 * Moves pictures between files and memory by treating the bytes of a QImage as an array of
 * color32.
 */
#include "engine/dormant/texture.h"

#include "engine/resources.h"

#include <QImage>

#include <stdexcept>

namespace engine {

std::optional<texture> texture::load(std::string_view path)
{
    // A PNG wins over an SVG of the same path; one that cannot be read falls through to the next.
    for (const char* extension : {".png", ".svg"}) {
        QImage image(QString::fromStdString(resources::locate(std::string(path) + extension)));
        if (image.isNull())
            continue;
        // Gives four bytes per pixel in the member order of color32, with no padding between rows,
        // so the pixels can be copied as one run.
        image.convertTo(QImage::Format_RGBA8888);
        const auto* const first = reinterpret_cast<const color32*>(image.constBits());
        return texture{image.width(), image.height(), {first, first + image.width() * image.height()}};
    }
    return std::nullopt;
}

void texture::save_png(const std::filesystem::path& file) const
{
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), width, height, QImage::Format_RGBA8888);
    // The count is checked before saving, in 64 bits so that the product cannot overflow.
    if (std::ssize(pixels) != std::int64_t{width} * height || !image.save(QString::fromStdString(file), "PNG"))
        throw std::runtime_error("cannot write the picture " + file.string());
}

} // namespace engine
