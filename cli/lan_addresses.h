#pragma once
// The addresses other machines can reach this one at, for `serve --host 0.0.0.0`.

#include <string>
#include <vector>

namespace aptiquiz::cli {

// The IPv4 addresses of the network interfaces that are up, loopback left
// out; with `includeIpv6`, their global IPv6 addresses too.
std::vector<std::string> LanAddresses(bool includeIpv6);

}  // namespace aptiquiz::cli
