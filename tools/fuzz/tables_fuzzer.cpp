// Cuts the input at each '~' into the balance tables of a world, and plays that world, rich and with everything bought.

#include "core/save/save_data_json_serializer.h"
#include "engine/resources.h"
#include "short_play.h"

#include <QTemporaryDir>

#include <fstream>
#include <sstream>

namespace {

constexpr const char* table_names[] = {
    "disasters/data",       "levels/0",         "levels/1",
    "levels/all",           "villains/regular", "villains/discount",
    "villains/dark_energy", "energy_upgrades",  "dark_energy_upgrades",
};

// It buys a hundred levels at a time. The disasters after the first get their records from the table.
constexpr const char* rich_player = R"({"worlds": {"worlds": [{
    "energy": 1e30, "lifetime_atoms": 1e30, "dark_energy": 100, "upgrade_type": 2,
    "actived_upgrades": [0, 1, 2, 3], "actived_dark_upgrades": [0, 1, 2, 3],
    "disasters": [{"level": 1, "active": true, "has_manager": true, "initial_cost": 4, "coefficient": 1.1, "duration": 1}]
}]}})";

void write_tables(const std::filesystem::path& folder, const std::string& input)
{
    std::istringstream tables(input);
    for (const char* name : table_names) {
        std::string table;
        std::getline(tables, table, '~');
        const std::filesystem::path file = (folder / "worlds/0" / name).concat(".csv");
        create_directories(file.parent_path());
        std::ofstream(file) << table;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QTemporaryDir folder;
    static const mollarks::save_data record = mollarks::save_data_json_serializer::deserialize(rich_player);

    write_tables(folder.path().toStdString(), {reinterpret_cast<const char*>(data), size});
    engine::resources::set_override_folder(folder.path().toStdString());
    fuzz::play_briefly(record);
    return 0;
}
