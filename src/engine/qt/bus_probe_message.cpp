/*
 * Writes the probe's opening call and checks what the bus sends back, down to single bytes.
 * Receiving takes two steps: length_after_start judges the fixed first 16 bytes and says how many
 * more to fetch, and message_of then takes start and rest together. The second step asks the first
 * again, so both hold to one idea of the length. From there a reader walks the header fields,
 * carrying the offset and failing at the first value that does not fit. A body is counted but not
 * parsed, and nothing is kept between calls.
 */
#include "engine/qt/bus_probe_message.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace engine::bus_probe {
namespace {

// Holds for the header fields and for the body separately, so at most 2 MiB can follow a start.
constexpr std::uint32_t longest_message_part = 1 << 20;
constexpr char little_endian = 'l';
constexpr char big_endian = 'B';
constexpr char protocol_version = 1;
constexpr std::size_t field_alignment = 8;
constexpr std::size_t body_length_at = 4;
constexpr std::size_t serial_at = 8;
constexpr std::size_t fields_length_at = 12;

// The header fields that the encoding names, by code, and the type of each; a field of another code may hold any
// single basic type.
enum field_code : std::uint8_t {
    no_field = 0,
    path = 1,
    interface = 2,
    member = 3,
    error_name = 4,
    reply_serial = 5,
    destination = 6,
    sender = 7,
    signature = 8,
    unix_fds = 9,
    // One past the last named code, so it sizes both the type table and the bit sets. A new code
    // goes before it and needs its entry in `field_types`.
    named_fields,
};
constexpr std::array<char, named_fields> field_types{'\0', 'o', 's', 's', 's', 'u', 's', 's', 'g', 'u'};

std::size_t padded(std::size_t length, std::size_t alignment)
{
    // Rounds up to a multiple: 13 with an alignment of 8 gives 20 / 8 * 8 = 16, and 16 stays 16.
    return (length + alignment - 1) / alignment * alignment;
}

void append_number(std::string& message, std::uint32_t number)
{
    // Padding counts from the message's first byte, so the string must hold the message from its
    // beginning. The low byte then goes first, to match the 'l' that hello() opens with.
    message.resize(padded(message.size(), 4), '\0');
    for (int shift = 0; shift < 32; shift += 8)
        message += static_cast<char>((number >> shift) & 0xff);
}

// A number of a message's start, in the message's byte order.
std::uint32_t number_at(std::string_view start, std::size_t at)
{
    std::uint32_t number = 0;
    for (std::size_t byte = 0; byte < 4; ++byte) {
        // The most significant byte is taken first either way: from `at` upwards in a big-endian
        // message, from `at` + 3 downwards in a little-endian one. There is no bounds check here,
        // so callers pass a whole start.
        const std::size_t from = start[0] == big_endian ? at + byte : at + 3 - byte;
        number = (number << 8) | static_cast<unsigned char>(start[from]);
    }
    return number;
}

// Reads the values of a message in its byte order, within its bounds: a read that would pass the end fails, as does
// padding that is not zeros.
class reader {
public:
    // Looks at the first byte for the order, so the bytes must not be empty. It keeps only a view,
    // which must outlive the reader and the texts it returns.
    reader(std::string_view bytes, std::size_t from) : m_bytes(bytes), m_big_endian(bytes[0] == big_endian), m_at(from)
    {}

    std::size_t at() const { return m_at; }

    bool align(std::size_t alignment)
    {
        const std::size_t end = padded(m_at, alignment);
        if (end > m_bytes.size() ||
            std::ranges::any_of(m_bytes.substr(m_at, end - m_at), [](char byte) { return byte != '\0'; }))
            return false;
        m_at = end;
        return true;
    }

    std::optional<std::uint64_t> number(std::size_t length)
    {
        // A number is aligned to its own size. After align() succeeds, `m_at` is within the bytes,
        // so the subtraction cannot wrap.
        if (!align(length) || m_bytes.size() - m_at < length)
            return std::nullopt;
        std::uint64_t number = 0;
        for (std::size_t byte = 0; byte < length; ++byte) {
            const std::size_t from = m_big_endian ? m_at + byte : m_at + length - 1 - byte;
            number = (number << 8) | static_cast<unsigned char>(m_bytes[from]);
        }
        m_at += length;
        return number;
    }

    // A string or a signature, whose length is a number of `length_size` bytes, and which ends with a zero byte.
    std::optional<std::string_view> text(std::size_t length_size)
    {
        const std::optional<std::uint64_t> length = number(length_size);
        // The bytes left must exceed the length, to leave room for the closing zero: a text of 3
        // needs 4. Comparing before adding keeps a huge claimed length from overflowing the
        // offset.
        if (!length || m_bytes.size() - m_at <= *length)
            return std::nullopt;
        const std::string_view text = m_bytes.substr(m_at, *length);
        if (m_bytes[m_at + *length] != '\0' || text.find('\0') != std::string_view::npos)
            return std::nullopt;
        m_at += *length + 1;
        return text;
    }

private:
    std::string_view m_bytes;
    bool m_big_endian;
    std::size_t m_at;
};

// A header field's value, of its single basic type. None when it does not read as one; otherwise its number, or 0.
std::optional<std::uint64_t> read_value(reader& from, char type)
{
    switch (type) {
    case 'y': return from.number(1);
    case 'n':
    case 'q': return from.number(2);
    case 'b': {
        // A truth value takes four bytes, of which only the numbers 0 and 1 are valid.
        const auto truth = from.number(4);
        return truth && *truth <= 1 ? truth : std::nullopt;
    }
    case 'i':
    case 'u':
    case 'h': return from.number(4);
    case 'x':
    case 't':
    case 'd': return from.number(8);
    case 's':
    // The text itself is dropped; the 0 only says that it was well formed.
    case 'o': return from.text(4) ? std::optional<std::uint64_t>(0) : std::nullopt;
    case 'g': return from.text(1) ? std::optional<std::uint64_t>(0) : std::nullopt;
    default: return std::nullopt;
    }
}

// The fields that each kind of message must have.
std::bitset<named_fields> required_fields(message_kind kind)
{
    std::bitset<named_fields> required;
    switch (kind) {
    case message_kind::call: required.set(path).set(member); break;
    case message_kind::reply: required.set(reply_serial); break;
    case message_kind::error: required.set(error_name).set(reply_serial); break;
    case message_kind::signal: required.set(path).set(interface).set(member); break;
    }
    return required;
}

} // namespace

std::string hello()
{
    std::string message{little_endian, static_cast<char>(message_kind::call), 0, protocol_version};
    append_number(message, 0);            // the body's length
    append_number(message, hello_serial); // the serial
    append_number(message, 0);            // the header fields' length, filled in below
    // Each field is its code, a one-letter signature, and its value. The path starts at 16, its
    // length is at 20 and its 21 characters at 24; the closing zero makes the size 46, and the
    // next field is padded to 48.
    const auto field = [&message](field_code code, std::string_view value) {
        message.resize(padded(message.size(), field_alignment), '\0');
        message += {static_cast<char>(code), 1, field_types[code], '\0'};
        append_number(message, static_cast<std::uint32_t>(value.size()));
        message += value;
        message += '\0';
    };
    field(path, "/org/freedesktop/DBus");
    field(destination, "org.freedesktop.DBus");
    field(interface, "org.freedesktop.DBus");
    field(member, "Hello");
    // Measured before the last padding, which the length must not include: the fields end at 126,
    // so this is 110, and the message is then padded to 128.
    const auto fields = static_cast<std::uint32_t>(message.size() - message_start_length);
    for (std::size_t at = 0; at < 4; ++at)
        message[fields_length_at + at] = static_cast<char>((fields >> (8 * at)) & 0xff);
    message.resize(padded(message.size(), field_alignment), '\0');
    return message;
}

std::optional<std::size_t> length_after_start(std::string_view start)
{
    // The size is compared first, so an empty or short view is never indexed.
    if (start.size() != message_start_length || (start[0] != little_endian && start[0] != big_endian) ||
        start[1] < static_cast<char>(message_kind::call) || start[1] > static_cast<char>(message_kind::signal) ||
        start[3] != protocol_version)
        return std::nullopt;
    const std::uint32_t body = number_at(start, body_length_at);
    const std::uint32_t fields = number_at(start, fields_length_at);
    // Zero is no valid serial. Both lengths are capped before they are added.
    if (number_at(start, serial_at) == 0 || body > longest_message_part || fields > longest_message_part)
        return std::nullopt;
    // The padding after the fields is there even without a body: 110 bytes of fields and no body
    // give 112.
    return padded(fields, field_alignment) + body;
}

std::optional<message> message_of(std::string_view bytes)
{
    // A view shorter than a start comes through substr() as it is, and is refused for its size.
    const std::optional<std::size_t> length = length_after_start(bytes.substr(0, message_start_length));
    if (!length || bytes.size() != message_start_length + *length)
        return std::nullopt;
    const auto kind = static_cast<message_kind>(bytes[1]);
    const std::size_t fields_end = message_start_length + number_at(bytes, fields_length_at);
    reader from(bytes, message_start_length);
    std::bitset<named_fields> present;
    std::uint32_t answered = 0;
    while (from.at() < fields_end) {
        // Each read happens only if the one before it succeeded, since a failed read may leave the
        // offset partway.
        const std::optional<std::uint64_t> code = from.align(field_alignment) ? from.number(1) : std::nullopt;
        const std::optional<std::string_view> type = code ? from.text(1) : std::nullopt;
        // The table is indexed only for named codes; a field of a later code passes with any type
        // that read_value knows.
        if (!type || *code == no_field || type->size() != 1 ||
            (*code < named_fields && (*type)[0] != field_types[*code]))
            return std::nullopt;
        const std::optional<std::uint64_t> value = read_value(from, (*type)[0]);
        // The reader's bound is the whole message, so a value could run on into the body; this
        // stops it at the fields' end.
        if (!value || from.at() > fields_end)
            return std::nullopt;
        if (*code < named_fields)
            present.set(*code);
        // If the field comes twice, the last one counts.
        if (*code == reply_serial)
            answered = static_cast<std::uint32_t>(*value);
    }
    if (from.at() != fields_end || !from.align(field_alignment))
        return std::nullopt;
    const std::bitset<named_fields> required = required_fields(kind);
    // An answer to serial 0 answers nothing, as no message may carry that serial.
    if ((present & required) != required || (required.test(reply_serial) && answered == 0))
        return std::nullopt;
    return message{.kind = kind, .reply_serial = answered};
}

} // namespace engine::bus_probe
