#pragma once

#include "backend/server.h"
#include "engine/pending.h"
#include "platform/services/services.h"
#include "support/paths.h"

#include <gtest/gtest.h>

class QCoreApplication;

namespace support {

// The real service clients against the real backend, on a virtual clock and without a window.
class connected_services : public testing::Test {
protected:
    connected_services();
    ~connected_services() override;

    // Each frame first lets the open requests finish.
    static void play(double seconds);
    static void finish(routine body);

    // Starts a call by handing it its callback, and plays until it has answered.
    template <class T = platform::result<>>
    static T answer_of(const auto& start_call)
    {
        const engine::pending<T> answer;
        start_call(answer.callback());
        play_until([&] { return answer.is_done(); });
        return answer.value();
    }

    // Gives the new user's id.
    static std::string sign_up(const std::string& email = "ada@example.com");

    void write_server_file(std::string_view name, std::string_view text) const;

    static constexpr auto password = "correct horse";

    std::unique_ptr<QCoreApplication> m_application;
    temporary_folder m_device;
    temporary_folder m_server_folder;
    backend::server m_server{{.data_folder = m_server_folder.path()}};

private:
    static void play_until(const std::function<bool()>& condition);
};

} // namespace support
