#pragma once

#include "playtest/JsonText.h"
#include "playtest/Session.h"

#include <map>
#include <sstream>

namespace playtest {

// The words after a command's name. Asking for one that is not there is a Failure.
class Arguments {
public:
    explicit Arguments(const std::string& line) : stream_(line) {}

    bool isAtEnd();
    std::string word();
    float number();
    float numberOr(float fallback) { return isAtEnd() ? fallback : number(); }
    int integer() { return static_cast<int>(number()); }
    engine::Vec2 point() { return {number(), number()}; }
    std::string rest();

private:
    std::istringstream stream_;
};

// A command adds its results to the reply.
using Command = std::function<void(Session&, Arguments&, JsonObject& reply)>;
using Commands = std::map<std::string, Command>;

Commands inputCommands();
Commands inspectionCommands();
Commands storeCommands();
Commands battleCommands();

// Runs a command a line and prints a line of JSON for each. False at the first that fails.
bool runScript(Session& session, std::istream& script, std::ostream& output);
// The same for other programs: gives the last reply, and throws a Failure for a command that fails.
std::string play(Session& session, const std::string& script);

} // namespace playtest
