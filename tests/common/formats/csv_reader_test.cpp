/*
 * Pins down how the CSV reader splits text into rows keyed by the header's names, including where
 * it departs from usual CSV rules, and how a resource is loaded into a holder.
 */
#include "common/formats/csv_reader.h"

#include "support/resource_folder.h"

#include <gtest/gtest.h>

namespace {

using CSVReader::row;
using CSVReader::table;

TEST(csv_reader, cells_of_a_line)
{
    // Surplus cells are dropped and absent ones get no key. Quotes are trimmed from both ends
    // before backslashes are removed, so `\"x\"` becomes `"x`. Doubled quotes inside stay doubled.
    // In the last case the first comma has a single quote after it and does not separate.
    const std::pair<std::string, row> cases[] = {
        {R"(1,"x, y",3)", {{"a", "1"}, {"b", "x, y"}, {"c", "3"}}},
        {"1,2,3,4", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"1,", {{"a", "1"}, {"b", ""}}},
        {"  ", {{"a", "  "}}},
        {R"(""word"","say ""hi""",a\b)", {{"a", "word"}, {"b", R"(say ""hi)"}, {"c", "ab"}}},
        {R"("",\"x\")", {{"a", ""}, {"b", R"("x)"}}},
        {R"(1,6" nail,3)", {{"a", R"(1,6" nail)"}, {"b", "3"}}},
    };
    for (const auto& [line, cells] : cases)
        EXPECT_EQ(CSVReader::ReadText("a,b,c\n" + line), table{cells}) << line;
}

TEST(csv_reader, lines_and_headers)
{
    // The last text has a blank line and one whose first cell is empty, and neither makes a row.
    for (const char* text : {"", "a,b", "a,b\n", "a,b\n\n,2\n"})
        EXPECT_EQ(CSVReader::ReadText(text), table()) << text;
    for (const std::string end : {"\n", "\r", "\r\n", "\n\r"})
        EXPECT_EQ(CSVReader::ReadText("a" + end + "1" + end + "2" + end), (table{{{"a", "1"}}, {{"a", "2"}}}));
    // Of two columns with the same name the later one wins, and a space in a header stays part of
    // the name.
    EXPECT_EQ(CSVReader::ReadText("a, b,a\n1,2,3"), (table{{{"a", "3"}, {" b", "2"}}}));
}

TEST(csv_reader, a_missing_resource_is_an_empty_table)
{
    const support::resource_folder resources;
    resources.write("prices.csv", "price\n5\n");
    csv_data holder;
    holder.load("prices");
    EXPECT_EQ(holder.data.size(), 1u);
    // A failed load clears the rows of the previous one instead of leaving them in place.
    holder.load("no_such_table");
    EXPECT_EQ(holder.data, table());
}

} // namespace
