/*
 * Stores the id of the account that still owes its first upload under one settings key, and
 * compares it with the current user.
 */
#include "services/cloud/first_upload.h"

#include "platform/settings_store.h"
#include "services/cloud/cloud_services.h"

namespace mollarks::first_upload {
namespace {

constexpr auto user_key = "first_upload_owed_for";

} // namespace

void mark_as_owed()
{
    platform::settings_store::instance().set_string(user_key, cloud_services::get_user_id());
}

void mark_as_done()
{
    platform::settings_store::instance().delete_key(user_key);
}

bool is_owed()
{
    // A note left for another account doesn't count.
    return platform::settings_store::instance().get_string(user_key) == cloud_services::get_user_id();
}

} // namespace mollarks::first_upload
