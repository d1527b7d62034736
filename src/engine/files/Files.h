#pragma once

#include <optional>
#include <string>
#include <vector>

// Assets by name: a relative name is tried in the asset root, then in each search path in turn.
namespace engine::files {

// The `assets` folder that belongs to this program, wherever it was started from.
std::string findAssetRoot();
// Forgets the search paths. Until this is called the root is findAssetRoot().
void setAssetRoot(const std::string& folder);
// A second root that is looked at first; tests lay fixtures over the real assets with it.
void setOverlayRoot(const std::string& folder);
void addSearchPath(const std::string& folder);

std::string resolve(const std::string& name); // the full path; empty when not found
bool exists(const std::string& name);
std::optional<std::string> read(const std::string& name); // a missing file is noted
// The files directly in an asset folder as "folder/name", sorted.
std::vector<std::string> list(const std::string& folder);

// Where saves and settings go, with a trailing slash: under XDG_DATA_HOME unless the host chose another.
const std::string& writableDirectory();
void setWritableDirectory(const std::string& folder);

} // namespace engine::files
