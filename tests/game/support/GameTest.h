#pragma once

#include "engine/files/Files.h"
#include "playtest/Session.h"
#include "ui/LayerManager.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

// The real game with the real assets, a fresh save and a scripted platform. The game's managers load once a process,
// so run these tests through ctest or one at a time.
class GameTest : public ::testing::Test {
protected:
    explicit GameTest(playtest::Options options = {}) : session(std::move(options)) {}

    // Lays a file over the assets. Call it before launching.
    static void writeAsset(const std::string& name, const std::string& contents) {
        const std::filesystem::path overlay = engine::files::writableDirectory() + "assets";
        std::filesystem::create_directories((overlay / name).parent_path());
        std::ofstream(overlay / name) << contents;
        engine::files::setOverlayRoot(overlay);
    }

    static void writePlist(const std::string& name, const std::string& root) {
        writeAsset(name, "<plist version=\"1.0\">" + root + "</plist>");
    }

    // Launches, and waits until the start screen has loaded.
    void launch() {
        session.launch();
        ASSERT_TRUE(session.waitFor([&] { return session.find("start")->isVisible(); }, 10));
    }

    playtest::Session session;
};
