// SPDX-FileCopyrightText: 2026 the tavqz authors
// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "AccessCommandLine.h"
#include "CommandSyntax.h"
#include "Product.h"
#include "Text.h"

namespace QZ {

namespace {

constexpr const char* _footer = R"(Examples:
  tavqz report
  tavqz list TAVIRA_Lease --format json
  tavqz get 'TAVIRA_Lease.Identifier="TAVIRA|CorvanaAgent|Lease"'
  tavqz set TAVIRA_Lease EndDate=2027-01-31 Lessor="Acme"
  tavqz --root tests/machines/NAME report
  TAVQZ_SERVER=http://anna:secret@192.0.2.7:5988 tavqz list TAVIRA_Lease

Exit status: 0 success; 1 the module or the server failed or refused, or writing
failed; 2 wrong usage; 3 there is no such instance, or no event log.)";

void _addServerOption(CLI::App& app, Request& request) {
    app.add_option(
           "--server", request.server,
           "Ask the CIM server at http[s]://user:password@host:port; else TAVQZ_SERVER says")
        ->type_name("URL");
    app.add_option("--cacert", request.authorityFile,
                   "Trust the certificates in this file (PEM), not the system's, over https")
        ->type_name("FILE");
    app.add_flag("--accept-any-certificate", request.acceptsAnyCertificate,
                 "Trust whoever answers at the server's https URL");
}

void _addMachineOptions(CLI::App& app, Request& request) {
    app.add_option("--root", request.root,
                   "Ask the machine whose files lie under this folder; else TAVQZ_HOST_ROOT says")
        ->type_name("DIR");
    app.add_option("--data-dir", request.dataFolder,
                   "The folder of the asset data; else TAVQZ_DATA_DIR says")
        ->type_name("DIR");
    app.add_option("--module", request.moduleFile, "The provider module to load")
        ->type_name("FILE");
    app.add_option("--schema", request.schemaFolder, "The folder of the model's MOF files")
        ->type_name("DIR");
}

void _addGlobalOptions(CLI::App& app, Request& request) {
    app.add_option("--format", request.format, "How to write the result")
        ->check(CLI::IsMember({"table", "json", "csv", "mof"}))
        ->capture_default_str();
    _addServerOption(app, request);
    _addMachineOptions(app, request);
    app.set_version_flag("--version", "tavqz " + make_string(Product::getVersion()));
}

std::string _environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Throws CLI::ParseError where the options name a server and a machine.
void _chooseWhomToAsk(Request& request) {
    const bool isMachineGiven = !request.root.empty() || !request.dataFolder.empty() ||
                                !request.moduleFile.empty() || !request.schemaFolder.empty();
    if (isMachineGiven && !request.server.empty()) {
        throw CLI::ValidationError(
            "--server",
            "a server is asked for its own machine, without --root, --data-dir, "
            "--module and --schema");
    }
    // These are about this machine, whatever the environment says.
    const bool isOfThisMachine =
        request.command == Request::Capture || request.command == Request::Sel ||
        request.command == Request::Passwd || request.command == Request::Serve ||
        request.command == Request::Register;
    if (isOfThisMachine && !request.server.empty()) {
        throw CLI::ValidationError("--server", "this command works without a server");
    }
    if (request.acceptsAnyCertificate && (isOfThisMachine || !request.authorityFile.empty())) {
        throw CLI::ValidationError("--accept-any-certificate",
                                   "only of a server that is asked, and without --cacert");
    }
    if (!isMachineGiven && !isOfThisMachine && request.server.empty()) {
        request.server = _environment("TAVQZ_SERVER");
    }
    if (request.server.empty()) {
        request.root = request.root.empty() ? _environment("TAVQZ_HOST_ROOT") : request.root;
        request.dataFolder =
            request.dataFolder.empty() ? _environment("TAVQZ_DATA_DIR") : request.dataFolder;
    }
}

// The working folder may be another when the file is read.
void _makeAbsolute(std::string& file) {
    if (!file.empty()) {
        file = std::filesystem::absolute(file).string();
    }
}

// The commands that the arguments name, for to know of all takes longer than the answer of one. All
// where help is asked for, and where none is named.
std::vector<CommandSyntax> _commandsAmong(const std::vector<std::string>& arguments) {
    const auto isHelp = [](const std::string& argument) {
        return argument.rfind("-h", 0) == 0 || argument.rfind("--help", 0) == 0;
    };
    std::vector<CommandSyntax> among;
    if (std::none_of(arguments.begin(), arguments.end(), isHelp)) {
        for (const CommandSyntax& command : commandSyntaxes()) {
            if (std::find(arguments.begin(), arguments.end(), command.name) != arguments.end()) {
                among.push_back(command);
            }
        }
    }
    return among.empty() ? commandSyntaxes() : among;
}

bool _isGiven(const CLI::App& app, const std::string& command) {
    const std::vector<CLI::App*> given = app.get_subcommands();
    return std::any_of(given.begin(), given.end(),
                       [&](const CLI::App* one) { return one->get_name() == command; });
}

// What holds of the options together.
void _complete(Request& request) {
    _chooseWhomToAsk(request);
    _makeAbsolute(request.fru.file);
    _makeAbsolute(request.passwd.file);
    _makeAbsolute(request.authorityFile);
    if (request.command == Request::Serve) {
        if (!request.authorityFile.empty()) {
            request.serve.values["cacert"] = {request.authorityFile};
        }
        checkServeOptions(request.serve);
    }
}

}  // namespace

ParsedArguments parseArguments(int count, const char* const* arguments) {
    ParsedArguments result;
    CLI::App app("Asks this machine's asset provider, without a server, or a server.", "tavqz");
    app.footer(_footer);
    app.require_subcommand(1);
    _addGlobalOptions(app, result.request);
    for (const CommandSyntax& command : _commandsAmong({arguments, arguments + count})) {
        command.addTo(app, result.request);
    }
    try {
        app.parse(count, arguments);
        _complete(result.request);
        result.isRequest = true;
    } catch (const CLI::ParseError& error) {
        std::ostringstream out;
        std::ostringstream err;
        const ExitStatus wrong = _isGiven(app, "due") ? EXIT_UNKNOWN : EXIT_USAGE;
        result.status = app.exit(error, out, err) == 0 ? EXIT_OK : wrong;
        result.text = result.status == EXIT_OK ? out.str() : err.str();
    }
    return result;
}

}  // namespace QZ
