#pragma once

#include "core/save/save_data.h"
#include "engine/signal.h"
#include "platform/settings_store.h"

// The save record's place in the settings store, beside its last good copy and any damaged texts kept aside.
namespace mollarks::record_storage {

// The stored record; the last good copy when that is damaged; else a new record, which is stored at once. A world that
// was stored while it played, as before a crash, comes back away since its last store.
save_data load();

// The record and the other changes reach the disk together or not at all.
bool store(const save_data& record, platform::settings_store::changes along_with = {});

// Sent with each record that has reached the disk.
inline engine::signal<const save_data&> stored;

// Why records no longer reach the disk. A folder is replaced where the player removed the data folder, or put another
// in its place, while the game played: this copy may not write in the one that stands there now.
enum class store_failure { disk_full, folder_not_writable, folder_replaced, folder_taken_over };

// Once in each run of failed stores, why they fail; whoever takes it tells the player. A store that succeeds ends the
// run.
std::optional<store_failure> take_failure_notice();

// True from a failed store until one succeeds.
bool is_failing();

// Forgets the record and every copy that a load could bring back.
bool erase();

// True once after a load has met a damaged record, even when the game was closed in between.
bool take_damage_notice();

} // namespace mollarks::record_storage
