#pragma once

#include <string>
#include <string_view>

// Where a request comes from, as far as the counts of attempts on an account are concerned.
namespace backend::network_source {

// The peer's address, or, when the peer is a proxy on this machine, the client that the proxy names last in
// X-Forwarded-For. An IPv6 address counts as its /64 network, which one subscriber holds whole; an IPv4 one as itself.
// What is not an address is taken as it is.
std::string of(std::string_view peer_address, std::string_view forwarded_for);

} // namespace backend::network_source
