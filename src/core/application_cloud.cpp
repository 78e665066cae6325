/*
 * Connects the save record with the player's cloud copy: uploads it, listens for its deletion and
 * switches the feature off. A deletion report normally signs the player out, but while the first
 * upload is still owed it triggers that upload instead.
 */
#include "core/application.h"

#include "core/game.h"
#include "framework/log/debug.h"
#include "services/cloud/cloud_services.h"
#include "services/cloud/document_cloud_save_service.h"
#include "services/cloud/first_upload.h"

namespace mollarks {
namespace {

// Unlike the regular upload, this one may create the copy. If it fails, the present listener is
// left as it is.
void make_up_for_first_upload(application& app)
{
    app.cloud_save_service().upload_save_data(app.data, /*allow_creation=*/true,
                                              [&app](const platform::result<>& uploaded) {
                                                  // Listening anew drops a report that dates from before the copy
                                                  // existed.
                                                  if (uploaded.ok())
                                                      app.subscribe_on_user_data_change();
                                              });
}

} // namespace

cloud_save_service_interface& application::cloud_save_service()
{
    // Created at first use and then kept, so uploads and the deletion listener share one service
    // object.
    if (!m_cloud_save_service_interface)
        m_cloud_save_service_interface = std::make_unique<document_cloud_save_service>();
    return *m_cloud_save_service_interface;
}

void application::subscribe_on_user_data_change()
{
    if (!cloud_services::is_signed_in_with_email() || !data.cloud_save_data.enabled)
        return;
    cloud_save_service().listen_save_data_deletion([this] {
        // Checked again, because the player may have signed out or begun deleting their own copy
        // since the listening started.
        if (!save_data_listeing || !cloud_services::is_signed_in_with_email())
            return;
        // Has to come before the sign-out: a copy that was never uploaded is missing too, without
        // having been deleted.
        if (first_upload::is_owed())
            return make_up_for_first_upload(*this);
        debug::error("listen_save_data_deletion 1");
        cloud_services::sign_out();
        debug::error("listen_save_data_deletion 2");
    });
}

bool application::is_need_to_enable_cloud_save() const
{
    return cloud_services::is_signed_in_with_email() && !data.cloud_save_data.enabled;
}

void application::save_on_cloud()
{
    // Creation is not allowed here, so a regular save does not bring back a deleted copy.
    if (data.cloud_save_data.enabled && game::config().use_account)
        cloud_save_service().upload_save_data(data, false, [](const platform::result<>&) { debug::error("ready"); });
}

void application::switch_cloud_save_off()
{
    // Stores the record only if the feature was on; a repeated call writes nothing.
    if (std::exchange(data.cloud_save_data.enabled, false))
        save();
}

} // namespace mollarks
