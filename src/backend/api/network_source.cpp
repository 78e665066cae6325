/*
 * Reduces a request's origin to the text under which it is counted. `of` parses the peer's
 * address, lets the last forwarded entry replace it if the peer is loopback, and formats the
 * result with `counted`. Parsing strips blanks and ports and turns mapped IPv6 into IPv4, so that
 * different spellings of one address give one text.
 */
#include "backend/api/network_source.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <optional>

namespace backend::network_source {
namespace {

constexpr std::size_t ipv6_network_bytes = 8;
constexpr unsigned char ipv4_loopback_network = 127;

// An IPv4 address fills the first four bytes and leaves the rest zero; `family` tells how to read
// them.
struct address {
    int family = AF_INET;
    std::array<unsigned char, sizeof(in6_addr)> bytes{};

    bool is_loopback() const
    {
        return family == AF_INET ? bytes[0] == ipv4_loopback_network
                                 : IN6_IS_ADDR_LOOPBACK(reinterpret_cast<const in6_addr*>(bytes.data()));
    }

    std::string text() const
    {
        std::array<char, INET6_ADDRSTRLEN> text{};
        inet_ntop(family, bytes.data(), text.data(), text.size());
        return text.data();
    }
};

std::string_view trimmed(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? "" : text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

// Some proxies add the client's port: "192.0.2.7:5120", "[2001:db8::7]:5120".
std::string_view without_port(std::string_view text)
{
    // Without a closing bracket the length becomes huge and `substr` stops at the end of the text.
    if (text.starts_with('['))
        return text.substr(1, text.find(']') - 1);
    // Exactly one colon sets off a port; two or more belong to a bare IPv6 address, which is kept
    // whole.
    const std::size_t colon = text.find(':');
    return colon != std::string_view::npos && text.find(':', colon + 1) == std::string_view::npos
               ? text.substr(0, colon)
               : text;
}

// An IPv4 address that comes in IPv6 form is the IPv4 address.
std::optional<address> parsed(std::string_view given)
{
    const std::string text(without_port(trimmed(given)));
    address read;
    if (inet_pton(AF_INET, text.c_str(), read.bytes.data()) == 1)
        return read;
    read.family = AF_INET6;
    if (inet_pton(AF_INET6, text.c_str(), read.bytes.data()) != 1)
        return std::nullopt;
    // The first eight bytes of a mapped address are zero, so left as IPv6 all IPv4 clients would
    // count as one /64 network. A mapped loopback peer would not be known as loopback either.
    if (IN6_IS_ADDR_V4MAPPED(reinterpret_cast<const in6_addr*>(read.bytes.data()))) {
        address mapped;
        std::copy_n(read.bytes.end() - sizeof(in_addr), sizeof(in_addr), mapped.bytes.begin());
        return mapped;
    }
    return read;
}

std::string counted(const address& source)
{
    if (source.family == AF_INET)
        return source.text();
    address network = source;
    // Bytes 8 to 15 are cleared: 2001:db8:1:2:3:4:5:6 becomes "2001:db8:1:2::/64".
    std::fill(network.bytes.begin() + ipv6_network_bytes, network.bytes.end(), 0);
    return network.text() + "/64";
}

std::string_view last_entry(std::string_view list)
{
    // A proxy appends the peer it saw, so earlier entries may be the client's own. "a, b" gives "
    // b", and `parsed` trims the blank.
    const std::size_t comma = list.rfind(',');
    return comma == std::string_view::npos ? list : list.substr(comma + 1);
}

} // namespace

std::string of(std::string_view peer_address, std::string_view forwarded_for)
{
    const auto peer = parsed(peer_address);
    if (!peer)
        return std::string(peer_address);
    // Only a proxy on this machine can be told from its clients; any other peer may have written the field itself.
    if (peer->is_loopback() && !forwarded_for.empty())
        if (const auto client = parsed(last_entry(forwarded_for)))
            return counted(*client);
    return counted(*peer);
}

} // namespace backend::network_source
