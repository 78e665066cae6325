// Feeds texts to the save record's reader. Each must be refused as damaged, or give a record that can be played.

#include "core/save/save_data_json_serializer.h"
#include "short_play.h"

#include <optional>

namespace {

std::optional<mollarks::save_data> read(std::string_view text)
{
    try {
        return mollarks::save_data_json_serializer::deserialize(text);
    } catch (const mollarks::damaged_record&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const auto record = read({reinterpret_cast<const char*>(data), size}))
        fuzz::play_briefly(*record);
    return 0;
}
