/*
 * Lets the player settle which record survives, the local one or the downloaded copy. Taking the
 * copy writes it to storage and asks for a restart, while keeping the local record takes a
 * confirmation and then uploads it over the copy. Both paths mark the surviving record as synced
 * before storing it, and both end by calling `m_on_ready`.
 */
#include "services/account/choose_cloud_save_data_source_popup.h"

#include "common/localization/localization.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/time/network_time.h"
#include "framework/popups/popups2.h"
#include "services/account/choose_local_data_popup.h"
#include "services/account/cloud_save_steps.h"
#include "services/account/restart_app_required_popup.h"
#include "services/cloud/cloud_save_document.h"
#include "services/cloud/cloud_services.h"
#include "services/cloud/first_upload.h"

#include <fmt/core.h>

namespace mollarks {

namespace {

std::string summary(std::int64_t golden_coins, std::int64_t energy_coins, std::int64_t super_serum, int worlds)
{
    return fmt::format("Golden Coins: {}\nEnergy Coins: {}\nSuper Serum: {}\nWorlds count: {}\n", golden_coins,
                       energy_coins, super_serum, worlds);
}

// Works on whichever record is passed in: the parsed copy on one path, the running game's record
// on the other.
void mark_as_synced(save_data& record)
{
    record.cloud_save_data = {.enabled = true, .last_sync_time = network_time::instance().get_time()};
    first_upload::mark_as_done();
}

} // namespace

ENGINE_COMPONENT(choose_cloud_save_data_source_popup);

routine choose_cloud_save_data_source_popup::show_and_wait(cloud_save_service_interface::download_result cloud_data,
                                                           std::function<void()> on_ready)
{
    // Stored before the window opens, because `prepare` fills the labels from it.
    m_cloud_data = std::move(cloud_data);
    m_on_ready = std::move(on_ready);
    co_await dismissible_window::show_and_wait();
}

void choose_cloud_save_data_source_popup::prepare()
{
    describe_both();
    bind_with_pause(m_use_cloud_button, [this] { use_cloud_copy(); });
    bind_with_pause(m_use_local_button, [this] { ask_to_use_local_record(); });
}

void choose_cloud_save_data_source_popup::describe_both() const
{
    const common_save_data& local = game::common();
    // The record uses other names than the summary: `crystals` appear as golden coins,
    // `power_crystals` as energy coins and `reality_crystals` as super serum.
    m_local_data_text.set_text(summary(local.crystals, local.power_crystals, local.reality_crystals,
                                       cloud_save_document::worlds_count(local)));

    const auto& cloud = m_cloud_data.meta_data;
    // A copy from a newer save version cannot be chosen. If the record is at version 7, a copy at
    // 7 is offered, but one at 8 hides its summary and button and leaves the local record as the
    // only choice.
    const bool is_readable = cloud.save_data_version <= game::record().version;
    m_cloud_data_text.set_text(summary(cloud.golden_coins, cloud.energy_coins, cloud.super_serum, cloud.worlds_count));
    m_cloud_data_text.set_active(is_readable);
    m_use_cloud_button.set_active(is_readable);
    m_cloud_data_need_update_desc.set_text(is_readable ? "" : "Update the app to use cloud save!");
}

void choose_cloud_save_data_source_popup::use_cloud_copy()
{
    application& app = application::instance();
    std::optional<save_data> copy = app.load_and_update_save_data_from_json_string(m_cloud_data.json_save_data);
    // A copy that cannot be parsed changes nothing in the record, and the window stays open for
    // the other choice.
    if (!copy) {
        execute(show_message(localization::localize("CLOUD_COPY_DAMAGED")));
        return;
    }
    // Marked before it is saved, so the game finds cloud save on when it loads this record after
    // the restart.
    mark_as_synced(*copy);
    app.saving_allowed = true;
    if (!copy->save()) {
        execute(show_message(localization::localize("CLOUD_COPY_NOT_STORED")));
        return;
    }

    // The running game still holds the old record, and must not write it back.
    app.saving_allowed = false;
    m_subscriptions.cancel();
    execute(disasters_controller::instance->m_restart_app_required_popup->show_and_wait());
    // Called without waiting for the restart window to close.
    m_on_ready();
}

void choose_cloud_save_data_source_popup::ask_to_use_local_record()
{
    // Keeping the local record needs a session for the upload. The other path has its copy already
    // and makes no such check.
    if (cloud_services::is_signed_in_with_email()) {
        execute(disasters_controller::instance->m_choose_local_data_popup->show_and_wait(
            while_alive([this] { execute(use_local_record()); })));
    }
}

routine choose_cloud_save_data_source_popup::use_local_record()
{
    mark_as_synced(game::record());
    game::save();
    // The copy is known to exist, so none may be created. With `false`, `upload` also starts
    // listening for the copy's deletion when the upload fails. It reports a failure itself, and
    // the window closes either way.
    co_await cloud_save_steps::upload(/*allow_creation=*/false);
    dismiss();
    m_on_ready();
}

} // namespace mollarks
