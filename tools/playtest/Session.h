#pragma once

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "playtest/ScriptedPlatform.h"

#include <stdexcept>

namespace playtest {

struct Options {
    std::string dataDirectory; // a fresh temporary folder when empty
    uint32_t seed = 1;
    engine::Size size{1280, 720};
    std::time_t now = 1767268800; // noon on 1 January 2026
    std::string locale = "en";
    AdOutcome ads = AdOutcome::Reward;
    bool showsWindow = false;
};

// A command that could not do what it was asked.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string makeTemporaryDirectory();

// The real game, stepped at 1/60 s as fast as it goes and driven through its normal input path. The game's managers
// load once, so a process runs one session.
class Session {
public:
    static constexpr float kStep = 1.0f / 60;

    explicit Session(Options options);
    ~Session();

    void launch();
    void step(int frames = 1);
    void wait(float seconds);
    // False when the time ran out first.
    bool waitFor(const std::function<bool()>& condition, float seconds);
    void until(const std::string& scene, float seconds = 60);

    // Names joined by '/', each searched below the last; "@n" is the n-th child. Null when there is no such node.
    engine::Node* find(const std::string& path) const;
    void tap(const std::string& path);
    void tap(engine::Node& node); // scrolls it into view first, if it is in a list
    void tapAt(engine::Vec2 position);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void press(engine::Key key);
    void visitBackground();

    void draw();
    void shot(const std::string& file);
    int drawCalls() const;

    std::string topScene() const;
    // The tutorial prompt, if one shows, then the top screen.
    std::vector<engine::Node*> roots() const;

    const Options options;
    double now;
    double secondsRun = 0;
    ScriptedAds* ads = nullptr;
    std::function<void()> afterStep; // for those who watch every frame

private:
    struct Display;

    Display& display();

    std::string temporaryDirectory_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<Display> display_;
    engine::Application* application_ = nullptr;
};

} // namespace playtest
