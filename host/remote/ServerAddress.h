// SPDX-FileCopyrightText: 2026 the tavqz authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace QZ {

// Where a CIM server listens, and who asks it.
struct ServerAddress {
    bool isSecure = false;
    std::string host;  // an IPv6 address without its brackets
    std::uint16_t port = 0;
    std::string user;  // empty: nobody
    std::string password;
    // Its Unix socket, where it is asked over that; the host is this machine then.
    std::string socketFile;

    // The URL without user and password: what may be shown.
    std::string text() const;
};

// Reads "http://user:password@host:port"; "https" as well. Left out, the port is the standard one,
// 5988 or 5989. "unix:///path" is a server's Unix socket. User and password may have bytes as %XX,
// and must where they hold ":", "@", "/" or
// "%". A path may be "/" or "/cimom". Throws UsageError, whose message does not repeat the
// password, for anything else.
ServerAddress parseServerUrl(const std::string& url);

}  // namespace QZ
