#pragma once

// Header-only, so that the tools which do not link the shell can use it too.

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <string>

namespace shell {

// Reads the command line as any command does: the help goes to standard output with status 0, and a wrong argument
// gets "NAME: what is wrong" and the help on standard error, with status 2, the usual status of a misused command.
// Returns the status to exit with, or nothing when the program should go on.
inline std::optional<int> parseCommandLine(CLI::App& app, int argc, const char* const* argv) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return app.exit(error); // the help
        // The parser complains of a missing positional before it looks at what it did not know, but in
        // "stress --nope" the mistake is the unknown option, not the missing trial.
        const std::string message = dynamic_cast<const CLI::RequiredError*>(&error) && app.remaining_size() > 0
                                        ? CLI::ExtrasError(app.remaining()).what()
                                        : error.what();
        std::cerr << app.get_name() << ": " << message << "\n\n" << app.help();
        return 2;
    }
}

} // namespace shell
