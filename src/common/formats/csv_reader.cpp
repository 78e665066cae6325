#include "common/formats/csv_reader.h"

#include "engine/resources.h"

#include <algorithm>

namespace CSVReader {
namespace {

constexpr std::string_view line_breaks = "\r\n";
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr char separator = ',';
constexpr char quote = '"';

// A break of two characters leaves an empty line behind, which gives no row.
std::string_view take_line(std::string_view& text)
{
    const std::string_view line = text.substr(0, text.find_first_of(line_breaks));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

// A comma separates when an even number of quotes follows it.
std::vector<std::string_view> split_fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    auto quotes_ahead = std::ranges::count(line, quote);
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == quote) {
            --quotes_ahead;
        } else if (line[i] == separator && quotes_ahead % 2 == 0) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
    return fields;
}

std::string cell_of(std::string_view field)
{
    field.remove_prefix(std::min(field.find_first_not_of(quote), field.size()));
    std::string cell(field.substr(0, field.find_last_not_of(quote) + 1));
    std::erase(cell, '\\');
    return cell;
}

} // namespace

table Read(std::string_view file)
{
    // Spreadsheets write the mark, which would become part of the first column's name.
    const std::string text = engine::resources::read_text(file).value_or("");
    return ReadText(std::string_view(text).substr(text.starts_with(byte_order_mark) ? byte_order_mark.size() : 0));
}

table ReadText(std::string_view text)
{
    const std::vector<std::string_view> columns = split_fields(take_line(text));
    table rows;
    while (!text.empty()) {
        const std::vector<std::string_view> fields = split_fields(take_line(text));
        if (fields.front().empty())
            continue;
        row& cells = rows.emplace_back();
        for (std::size_t i = 0; i < std::min(columns.size(), fields.size()); ++i)
            cells[std::string(columns[i])] = cell_of(fields[i]);
    }
    return rows;
}

} // namespace CSVReader

void csv_data::load(std::string_view file_name)
{
    // Released first, so that two tables are never in memory together.
    data.clear();
    data = CSVReader::Read(file_name);
}
