/*
 * Small value types for positions, areas and colours, compared and combined member by member.
 */
#pragma once

namespace engine {

// Starts at zero, and its operators return new values without changing their operands.
struct vector2 {
    float x = 0;
    float y = 0;

    // Compares exactly, so two results that differ only by rounding are unequal.
    friend bool operator==(const vector2&, const vector2&) = default;
    friend vector2 operator+(vector2 a, vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend vector2 operator-(vector2 a, vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // The factor stands on the right; there is no form with it on the left.
    friend vector2 operator*(vector2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    friend bool operator==(const vector3&, const vector3&) = default;
    friend vector3 operator+(vector3 a, vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend vector3 operator*(vector3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
};

struct vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    // Equality is the only operation here, so arithmetic is left to the caller.
    friend bool operator==(const vector4&, const vector4&) = default;
};

// The origin is the top left corner, and y grows downward.
struct rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // With x 10 and width 40 the centre lies at x 30.
    vector2 center() const { return {x + width / 2, y + height / 2}; }
    friend bool operator==(const rect&, const rect&) = default;
};

// Channels from 0 to 1.
struct color {
    // The defaults make an untouched colour opaque white.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    friend bool operator==(const color&, const color&) = default;
};

} // namespace engine
