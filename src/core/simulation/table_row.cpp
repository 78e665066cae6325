/*
 * Reads table cells strictly: a number is trimmed and must parse to its last character. A cell
 * that does not fit throws malformed, which for_each catches row by row, so that one bad row does
 * not lose the table.
 */
#include "core/simulation/table_row.h"

#include "framework/log/debug.h"

#include <charconv>
#include <cmath>

namespace mollarks::table_row {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text)
{
    constexpr std::string_view blanks = " \t";
    // In a blank cell both searches give npos: min cuts the first to the size, and npos + 1 is 0
    // for the second, so the text ends up empty and from_chars refuses it.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    // from_chars does not accept a leading plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

void for_each(const std::string& path, const std::function<void(const cells&)>& read)
{
    int number = 0;
    for (const cells& row : CSVReader::Read(path)) {
        ++number;
        try {
            read(row);
        } catch (const malformed& fault) {
            debug::error(fmt::format("{}: row {} is skipped: {}", path, number, fault.what()));
        }
    }
}

std::optional<double> try_decimal(std::string_view text)
{
    std::string digits(text);
    std::erase(digits, ','); // Thousands may be set apart in a quoted cell.
    const auto value = parse<double>(digits);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

const std::string& text(const cells& row, const std::string& column)
{
    const auto found = row.find(column);
    if (found == row.end())
        throw malformed(fmt::format("it has no \"{}\"", column));
    return found->second;
}

double decimal(std::string_view text)
{
    if (const auto value = try_decimal(text))
        return *value;
    throw malformed(fmt::format("\"{}\" is not a number", text));
}

int integer(std::string_view text)
{
    if (const auto value = parse<int>(text))
        return *value;
    throw malformed(fmt::format("\"{}\" is not a whole number", text));
}

bool take_marker(std::string& text, std::string_view marker)
{
    const std::size_t length = text.size();
    // The search goes on from the cut, so a marker formed by the joined halves stays: taking "ab"
    // from "aabb" leaves "ab".
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        text.erase(at, marker.size());
    return text.size() != length;
}

} // namespace mollarks::table_row
