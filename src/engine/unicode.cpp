/*
 * Each conversion decodes into a QString and encodes that again, and malformed input is replaced
 * on the way.
 */
#include "engine/unicode.h"

#include <QStringConverter>

namespace engine::unicode {
namespace {

std::string convert(std::string_view bytes, QStringConverter::Encoding from, QStringConverter::Encoding to)
{
    // Stateless, so a sequence cut off at the end is replaced now and not held back for more
    // input. A leading byte order mark is kept as a character.
    QStringDecoder decode(from, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QStringEncoder encode(to, QStringConverter::Flag::Stateless);
    const QString text = decode(QByteArrayView(bytes));
    return QByteArray(encode(text)).toStdString();
}

} // namespace

std::string repaired(std::string_view bytes)
{
    return convert(bytes, QStringConverter::Utf8, QStringConverter::Utf8);
}

std::string to_upper(std::string_view text)
{
    // The length may change: "ß" becomes "SS".
    return QString::fromUtf8(text).toUpper().toStdString();
}

std::string to_lower(std::string_view text)
{
    return QString::fromUtf8(text).toLower().toStdString();
}

std::string to_utf16le(std::string_view text)
{
    return convert(text, QStringConverter::Utf8, QStringConverter::Utf16LE);
}

std::string from_utf16le(std::string_view bytes)
{
    return convert(bytes, QStringConverter::Utf16LE, QStringConverter::Utf8);
}

} // namespace engine::unicode
