/*
 * Writes analytics as lines of JSON. The three public calls differ only in the kind and parameters
 * they pass to append, which builds one object, sets a full file aside and then adds the line.
 */
#include "platform/FileAnalytics.h"

#include "engine/files/Files.h"
#include "platform/Services.h"

#include <rapidjson/writer.h>

#include <filesystem>
#include <fstream>

namespace platform {

void FileAnalytics::setCurrentScreen(const std::string& name) {
    append("screen", name, {});
}

void FileAnalytics::setUserProperty(const std::string& name, const std::string& value) {
    append("property", name, {{"value", value}});
}

void FileAnalytics::logEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    append("event", name, parameters);
}

void FileAnalytics::append(const char* kind, const std::string& name,
                           const std::vector<EventParameter>& parameters) const {
    rapidjson::StringBuffer line;
    rapidjson::Writer writer(line);
    writer.StartObject();
    writer.Key("time");
    writer.Int64(services().clock->now());
    // The kind is itself the key, so a screen record starts {"time":...,"screen":"Start"}.
    // Parameters follow as further keys of the same object.
    writer.Key(kind);
    writer.String(name.c_str());
    for (const auto& [key, value] : parameters) {
        writer.Key(key.c_str());
        if (const auto* whole = std::get_if<int>(&value))
            writer.Int(*whole);
        else if (const auto* real = std::get_if<double>(&value))
            writer.Double(*real);
        else
            writer.String(std::get<std::string>(value).c_str());
    }
    writer.EndObject();

    const std::string file = engine::files::writableDirectory() + kFileName;
    std::error_code error;
    // A file that does not exist yet sets the error and skips the renaming. The new line counts
    // towards the limit: with a limit of 1000, a file of 950 bytes and a line of 50 are enough to
    // set the file aside first.
    if (const auto size = std::filesystem::file_size(file, error); !error && size + line.GetSize() >= limitBytes_)
        std::filesystem::rename(file, file + ".old", error);
    // The stream is a temporary that closes at the end of the statement, so no file stays open
    // between records.
    std::ofstream(file, std::ios::app) << line.GetString() << '\n';
}

} // namespace platform
