#include "services/account/cloud_save_steps.h"

#include "common/localization/localization.h"
#include "core/game.h"
#include "framework/popups/popups2.h"
#include "framework/popups/scoped_fence.h"
#include "services/cloud/cloud_services.h"
#include "services/cloud/first_upload.h"

namespace mollarks::cloud_save_steps {

std::string failure_text(std::string_view key)
{
    // The server ended the session because the account or its sign-in is gone: waiting for a connection won't help.
    return localization::localize(cloud_services::is_signed_in_with_email() ? key : "SIGNED_OUT_ELSEWHERE");
}

routine switch_on(engine::pending<outcome> result)
{
    engine::pending<platform::result<std::optional<cloud_save_service_interface::download_result>>> download;
    {
        const scoped_fence fence;
        application::instance().cloud_save_service().download_save_data(download.callback());
        co_await download;
    }

    if (!download.value().ok()) {
        co_await show_message(failure_text("CLOUD_DOWNLOAD_FAILED"));
        result.set({});
    } else if (download.value().value()) {
        result.set({.copy = download.value().value()});
    } else {
        game::record().cloud_save_data.enabled = true;
        first_upload::mark_as_owed();
        game::save();
        co_await upload(/*allow_creation=*/true);
        result.set({.switched_on = true});
    }
}

routine upload(bool allow_creation)
{
    engine::pending<platform::result<>> uploaded;
    {
        const scoped_fence fence;
        application::instance().cloud_save_service().upload_save_data(game::record(), allow_creation,
                                                                      uploaded.callback());
        co_await uploaded;
    }

    // A copy that could not be created must not be taken for a deleted one.
    if (uploaded.value().ok() || !allow_creation)
        application::instance().subscribe_on_user_data_change();
    if (!uploaded.value().ok())
        co_await show_message(failure_text("CLOUD_UPLOAD_FAILED"));
}

} // namespace mollarks::cloud_save_steps
