#include "backend/api/network_source.h"

#include <gtest/gtest.h>

TEST(network_source, trusts_only_a_proxy_on_this_machine_and_counts_ipv6_by_network)
{
    const struct {
        const char* peer;
        const char* forwarded_for;
        const char* source;
    } cases[] = {
        {"192.0.2.7", "", "192.0.2.7"},
        {"192.0.2.7", "203.0.113.5", "192.0.2.7"}, // a client that writes the field itself
        {"::ffff:192.0.2.7", "203.0.113.5", "192.0.2.7"},
        {"2001:db8:1:2:3:4:5:6", "203.0.113.5", "2001:db8:1:2::/64"},
        {"127.0.0.1", "203.0.113.5", "203.0.113.5"},
        {"127.9.9.9", " 198.51.100.1 ,203.0.113.5 ", "203.0.113.5"},
        {"::1", "2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"::ffff:127.0.0.1", "[::ffff:203.0.113.5]:80", "203.0.113.5"},
        {"127.0.0.1", "unknown", "127.0.0.1"},
        {"127.0.0.1", "203.0.113.5,", "127.0.0.1"},
        {"", "203.0.113.5", ""},
    };
    for (const auto& [peer, forwarded_for, source] : cases)
        EXPECT_EQ(backend::network_source::of(peer, forwarded_for), source) << peer << " / " << forwarded_for;
}
