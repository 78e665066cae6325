/*
 * Writes a save record as one compact JSON text by walking its fields through `for_each_field`.
 * The overloads of `write` recurse through records, lists and variables, all appending to one
 * string. Each entry is followed by a comma, and `close_with` drops the last.
 */
#include "common/helpers.h"
#include "core/save/iso_date.h"
#include "core/save/record_fields.h"
#include "core/save/save_data_json_serializer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace mollarks {
namespace {

// Appends values to one JSON text. Numbers are formatted here because the JSON library widens floats to doubles.
class record_writer {
public:
    // Moves the text out of the writer, so call it once, after `write`.
    std::string take_text() { return std::move(m_text); }

    void write(const record_fields::stored_record auto& record)
    {
        m_text += '{';
        record_fields::for_each_field(record, [&](std::string_view name, const auto& value) {
            m_text.append("\"").append(name).append("\":");
            write(value);
            m_text += ',';
        });
        close_with('}');
    }

private:
    template <class T>
    void write(const std::vector<T>& list)
    {
        m_text += '[';
        for (const T& element : list) {
            write(element);
            m_text += ',';
        }
        close_with(']');
    }

    template <class T>
    void write(const variable<T>& value)
    {
        m_text += R"({"data":)";
        write(value.data());
        m_text += '}';
    }

    template <class Enum>
        requires std::is_enum_v<Enum>
    void write(Enum value)
    {
        write(static_cast<std::int64_t>(value));
    }

    void write(bool value) { m_text += value ? "true" : "false"; }
    void write(std::signed_integral auto value) { m_text += fmt::format_int(value).c_str(); }
    void write(const stored_date& date) { write(iso_date::write(date)); }

    // JSON has no infinity and no NaN, and a record that holds one could not be loaded again.
    void write(double value) { write_real(std::isfinite(value) ? value : helpers::max_double_number); }
    // Any float that is not finite becomes 0, whereas such a double becomes `max_double_number`,
    // even from negative infinity.
    void write(float value) { write_real(std::isfinite(value) ? value : 0.0F); }

    void write(const std::string& text)
    {
        // Bytes that are not valid UTF-8 become the replacement character; by default `dump` would
        // throw.
        m_text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void write_real(std::floating_point auto value)
    {
        // The searches start here, so they see only this number. 5 becomes 5.0, 0.5 stays, and
        // 1e+30 becomes 1E+30, which needs no point.
        const std::size_t start = m_text.size();
        fmt::format_to(std::back_inserter(m_text), "{}", value);
        if (const std::size_t exponent = m_text.find('e', start); exponent != std::string::npos)
            m_text[exponent] = 'E';
        else if (m_text.find('.', start) == std::string::npos)
            m_text += ".0";
    }

    void close_with(char bracket)
    {
        // A comma stands here only after the last entry; an empty list or record ends in its
        // opening bracket and keeps it. A text cannot be mistaken for one, as it ends in a quote.
        if (m_text.back() == ',')
            m_text.pop_back();
        m_text += bracket;
    }

    std::string m_text;
};

} // namespace

std::string save_data_json_serializer::serialize(const save_data& record)
{
    record_writer writer;
    writer.write(record);
    return writer.take_text();
}

} // namespace mollarks
