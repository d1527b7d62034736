/*
 * Reads and changes the save and the settings from a script. Values arrive as JSON, are turned
 * into the engine's Value and are stored by the kind of their key; replies go the other way, from
 * store to JSON. Checks compare the two as text, so both sides have to write a value alike.
 */
#include "playtest/Script.h"

#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "engine/files/Settings.h"
#include "meta/start/StartLayer.h"
#include "ui/LayerManager.h"
#include "ui/TutorialManager.h"

#include <rapidjson/document.h>

namespace playtest {

using engine::Value;
using Kind = SaveKeyInfo::Kind;

namespace {

SaveKey readKey(Arguments& arguments) {
    const std::optional<SaveKey> key = saveKeyNamed(arguments.word());
    if (!key)
        throw Failure("there is no such save key");
    return *key;
}

Value toValue(const rapidjson::Value& json) {
    if (json.IsBool())
        return json.GetBool();
    // Comes before the general number test, which integers pass too. One too large for an int goes
    // on as a double.
    if (json.IsInt())
        return json.GetInt();
    if (json.IsNumber())
        return json.GetDouble();
    if (json.IsString())
        return json.GetString();
    // Objects and null end here. So does text that cannot be parsed, because rapidjson then leaves
    // the document null.
    if (!json.IsArray())
        throw Failure("expected a JSON number, string, boolean or list");
    engine::ValueList list;
    for (const auto& item : json.GetArray())
        list.push_back(toValue(item));
    return list;
}

Value readValue(Arguments& arguments) {
    rapidjson::Document document;
    // Takes the rest of the line, so JSON may contain spaces, but no argument can follow it.
    return toValue(document.Parse(arguments.rest().c_str()));
}

std::string toJson(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::None: return "null";
    case Value::Kind::String: return jsonString(value.toString());
    // Calls itself for each item, so nested lists work.
    case Value::Kind::List: return listOf(value.list(), toJson);
    default: return value.toString();
    }
}

std::string savedJson(SaveKey key) {
    switch (infoOf(key).kind) {
    case Kind::Int: return number(save().getInt(key));
    case Kind::List: return listOf(save().getIntVec(key), number);
    case Kind::Text: return jsonString(save().getString(key));
    // What remains is Block, whose data is written as a list of numbers.
    default: return listOf(save().getData(key), number);
    }
}

void set(Session& /*session*/, Arguments& arguments, JsonObject& reply) {
    const SaveKey key = readKey(arguments);
    const Value value = readValue(arguments);
    // Filled before the switch for the two kinds that store lists; the other kinds ignore it.
    std::vector<int> list;
    for (const Value& item : value.list())
        list.push_back(item.toInt());
    switch (infoOf(key).kind) {
    case Kind::Int: save().setInt(key, value.toInt()); break;
    case Kind::List: save().setIntVec(key, list); break;
    case Kind::Text: save().setString(key, value.toString()); break;
    case Kind::Block: save().setData(key, {list.begin(), list.end()}); break;
    }
    // Read back from the save, so the reply shows what was really stored rather than what was
    // asked for.
    reply.add("value", savedJson(key));
}

void expect(Session& /*session*/, Arguments& arguments, JsonObject& /*reply*/) {
    // The key has to be read before the value, which takes all that is left of the line.
    const std::string saved = savedJson(readKey(arguments));
    // Parsing and writing the expected value again evens out its spacing: "[1, 2]" becomes
    // "[1,2]", as savedJson() writes it.
    if (saved != toJson(readValue(arguments)))
        throw Failure("it is " + saved);
}

void setting(Session& session, Arguments& arguments, JsonObject& reply) {
    const std::string name = arguments.word();
    // With only a name, the setting is reported and nothing changes.
    if (!arguments.isAtEnd()) {
        // Stored first, since the loading below is there to pick up the new value. Bad JSON throws
        // before anything is changed.
        engine::settings::set(name, readValue(arguments));
        // The game reads these at launch, which for a script is before its first line.
        if (name == "tutorial_step")
            tutorial().load();
        else if (name == "game_language")
            LanguageManager::_singleton->load();
        // The start screen has chosen by then whether to load the menus or the first battle.
        if (name == "tutorial_step" && session.topScene() == "Start")
            layers().setLayer(engine::make<StartLayer>());
    }
    // Answers with the stored value, after a change as well as for a plain question.
    reply.add("value", toJson(engine::settings::get(name)));
}

} // namespace

Commands storeCommands() {
    // "get" and "set" reply in the same form, so a value from one can be compared with the
    // other's.
    return {{"get", [](Session&, Arguments& arguments,
                       JsonObject& reply) { reply.add("value", savedJson(readKey(arguments))); }},
            {"set", set},
            {"expect", expect},
            {"setting", setting}};
}

} // namespace playtest
