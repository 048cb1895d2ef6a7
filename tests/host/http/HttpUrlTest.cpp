// SPDX-FileCopyrightText: 2026 the tavqz authors
// SPDX-License-Identifier: MIT
#include "HttpUrl.h"

#include <gtest/gtest.h>

using namespace QZ;

namespace {

std::string _parts(const std::string& text) {
    const std::optional<HttpUrl> url = splitUrl(text);
    if (!url) {
        return "none";
    }
    return url->scheme + " " + url->userInfo.value_or("-") + " " + url->host +
           (url->isBracketed ? " v6 " : " ") + url->port + " " + url->target;
}

std::uint16_t _port(const std::string& text) {
    return portOf(*splitUrl(text), 5988);
}

}  // namespace

TEST(HttpUrl, SplitsAUrl) {
    EXPECT_EQ(_parts("http://anna:s3cret@box:5988/cimom?x"), "http anna:s3cret box :5988 /cimom?x");
    EXPECT_EQ(_parts("HTTPS://box"), "https - box  ");
    EXPECT_EQ(_parts("http://[::1]:80/"), "http - ::1 v6 :80 /");
    EXPECT_EQ(_parts("://"), " -   ");
}

TEST(HttpUrl, DecodesAndJudgesNothing) {
    EXPECT_EQ(_parts("ftp://%41@a b:x/%"), "ftp %41 a b :x /%");
    EXPECT_EQ(_parts("http://@/"), "http    /");
}

TEST(HttpUrl, KeepsAPasswordOutOfTheHost) {
    EXPECT_EQ(_parts("http://a:b@c@box"), "http a:b@c box  ");
    EXPECT_EQ(_parts("http://box/a@b"), "http - box  /a@b") << "but leaves a path alone";
}

TEST(HttpUrl, ShowsBracketsThatAreWrong) {
    EXPECT_EQ(_parts("http://[::1"), "http - [ ::1 ");
    EXPECT_EQ(_parts("http://[::1]5988"), "http - ::1 v6 5988 ");
    EXPECT_EQ(_parts("http://[]"), "http -  v6  ");
}

TEST(HttpUrl, IsNoTextWithoutAScheme) {
    EXPECT_EQ(_parts("box:5988"), "none");
    EXPECT_EQ(_parts(""), "none");
}

TEST(HttpUrl, HasAPortInRange) {
    EXPECT_EQ(_port("http://box"), 5988);
    EXPECT_EQ(_port("http://box:1"), 1);
    EXPECT_EQ(_port("http://box:65535"), 65535);
    for (const char* const text : {"http://box:", "http://box:0", "http://box:65536",
                                   "http://box:5x", "http://box:+5", "http://[::1]5988"}) {
        EXPECT_EQ(_port(text), 0) << text;
    }
}

TEST(HttpUrl, WritesHostAndPort) {
    EXPECT_EQ(hostAndPort("box", 80), "box:80");
    EXPECT_EQ(hostAndPort("::1", 5989), "[::1]:5989");
}
