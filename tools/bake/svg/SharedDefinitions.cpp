/*
 * Finds the shared figures and emblems that some markup refers to and defines each of them once in
 * front of it. The references are found by a plain text search for quoted ids with a given prefix.
 * addShownFigures uses the same search on the SVG inputs of a job, to add the files their figures
 * are made from.
 */
#include "bake/svg/SharedDefinitions.h"

#include "bake/core/BakeError.h"
#include "bake/figures/FigurePicture.h"
#include "bake/svg/Markup.h"

#include <set>

namespace bake {

namespace {

std::set<std::string> idsStartingWith(std::string_view prefix, const std::string& markup) {
    std::set<std::string> ids;
    const std::string opening = "\"#" + std::string(prefix);
    // For "#figure-elf" in quotes, the match is at the opening quote; two characters on, the id
    // starts, and it runs to the closing quote.
    for (size_t at = markup.find(opening); at != markup.npos; at = markup.find(opening, at + 1))
        ids.insert(markup.substr(at + 2, markup.find('"', at + 1) - at - 2));
    return ids;
}

// Without the set's own fill, so that an emblem takes the one it is used with.
std::string emblem(const Plan& plan, const std::string& id) {
    // Loaded at the first call and kept, so later calls use the icon set of the first plan.
    static const Json icons = Json::load(plan.emblems).at("icons");
    const Json* icon = icons.find(id.substr(kEmblemPrefix.size()));
    if (!icon)
        throw std::runtime_error("the icon set has no " + id);
    std::string body = icon->at("body").string();
    constexpr std::string_view kOwnFill = "fill=\"currentColor\"";
    for (size_t at = body.find(kOwnFill); at != body.npos; at = body.find(kOwnFill))
        body.erase(at, kOwnFill.size());
    return "<g id=\"" + id + "\">" + body + "</g>";
}

} // namespace

std::string withSharedDefinitions(const Plan& plan, const std::string& markup) {
    std::string definitions;
    for (const std::string& id : idsStartingWith(kFigurePrefix, markup))
        definitions += figurePicture(plan.content, id);
    // The figures' own markup is searched as well, since a figure may show emblems; that is why
    // figures come first.
    for (const std::string& id : idsStartingWith(kEmblemPrefix, definitions + markup))
        definitions += emblem(plan, id);
    return "<defs>" + definitions + "</defs>" + markup;
}

void addShownFigures(const Plan& plan, std::vector<fs::path>& inputs) {
    // Loops over a copy, because the loop appends to inputs and would invalidate its iterators.
    // The set also skips repeated files.
    for (const fs::path& file : std::set(inputs.begin(), inputs.end())) {
        if (file.extension() != ".svg")
            continue;
        try {
            for (const std::string& id : idsStartingWith(kFigurePrefix, readFile(file)))
                std::ranges::copy(figurePictureInputs(plan.content, id), std::back_inserter(inputs));
        } catch (const std::exception& error) {
            throw BakeError(file, error.what());
        }
    }
}

} // namespace bake
