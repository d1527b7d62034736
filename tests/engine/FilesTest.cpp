/*
 * Checks, against real files in the fixture's temporary folder, how property lists are found and
 * parsed and how settings are kept. Damaged text is written on purpose, and the tests expect an
 * empty value or the caller's default rather than a crash. Settings are read back after the
 * writable directory has been switched away and returned.
 */
#include "engine/EngineFixture.h"
#include "engine/files/Settings.h"

#include <random>

namespace engine {
namespace {

using Files = EngineFixture;

const std::string kTable = "<plist><dict><key>n</key><integer>-7</integer><key>list</key><array><real>1.5</real>"
                           "<string>a &amp; b</string><true/></array></dict></plist>";

TEST_F(Files, PropertyListsAreFoundThroughSearchPaths) {
    std::filesystem::create_directory(folder_ + "/tables");
    write("tables/t.plist", kTable);
    EXPECT_FALSE(files::exists("t.plist"));
    files::addSearchPath("tables");
    const ValueDict table = readDict("t.plist");
    EXPECT_EQ(table.at("n").toInt(), -7);
    EXPECT_EQ(table.at("list").list().at(1).toString(), "a & b");
    EXPECT_THAT(files::list("tables"), testing::ElementsAre("tables/t.plist"));
    EXPECT_THAT([&] { required(table, "hp", "t.plist"); },
                testing::ThrowsMessage<std::runtime_error>(testing::ContainsRegex("t.plist.*hp")));
}

TEST_F(Files, AGarbledPropertyListIsEmptyAndNamed) {
    std::mt19937 dice(1);
    // The length stops one short of the whole table, so cut.plist always lacks its end. The
    // garbled twin may by chance still be a valid list, or even unchanged, so its result is not
    // checked.
    for (size_t length = 0; length < kTable.size(); ++length) {
        write("cut.plist", kTable.substr(0, length));
        std::string garbled = kTable;
        garbled[length] = static_cast<char>(dice());
        write("garbled.plist", garbled);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(readDict("cut.plist").empty());
        readDict("garbled.plist");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cut.plist"));
    }
}

TEST_F(Files, SettingsSurviveAndAreWrittenOnlyOnChange) {
    const std::string file = folder_ + "/a/settings.plist";
    files::setWritableDirectory(folder_ + "/a");
    settings::set("step", -1);
    settings::set("sound", false);

    files::setWritableDirectory(folder_ + "/b");
    // The text breaks off inside a key, so the caller's 5 has to come back.
    write("b/settings.plist", "<plist><dict><key>step");
    EXPECT_EQ(settings::getInt("step", 5), 5);

    files::setWritableDirectory(folder_ + "/a");
    EXPECT_EQ(settings::getInt("step", 5), -1);
    EXPECT_EQ(settings::getInt("sound", 5), 5); // of another kind
    std::filesystem::remove(file);
    // This sets the value it already has. With the file removed, a needless write would show by
    // bringing it back.
    settings::set("sound", false);
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace engine
