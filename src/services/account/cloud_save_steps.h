#pragma once

#include "engine/pending.h"
#include "services/cloud/cloud_save_service_interface.h"

// What the account's windows do with the cloud copy. Each step keeps a fence up and tells the player when it fails.
namespace mollarks::cloud_save_steps {

// What switching cloud save on came to.
struct outcome {
    // The account has a copy already, so nothing was changed: the player has to choose.
    std::optional<cloud_save_service_interface::download_result> copy;
    bool switched_on = false;
};

// Looks for a copy and, only when there surely is none, switches cloud save on and uploads the record.
routine switch_on(engine::pending<outcome> result);

// Uploads the record, and from then on listens for the copy's deletion.
routine upload(bool allow_creation);

// The text of the given failure; a failure that came with a sign-out says why the player was signed out instead.
std::string failure_text(std::string_view key);

} // namespace mollarks::cloud_save_steps
