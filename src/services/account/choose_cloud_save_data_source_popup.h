#pragma once

#include "framework/popups/dismissible_window.h"
#include "services/cloud/cloud_save_service_interface.h"

namespace mollarks {

// Shows the local record beside the account's cloud copy. It closes only when the player has chosen one.
class choose_cloud_save_data_source_popup : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

    // `on_ready` is called once a choice has been carried out.
    routine show_and_wait(cloud_save_service_interface::download_result cloud_data, std::function<void()> on_ready);

private:
    void prepare() override;
    bool background_dismisses() const override { return false; }
    void describe_both() const;

    void use_cloud_copy();
    void ask_to_use_local_record();
    routine use_local_record();

    const engine::button m_use_local_button = child("m_use_local_button");
    const engine::button m_use_cloud_button = child("m_use_cloud_button");
    const engine::label m_local_data_text = child("m_local_data_text");
    const engine::label m_cloud_data_text = child("m_cloud_data_text");
    const engine::label m_cloud_data_need_update_desc = child("m_cloud_data_need_update_desc");

    cloud_save_service_interface::download_result m_cloud_data;
    std::function<void()> m_on_ready;
};

} // namespace mollarks
