#pragma once

#include "core/save/stored_date.h"

#include <optional>
#include <string>

// Dates as ISO 8601 texts with up to seven digits of fraction: 2024-02-29T13:05:09.25Z.
namespace mollarks::iso_date {

std::string write(const stored_date& date);
std::optional<stored_date> read(const std::string& text);

} // namespace mollarks::iso_date
