#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

// The platform log: one line per message on standard error. Any thread may write to it.
namespace engine::log {

void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);

// Logs a fault of the program itself (a failed routine, a missing resource) and keeps it for `take_problems`.
void problem(std::string message);
void problem(std::string_view where, const std::exception_ptr& failure);
std::vector<std::string> take_problems();

// While quiet, only problems are written.
void set_quiet(bool quiet);

} // namespace engine::log
