/*
 * Does the untemplated work of `serializer`: JSON values to XML and back, and texts to and from
 * files and resources. `append_element` and `value_of` mirror each other, recursing through
 * objects and arrays, so a change to the element layout in one needs the same change in the other.
 */
#include "common/formats/dormant/serializer.h"

#include "common/formats/dormant/encryption_helper.h"
#include "engine/resources.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace {

using nlohmann::json;

// An element is named after its value's type: <object><number name="level">3</number></object>.
pugi::xml_node append_element(pugi::xml_node parent, const json& value)
{
    pugi::xml_node element = parent.append_child(value.type_name());
    if (value.is_object()) {
        // The key goes into an attribute because it may hold characters, such as spaces, that an
        // element's name cannot.
        for (const auto& [name, member] : value.items())
            append_element(element, member).append_attribute("name") = name.c_str();
    } else if (value.is_array()) {
        for (const json& item : value)
            append_element(element, item);
    } else {
        // A string is written bare, since `dump` would put it in quotes; other values appear as
        // their JSON text, such as true or 2.5.
        element.text() = (value.is_string() ? value.get<std::string>() : value.dump()).c_str();
    }
    return element;
}

json value_of(pugi::xml_node element)
{
    const std::string_view type = element.name();
    // Strings must leave before the JSON parser sees them, or the string "12" would come back as a
    // number.
    if (type == "string")
        return element.text().get();
    // Any other element name leads to the parser too, which throws when the content is not JSON.
    if (type != "object" && type != "array")
        return json::parse(element.text().get());

    json value = type == "object" ? json::object() : json::array();
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (value.is_object())
            value[child.attribute("name").value()] = value_of(child);
        else
            value.push_back(value_of(child));
    }
    return value;
}

} // namespace

std::string serializer::write_xml(const json& value, bool optimized)
{
    pugi::xml_document document;
    append_element(document, value);
    std::ostringstream text;
    document.save(text, std::string(indentation, ' ').c_str(), optimized ? pugi::format_raw : pugi::format_indent);
    return text.str();
}

json serializer::read_xml(std::string_view text)
{
    // Keeps a string made only of spaces, which pugixml drops by default, and leaves carriage
    // returns unconverted.
    constexpr unsigned keep_white_space = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size(), keep_white_space); !result)
        throw std::runtime_error(std::string("the text is not XML: ") + result.description());
    return value_of(document.document_element());
}

void serializer::write_file(const path& file_name, const std::string& text, bool use_encryption)
{
    // Encryption comes before the file is opened, because opening empties it: a failing cipher
    // leaves the old contents in place.
    const std::string contents = use_encryption ? encryption_helper::encrypt(text) : text;
    // Flushing inside the condition reports a write error that the stream's destructor would
    // swallow.
    if (!(std::ofstream(file_name, std::ios::binary) << contents << std::flush))
        throw std::runtime_error("cannot write " + file_name.string());
}

std::string serializer::read_file(const path& file_name, bool use_encryption)
{
    std::ifstream file(file_name, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + file_name.string());
    const std::string contents(std::istreambuf_iterator<char>(file), {});
    return use_encryption ? encryption_helper::decrypt(contents) : contents;
}

// Unlike `read_file`, this has no decryption step.
std::string serializer::read_text_asset(std::string_view name)
{
    if (auto text = engine::resources::read_text(name))
        return *std::move(text);
    throw std::runtime_error("no text resource " + std::string(name));
}
