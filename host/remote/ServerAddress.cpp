// SPDX-FileCopyrightText: 2026 the tavqz authors
// SPDX-License-Identifier: MIT
#include "ServerAddress.h"

#include <string_view>

#include "CommandLine.h"
#include "HttpUrl.h"

namespace QZ {

namespace {

constexpr std::uint16_t HTTP_PORT = 5988;
constexpr std::uint16_t HTTPS_PORT = 5989;

[[noreturn]] void _refuse(const char* what) {
    throw UsageError(std::string("The server's URL ") + what +
                     "; expected is http://user:password@host:port");
}

int _hexDigit(char c) {
    const std::string_view digits = "0123456789abcdef";
    const std::size_t at = digits.find(c >= 'A' && c <= 'F' ? char(c - 'A' + 'a') : c);
    return at == std::string_view::npos ? -1 : int(at);
}

std::string _decoded(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        const int high = i + 2 < text.size() ? _hexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? _hexDigit(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
            _refuse("has a % that two hexadecimal digits do not follow");
        }
        result += char(high * 16 + low);
        i += 2;
    }
    return result;
}

void _takeUser(const std::string& userInfo, ServerAddress& address) {
    const std::size_t colon = userInfo.find(':');
    if (colon == std::string::npos) {
        _refuse("has a user without a password");
    }
    address.user = _decoded(std::string_view(userInfo).substr(0, colon));
    address.password = _decoded(std::string_view(userInfo).substr(colon + 1));
    if (address.user.empty() || address.user.find(':') != std::string::npos) {
        _refuse("has no user's name before the password");
    }
}

// A server's Unix socket; it sees this machine as any other on it does.
void _takeSocket(const HttpUrl& parts, ServerAddress& address) {
    if (!parts.host.empty() || !parts.port.empty() || parts.target.size() < 2) {
        _refuse("names no socket as unix:///path does");
    }
    address.socketFile = _decoded(parts.target);
    address.host = "127.0.0.1";
    address.port = HTTP_PORT;
}

}  // namespace

std::string ServerAddress::text() const {
    if (!socketFile.empty()) {
        return "unix://" + socketFile;
    }
    return (isSecure ? "https://" : "http://") + hostAndPort(host, port);
}

ServerAddress parseServerUrl(const std::string& url) {
    const std::optional<HttpUrl> parts = splitUrl(url);
    if (!parts) {
        _refuse("does not begin with http:// or https://");
    }
    ServerAddress address;
    address.isSecure = parts->scheme == "https";
    if (!address.isSecure && parts->scheme != "http" && parts->scheme != "unix") {
        _refuse("is neither http nor https");
    }
    if (parts->userInfo) {
        _takeUser(*parts->userInfo, address);
    }
    if (parts->scheme == "unix") {
        _takeSocket(*parts, address);
        return address;
    }
    if (!parts->target.empty() && parts->target != "/" && parts->target != "/cimom") {
        _refuse("has another path than /cimom");
    }
    address.host = parts->host;
    if (!parts->isBracketed && address.host.substr(0, 1) == "[") {
        _refuse("has a [ without ]");
    }
    if (address.host.empty()) {
        _refuse("names no host");
    }
    address.port = portOf(*parts, address.isSecure ? HTTPS_PORT : HTTP_PORT);
    if (address.port == 0) {
        _refuse("has no port from 1 to 65535 behind its host");
    }
    return address;
}

}  // namespace QZ
