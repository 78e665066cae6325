#include "backend/server.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>

namespace {

constexpr std::size_t save_size = 20'000;

// In the working folder, since the system's temporary one may be memory, where durability is free.
const std::string& server_url()
{
    static const QTemporaryDir folder("upload-benchmark");
    static const backend::server server({.data_folder = folder.path().toStdString()});
    return server.url();
}

// Each thread is a player who uploads a save as soon as the last one is on the disk.
void durable_uploads(benchmark::State& state)
{
    static std::atomic<int> players;
    httplib::Client client(server_url());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);

    const nlohmann::json credentials{{"email", std::to_string(++players) + "@example.com"},
                                     {"password", "long enough"}};
    const auto user = nlohmann::json::parse(client.Post("/auth/sign_up", credentials.dump(), "application/json")->body);
    client.set_bearer_token_auth(user.at("token"));
    const std::string path = "/documents/users/" + user.at("user_id").get<std::string>();

    // Every byte changes each time, since SQLite skips the pages that stay the same.
    int uploads = 0;
    for ([[maybe_unused]] auto round : state) {
        const std::string document = R"({"data":")" + std::string(save_size, 'a' + ++uploads % 26) + R"("})";
        const auto answer = client.Put(path, document, "application/json");
        if (!answer || answer->status != 200) {
            state.SkipWithError("an upload was refused");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(durable_uploads)->Threads(1)->Threads(8)->Threads(32)->UseRealTime()->MinTime(2);

} // namespace
