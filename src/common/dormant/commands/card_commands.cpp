/*
 * Moves, turns or scales a card over time. The base's `tick` adds up the elapsed seconds and
 * passes `show` a progress, from which the subclasses interpolate between the start values taken
 * in their constructors and their targets. The picture depends on the progress alone, so uneven
 * ticks do not add up to an error.
 */
#include "common/dormant/commands/card_commands.h"

#include "common/helpers.h"
#include "common/math.h"

namespace commands {
namespace {

using engine::image;
using engine::vector2;

constexpr float most_tilt_degrees = 10;
constexpr float turned_size = 2;
constexpr float half = 0.5f;

} // namespace

card_animation_command::card_animation_command(image card, float duration, float showing_duration)
    : m_card(std::move(card)), m_duration(duration), m_showing_duration(showing_duration)
{}

void card_animation_command::tick(float elapsed_seconds)
{
    m_elapsed += elapsed_seconds;
    // Holding at 1 puts the card exactly on its target even when a long tick oversteps the end. A
    // duration of 0 goes straight to 1 without a division.
    show(m_card, m_elapsed < m_duration ? m_elapsed / m_duration : 1);
}

bool card_animation_command::finished() const
{
    return !m_card || m_elapsed >= m_duration + m_showing_duration;
}

card_flying_animation_command::card_flying_animation_command(const image& card, vector2 destination, float duration,
                                                             float showing_duration)
    : card_animation_command(card, duration, showing_duration),
      m_start(card.position()),
      m_destination(destination),
      m_start_angle(static_cast<float>(card.number("rotation"))),
      m_final_angle(helpers::random(-most_tilt_degrees, most_tilt_degrees))
{}

void card_flying_animation_command::show(const image& card, float progress) const
{
    card.set_position(math::lerp(m_start, m_destination, progress));
    card.set_rotation(math::lerp(m_start_angle, m_final_angle, progress));
}

// `m_center` is computed from `m_size`, so `m_size` must stay declared before it.
card_side_swap_animation_command::card_side_swap_animation_command(const image& card, std::string front_texture,
                                                                   float duration, float showing_duration)
    : card_animation_command(card, duration, showing_duration),
      m_front_texture(std::move(front_texture)),
      m_size(card.size()),
      m_center(card.position() + m_size * half)
{}

void card_side_swap_animation_command::show(const image& card, float progress) const
{
    const float growth = math::lerp(1, turned_size, progress);
    // The width shrinks to nothing at half way and opens again, which looks like a turn. At
    // progress 0.25 the growth is 1.25, so the width is 0.5 * 1.25 = 0.625 of the start and the
    // height 1.25.
    const vector2 size = vector2{m_size.x * math::abs(2 * progress - 1), m_size.y} * growth;
    card.set_size(size);
    card.set_position(m_center - size * half);
    // The texture changes while the card is edge-on. A tick may jump past the exact middle, hence
    // the comparison with everything after it.
    if (progress >= half)
        card.set_sprite(m_front_texture);
}

card_size_animation_command::card_size_animation_command(const image& card, float target_scale, float duration)
    : card_animation_command(card, duration, 0), m_start_scale(card.scale()), m_target_scale(target_scale)
{}

void card_size_animation_command::show(const image& card, float progress) const
{
    card.set_scale(math::lerp(m_start_scale, m_target_scale, progress));
}

} // namespace commands
