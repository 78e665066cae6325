#pragma once

#include "core/save/save_data.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace mollarks {

// A text that is not JSON, has the wrong shape, or names a world that does not exist.
struct damaged_record : std::runtime_error {
    using runtime_error::runtime_error;
};

// The JSON form of the save record, which the settings store and the cloud copy both hold.
class save_data_json_serializer {
public:
    static std::string serialize(const save_data& record);

    // Missing members keep their defaults and unknown ones are ignored. Throws `damaged_record`.
    static save_data deserialize(std::string_view text);

    // The same for the parts that older versions stored under keys of their own. A damaged text changes nothing.
    static void deserialize(std::string_view text, system_save_data& part);
    static void deserialize(std::string_view text, common_save_data& part);
    static void deserialize(std::string_view text, world_save_data& part);
};

} // namespace mollarks
