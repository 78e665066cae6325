/*
 * Drives spare_time_sources against a UDP socket on the loopback interface that stands in for the
 * time server. The helper query answers one request and then runs frames until the routine that
 * asked has ended. The two answers to be turned down come before the good one, because the
 * network_time instance is shared and has to be seen unset first.
 */
#include "core/time/dormant/spare_time_sources.h"

#include "common/routines/coroutines.h"
#include "core/save/iso_date.h"
#include "core/time/network_time.h"
#include "engine/scope_exit.h"
#include "support/frames.h"

#include <QCoreApplication>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

using namespace mollarks;

namespace {

// Plays the time server for one query. The timestamp is in seconds since 1900, and half a second is added.
void query(spare_time_sources& sources, std::uint32_t timestamp, std::size_t answer_size = 48)
{
    const int server = socket(AF_INET, SOCK_DGRAM, 0);
    const engine::scope_exit close_server([&] { close(server); });
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const peer = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(server, peer, length), 0);
    // Binding with port zero lets the system choose a free port, and getsockname reads back which
    // one.
    getsockname(server, peer, &length);

    const coroutine asking = execute(sources.sync_time_using_time_server("127.0.0.1", ntohs(address.sin_port)));
    std::uint32_t packet[12];
    ASSERT_EQ(recvfrom(server, packet, sizeof packet, 0, peer, &length), 48);
    EXPECT_EQ(ntohl(packet[0]) >> 24, 27);
    packet[10] = htonl(timestamp);
    packet[11] = htonl(0x8000'0000);
    sendto(server, packet, answer_size, 0, peer, length);

    for (; asking.is_running(); support::run_frames())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

TEST(spare_time_sources, only_a_whole_and_valid_answer_of_the_time_server_sets_the_clock)
{
    // Without an application, Qt would take the first query's thread for the main one and never free it.
    int argument_count = 0;
    const QCoreApplication application(argument_count, nullptr);

    spare_time_sources sources;
    query(sources, 1);
    EXPECT_TRUE(sources.d1);
    // 44 bytes carry the seconds in packet[10] but end before the fraction in packet[11].
    query(sources, 3'913'056'000, 44);
    EXPECT_TRUE(sources.d2);
    EXPECT_FALSE(network_time::instance().is_fetched());

    // 3,913,056,000 less the 2,208,988,800 seconds from 1900 to 1970 is 1,704,067,200, the start
    // of 2024 in Unix time.
    query(sources, 3'913'056'000);
    EXPECT_TRUE(sources.d0);
    EXPECT_EQ(iso_date::write(network_time::instance().get_time()), "2024-01-01T00:00:00.5Z");
}
