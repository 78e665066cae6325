#pragma once

#include "engine/clock.h"

#include <optional>
#include <string>

// Dates as ISO 8601 texts with up to seven digits of fraction: 2024-02-29T13:05:09.25Z.
namespace mollarks::iso_date {

// In UTC. The minimum date stands for "never" and has no zone.
std::string write(engine::date_time date);

// A date without a zone counts as UTC.
std::optional<engine::date_time> read(const std::string& text);

} // namespace mollarks::iso_date
