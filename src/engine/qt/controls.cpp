/*
 * Drives labels, buttons, text fields and scroll lists through the properties of their Qt Quick
 * items. What an item cannot hold, such as a label's unparsed text and the listeners for clicks
 * and edits, lives in the node's record. On a node that is gone, setters do nothing and links come
 * back empty.
 */
#include "engine/button.h"
#include "engine/label.h"
#include "engine/markup.h"
#include "engine/qt/node_record.h"
#include "engine/scroll_list.h"
#include "engine/text_field.h"

#include <algorithm>

namespace engine {

std::string label::text() const
{
    // The text as it was set, markup included; until then, the item's own.
    const node_record* own = record();
    return own && own->text ? *own->text : string("text");
}

void label::set_text(std::string_view text) const
{
    node_record* own = record();
    // An unset text equals nothing, so even an empty first text goes through.
    if (!own || own->text == text)
        return;
    own->text = text;

    // Emptied first when the format changes, so that a plain text is never read as markup.
    const markup parsed = markup::parse(text);
    if (flag("styled") != parsed.styled) {
        set_string("text", "");
        set_flag("styled", parsed.styled);
    }
    set_string("sprite", parsed.sprite);
    set_string("spriteColor", parsed.sprite_color);
    set_string("text", parsed.text);
}

link button::click_link(std::function<void()> action) const
{
    return is_alive() ? record()->clicked.make_link(std::move(action)) : link();
}

void text_field::take_keyboard() const
{
    if (QQuickItem* item = item_of(*this))
        item->forceActiveFocus();
}

link text_field::change_link(std::function<void(const std::string&)> action) const
{
    return is_alive() ? record()->edited.make_link(std::move(action)) : link();
}

link text_field::submit_link(std::function<void()> action) const
{
    return is_alive() ? record()->submitted.make_link(std::move(action)) : link();
}

namespace {

double scroll_range(const scroll_list& list)
{
    // Content of 300 in a list of 500 gives 0, not -200.
    return std::max(0.0, list.number("contentHeight") - list.size().y);
}

void scroll_to(const scroll_list& list, double offset)
{
    if (QQuickItem* item = item_of(list)) {
        // A flick still running would carry the content on from the new place.
        QMetaObject::invokeMethod(item, "cancelFlick");
        list.set_number("contentY", std::clamp(offset, 0.0, scroll_range(list)));
    }
}

} // namespace

scroll_list scroll_list::around(const node& inside)
{
    // Starts at the parent, so a list is never found around itself.
    node holder = inside.parent();
    while (holder && !item_of(holder)->inherits("QQuickFlickable"))
        holder = holder.parent();
    return holder;
}

float scroll_list::vertical_normalized_position() const
{
    const double range = scroll_range(*this);
    // 1 is the top and 0 the bottom: 100 scrolled of 400 gives 0.75. Content that fits counts as
    // the top.
    return range > 0 ? static_cast<float>(1 - number("contentY") / range) : 1;
}

void scroll_list::scroll_to_top() const
{
    scroll_to(*this, 0);
}

void scroll_list::scroll_into_view(const node& inside) const
{
    if (!is_alive() || !inside)
        return;
    const QRectF area = item_of(inside)->mapRectToItem(item_of(*this), {{}, item_of(inside)->size()});
    // Negative above the view, positive below it. In a list 500 high, an item from 460 to 560
    // gives 60; one from 50 to 650 gives 50 rather than 150, so that its top stays in view.
    const double overhang = area.top() < 0 ? area.top() : std::clamp(area.bottom() - size().y, 0.0, area.top());
    if (overhang != 0)
        scroll_to(*this, number("contentY") + overhang);
}

} // namespace engine
