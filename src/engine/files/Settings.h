#pragma once

#include "engine/files/Value.h"

#include <string>

// Small values that outlive a run, in the writable directory. Written atomically, and only when a value changes.
namespace engine::settings {

// The fallback serves when the key is absent or holds another kind of value.
bool getBool(const std::string& key, bool fallback);
int getInt(const std::string& key, int fallback);
std::string getString(const std::string& key, const std::string& fallback = {});
Value get(const std::string& key);
void set(const std::string& key, const Value& value);

} // namespace engine::settings
