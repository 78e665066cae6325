/*
 * Keeps each user's save record as one document, reached through a path made from the user id. An
 * upload either writes at once or, when it may not create the document, first checks that it
 * exists; both ways end in write_document, which stamps the sync time and settles the first-upload
 * note. Downloads tell a failed read, a missing document and an unreadable one apart. Results
 * reach the caller through the completion passed in.
 */
#include "services/cloud/document_cloud_save_service.h"

#include "core/game.h"
#include "core/time/network_time.h"
#include "engine/service_calls.h"
#include "framework/log/debug.h"
#include "platform/services/services.h"
#include "services/cloud/cloud_save_document.h"
#include "services/cloud/cloud_services.h"
#include "services/cloud/first_upload.h"

namespace mollarks {
namespace {

const platform::failure not_signed_in{"not signed in"};

platform::document_database& documents()
{
    return *platform::services().documents;
}

// Needs a signed-in user's id: "abc" gives "users/abc", while an empty id would name no document.
std::string path_of(const std::string& user_id)
{
    return "users/" + user_id;
}

// Stamps the time before the outcome is known, so a failed write also starts the cool-down of the
// periodic upload anew. The game's own record is stamped too, because the one passed in may be
// another object.
void write_document(save_data& record, const std::string& user_id, platform::completion<> done)
{
    const engine::date_time now = network_time::instance().get_time();
    record.cloud_save_data.last_sync_time = now;
    game::record().cloud_save_data.last_sync_time = now;

    const bool compressed = game::config().use_firestore_save_data_compression;
    documents().write(path_of(user_id), cloud_save_document::write(record, compressed),
                      [done = std::move(done)](const platform::result<>& written) {
                          debug::log(fmt::format("saved to server: {}", written.ok()));
                          if (written.ok()) {
                              // The note is cleared before the save, since it reaches the disk
                              // only with the next one.
                              first_upload::mark_as_done();
                              game::save();
                          }
                          done(written);
                      });
}

} // namespace

void document_cloud_save_service::upload_save_data(save_data& record, bool allow_creation, platform::completion<> done)
{
    if (!cloud_services::is_signed_in_with_email())
        return engine::service_calls::post([done = std::move(done)] { done(not_signed_in); });

    // Remembered so that the answer below can be compared with whoever is signed in by then.
    const std::string user_id = cloud_services::get_user_id();
    if (allow_creation)
        return write_document(record, user_id, std::move(done));

    // Without this check, an upload from here would create anew a copy that another device had
    // deleted. The record is captured by reference and must outlive the answer.
    documents().exists(path_of(user_id), [&record, user_id, done](const platform::result<bool>& exists) {
        // The account is compared last, right before the write: a player who signed out or
        // switched meanwhile must not have this record stored under the earlier id.
        if (!exists.ok())
            done(platform::failure{exists.error()});
        else if (!exists.value())
            done(platform::failure{"no user"});
        else if (cloud_services::get_user_id() != user_id)
            done(not_signed_in);
        else
            write_document(record, user_id, done);
    });
}

void document_cloud_save_service::download_save_data(platform::completion<std::optional<download_result>> done)
{
    documents().read(path_of(cloud_services::get_user_id()), [done = std::move(done)](const auto& document) {
        if (!document.ok())
            return done(platform::failure{document.error()});
        // No document is an answer of its own and not a failure, so a new account can be told from
        // a broken connection.
        if (!document.value()) {
            debug::log("get failed 2");
            return done({});
        }
        const auto copy = cloud_save_document::read(*document.value());
        if (!copy)
            return done(platform::failure{"the answer is not a document"});
        debug::log("get ok");
        done(copy);
    });
}

// The id comes from the caller, so the path doesn't depend on who is signed in at that moment.
void document_cloud_save_service::delete_save_data(const std::string& user_id, platform::completion<> done)
{
    debug::log("delete_save_data: start");
    documents().remove(path_of(user_id), [done = std::move(done)](const platform::result<>& removed) {
        debug::log(removed.ok() ? "delete_save_data: done!" : "delete_save_data: " + removed.error());
        done(removed);
    });
}

// The path is fixed by the user signed in now. A later change of account doesn't move the watch.
void document_cloud_save_service::listen_save_data_deletion(std::function<void()> on_removed)
{
    documents().watch_removal(path_of(cloud_services::get_user_id()), std::move(on_removed));
}

} // namespace mollarks
