/*
 * Reads a script line by line and runs each command from one table merged from the four groups.
 * Arguments hands out a line's words in order, and a Failure thrown anywhere in a command becomes
 * that line's error reply and ends the script.
 */
#include "playtest/Script.h"

#include <iostream>

namespace playtest {

bool Arguments::isAtEnd() {
    // Reading the last word already sets the end flag; otherwise trailing blanks are skipped
    // first, so they do not count as a word.
    return stream_.eof() || (stream_ >> std::ws).eof();
}

std::string Arguments::word() {
    std::string text;
    if (!(stream_ >> text))
        throw Failure("an argument is missing");
    return text;
}

float Arguments::number() {
    float value = 0;
    if (!(stream_ >> value))
        throw Failure("a number was expected");
    return value;
}

// Unlike word(), gives an empty string when nothing is left.
std::string Arguments::rest() {
    std::string text;
    std::getline(stream_ >> std::ws, text);
    return text;
}

bool runScript(Session& session, std::istream& script, std::ostream& output) {
    Commands commands;
    // Copied because merge() takes entries out of its source. A name already in the table stays,
    // so the earlier group wins.
    for (Commands group : {inputCommands(), inspectionCommands(), storeCommands(), battleCommands()})
        commands.merge(group);

    for (std::string line; std::getline(script, line);) {
        Arguments arguments(line);
        if (arguments.isAtEnd() || line.starts_with('#'))
            continue;
        try {
            const auto command = commands.find(arguments.word());
            if (command == commands.end())
                throw Failure("unknown command");
            JsonObject reply;
            // "ok" goes in first, so it leads the reply. If the command throws, this reply is
            // dropped with whatever was added.
            command->second(session, arguments, reply.add("ok", "true"));
            output << reply.text() << std::endl;
        } catch (const std::exception& error) {
            output << JsonObject().add("ok", "false").add("error", jsonString(line + ": " + error.what())).text()
                   << std::endl;
            return false;
        }
    }
    return true;
}

std::string play(Session& session, const std::string& script) {
    std::istringstream commands(script);
    std::stringstream replies;
    const bool hasPassed = runScript(session, commands, replies);
    std::string last;
    // On failure the last line is the error reply, which becomes the Failure's message.
    for (std::string reply; std::getline(replies, reply);)
        last = reply;
    if (!hasPassed)
        throw Failure(last);
    return last;
}

} // namespace playtest
