// SPDX-FileCopyrightText: 2026 the tavqz authors
// SPDX-License-Identifier: MIT
#include "ServerAddress.h"

#include <gmock/gmock.h>

#include "CommandLine.h"

using namespace QZ;
using testing::HasSubstr;
using testing::Not;

namespace {

std::string _refusal(const std::string& url) {
    try {
        return "accepted: " + parseServerUrl(url).text();
    } catch (const UsageError& error) {
        return error.what();
    }
}

}  // namespace

TEST(ServerAddress, ReadsAWholeUrl) {
    const ServerAddress address = parseServerUrl("http://anna:s3cret@192.0.2.7:15988/cimom");
    EXPECT_FALSE(address.isSecure);
    EXPECT_EQ(address.host, "192.0.2.7");
    EXPECT_EQ(address.port, 15988);
    EXPECT_EQ(address.user, "anna");
    EXPECT_EQ(address.password, "s3cret");
    EXPECT_EQ(address.text(), "http://192.0.2.7:15988") << "nobody's password is shown";
}

TEST(ServerAddress, FillsInWhatIsLeftOut) {
    EXPECT_EQ(parseServerUrl("http://box").text(), "http://box:5988");
    EXPECT_EQ(parseServerUrl("HTTPS://box/").text(), "https://box:5989");
    EXPECT_EQ(parseServerUrl("http://box").user, "");
    EXPECT_EQ(parseServerUrl("http://anna:@box").password, "");
}

TEST(ServerAddress, TakesIpv6Addresses) {
    const ServerAddress address = parseServerUrl("http://[::1]:5988");
    EXPECT_EQ(address.host, "::1");
    EXPECT_EQ(address.text(), "http://[::1]:5988");
    EXPECT_EQ(parseServerUrl("https://[fe80::1]").port, 5989);
}

TEST(ServerAddress, NamesASocketOfThisMachine) {
    const ServerAddress address = parseServerUrl("unix:///run/a%20b.sock");
    EXPECT_EQ(address.socketFile, "/run/a b.sock");
    EXPECT_EQ(address.text(), "unix:///run/a b.sock");
    EXPECT_EQ(address.host, "127.0.0.1") << "where it is, for whoever it is to call back";
    EXPECT_FALSE(address.isSecure);
    EXPECT_EQ(parseServerUrl("unix://anna:s3cret@/s").user, "anna");
    EXPECT_EQ(parseServerUrl("http://box").socketFile, "");
    for (const char* url : {"unix://", "unix:///", "unix://run/s", "unix://:1/s", "unix:/s"}) {
        EXPECT_THAT(_refusal(url), Not(HasSubstr("accepted"))) << url;
    }
}

TEST(ServerAddress, DecodesUserAndPassword) {
    const ServerAddress address = parseServerUrl("http://a%40b:p%3a%2F%25%20%c3%bc@box");
    EXPECT_EQ(address.user, "a@b");
    EXPECT_EQ(address.password, "p:/% \xC3\xBC");
    EXPECT_EQ(parseServerUrl("http://a:b:c@box").password, "b:c");
    EXPECT_EQ(parseServerUrl("http://a:b@c@box").host, "box")
        << "not encoded, and not shown either";
}

TEST(ServerAddress, RefusesEverythingElse) {
    for (const char* url :
         {"", "box", "box:5988", "ftp://box", "http://", "http://:5988",
          "http://box:", "http://box:0", "http://box:65536", "http://box:5x", "http://[::1",
          "http://[]", "http://[::1]5988", "http://box/other", "http://anna@box", "http://:p@box",
          "http://a:%4@box", "http://a:%zz@box", "http://a%3A:b@box"}) {
        EXPECT_THAT(_refusal(url), HasSubstr("http://user:password@host:port")) << url;
    }
}

TEST(ServerAddress, DoesNotRepeatThePassword) {
    for (const char* url : {"ftp://anna:s3cret@box", "http://anna:s3cret@box:0",
                            "http://anna:s3cret@box/x", "http://anna:s3cret%@box"}) {
        EXPECT_THAT(_refusal(url), Not(HasSubstr("s3cret"))) << url;
        EXPECT_THAT(_refusal(url), Not(HasSubstr("anna"))) << url;
    }
}
