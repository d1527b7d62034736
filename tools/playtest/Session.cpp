/*
 * Runs the game frame by frame under the control of a test program. The constructor prepares
 * folder, random seed, runtime and platform; launch() then starts the application, and from there
 * step() is the one place where frames and time advance. Taps, drags, keys and waits are all built
 * on it. The window and renderer are made on first use, so a run that draws nothing needs neither.
 */
#include "playtest/Session.h"

#include "app/GameApplication.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/files/Files.h"
#include "engine/host/Renderer.h"
#include "engine/host/Window.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/ListView.h"
#include "services/Utils.h"
#include "shell/FramePacer.h"
#include "ui/LayerManager.h"
#include "ui/TutorialManager.h"

#include <cmath>
#include <filesystem>

namespace playtest {

using namespace engine;

namespace {

// Seconds of game time that a tap waits for its target to show.
constexpr float kTapPatience = 10;

Node* descend(Node* node, const std::string& path) {
    for (const std::string& name : Utils::parseString(path, '/')) {
        if (!node)
            break;
        // "@3" gives 3. A plain name gives npos, which no child count exceeds, so it goes on to
        // the search by name.
        const size_t index = name.starts_with('@') ? std::strtoul(name.c_str() + 1, nullptr, 10) : std::string::npos;
        node = index < node->children().size() ? node->children()[index].get() : node->find(name);
    }
    return node;
}

// Goes through the enclosing lists from the inside out and measures again for each, as scrolling
// an inner list moves the node.
void scrollIntoView(const Node& node) {
    for (Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent())
        if (auto* list = dynamic_cast<ListView*>(ancestor);
            list && !list->worldBounds().contains(node.worldBounds().center())) {
            const Vec2 away = node.worldBounds().center() - list->worldBounds().center();
            // Y points up, so a vertical list scrolls the other way: a node 300 below the list's
            // centre has away.y = -300, which adds 300 to the offset.
            list->setScrollOffset(list->scrollOffset() + (list->axis() == ListView::Axis::Vertical ? -away.y : away.x));
        }
}

} // namespace

std::string makeTemporaryDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillmoor-playtest-XXXXXX";
    // mkdtemp() writes the final name over the X's in place, so the same string is returned.
    if (!mkdtemp(pattern.data()))
        throw Failure("cannot make a temporary folder");
    return pattern;
}

struct Session::Display {
    explicit Display(const Options& options)
        : window({.title = "Quillmoor playtest", .size = options.size, .isHidden = !options.showsWindow}),
          renderer(window) {}

    // Declared before the renderer, which is built from it and must be destroyed first.
    Window window;
    Renderer renderer;
    shell::FramePacer pacer;
};

Session::Session(Options chosen)
    : options(std::move(chosen)), now(static_cast<double>(options.now)), runtime_(std::make_unique<Runtime>()) {
    if (options.dataDirectory.empty())
        temporaryDirectory_ = makeTemporaryDirectory();
    files::setWritableDirectory(options.dataDirectory.empty() ? temporaryDirectory_ : options.dataDirectory);
    random::seed(options.seed);
    runtime_->setDeterministic(true);
    runtime_->view().setFrameSize(options.size);
    // The clock keeps a reference to the member `now`, so the Session must stay where it was
    // built.
    ads = &installScriptedPlatform(now, options.locale, options.ads);
}

Session::~Session() {
    // Reset by hand so that both are gone before the folder is; left to the members' own
    // destruction, they would outlive it.
    display_.reset();
    runtime_.reset();
    std::error_code ignored;
    // Only a folder made here is removed, never one from the options. The error code keeps a
    // failed removal from throwing in a destructor.
    if (!temporaryDirectory_.empty())
        std::filesystem::remove_all(temporaryDirectory_, ignored);
}

void Session::launch() {
    application_ = quillmoorStart();
    if (options.showsWindow) {
        prepareFonts();
        audio::open();
    }
    application_->launch();
}

Session::Display& Session::display() {
    // Kept out of the constructor so that only drawing, a shot or a visible window pays for it.
    if (!display_)
        display_ = std::make_unique<Display>(options);
    return *display_;
}

void Session::step(int frames) {
    for (; frames > 0; --frames) {
        runtime_->step(kStep);
        // `now` is the game's date and can be skipped ahead, while secondsRun counts only frames
        // that ran and so serves for deadlines. Both move after the runtime's step, so the game
        // sees the time at which the frame began.
        now += 1.0 / 60;
        secondsRun += 1.0 / 60;
        if (options.showsWindow) {
            display().window.pollEvents();
            if (display().window.isCloseRequested())
                throw Failure("the window was closed");
            draw();
            display().pacer.awaitFrame(kStep);
        }
        runtime_->endFrame();
        // Called last, when the frame is complete and the times have moved on.
        if (afterStep)
            afterStep();
    }
}

void Session::wait(float seconds) {
    // Rounded, since a quotient just under a whole number would otherwise lose a frame: 0.5 s is
    // 30 frames.
    step(static_cast<int>(std::lround(seconds / kStep)));
}

bool Session::waitFor(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step, so one that already holds costs no frame, and
    // once more when the time is up. With 0 seconds it is tested once and nothing runs.
    for (const double deadline = secondsRun + seconds; !condition(); step())
        if (secondsRun >= deadline)
            return false;
    return true;
}

void Session::until(const std::string& scene, float seconds) {
    if (!waitFor([&] { return topScene() == scene; }, seconds))
        throw Failure("waited for " + scene + ", but the top screen is " + topScene());
}

std::string Session::topScene() const {
    return layers().getTopLayer() ? layers().getTopLayer()->getSceneName() : "";
}

std::vector<Node*> Session::roots() const {
    // The order matters: find() searches the overlay before the screen, and the monkey takes only
    // the first.
    std::vector<Node*> nodes{tutorial().overlay.get(), layers().getTopLayer()};
    std::erase(nodes, nullptr);
    return nodes;
}

Node* Session::find(const std::string& path) const {
    for (Node* root : roots())
        if (Node* found = descend(root, path))
            return found;
    return nullptr;
}

void Session::tap(const std::string& path) {
    if (!waitFor([&] { return find(path) && find(path)->isShown(); }, kTapPatience))
        throw Failure(path + " is not to be seen on " + topScene());
    // Looked up again rather than kept, as frames have run during the wait.
    tap(*find(path));
}

void Session::tap(Node& node) {
    scrollIntoView(node);
    // Measured after the scrolling, which may have moved the node.
    tapAt(node.worldBounds().center());
}

void Session::tapAt(Vec2 position) {
    // A frame after each phase lets the game see the press before the release.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        runtime_->input().touch({phase, 0, position});
        step();
    }
}

void Session::drag(Vec2 from, Vec2 to) {
    constexpr int kMoves = 10;
    // Sends 11 touches in 11 frames: from 0 to 100 they are at 0, 10, 20 and so on, and the last
    // one ends exactly on `to`.
    for (int i = 0; i <= kMoves; ++i) {
        const TouchPhase phase = i == 0 ? TouchPhase::Began : i == kMoves ? TouchPhase::Ended : TouchPhase::Moved;
        runtime_->input().touch({phase, 0, from + (to - from) * (static_cast<float>(i) / kMoves)});
        step();
    }
}

void Session::press(Key key) {
    for (const bool isDown : {true, false}) {
        runtime_->input().key(key, isDown);
        step();
    }
}

void Session::visitBackground() {
    // Nothing stays held across the switch. The frame after it runs while the application is in
    // the background.
    runtime_->input().releaseAll();
    application_->enterBackground();
    step();
    application_->enterForeground();
}

void Session::draw() {
    display().renderer.draw();
    display().window.present();
}

void Session::shot(const std::string& file) {
    if (!display().renderer.savePng(file))
        throw Failure("cannot write " + file);
}

int Session::drawCalls() const {
    // Uses display_ directly, so that asking for the count does not open a window.
    return display_ ? display_->renderer.statistics().drawCalls : 0;
}

} // namespace playtest
