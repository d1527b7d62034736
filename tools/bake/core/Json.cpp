/*
 * Turns JSON text into a tree of Json values, gives checked access to them and writes them out as
 * an XML property list. RapidJSON parses the text, then JsonReader copies its document into Json
 * values, stamping each with the shared origin file and its own path. The accessors test the kind
 * through expect, which ends in fail, where that file and path become the error message. Values
 * can also be built in code with the constructors, array, object, set and append; these have no
 * file or path of their own.
 */
#include "bake/core/Json.h"

#include "bake/core/BakeError.h"
#include "bake/core/Job.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>

namespace bake {

// Builds the tree depth first. It is the friend that may set file_ and place_, and the values of
// one parse share a single path object that lives as long as any of them.
class JsonReader {
public:
    explicit JsonReader(const fs::path& file) : file_(std::make_shared<const fs::path>(file)) {}

    Json read(const rapidjson::Value& source, const std::string& place) const {
        Json json = scalar(source);
        json.file_ = file_;
        json.place_ = place;
        // The number of items read so far is the index of the next one. In {"frames": [{"x": 1}]}
        // the 1 gets the place "/frames/0/x", and the root keeps an empty place.
        if (source.IsArray())
            for (const auto& item : source.GetArray())
                json.items_.push_back(read(item, fmt::format("{}/{}", place, json.items_.size())));
        if (source.IsObject())
            for (const auto& [name, value] : source.GetObject())
                json.members_.emplace_back(name.GetString(), read(value, place + "/" + name.GetString()));
        return json;
    }

private:
    static Json scalar(const rapidjson::Value& source) {
        if (source.IsBool())
            return source.GetBool();
        // Tested before IsNumber, which holds for whole numbers as well. So 3 becomes Integer,
        // while 3.0 and 3000000000, which is too large for an int, become Real.
        if (source.IsInt())
            return source.GetInt();
        if (source.IsNumber())
            return source.GetDouble();
        if (source.IsString())
            return source.GetString();
        return source.IsArray() ? Json::array() : source.IsObject() ? Json::object() : Json();
    }

    std::shared_ptr<const fs::path> file_;
};

namespace {

// A single pass over the source, so the ampersands it puts in are not escaped again: "a<b&c" gives
// "a&lt;b&amp;c". Quotes stay as they are, which is enough for text between tags but not for
// attributes.
std::string escapedForXml(const std::string& text) {
    std::string escaped;
    for (const char c : text)
        escaped += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return escaped;
}

} // namespace

Json Json::load(const fs::path& file) {
    return parse(readFile(file), file);
}

Json Json::parse(std::string_view text, const fs::path& origin) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag |
                   rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
    if (document.HasParseError())
        throw BakeError(origin, fmt::format("line {}: {}",
                                            1 + std::ranges::count(text.substr(0, document.GetErrorOffset()), '\n'),
                                            rapidjson::GetParseError_En(document.GetParseError())));
    return JsonReader(origin).read(document, "");
}

Json::Json(bool value) : kind_(Kind::Bool), number_(value) {}
// A double holds every 32-bit int exactly, so integer() gets the same value back.
Json::Json(int value) : kind_(Kind::Integer), number_(value) {}
Json::Json(double value) : kind_(Kind::Real), number_(value) {}
Json::Json(std::string value) : kind_(Kind::String), string_(std::move(value)) {}

Json Json::array() {
    Json json;
    json.kind_ = Kind::Array;
    return json;
}

Json Json::object() {
    Json json;
    json.kind_ = Kind::Object;
    return json;
}

void Json::expect(bool condition, const char* what) const {
    if (!condition)
        fail(std::string("expected ") + what);
}

bool Json::boolean() const {
    expect(kind_ == Kind::Bool, "true or false");
    return number_ != 0;
}

int Json::integer() const {
    expect(kind_ == Kind::Integer, "a whole number");
    return static_cast<int>(number_);
}

// Takes both number kinds and narrows to float; plistElement reads number_ itself to keep the full
// double.
float Json::number() const {
    expect(isNumber(), "a number");
    return static_cast<float>(number_);
}

const std::string& Json::string() const {
    expect(isString(), "a string");
    return string_;
}

const std::vector<Json>& Json::items() const {
    expect(isArray(), "a list");
    return items_;
}

const Json::Members& Json::members() const {
    expect(isObject(), "an object");
    return members_;
}

// Throws when this is not an object, so null means only that the key is absent. With a repeated
// key the first one wins. The pointer leads into members_ and does not outlive a change to it.
const Json* Json::find(std::string_view key) const {
    for (const auto& [name, value] : members())
        if (name == key)
            return &value;
    return nullptr;
}

const Json& Json::at(std::string_view key) const {
    const Json* value = find(key);
    if (!value)
        fail(fmt::format("\"{}\" is missing", key));
    return *value;
}

const Json& Json::at(size_t index) const {
    // items() checks the kind first, so a value that is no array is reported as such and not as
    // too short.
    expect(index < items().size(), "a longer list");
    return items_[index];
}

// The fallback stands in for an absent key only. A key that is present with another kind, null
// included, still throws.
bool Json::boolean(std::string_view key, bool fallback) const {
    return find(key) ? at(key).boolean() : fallback;
}

float Json::number(std::string_view key, float fallback) const {
    return find(key) ? at(key).number() : fallback;
}

std::string Json::string(std::string_view key, const std::string& fallback) const {
    return find(key) ? at(key).string() : fallback;
}

const std::vector<Json>& Json::items(std::string_view key) const {
    // Static, because the caller gets a reference into it that must outlive this call.
    static const Json none = array();
    return (find(key) ? at(key) : none).items();
}

const Json::Members& Json::members(std::string_view key) const {
    static const Json none = object();
    return (find(key) ? at(key) : none).members();
}

// Neither this nor append changes kind_, so start from object() or array(); members put into a
// null value stay out of reach of members(). The new value keeps the file and place it came with.
void Json::set(const std::string& key, Json value) {
    const auto found = std::ranges::find(members_, key, &Members::value_type::first);
    if (found != members_.end())
        found->second = std::move(value);
    else
        members_.emplace_back(key, std::move(value));
}

void Json::erase(std::string_view key) {
    std::erase_if(members_, [&](const auto& member) { return member.first == key; });
}

void Json::append(Json value) {
    items_.push_back(std::move(value));
}

void Json::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& member : members())
        if (std::ranges::count(keys, member.first) == 0)
            fail("unknown key \"" + member.first + "\"");
}

void Json::fail(const std::string& problem) const {
    throw BakeError(file_ ? *file_ : "(made while baking)", place_.empty() ? problem : "at " + place_ + ": " + problem);
}

// Each level builds its children first, one tab deeper, and then wraps them in its own tags. Every
// element ends its own line, so the closing tag needs only the indent.
std::string Json::plistElement(const std::string& indent) const {
    std::string inner;
    for (const Json& item : items_)
        inner += item.plistElement(indent + "\t");
    for (const auto& [key, value] : members_)
        inner += fmt::format("{}\t<key>{}</key>\n{}", indent, escapedForXml(key), value.plistElement(indent + "\t"));
    switch (kind_) {
    case Kind::Bool: return indent + (boolean() ? "<true/>\n" : "<false/>\n");
    case Kind::Integer: return fmt::format("{}<integer>{}</integer>\n", indent, integer());
    case Kind::Real: return fmt::format("{}<real>{}</real>\n", indent, number_);
    case Kind::String: return fmt::format("{}<string>{}</string>\n", indent, escapedForXml(string_));
    case Kind::Array: return fmt::format("{0}<array>\n{1}{0}</array>\n", indent, inner);
    case Kind::Object: return fmt::format("{0}<dict>\n{1}{0}</dict>\n", indent, inner);
    case Kind::Null: break;
    }
    // Reached for a null at any depth; the error names the place of that null. fail does not
    // return, so no result is needed here.
    fail("a property list cannot hold null");
}

std::string Json::toPlist() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + plistElement("") + "</plist>\n";
}

} // namespace bake
