#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Reads comma-separated tables whose first line names the columns.
namespace CSVReader {

// The cells that a line supplied, by the name of their column.
using row = std::map<std::string, std::string, std::less<>>;
using table = std::vector<row>;

// The resource is named without its extension; a missing one reads as an empty table.
table Read(std::string_view file);
table ReadText(std::string_view text);

} // namespace CSVReader

// Holds one table at a time.
struct csv_data {
    CSVReader::table data;

    void load(std::string_view file_name);
};
