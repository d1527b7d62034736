#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

// Where a running job puts its results. It remembers them, so that files no job makes any more can be removed.
class Output {
public:
    explicit Output(fs::path assets) : assets_(std::move(assets)) {}

    // The absolute path for the asset `name` ("anims/rat.skel"), with its folder made, for a tool to write to.
    fs::path claim(const std::string& name);
    void write(const std::string& name, std::string_view bytes);

    const std::vector<std::string>& names() const { return names_; }

private:
    fs::path assets_;
    std::vector<std::string> names_;
};

// One unit of work. It runs, in parallel with others, when an input or the baker changed or an output is gone.
struct Job {
    std::string name; // unique, and stable between runs
    std::vector<fs::path> inputs;
    std::function<void(Output&)> run;
    int weight = 1; // heavy jobs start first
};

// What a kind of content needs to list its jobs.
struct Plan {
    fs::path content;
    fs::path emblems;  // the icon set's JSON
    fs::path drawings; // where jobs keep what they drew, for the next run; none when empty
    size_t bakerStamp = 0;
    std::vector<Job> jobs;

    // Every file with that extension below content/<folder>, sorted; none when the folder is missing.
    std::vector<fs::path> find(const std::string& folder, const std::string& extension) const;
};

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view bytes);

} // namespace bake
