/*
 * Turns a JSON text into a save record or one of its parts. `parse` default-constructs a record
 * and lets `record_reader` fill it, where the overloads of `read` recurse through nested records,
 * lists and variables. A value of the wrong shape throws `damaged_record`, which abandons the
 * half-filled record. A caller's part is assigned only after `parse` has returned, so it never
 * holds such a half.
 */
#include "core/save/iso_date.h"
#include "core/save/record_fields.h"
#include "core/save/save_data_json_serializer.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace mollarks {
namespace {

using nlohmann::json;

// Reads one JSON value into a field, and names the member when its shape is wrong.
class record_reader {
public:
    record_reader(const json& value, std::string_view name) : m_value(value), m_name(name) {}

    template <record_fields::stored_record Record>
    void read(Record& record) const
    {
        record_fields::for_each_field(record, [&](std::string_view name, auto& field) { read_member(name, field); });
        if constexpr (std::is_same_v<Record, common_save_data>)
            require(record.world_index >= 0 && record.world_index < world_count, "in an existing world");
    }

private:
    template <class T>
    void read(std::vector<T>& list) const
    {
        // Elements are appended to what the list already holds. Each is read under the list's
        // name, so an error names the list and not the position.
        require(m_value.is_array(), "a list");
        for (const json& element : m_value)
            record_reader(element, m_name).read(list.emplace_back());
    }

    template <class T>
    void read(variable<T>& field) const
    {
        T value = field.data();
        read_member("data", value);
        field.set_data(value);
    }

    void read(world_save_data::upgrade_type_t& field) const
    {
        // `Max` is 4 and the last choice taken; 5, which is `count`, leaves the field as it was.
        read_choice(field, world_save_data::upgrade_type_t::Max);
    }

    void read(localization::language_name& field) const { read_choice(field, localization::language_name::russian); }

    void read(bool& field) const
    {
        require(m_value.is_boolean(), "true or false");
        field = m_value.get<bool>();
    }

    template <std::signed_integral Integer>
    void read(Integer& field) const
    {
        require(fits<Integer>(), "a whole number in range");
        field = m_value.get<Integer>();
    }

    template <std::floating_point Real>
    void read(Real& field) const
    {
        // Checked in the field's own type: 1e300 is finite as a double but not as a float, so only
        // a double field takes it.
        require(m_value.is_number() && std::isfinite(m_value.get<Real>()), "a number in range");
        field = m_value.get<Real>();
    }

    void read(std::string& field) const
    {
        require(m_value.is_string() || m_value.is_null(), "a text");
        field = m_value.is_null() ? "" : m_value.get<std::string>();
    }

    void read(stored_date& field) const
    {
        const auto date = m_value.is_string() ? iso_date::read(m_value.get<std::string>()) : std::nullopt;
        require(date.has_value(), "a date");
        field = *date;
    }

    // A choice that this version does not know is no reason to give up the record; the default stays.
    template <class Enum>
    void read_choice(Enum& field, Enum last) const
    {
        // Read wide, so -1 or 99 reaches the test below instead of being refused by the range
        // check; a text or 1.5 still throws.
        std::int64_t number = 0;
        read(number);
        if (number >= 0 && number <= static_cast<std::int64_t>(last))
            field = static_cast<Enum>(number);
    }

    void read_member(std::string_view name, auto& field) const
    {
        require(m_value.is_object(), "an object");
        if (const auto member = m_value.find(name); member != m_value.end())
            record_reader(*member, name).read(field);
    }

    template <class Integer>
    bool fits() const
    {
        // Must come first: the library also counts unsigned numbers as integers, and one above the
        // int64 range would wrap if read as signed.
        if (m_value.is_number_unsigned())
            return std::in_range<Integer>(m_value.get<std::uint64_t>());
        if (m_value.is_number_integer())
            return std::in_range<Integer>(m_value.get<std::int64_t>());
        if (!m_value.is_number_float())
            return false;

        // The lowest value is a negated power of two and exact as a double, while the highest of a
        // 64-bit type is not. So the upper bound is the negated lowest, itself excluded: for 32
        // bits, -2147483648 passes and 2147483648 fails. A whole 3.0 passes, 3.5 does not.
        constexpr double lowest = std::numeric_limits<Integer>::min();
        const double number = m_value.get<double>();
        return number == std::trunc(number) && number >= lowest && number < -lowest;
    }

    void require(bool holds, std::string_view expected) const
    {
        if (!holds)
            throw damaged_record(fmt::format("\"{}\" is not {}", m_name, expected));
    }

    const json& m_value;
    std::string_view m_name;
};

template <class Record>
Record parse(std::string_view text)
{
    // Without exceptions, bad syntax gives a discarded value, so it is reported as
    // `damaged_record` like a wrong shape.
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded())
        throw damaged_record("the text is not JSON");

    Record record;
    record_reader(document, "record").read(record);
    return record;
}

} // namespace

save_data save_data_json_serializer::deserialize(std::string_view text)
{
    return parse<save_data>(text);
}

void save_data_json_serializer::deserialize(std::string_view text, system_save_data& part)
{
    part = parse<system_save_data>(text);
}

void save_data_json_serializer::deserialize(std::string_view text, common_save_data& part)
{
    part = parse<common_save_data>(text);
}

void save_data_json_serializer::deserialize(std::string_view text, world_save_data& part)
{
    part = parse<world_save_data>(text);
}

} // namespace mollarks
