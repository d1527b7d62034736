/*
 * Keeps small values in memory and in settings.plist in the writable directory. store() loads the
 * file on first use, and again whenever that directory has changed, so every access goes through
 * it. The getters look the value up there; set() changes the dictionary and rewrites the whole
 * file at once.
 */
#include "engine/files/Settings.h"

#include "engine/core/Diagnostics.h"
#include "engine/files/Files.h"

#include <plist/plist.h>

#include <cstdio>
#include <fstream>

namespace engine::settings {

namespace {

using Kind = Value::Kind;

struct Store {
    std::string file;
    ValueDict values;
    bool hasFailed = false;
};

Store& store() {
    static Store current;
    // The exists() test keeps a first run, which has no settings yet, from being noted as a
    // missing file.
    if (const std::string file = files::writableDirectory() + "settings.plist"; file != current.file)
        current = {file, files::exists(file) ? readDict(file) : ValueDict{}};
    return current;
}

plist_t newNode(const Value& value) {
    switch (value.kind()) {
    case Kind::Bool: return plist_new_bool(value.toBool());
    // A negative number wraps round, and the cast to int on reading undoes it: -1 is stored as
    // 18446744073709551615.
    case Kind::Integer: return plist_new_uint(static_cast<uint64_t>(value.toInt()));
    case Kind::Real: return plist_new_real(value.toDouble());
    default: return plist_new_string(value.toString().c_str());
    }
}

std::string toXml(const ValueDict& values) {
    plist_t root = plist_new_dict();
    for (const auto& [key, value] : values)
        plist_dict_set_item(root, key.c_str(), newNode(value));
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root, &xml, &length);
    std::string text(xml, length);
    plist_to_xml_free(xml);
    plist_free(root);
    return text;
}

// Written beside the file and renamed over it, so that a kill leaves the old settings or the new.
void write(Store& current) {
    const std::string draft = current.file + ".new";
    // Without the flush, good() could miss a full disk. The stream closes at the end of this
    // statement, before the rename.
    const bool isWritten = (std::ofstream(draft, std::ios::binary) << toXml(current.values) << std::flush).good();
    if (isWritten && std::rename(draft.c_str(), current.file.c_str()) == 0)
        return;
    if (!current.hasFailed)
        logError("cannot write " + current.file);
    // Later failures stay silent until another directory loads a fresh Store.
    current.hasFailed = true;
}

Value getOr(const std::string& key, const Value& fallback) {
    Value value = get(key);
    return value.kind() == fallback.kind() ? value : fallback;
}

} // namespace

Value get(const std::string& key) {
    const auto found = store().values.find(key);
    return found == store().values.end() ? Value() : found->second;
}

bool getBool(const std::string& key, bool fallback) {
    return getOr(key, fallback).toBool();
}

int getInt(const std::string& key, int fallback) {
    return getOr(key, fallback).toInt();
}

std::string getString(const std::string& key, const std::string& fallback) {
    return getOr(key, fallback).toString();
}

void set(const std::string& key, const Value& value) {
    // The kind is compared too, since true and the string "true" have the same text.
    if (const Value old = get(key); old.kind() == value.kind() && old.toString() == value.toString())
        return;
    store().values[key] = value;
    write(store());
}

} // namespace engine::settings
