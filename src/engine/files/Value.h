#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueDict = std::map<std::string, Value, std::less<>>;

// One value of a property list.
class Value {
public:
    enum class Kind { None, Bool, Integer, Real, String, List, Dict };

    Value() = default;
    Value(bool value) : data_(value) {}
    Value(int value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(ValueList value) : data_(std::move(value)) {}
    Value(ValueDict value) : data_(std::move(value)) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }

    // Booleans, numbers and strings convert into one another; anything else reads as false, 0 or empty.
    bool toBool() const;
    int toInt() const;
    float toFloat() const;
    double toDouble() const;
    std::string toString() const;
    const ValueList& list() const;
    const ValueDict& dict() const;

private:
    std::variant<std::monostate, bool, int, double, std::string, ValueList, ValueDict> data_;
};

// Empty, with one line on standard error, when the file is missing, broken or has the other kind of root.
ValueDict readDict(const std::string& plist);
ValueList readList(const std::string& plist);

// Throws a DataError naming the file and the key when it is absent.
const Value& required(const ValueDict& dict, std::string_view key, std::string_view file);

} // namespace engine
