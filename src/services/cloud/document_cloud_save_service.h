#pragma once

#include "services/cloud/cloud_save_service_interface.h"

namespace mollarks {

// Cloud save in the document database: one document for each user in the collection "users".
class document_cloud_save_service final : public cloud_save_service_interface {
public:
    void upload_save_data(save_data& record, bool allow_creation, platform::completion<> done) override;
    void download_save_data(platform::completion<std::optional<download_result>> done) override;
    void delete_save_data(const std::string& user_id, platform::completion<> done) override;
    void listen_save_data_deletion(std::function<void()> on_removed) override;
};

} // namespace mollarks
