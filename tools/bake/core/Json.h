#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

// A value of a JSON source (comments and trailing commas allowed) that knows where it was written. Asking for the
// wrong kind or a missing key throws a BakeError naming the file and the path to the value.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    using Members = std::vector<std::pair<std::string, Json>>; // in source order

    static Json load(const std::filesystem::path& file);
    static Json parse(std::string_view text, const std::filesystem::path& origin);

    Json() = default;
    Json(bool value);
    Json(int value);
    Json(double value);
    Json(std::string value);
    Json(const char* value) : Json(std::string(value)) {}
    static Json array();
    static Json object();

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    bool boolean() const;
    int integer() const;
    float number() const;
    const std::string& string() const;
    const std::vector<Json>& items() const;
    const Members& members() const;

    const Json* find(std::string_view key) const; // null when absent
    const Json& at(std::string_view key) const;
    const Json& at(size_t index) const;
    bool boolean(std::string_view key, bool fallback) const;
    float number(std::string_view key, float fallback) const;
    std::string string(std::string_view key, const std::string& fallback) const;
    // Those of the array or object under `key`; none when it is absent.
    const std::vector<Json>& items(std::string_view key) const;
    const Members& members(std::string_view key) const;

    void set(const std::string& key, Json value); // replaces in place, or appends
    void erase(std::string_view key);
    void append(Json value);

    // Catches misspelt keys.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void fail(const std::string& problem) const;

    std::string toPlist() const; // a whole XML property list

private:
    friend class JsonReader;

    void expect(bool condition, const char* what) const;
    std::string plistElement(const std::string& indent) const;

    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::string string_;
    std::vector<Json> items_;
    Members members_;
    std::shared_ptr<const std::filesystem::path> file_;
    std::string place_;
};

} // namespace bake
