#pragma once

#include "common/dormant/commands/command.h"
#include "engine/image.h"

namespace commands {

// Animates a card for a duration, then shows it at rest for another. It is finished at once when the card is gone.
class card_animation_command : public command {
public:
    void tick(float elapsed_seconds) final;
    bool finished() const final;

protected:
    card_animation_command(engine::image card, float duration, float showing_duration);

    // The progress runs from 0 to 1.
    virtual void show(const engine::image& card, float progress) const = 0;

private:
    engine::image m_card;
    float m_duration;
    float m_showing_duration;
    float m_elapsed = 0;
};

// Throws the card to a place, where it lands a little askew.
class card_flying_animation_command final : public card_animation_command {
public:
    card_flying_animation_command(const engine::image& card, engine::vector2 destination, float duration,
                                  float showing_duration);

private:
    void show(const engine::image& card, float progress) const override;

    engine::vector2 m_start;
    engine::vector2 m_destination;
    float m_start_angle;
    float m_final_angle;
};

// Turns the card face up, about its middle, while it grows to twice its size.
class card_side_swap_animation_command final : public card_animation_command {
public:
    card_side_swap_animation_command(const engine::image& card, std::string front_texture, float duration,
                                     float showing_duration);

private:
    void show(const engine::image& card, float progress) const override;

    std::string m_front_texture;
    engine::vector2 m_size;
    engine::vector2 m_center;
};

// Scales the card evenly to a target.
class card_size_animation_command final : public card_animation_command {
public:
    card_size_animation_command(const engine::image& card, float target_scale, float duration);

private:
    void show(const engine::image& card, float progress) const override;

    float m_start_scale;
    float m_target_scale;
};

} // namespace commands
