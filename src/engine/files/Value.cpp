/*
 * Loads XML property lists into Value trees and converts scalars between kinds. readDict() and
 * readList() go through readRoot(), which reads the text, parses it and copies the nodes with
 * convert(), so the result owes nothing to the parser's tree. Value::kind() casts the variant's
 * index, so the order of Kind must match the order of the alternatives.
 */
#include "engine/files/Value.h"

#include "engine/core/Diagnostics.h"
#include "engine/files/Files.h"

#include <fmt/core.h>
#include <plist/plist.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace engine {

namespace {

// Bounds the recursion between convert() and convertDict(). The root has depth 0; a node at depth
// 65 becomes an empty Value.
constexpr int kDeepestNesting = 64;

Value convert(plist_t node, int depth);

ValueDict convertDict(plist_t node, int depth) {
    ValueDict dict;
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(node, &iterator);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(node, iterator, &key, &value);
        // The end of the dictionary shows only as a null value.
        if (!value)
            break;
        dict[key] = convert(value, depth + 1);
        // The library allocates each key for the caller, who must free it.
        std::free(key);
    }
    std::free(iterator);
    return dict;
}

template <class Result, class Stored>
Result scalar(void (*get)(plist_t, Stored*), plist_t node) {
    // Zeroed first, so a getter that writes nothing gives 0 or false.
    Stored value{};
    get(node, &value);
    return static_cast<Result>(value);
}

Value convert(plist_t node, int depth) {
    switch (depth > kDeepestNesting ? PLIST_NONE : plist_get_node_type(node)) {
    case PLIST_BOOLEAN: return scalar<bool>(plist_get_bool_val, node);
    case PLIST_UINT: return scalar<int>(plist_get_uint_val, node);
    case PLIST_REAL: return scalar<double>(plist_get_real_val, node);
    case PLIST_STRING: {
        const char* text = plist_get_string_ptr(node, nullptr);
        return text ? text : "";
    }
    case PLIST_DICT: return convertDict(node, depth);
    case PLIST_ARRAY: {
        ValueList list;
        for (uint32_t i = 0; i < plist_array_get_size(node); ++i)
            list.push_back(convert(plist_array_get_item(node, i), depth + 1));
        return list;
    }
    default: return {};
    }
}

Value readRoot(const std::string& file, Value::Kind kind) {
    const auto text = files::read(file);
    // No error is logged here, because files::read() has already noted the missing file.
    if (!text)
        return {};
    plist_t parsed = nullptr;
    // The parser accepts a file that stops short between two elements.
    if (text->find("</plist>") != text->npos)
        plist_from_xml(text->data(), static_cast<uint32_t>(text->size()), &parsed);
    // Frees the tree on every way out, even if convert() throws; a null pointer is left alone.
    const std::unique_ptr<void, void (*)(plist_t)> owner(parsed, plist_free);
    Value root = parsed ? convert(parsed, 0) : Value();
    if (root.kind() != kind)
        logError("cannot use " + file + ": it is cut short or garbled");
    return root;
}

} // namespace

bool Value::toBool() const {
    // Strings are compared, not parsed: only exactly "0" and "false" are false, so "no" is true.
    return kind() == Kind::String ? toString() != "0" && toString() != "false" : toDouble() != 0;
}

int Value::toInt() const {
    return static_cast<int>(std::clamp<double>(toDouble(), INT_MIN, INT_MAX));
}

float Value::toFloat() const {
    return static_cast<float>(toDouble());
}

double Value::toDouble() const {
    const auto finite = [](double number) { return std::isfinite(number) ? number : 0; };
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(data_);
    case Kind::Integer: return std::get<int>(data_);
    case Kind::Real: return finite(std::get<double>(data_));
    // strtod reads as far as it can: "12px" gives 12, "abc" gives 0, and "1e999" overflows to
    // infinity, which becomes 0.
    case Kind::String: return finite(std::strtod(std::get<std::string>(data_).c_str(), nullptr));
    default: return 0;
    }
}

std::string Value::toString() const {
    switch (kind()) {
    case Kind::Bool: return toBool() ? "true" : "false";
    case Kind::Integer:
    case Kind::Real: return fmt::format("{}", toDouble());
    case Kind::String: return std::get<std::string>(data_);
    default: return {};
    }
}

const ValueList& Value::list() const {
    // Static, because the caller receives a reference that must outlive this call.
    static const ValueList none;
    return kind() == Kind::List ? std::get<ValueList>(data_) : none;
}

const ValueDict& Value::dict() const {
    static const ValueDict none;
    return kind() == Kind::Dict ? std::get<ValueDict>(data_) : none;
}

ValueDict readDict(const std::string& plist) {
    // Returned by value: dict() refers into a temporary that dies with this statement.
    return readRoot(plist, Value::Kind::Dict).dict();
}

ValueList readList(const std::string& plist) {
    return readRoot(plist, Value::Kind::List).list();
}

const Value& required(const ValueDict& dict, std::string_view key, std::string_view file) {
    const auto found = dict.find(key);
    if (found == dict.end())
        throw DataError(fmt::format("{} lacks the required key \"{}\"", file, key));
    return found->second;
}

} // namespace engine
