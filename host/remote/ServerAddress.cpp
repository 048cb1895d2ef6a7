// SPDX-FileCopyrightText: 2026 the tavqz authors
// SPDX-License-Identifier: MIT
#include "ServerAddress.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "CommandLine.h"
#include "MofSyntax.h"

namespace QZ {

namespace {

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

// Takes what stands before `end`, and the mark too; nothing where that is not there.
bool _takeUntil(std::string_view& rest, std::string_view mark, std::string_view& taken) {
    const std::size_t at = rest.find(mark);
    if (at == std::string_view::npos) {
        return false;
    }
    taken = rest.substr(0, at);
    rest.remove_prefix(at + mark.size());
    return true;
}

void _takeScheme(std::string_view& rest, ServerAddress& address) {
    std::string_view scheme;
    if (!_takeUntil(rest, "://", scheme)) {
        _refuse("does not begin with http:// or https://");
    }
    address.isSecure = sameName(std::string(scheme), "https");
    if (!address.isSecure && !sameName(std::string(scheme), "http")) {
        _refuse("is neither http nor https");
    }
}

void _takeUser(std::string_view& rest, ServerAddress& address) {
    std::string_view who;
    // The last one: a password in which somebody forgot to encode it would else end up in the
    // host's name, and in messages.
    const std::size_t at = rest.rfind('@');
    if (at == std::string_view::npos) {
        return;
    }
    who = rest.substr(0, at);
    rest.remove_prefix(at + 1);
    std::string_view user;
    if (!_takeUntil(who, ":", user)) {
        _refuse("has a user without a password");
    }
    address.user = _decoded(user);
    address.password = _decoded(who);
    if (address.user.empty() || address.user.find(':') != std::string::npos) {
        _refuse("has no user's name before the password");
    }
}

void _takeHost(std::string_view& rest, ServerAddress& address) {
    const bool isBracketed = !rest.empty() && rest[0] == '[';
    const std::size_t end = isBracketed ? rest.find(']') : rest.find(':');
    if (isBracketed && end == std::string_view::npos) {
        _refuse("has a [ without ]");
    }
    address.host = std::string(isBracketed ? rest.substr(1, end - 1) : rest.substr(0, end));
    rest.remove_prefix(isBracketed ? end + 1 : std::min(end, rest.size()));
    if (address.host.empty()) {
        _refuse("names no host");
    }
}

void _takePort(std::string_view rest, ServerAddress& address) {
    address.port = address.isSecure ? 5989 : 5988;
    if (rest.empty()) {
        return;
    }
    const char* const end = rest.data() + rest.size();
    const auto [stop, error] = std::from_chars(rest.data() + 1, end, address.port);
    if (rest[0] != ':' || error != std::errc() || stop != end || address.port == 0) {
        _refuse("has no port from 1 to 65535 behind its host");
    }
}

}  // namespace

std::string ServerAddress::text() const {
    const bool isBracketed = host.find(':') != std::string::npos;
    return std::string(isSecure ? "https://" : "http://") +
           (isBracketed ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

ServerAddress parseServerUrl(const std::string& url) {
    ServerAddress address;
    std::string_view rest = url;
    _takeScheme(rest, address);
    _takeUser(rest, address);
    const std::size_t slash = rest.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view path = rest.substr(slash);
        if (path != "/" && path != "/cimom") {
            _refuse("has another path than /cimom");
        }
        rest = rest.substr(0, slash);
    }
    _takeHost(rest, address);
    _takePort(rest, address);
    return address;
}

}  // namespace QZ
