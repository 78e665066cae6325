#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

// The game's log. Texts go to the platform log and, while `show_log` is on, are kept for the log window.
namespace mollarks::debug {

void log(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);

// Numbers reach the platform log only.
void log(double message);
void warning(double message);
void error(double message);

void bright_log(std::string_view message);

void add_log(std::string_view line);
const std::vector<std::string>& kept_lines();

} // namespace mollarks::debug
