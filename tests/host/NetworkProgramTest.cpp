// SPDX-FileCopyrightText: 2026 the tavqz authors
// SPDX-License-Identifier: MIT
#include "NetworkProgram.h"

#include <gmock/gmock.h>

#include "CommandRun.h"
#include "NeededLibraries.h"
#include "TemporaryFolder.h"

namespace QZ {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

bool _needs(Request::Command command, const std::string& server) {
    Request request;
    request.command = command;
    request.server = server;
    return needsNetworkProgram(request);
}

TEST(NetworkProgram, IsForServersAlertsAndPasswords) {
    EXPECT_TRUE(_needs(Request::Serve, ""));
    EXPECT_TRUE(_needs(Request::Watch, ""));
    EXPECT_TRUE(_needs(Request::Passwd, ""));
    EXPECT_TRUE(_needs(Request::List, "http://user:password@192.0.2.7"));
    EXPECT_FALSE(_needs(Request::List, ""));
    EXPECT_FALSE(_needs(Request::Register, ""));
}

TEST(NetworkProgram, KeepsItsLibrariesFromTheCommand) {
    const std::vector<std::string> needed = neededLibraries(TAVQZ_COMMAND);
    EXPECT_THAT(needed, Contains(StartsWith("libtavqzcim.so")));
    for (const char* const library :
         {"libssl", "libcrypto", "libcrypt", "libpam", "libexpat", "libicuuc"}) {
        EXPECT_THAT(needed, Not(Contains(StartsWith(library))));
    }
}

// It is looked for beside the folder of the command, which has its libraries alone here.
TEST(NetworkProgram, IsNamedWhereItIsMissing) {
    const TemporaryFolder folder;
    const std::filesystem::path built = std::filesystem::path(TAVQZ_COMMAND).parent_path();
    std::filesystem::create_directory(folder.file("bin"));
    std::filesystem::copy_file(TAVQZ_COMMAND, folder.file("bin/tavqz"));
    std::filesystem::create_directory_symlink(built.parent_path() / "lib", folder.file("lib"));
    const CommandRun run =
        CommandProcess({"serve", "--port", "0"}, -1, folder.file("bin/tavqz")).wait();
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tavqz: Cannot run " + folder.file("libexec/tavqz") +
                           ": No such file or directory\n");
}

TEST(NetworkProgram, GoesOnWithTheSameArguments) {
    const CommandRun run = runCommandLine({"--server", "http://a:b@127.0.0.1:1", "list", "A_B"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, StartsWith("tavqz: "));
    EXPECT_THAT(run.err, HasSubstr("127.0.0.1:1"));
}

}  // namespace
}  // namespace QZ
