#pragma once

#include "services/cloud/cloud_save_service_interface.h"

namespace mollarks {
struct common_save_data;
}

// The stored form of a cloud copy: a summary under "meta_data" and the record's JSON text under "data".
namespace mollarks::cloud_save_document {

// The summary's time is the record's `last_sync_time`.
std::string write(const save_data& record, bool compressed);

// None unless the text is a JSON object. A damaged document still reads, so that the player can choose to replace it.
std::optional<cloud_save_service_interface::download_result> read(const std::string& document);

int worlds_count(const common_save_data& common);

} // namespace mollarks::cloud_save_document
