#pragma once

// Header-only, so that the tools which do not link the shell can use it too.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shell {

// A value that an option cannot take, in a person's words: "--ads must be reward, cancel or none, not 'maybe'". It is
// no CLI::ValidationError, which the parser would catch and prefix with the option's name once more.
class WrongValue : public CLI::ParseError {
public:
    WrongValue(const std::string& option, const std::string& takes, const std::string& value)
        : ParseError("WrongValue", option + " must be " + takes + ", not '" + value + "'",
                     CLI::ExitCodes::ValidationError) {}
};

// Checks each value given to the option with isTaken before the parser reads it, and refuses those it does not take
// with a WrongValue that says what it takes. Returns the option, as the parser's own calls do.
inline CLI::Option* refuseUnless(CLI::Option* option, const std::string& takes,
                                 const std::function<bool(const std::string&)>& isTaken) {
    const std::string name = option->get_name();
    return option->check(CLI::Validator(
        [=](std::string& value) {
            if (!isTaken(value))
                throw WrongValue(name, takes, value);
            return std::string();
        },
        "")); // an empty description, so that the help shows the type's name alone
}

// A number the option's variable can hold, between least and most: "a whole number from 1 to 5". The help calls it by
// typeName ("N", "SEED"), in place of the parser's "INT" or "UINT".
template <class Number>
CLI::Option* takesNumber(CLI::Option* option, const std::string& typeName, const std::string& takes,
                         Number least = std::numeric_limits<Number>::lowest(),
                         Number most = std::numeric_limits<Number>::max()) {
    option->type_name(typeName);
    return refuseUnless(option, takes, [=](const std::string& text) {
        Number number{};
        return CLI::detail::lexical_cast(text, number) && least <= number && number <= most;
    });
}

// The names that a map, or a list of pairs, is keyed by, in its order: for takesOneOf.
template <class Map>
std::vector<std::string> namesOf(const Map& map) {
    std::vector<std::string> names;
    for (const auto& entry : map)
        names.push_back(entry.first);
    return names;
}

namespace detail {

// Choices as typed in the help ("reward|cancel|none") and as said in a complaint ("reward, cancel or none").
inline std::pair<std::string, std::string> choiceWords(const std::vector<std::string>& names) {
    std::string typed, said;
    for (size_t i = 0; i < names.size(); ++i) {
        typed += (i == 0 ? "" : "|") + names[i];
        said += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    }
    return {typed, said};
}

} // namespace detail

// One of the named choices, kept as typed. The help lists them, in their order.
inline CLI::Option* takesOneOf(CLI::Option* option, const std::vector<std::string>& names) {
    const auto [typed, said] = detail::choiceWords(names);
    option->type_name(typed);
    return refuseUnless(option, said, [=](const std::string& text) {
        return std::find(names.begin(), names.end(), text) != names.end();
    });
}

// One of the named choices, which the parser turns into its value.
template <class Value>
CLI::Option* takesOneOf(CLI::Option* option, const std::vector<std::pair<std::string, Value>>& choices) {
    const auto [typed, said] = detail::choiceWords(namesOf(choices));
    option->type_name(typed);
    // The parser's own transformer turns the name into the value, and still takes the value's inner number as it always
    // has; only its complaint and its description, which lists those numbers, are replaced.
    const CLI::Validator checked = CLI::CheckedTransformer(choices);
    const std::string name = option->get_name();
    return option->transform(CLI::Validator(
        [=, said = said](std::string& value) {
            const std::string given = value;
            if (!checked(value).empty())
                throw WrongValue(name, said, given);
            return std::string();
        },
        ""));
}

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
