/*
 * Plans the jobs that turn SVG files into sheets, loose pictures and fonts, and does their work
 * when they run. planPictures sorts files by the folder they lie in and gives addJob a matching
 * writer. When run, a job draws its pictures through drawAll and a DrawingCache, then passes them
 * to that writer, which packs or names them and writes the outputs. Pictures keep the order of the
 * files and of the elements within them, and writers match them to their packed places by index.
 */
#include "bake/pictures/PictureJobs.h"

#include "bake/core/BakeError.h"
#include "bake/core/Bitmap.h"
#include "bake/core/DrawingCache.h"
#include "bake/svg/Markup.h"
#include "bake/svg/SharedDefinitions.h"

#include <fmt/core.h>

#include <cmath>
#include <future>
#include <set>

namespace bake {

namespace {

constexpr const char* kUsualDensity = "1.5"; // 1280 points across 1920 pixels
constexpr const char* kSharedDefinitions = "interface/defs.svg";
constexpr const char* kSceneryDefinitions = "zones/defs.svg";
constexpr const char* kSharedPalette = "interface/palette.json";

struct Picture {
    std::string name;
    // Width and height are in points and density in pixels per point, while the bitmap is measured
    // in whole pixels.
    float width, height, density;
    SvgElement source;
    Bitmap bitmap;
};

Picture draw(const Plan& plan, SvgElement source, const SvgDefinitions& definitions, const Palette& palette,
             DrawingCache& cache) {
    // The picture copies the source before it is changed below, so the writers still find its data
    // attributes. std::stof throws on text that is not a number, and drawAll adds the picture's
    // name to that error.
    Picture picture{source.attribute("id"), std::stof(source.attribute("width")), std::stof(source.attribute("height")),
                    std::stof(source.attribute("data-density", kUsualDensity)), source};
    const std::string viewBox = source.attribute("viewBox", fmt::format("0 0 {} {}", picture.width, picture.height));
    // The new outer svg already carries the size and viewBox. As a plain group, the source does
    // not apply them a second time.
    source.tag = "g";
    source.attributes.erase("id");
    // Sizes are rounded up to whole pixels, so 33 points at 1.5 become 50 pixels, not 49.5. With
    // preserveAspectRatio off, the drawing stretches to fill them and leaves no thin margin.
    picture.bitmap = cache.draw(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}" preserveAspectRatio="none">{}</svg>)",
        std::ceil(picture.width * picture.density), std::ceil(picture.height * picture.density), viewBox,
        withSharedDefinitions(plan, plainSvg(source, definitions, palette))));
    return picture;
}

// The zones share their motifs among themselves; every other picture shares the interface's.
fs::path sharedDefinitionsOf(const Plan& plan, const fs::path& file) {
    const fs::path scenery = plan.content / kSceneryDefinitions;
    // Only files exactly one folder below "zones" get the scenery's definitions, as in
    // zones/a/b.svg.
    return file.parent_path().parent_path() == scenery.parent_path() ? scenery : plan.content / kSharedDefinitions;
}

// Pictures are drawn side by side, since one sheet can be most of a rebuild, and only those that changed are drawn.
std::vector<Picture> drawAll(const Plan& plan, const std::vector<fs::path>& files, DrawingCache& cache) {
    Palette palette;
    palette.add(Json::load(plan.content / kSharedPalette).members());
    std::vector<Picture> pictures;
    // Spans all the files of the job, because a sheet lists its frames by name alone.
    std::set<std::string> names;
    for (const fs::path& file : files) {
        const SvgElement root = readSvg(file);
        SvgDefinitions definitions;
        collectDefinitions(readSvg(sharedDefinitionsOf(plan, file)), definitions);
        collectDefinitions(root, definitions);
        // The tasks refer to root, definitions and palette. Futures from std::async wait for their
        // task when destroyed, and this list is destroyed before those objects, so an exception
        // below cannot leave a task with dangling references. The tasks also share the cache, so
        // its draw has to allow calls from several threads at once.
        std::vector<std::pair<std::string, std::future<Picture>>> drawing;
        for (const SvgElement& element : root.children)
            if (element.tag == "svg")
                drawing.emplace_back(element.attribute("id"), std::async(std::launch::async, [&] {
                                         return draw(plan, element, definitions, palette, cache);
                                     }));
        for (auto& [name, picture] : drawing) {
            if (!names.insert(name).second)
                throw BakeError(file, "there are two pictures called \"" + name + "\"");
            try {
                // Rethrows here whatever the task threw. Taking results in the order of the
                // elements keeps the output independent of which drawing finishes first.
                pictures.push_back(picture.get());
            } catch (const std::exception& error) {
                throw BakeError(file, "in \"" + name + "\": " + error.what());
            }
        }
    }
    return pictures;
}

Json sheetFrame(const Picture& picture, const PixelRect& ink, const PixelRect& place) {
    // Points for each pixel, taken from the real bitmap and not from the density, because its size
    // was rounded up: 33 points over 50 pixels give 0.66.
    const float across = picture.width / static_cast<float>(picture.bitmap.width);
    const float up = picture.height / static_cast<float>(picture.bitmap.height);
    Json frame = Json::object();
    frame.set("pixels", fmt::format("{},{},{},{}", place.x, place.y, place.width, place.height));
    frame.set("size", fmt::format("{},{}", picture.width, picture.height));
    // The second number is measured up from the bottom edge. In a bitmap 60 pixels and 40 points
    // high, ink that starts at row 10 and is 30 high leaves 20 pixels below it, or 13.3 points.
    frame.set("trim", fmt::format("{},{},{},{}", ink.x * across, (picture.bitmap.height - ink.y - ink.height) * up,
                                  ink.width * across, ink.height * up));
    if (picture.source.attributes.contains("data-border"))
        frame.set("border", std::stod(picture.source.attribute("data-border")));
    return frame;
}

void writeSheet(const std::string& name, const std::vector<Picture>& pictures, Output& output) {
    // Sized before the tasks start, so that each writes only to its own element and no lock is
    // needed.
    std::vector<PixelRect> inks(pictures.size());
    std::vector<Bitmap> trimmed(pictures.size());
    std::vector<std::future<void>> trimming;
    for (size_t i = 0; i < pictures.size(); ++i)
        trimming.push_back(std::async(std::launch::async, [&, i] {
            const Bitmap& bitmap = pictures[i].bitmap;
            // A nine-patch is kept whole, since trimming would move the edges that its border is
            // measured from.
            const bool isNinePatch = pictures[i].source.attributes.contains("data-border");
            inks[i] = isNinePatch ? PixelRect{0, 0, bitmap.width, bitmap.height} : bitmap.inkBounds();
            trimmed[i] = bitmap.cropped(inks[i]);
        }));
    // All trimming has to be done before packing reads the bitmaps; get() also passes on a task's
    // exception.
    for (std::future<void>& trim : trimming)
        trim.get();
    const PackedPage packed = pack(trimmed);
    Json frames = Json::object(), sheet = Json::object();
    for (size_t i = 0; i < pictures.size(); ++i)
        frames.set(pictures[i].name, sheetFrame(pictures[i], inks[i], packed.places[i]));
    sheet.set("version", 1);
    sheet.set("texture", name + ".png");
    sheet.set("frames", frames);
    output.write("images/" + name + ".png", packed.page.toPng({}));
    output.write("images/" + name + ".plist", sheet.toPlist());
}

void writeLoose(const std::string& folder, const std::vector<Picture>& pictures, Output& output) {
    for (const Picture& picture : pictures) {
        // No .plist goes with a loose picture, so its density and border are stored inside the
        // PNG.
        std::map<std::string, std::string> chunks{{"pixelsPerPoint", fmt::format("{}", picture.density)}};
        if (picture.source.attributes.contains("data-border"))
            chunks["border"] = picture.source.attribute("data-border");
        output.write(folder + "/" + picture.name + ".png", picture.bitmap.toPng(chunks));
    }
}

// Each picture is one glyph, named by its character; neighbours overlap by `data-overlap` points.
void writeFont(const std::string& name, const std::vector<Picture>& glyphs, Output& output) {
    std::vector<Bitmap> bitmaps;
    for (const Picture& glyph : glyphs)
        bitmaps.push_back(glyph.bitmap);
    const PackedPage packed = pack(bitmaps);
    // The first glyph sets the line height for the font. at(0) throws when the file holds no
    // pictures, so the use of glyphs[0] further down is reached only with at least one.
    std::string font = fmt::format("common lineHeight={}\npage file=\"{}.png\"\n", bitmaps.at(0).height, name);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const PixelRect& place = packed.places[i];
        // Turned from points into whole pixels, cutting the fraction: an overlap of 3 at density
        // 1.5 gives 4, so the glyph starts 2 pixels to the left and advances by its width less 4.
        const auto overlap =
            static_cast<int>(std::stof(glyphs[i].source.attribute("data-overlap", "0")) * glyphs[i].density);
        // The id is the first byte of the name, which equals the character's code only for ASCII.
        // Glyphs are packed untrimmed, so their vertical offset can stay 0.
        font += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset=0 xadvance={}\n",
                            static_cast<int>(glyphs[i].name.at(0)), place.x, place.y, place.width, place.height,
                            -overlap / 2, place.width - overlap);
    }
    output.write("fonts/" + name + ".fnt", font);
    output.write("fonts/" + name + ".png",
                 packed.page.toPng({{"pixelsPerPoint", fmt::format("{}", glyphs[0].density)}}));
}

using Writer = void (*)(const std::string&, const std::vector<Picture>&, Output&);

void addJob(Plan& plan, const fs::path& source, const std::vector<fs::path>& files, Writer write,
            const std::string& target) {
    Job job{fs::relative(source, plan.content).string(), files};
    // The first file can stand for all, because the files of one job share a folder and therefore
    // the same definitions.
    job.inputs.insert(job.inputs.end(), {sharedDefinitionsOf(plan, files.front()), plan.content / kSharedPalette});
    addShownFigures(plan, job.inputs);
    const fs::path drawings = plan.drawings.empty() ? fs::path() : plan.drawings / job.name;
    // The plan is held by reference and has to outlive the job. The rest is copied, since the
    // caller's list of files is gone by the time the job runs.
    job.run = [&plan, files, write, target, drawings](Output& output) {
        DrawingCache cache(drawings, plan.bakerStamp);
        write(target, drawAll(plan, files, cache), output);
        // Reached only once everything is drawn and written; an exception before it skips this
        // step.
        cache.finish();
    };
    job.weight = 5;
    plan.jobs.push_back(std::move(job));
}

} // namespace

void planPictures(Plan& plan) {
    std::map<fs::path, std::vector<fs::path>> sheets;
    // A file in "loose" or "fonts" becomes a job of its own, and one in any other subfolder joins
    // the sheet named after that folder. Files directly in "interface" or "zones", such as the
    // shared definitions, get no job.
    for (const char* folder : {"interface", "zones"})
        for (const fs::path& file : plan.find(folder, ".svg")) {
            const std::string parent = file.parent_path().filename().string();
            if (parent == "loose")
                addJob(plan, file, {file}, writeLoose, "images");
            else if (parent == "fonts")
                addJob(plan, file, {file}, writeFont, file.stem().string());
            else if (parent != folder)
                sheets[file.parent_path()].push_back(file);
        }
    for (const auto& [folder, files] : sheets)
        addJob(plan, folder, files, writeSheet, folder.filename().string());
    for (const fs::path& file : plan.find("particles", ".svg"))
        addJob(plan, file, {file}, writeLoose, "particles");

    // Has to come after the calls to addJob above, because the folders to keep are built from the
    // names of the jobs planned so far.
    if (!plan.drawings.empty()) {
        std::set<fs::path> kept;
        for (const Job& job : plan.jobs)
            kept.insert(plan.drawings / job.name);
        DrawingCache::removeOthers(plan.drawings, kept);
    }
}

} // namespace bake
