/*
 * Takes a sprite tag out of a game text and turns its colour tags into HTML. Text without colour
 * tags stays unescaped, and the caller tells the two apart by the styled flag.
 */
#include "engine/markup.h"

#include <QRegularExpression>

namespace engine {

markup markup::parse(std::string_view source)
{
    // A blank at the end would push a centred text off its centre.
    source = source.substr(0, source.find_last_not_of(' ') + 1);
    // Most work is skipped for text without tags. A text of blanks alone is already empty here,
    // because npos plus one wraps to 0.
    if (source.find('<') == std::string_view::npos)
        return {.text = std::string(source)};

    static const QRegularExpression sprite_tag(R"re(<sprite="\w+" name="(\w+)"(?: color=(#[0-9A-Fa-f]{6}))?> ?)re");
    // The colour may be quoted. Its alpha digits are dropped.
    static const QRegularExpression escaped_color_tag(
        "&lt;color=(?:&quot;)?(#[0-9A-Fa-f]{6}|[a-z]+)(?:[0-9A-Fa-f]{2})?(?:&quot;)?&gt;");

    markup result;
    QString text = QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size()));
    if (const auto sprite = sprite_tag.match(text); sprite.hasMatch()) {
        result.sprite = sprite.captured(1).toStdString();
        // Empty when the tag names no colour.
        result.sprite_color = sprite.captured(2).toStdString();
        text.remove(sprite.capturedStart(), sprite.capturedLength());
    }

    result.styled = text.contains("<color=");
    if (result.styled) {
        // Escaping comes first, so the only live HTML is what the replacements put in; that is why
        // they look for escaped brackets. A colour of #ff0000ff comes out as #ff0000.
        text = text.toHtmlEscaped()
                   .replace(escaped_color_tag, R"(<font color="\1">)")
                   .replace("&lt;/color&gt;", "</font>")
                   .replace('\n', "<br>");
    }
    result.text = text.toStdString();
    return result;
}

} // namespace engine
