/*
 * Declares document storage whose requests go through the session, while the client is asked
 * directly whether it is congested. Both are held by reference and must outlive this object. The
 * watch is the only state kept here.
 */
#pragma once

#include "engine/routine.h"
#include "platform/http/http_session.h"
#include "platform/services/document_database.h"

namespace platform {

// The backend's documents. A watch asks every few seconds of game time.
class http_documents final : public document_database, public engine::tracked {
public:
    http_documents(http_client& client, http_session& session);

    void read(const std::string& path, completion<std::optional<std::string>> done) override;
    void exists(const std::string& path, completion<bool> done) override;
    void write(const std::string& path, const std::string& json, completion<> done) override;
    void remove(const std::string& path, completion<> done) override;
    void watch_removal(const std::string& path, std::function<void()> on_missing) override;
    bool is_congested() const override { return m_client.is_congested(); }

private:
    routine watch(std::string path, std::function<void()> on_missing);

    http_client& m_client;
    http_session& m_session;
    // There is room for one routine, so watching another path replaces the earlier watch.
    engine::running_routine m_watch;
};

} // namespace platform
