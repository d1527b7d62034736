/*
 * Runs the jobs whose inputs, baker stamp or outputs changed since the last run, and clears the
 * assets folder of files that no recorded job made. A manifest in that folder carries each job's
 * stamp and outputs from one run to the next. runJobs compares it with fresh stamps, hands the
 * stale jobs to worker threads and records those that succeed. Only after the workers have ended
 * are clashes rejected, the manifest saved and strays removed, in that order, since each step
 * relies on the one before.
 */
#include "bake/core/Runner.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace bake {

namespace {

constexpr const char* kManifestName = ".manifest";

struct Record {
    std::string stamp;
    std::vector<std::string> outputs;
};

// A line a job: its name, the stamp of its inputs and its outputs, separated by tabs.
using Manifest = std::map<std::string, Record>;

// A missing file gives an empty manifest, which makes every job stale. Tabs and newlines separate
// the fields and records, so names and outputs must not contain them.
Manifest readManifest(const fs::path& file) {
    Manifest manifest;
    std::ifstream stream(file);
    for (std::string line, name, output; std::getline(stream, line);) {
        std::istringstream fields(line);
        std::getline(fields, name, '\t');
        std::getline(fields, manifest[name].stamp, '\t');
        while (std::getline(fields, output, '\t'))
            manifest[name].outputs.push_back(output);
    }
    return manifest;
}

void writeManifest(const fs::path& file, const Manifest& manifest) {
    std::string text;
    for (const auto& [name, record] : manifest) {
        text += name + '\t' + record.stamp;
        for (const std::string& output : record.outputs)
            text += '\t' + output;
        text += '\n';
    }
    writeFile(file, text);
}

// `hashes` spares reading an input again when several jobs share it. Only the file name goes in
// beside the contents, so moving the content folder leaves stamps as they were. An input that
// cannot be read throws, and that ends runJobs before any job has started.
std::string stampOf(const Job& job, size_t bakerStamp, std::map<fs::path, size_t>& hashes) {
    std::string all = std::to_string(bakerStamp);
    for (const fs::path& input : job.inputs) {
        const auto [hash, isNew] = hashes.try_emplace(input);
        if (isNew)
            hash->second = std::hash<std::string>{}(readFile(input));
        all += input.filename().string() + std::to_string(hash->second);
    }
    return std::to_string(std::hash<std::string>{}(all));
}

// Deletes every regular file below `assets` that the manifest does not list, so nothing else may
// be kept there. A job that failed is not listed, so its files from the last run go as well.
void removeStrays(const fs::path& assets, const Manifest& manifest) {
    std::set<fs::path> wanted{assets / kManifestName};
    for (const auto& entry : manifest)
        for (const std::string& output : entry.second.outputs)
            wanted.insert(assets / output);
    std::vector<fs::path> strays;
    for (const auto& entry : fs::recursive_directory_iterator(assets))
        if (entry.is_regular_file() && !wanted.contains(entry.path()))
            strays.push_back(entry.path());
    for (const fs::path& stray : strays)
        fs::remove(stray);
}

// Two jobs that write one file overwrite each other. Both are forgotten, so that they run again once it is mended.
void rejectClashes(Manifest& manifest, RunReport& report) {
    std::map<std::string, std::string> makers;
    std::set<std::string> clashing;
    for (const auto& [job, record] : manifest) {
        for (const std::string& output : record.outputs) {
            // The first job in name order to list an output becomes its maker. If a and b both
            // write x.png, b is reported against a. A job that claimed the same name twice meets
            // itself and passes.
            const std::string& first = makers.try_emplace(output, job).first->second;
            if (first == job)
                continue;
            report.errors.push_back(job + ": " + output + " is also made by " + first);
            clashing.insert({first, job});
        }
    }
    std::erase_if(manifest, [&](const auto& entry) { return clashing.contains(entry.first); });
}

} // namespace

RunReport runJobs(std::vector<Job> jobs, const fs::path& assets, size_t bakerStamp) {
    fs::create_directories(assets);
    Manifest last = readManifest(assets / kManifestName), manifest;
    // Stable, so jobs of equal weight start in the order given. The list must not change after
    // this, as `stale` points into it.
    std::ranges::stable_sort(jobs, std::greater{}, &Job::weight);

    std::map<fs::path, size_t> hashes;
    std::vector<std::pair<const Job*, std::string>> stale;
    for (const Job& job : jobs) {
        const std::string stamp = stampOf(job, bakerStamp, hashes);
        // A job without a record gets an empty stamp here, which no computed stamp equals, so it
        // counts as stale.
        const Record& record = last[job.name];
        if (record.stamp == stamp &&
            std::ranges::all_of(record.outputs, [&](auto& name) { return fs::exists(assets / name); }))
            manifest[job.name] = record;
        else
            stale.emplace_back(&job, stamp);
    }
    // Written before the work too, so that an interrupted job's half-written files never count as fresh.
    writeManifest(assets / kManifestName, manifest);

    RunReport report{stale.size()};
    std::mutex mutex;
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // Each worker takes the next free index until they run out, so a long job holds up only
        // its own thread.
        for (size_t i = next++; i < stale.size(); i = next++) {
            Output output(assets);
            try {
                // Runs outside the lock, which is taken just to record the result. A job that
                // throws gets no record, so it runs again next time, and the worker goes on with
                // the next.
                stale[i].first->run(output);
                const std::lock_guard lock(mutex);
                manifest[stale[i].first->name] = {stale[i].second, output.names()};
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                report.errors.push_back(stale[i].first->name + ": " + error.what());
            }
        }
    };
    std::vector<std::jthread> workers;
    // hardware_concurrency may return 0 when the number is unknown.
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
        workers.emplace_back(work);
    // Destroying a jthread joins it, so from here on `manifest` and `report` are used by this
    // thread alone.
    workers.clear();

    rejectClashes(manifest, report);
    writeManifest(assets / kManifestName, manifest);
    removeStrays(assets, manifest);
    return report;
}

} // namespace bake
