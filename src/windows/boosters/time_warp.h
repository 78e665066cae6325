#pragma once

#include "engine/routine.h"

#include <chrono>
#include <cstdint>

// What quick warps and the warps of whole days have in common.
namespace mollarks::time_warp {

// A warp that brings less is refused.
inline constexpr double least_energy = 0.01;

// Nothing without a manager, since nobody would start the runs.
double energy_of(std::chrono::duration<double> length);

// Whether a seller should advise hiring a manager first.
bool brings_nothing(std::chrono::duration<double> length);

// The free warps of that many days which came with packs.
std::int64_t count_free(int days);
void use_free(int days);

// Credits and saves before its first wait, so call it in the frame in which the warp is paid for.
routine reward_with_time_warp(double energy);

} // namespace mollarks::time_warp
