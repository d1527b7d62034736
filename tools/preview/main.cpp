/*
 * Turns the command line into one of three kinds of sheet and saves it as a PNG. Building a sheet
 * needs the runtime and the search paths, so main sets these up first. Then draw fits a hidden
 * window to the finished sheet. The exit status is 0 only when the picture was saved or the
 * command line itself ended the run with that status.
 */
#include "engine/core/Diagnostics.h"
#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "engine/host/Renderer.h"
#include "engine/host/Window.h"
#include "preview/ContactSheet.h"
#include "shell/CommandLine.h"

namespace {

constexpr float kLongestSide = 2000;

bool draw(const engine::Ref<engine::Node>& sheet, const std::string& file) {
    const engine::Size points = sheet->size();
    // Small sheets grow by half at most, and large ones shrink: 1000 by 800 becomes 1500 by 1200,
    // while 4000 by 1000 becomes 2000 by 500.
    const float scale = std::min(1.5f, kLongestSide / std::max(points.width, points.height));
    engine::Window window(
        {.size = {std::ceil(points.width * scale), std::ceil(points.height * scale)}, .isHidden = true});
    // Uses the size the window really got, which need not be the one asked for.
    engine::runtime().view().setFrameSize(window.pixelSize());
    engine::runtime().view().setDesignResolution(points, engine::ResolutionPolicy::Letterbox);
    engine::runtime().runScene(sheet);
    return engine::Renderer(window).savePng(file);
}

} // namespace

int main(int argc, char** argv) {
    std::string name, file;
    std::vector<std::string> beside;
    std::vector<float> cell;
    preview::SheetOptions options;
    CLI::App app("Draws a contact sheet of a baked skeleton or sprite sheet.", "preview");
    app.add_option("name", name, "A skeleton (swordman) or a sprite sheet (common.plist)")
        ->type_name("NAME")
        ->required();
    app.add_option("picture", file, "The PNG to write")->type_name("FILE")->required();
    app.add_flag("--boxes", options.showsBoxes, "Show body and attack boxes");
    app.add_option("--only", options.animations, "Only these animations")->delimiter(',')->option_text("NAME,...");
    shell::takesNumber<int>(
        app.add_option("--skin", options.skin, "The skin to draw the animations in, counted from 1 (1)"), "N",
        "a whole number");
    shell::takesNumber(
        app.add_option("--frames", options.framesEach, "How many pictures of each animation, 1 to 30 (7)"), "N",
        "a whole number from 1 to 30", 1, 30);
    // Each of the four numbers is checked alone, as the parser reads them.
    shell::takesNumber<float>(
        app.add_option("--cell", cell, "What each picture shows: x,y,width,height")->delimiter(',')->expected(4), "",
        "four numbers such as -60,0,120,160")
        ->option_text("X,Y,W,H");
    app.add_option("--beside", beside, "Line it up with these figures instead")
        ->delimiter(',')
        ->option_text("NAME,...");
    if (const auto status = shell::parseCommandLine(app, argc, argv))
        return *status;
    // Without --cell the default stays, and its zero width tells skeletonSheet to fit the view to
    // the figure.
    if (!cell.empty())
        options.cell = {cell[0], cell[1], cell[2], cell[3]};

    try {
        // Declared before the sheet, so that it is destroyed after it.
        const engine::Runtime runtime;
        engine::files::addSearchPath("anims");
        engine::files::addSearchPath("images");
        // The named figure stands first, and more than one entry means that --beside was given. A
        // name ending in .plist takes precedence over that.
        beside.insert(beside.begin(), name);
        const auto sheet = name.ends_with(".plist") ? preview::spriteSheet(name)
                           : beside.size() > 1      ? preview::lineUp(beside, options)
                                                    : preview::skeletonSheet(name, options);
        return draw(sheet, file) ? 0 : 1;
    } catch (const std::exception& error) {
        engine::logError(error.what());
        return 1;
    }
}
