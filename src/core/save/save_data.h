#pragma once

#include "core/save/ads_save_data.h"
#include "core/save/cloud_save_data.h"
#include "core/save/common_save_data.h"
#include "core/save/system_save_data.h"
#include "core/save/worlds_save_data.h"

namespace mollarks {

// Everything that the game remembers between launches. A new field also needs its line in record_fields.h.
struct save_data {
    static constexpr int current_version = 0;
    static constexpr const char* key_name = "mollarks_save_data_json";

    // Makes this record, for instance a cloud copy, the stored one. False when saving is not allowed or has failed;
    // the stored record then stays as it was.
    bool save() const;

    // The next load starts a new record. False when that could not be stored.
    static bool delete_local();

    int version = 0;
    system_save_data system;
    common_save_data common;
    worlds_save_data worlds;
    mollarks::cloud_save_data cloud_save_data;
    mollarks::ads_save_data ads_save_data;

    // The store's transactions that are credited to this record and not yet finished. They are stored beside the
    // record, so a cloud copy has none.
    std::vector<std::string> open_transactions;
};

} // namespace mollarks
