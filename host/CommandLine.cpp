// SPDX-FileCopyrightText: 2026 the tavqz authors
// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "AccessCommandLine.h"
#include "Product.h"
#include "RegisterOptions.h"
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

constexpr const char* _setFooter =
    R"(A path names the instance where a class has several.
Values: numbers in decimal; true or false; dates as 2027-01-31, in ISO 8601 with
a time, or in the 25-character CIM form. An empty value clears a date or a text.
Writes nothing on success.

Examples:
  tavqz set TAVIRA_Lease EndDate=2027-01-31 Lessor="Acme" Buyout=1200
  tavqz set TAVIRA_Warranty EndDate=)";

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

CLI::App* _addCommand(CLI::App& app, Request& request, Request::Command command, const char* name,
                      const char* description, const char* example) {
    CLI::App* added = app.add_subcommand(name, description);
    added->fallthrough();
    added->footer(std::string("Example:\n  tavqz ") + example +
                  "\n\nThe options of \"tavqz --help\" may stand behind the command too.");
    added->parse_complete_callback([&request, command] { request.command = command; });
    return added;
}

void _addServe(CLI::App& app, Request& request) {
    CLI::App* added =
        _addCommand(app, request, Request::Serve, "serve",
                    "Answer CIM clients over HTTP until it is told to stop", "serve --port 0");
    addServeOptions(*added, request.serve);
}

void _addWatch(CLI::App& app, Request& request) {
    CLI::App* added = _addCommand(app, request, Request::Watch, "watch",
                                  "Write each alert as it arrives, until it is told to stop", "");
    WatchRequest& watch = request.watch;
    added->add_option("--count", watch.count, "End after so many alerts")
        ->type_name("N")
        ->check(CLI::Range(1, 1000000000));
    added
        ->add_option("--exec", watch.command,
                     "A shell command to run for each alert, with its fields in the environment")
        ->type_name("CMD");
    added->footer(
        R"(The command finds TAVQZ_ALERT_DESCRIPTION, TAVQZ_ALERT_SEVERITY (a number, 2 for
information) and others, see the manual, in its environment.

Examples:
  tavqz watch --format json
  tavqz watch --exec 'logger -t tavqz "$TAVQZ_ALERT_DESCRIPTION"')");
}

// One of the commands of "fru".
CLI::App* _addFruAction(CLI::App& fru, Request& request, FruRequest::Action action,
                        const char* name, const char* description, const char* example) {
    CLI::App* added = _addCommand(fru, request, Request::Fru, name, description, example);
    added->parse_complete_callback([&request, action] {
        request.command = Request::Fru;
        request.fru.action = action;
    });
    return added;
}

void _addFru(CLI::App& app, Request& request) {
    CLI::App* fru = app.add_subcommand("fru", "Keep a record of replaceable units");
    fru->require_subcommand(1);
    fru->fallthrough();
    fru->footer(R"(Examples:
  tavqz fru list
  tavqz fru add FRUNumber=39M4 IdentifyingNumber=7 Vendor=Acme Name=Fan
  tavqz fru edit 39M4 Name="Fan, left"
  tavqz fru import units.csv --dry-run)");
    const char* const unit = "The unit's FRU number, or its path where several have that";
    _addFruAction(*fru, request, FruRequest::List, "list",
                  "Write all units, and which are recorded", "fru list --format csv");
    _addFruAction(*fru, request, FruRequest::Add, "add", "Record a unit, and write its path",
                  "fru add FRUNumber=39M4 IdentifyingNumber=7 Vendor=Acme Name=Fan")
        ->add_option("Property=value", request.assignments, "The properties, keys included")
        ->required();
    CLI::App* edit = _addFruAction(*fru, request, FruRequest::Edit, "edit",
                                   "Change a recorded unit", "fru edit 39M4 Name=Fan");
    edit->add_option("UNIT", request.subject, unit)->required();
    edit->add_option("Property=value", request.assignments, "The properties and their new values")
        ->required();
    _addFruAction(*fru, request, FruRequest::Remove, "remove", "Forget a recorded unit",
                  "fru remove 39M4")
        ->add_option("UNIT", request.subject, unit)
        ->required();
    _addFruAction(*fru, request, FruRequest::Export, "export",
                  "Write the recorded units as CSV, for spreadsheets", "fru export >units.csv");
    CLI::App* import = _addFruAction(*fru, request, FruRequest::Import, "import",
                                     "Record the units of a CSV file, and write what changed",
                                     "fru import units.csv --dry-run");
    import
        ->add_option("FILE", request.fru.file, "The file, with the columns that \"export\" writes")
        ->required();
    import->add_flag("--dry-run", request.fru.isDryRun, "Only write what would change");
}

void _addCommands(CLI::App& app, Request& request) {
    _addCommand(app, request, Request::Report, "report",
                "Lay out everything the machine answers, for people", "report");
    _addCommand(app, request, Request::List, "list", "Write the instances of a class",
                "list TAVIRA_SerialNumberInformation --format csv")
        ->add_option("CLASS", request.subject, "The class")
        ->required();
    _addCommand(app, request, Request::Names, "names", "Write the paths of a class's instances",
                "names TAVIRA_Lease")
        ->add_option("CLASS", request.subject, "The class")
        ->required();
    _addCommand(app, request, Request::Get, "get", "Write one instance",
                "get 'TAVIRA_Lease.Identifier=\"TAVIRA|CorvanaAgent|Lease\"'")
        ->add_option("PATH", request.subject, "The instance's path, as \"names\" writes it")
        ->required();
    CLI::App* set =
        _addCommand(app, request, Request::Set, "set", "Change properties of an instance", "");
    set->footer(_setFooter);
    set->add_option("CLASS|PATH", request.subject,
                    "The class that has one instance, or the instance's path")
        ->required();
    set->add_option("Property=value", request.assignments, "The properties and their new values")
        ->required();
    CLI::App* create = _addCommand(
        app, request, Request::Create, "create", "Make an instance of a class, and write its path",
        "create TAVIRA_FRU FRUNumber=39M4 IdentifyingNumber=7 Vendor=Acme");
    create->add_option("CLASS", request.subject, "The class")->required();
    create->add_option("Property=value", request.assignments, "The properties, keys included")
        ->required();
    _addCommand(app, request, Request::Delete, "delete", "Delete an instance",
                "delete 'TAVIRA_FRU.FRUNumber=\"39M4\",IdentifyingNumber=\"7\",Vendor=\"Acme\"'")
        ->add_option("PATH", request.subject, "The instance's path, as \"names\" writes it")
        ->required();
    _addCommand(app, request, Request::Classes, "classes", "Write the classes of the model",
                "classes --format json");
    CLI::App* capture =
        _addCommand(app, request, Request::Capture, "capture",
                    "Record this machine in a folder, for --root", "capture DIR --sanitize");
    capture->add_option("DIR", request.subject, "The folder, which must be missing or empty")
        ->required();
    capture->add_flag("--sanitize", request.isSanitized,
                      "Replace serial numbers, UUIDs and names by others");
    CLI::App* due = _addCommand(app, request, Request::Due, "due", "Write what runs out soon",
                                "due --within 90d");
    due->add_option("--within", request.within, "How soon, in days")
        ->type_name("DAYS")
        ->capture_default_str();
    due->footer(
        "Exit status, as monitoring plug-ins end: 0 nothing is due, 1 something runs out\n"
        "within the days, 2 something has run out, 3 that could not be found out.\n\n"
        "Example:\n  tavqz due --within 90d");
    _addFru(app, request);
    _addCommand(app, request, Request::Sel, "sel",
                "Write the System Event Log of the machine's management controller", "sel")
        ->add_flag("--raw", request.isRaw, "Only write the bytes of each record");
    _addWatch(app, request);
    addPasswdOptions(*_addCommand(app, request, Request::Passwd, "passwd",
                                  "Keep the users of a server's credentials file", ""),
                     request.passwd);
    _addServe(app, request);
    addRegisterOptions(*_addCommand(app, request, Request::Register, "register",
                                    REGISTER_DESCRIPTION, "register --dry-run"),
                       request.registration);
}

}  // namespace

ParsedArguments parseArguments(int count, const char* const* arguments) {
    ParsedArguments result;
    CLI::App app("Asks this machine's asset provider, without a server, or a server.", "tavqz");
    app.footer(_footer);
    app.require_subcommand(1);
    _addGlobalOptions(app, result.request);
    _addCommands(app, result.request);
    try {
        app.parse(count, arguments);
        _chooseWhomToAsk(result.request);
        _makeAbsolute(result.request.fru.file);
        _makeAbsolute(result.request.passwd.file);
        _makeAbsolute(result.request.authorityFile);
        if (!result.request.authorityFile.empty()) {
            result.request.serve.values["cacert"] = {result.request.authorityFile};
        }
        checkServeOptions(result.request.serve);
        result.isRequest = true;
    } catch (const CLI::ParseError& error) {
        std::ostringstream out;
        std::ostringstream err;
        const ExitStatus wrong = app.got_subcommand("due") ? EXIT_UNKNOWN : EXIT_USAGE;
        result.status = app.exit(error, out, err) == 0 ? EXIT_OK : wrong;
        result.text = result.status == EXIT_OK ? out.str() : err.str();
    }
    return result;
}

}  // namespace QZ
