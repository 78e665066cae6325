#pragma once

#include "common/formats/csv_reader.h"

#include <functional>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Strict reading of the balance tables' cells.
namespace mollarks::table_row {

using cells = CSVReader::row;

struct malformed : std::runtime_error {
    using runtime_error::runtime_error;
};

// Hands each row of a table resource to `read`. A row for which it throws `malformed` is logged and skipped.
void for_each(const std::string& path, const std::function<void(const cells&)>& read);

// A finite decimal number, or nothing.
std::optional<double> try_decimal(std::string_view text);

// These throw `malformed`.
const std::string& text(const cells& row, const std::string& column);
double decimal(std::string_view text);
int integer(std::string_view text);

// Removes every `marker` from the text and tells whether there was one.
bool take_marker(std::string& text, std::string_view marker);

} // namespace mollarks::table_row
