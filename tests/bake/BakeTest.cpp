/*
 * Bakes small content trees in a temporary folder and checks the files, the errors and the number
 * of jobs run; the packing of pictures and their outlines are tested directly on bitmaps. The
 * fixture writes a minimal valid figure, a test changes or adds sources through write, and bake()
 * works on the same folders each time. A second bake in one test therefore shows what is reused
 * from the first. Each test gets a fixture and folder of its own, so none depends on another.
 */
#include "bake/Bake.h"
#include "bake/core/Bitmap.h"
#include "bake/core/Json.h"
#include "bake/core/Outline.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace bake {
namespace {

using testing::HasSubstr;

// The group's id matches the part "head" of rat.json, and $fur is looked up in the palette of
// base.json.
const std::string kDrawing = R"(<svg><g id="head"><circle cel="3" r="9" fill="$fur"/></g></svg>)";

class Baker : public testing::Test {
protected:
    Baker() {
        // mkdtemp replaces the six X's in the string itself, so it needs a writable copy.
        std::string pattern = fs::temp_directory_path() / "quillmoor-bake-XXXXXX";
        root_ = mkdtemp(pattern.data());
        write(
            "figures/plans/base.json",
            R"({"palette": {"glow": "#ffffff", "fur": "#804020"}, "parts": {"root": {}, "body": {"parent": "root"}}})");
        write("figures/enemies/rat.svg", kDrawing);
        // The last key is at 1 s, which makes the motion one second long. The first hit gives its
        // box as numbers, the second names a part.
        writeRat(R"({"keys": ["0 head=0", "1 head=20"], "hits": [[0.2, 0.3, [0, 0, 50, 20]], [0.5, 0.6, "head"]]})");
    }
    ~Baker() override { fs::remove_all(root_); }

    void write(const std::string& name, const std::string& text) const {
        // Parent folders are made as needed, so tests can name files in new folders.
        fs::create_directories((root_ / "content" / name).parent_path());
        writeFile(root_ / "content" / name, text);
    }
    // The argument is the whole JSON value of "bite". "slow" is added each time and stretches the
    // same motion to two seconds, so a mistake in "bite" may show up in both.
    void writeRat(const std::string& bite) const {
        write("figures/enemies/rat.json", R"({"parts": {"head": {}}, "animations": {"bite": )" + bite +
                                              R"(, "slow": {"from": "bite", "length": 2}}})");
    }
    // Both output folders stay between calls, which is what lets a later bake skip work.
    RunReport bake() const { return bakeContent(root_ / "content", {}, root_ / "assets", 0, root_ / "drawings"); }

    fs::path root_;
};

TEST_F(Baker, HitsAreRetimedAndTheBoxCollapsesBetweenThem) {
    ASSERT_THAT(bake().errors, testing::IsEmpty());
    const Json skeleton = Json::load(root_ / "assets/anims/rat.skel");
    std::string keys;
    // to_string writes 0.4 as "0.400000"; its first three characters are enough to compare and
    // hide rounding errors.
    for (const Json& key : skeleton.at("animations").at("slow").at("slots").at("attack_box").items("attachment"))
        keys += std::to_string(key.at(0).number()).substr(0, 3) + key.at(1).string() + " ";
    EXPECT_EQ(keys, "0.4live 0.6collapsed 1.0live 1.2collapsed ");
}

TEST_F(Baker, OnlyWhatChangedIsBakedAndStraysGo) {
    // The included row brings hp 1 and a name, and the table's own hp 2 must win over it. The name
    // consists of characters that XML has to escape.
    write("tables/a.json", R"({"$include": "tables/b.json#/row", "hp": 2})");
    write("tables/b.json", R"({"row": {"hp": 1, "name": "<&>"}})");
    bake();
    EXPECT_THAT(readFile(root_ / "assets/configs/a.plist"),
                testing::AllOf(HasSubstr("<integer>2"), HasSubstr("&lt;&amp;&gt;")));
    // Nothing has changed since the first bake, so no job may run.
    EXPECT_EQ(bake().jobsRun, 0u);
    // Removing a source must also remove what was baked from it.
    fs::remove(root_ / "content/tables/a.json");
    EXPECT_EQ(bake().jobsRun, 1u);
    EXPECT_FALSE(fs::exists(root_ / "assets/configs/a.plist"));
}

// The error belongs to the later job and names the earlier one. After the clash the first job, now
// alone, must still run instead of passing for done.
TEST_F(Baker, TwoJobsMayNotMakeOneFile) {
    const auto writeSame = [](Output& output) { output.write("same.png", ""); };
    const Job first{"first", {}, writeSame}, second{"second", {}, writeSame};
    EXPECT_THAT(runJobs({first, second}, root_ / "assets", 0).errors,
                testing::ElementsAre("second: same.png is also made by first"));
    EXPECT_EQ(runJobs({first}, root_ / "assets", 0).jobsRun, 1u);
}

TEST_F(Baker, AMistakeNamesItsFileAndWhatIsWrong) {
    const auto expectError = [&](const char* file, const char* problem) {
        // Each call bakes anew, and one single error has to hold both the file's name and the
        // problem.
        EXPECT_THAT(bake().errors, testing::Contains(testing::AllOf(HasSubstr(file), HasSubstr(problem))));
    };
    // Only the first entry spells out std::pair; the list takes its type from there. The hit from
    // 0.2 to 0.21 lasts 0.01 s, well below the least length, and the lone brace is broken JSON,
    // for which a line number is expected.
    for (const auto& [bite, problem] : {std::pair{R"({"keys": ["1 tail=3"]})", "no part \"tail\""},
                                        {R"({"keys": ["1 lunge"]})", "no pose or easing \"lunge\""},
                                        {R"({"from": "gnaw"})", "unknown motion"},
                                        {R"({"lenght": 1})", "unknown key"},
                                        {R"({"length": 1, "hits": [[0.2, 0.21, "head"]]})", "at least 0.05 s"},
                                        {"{", "line 1"}}) {
        writeRat(bite);
        expectError("rat.json", problem);
    }
    // The motion is made valid again, so that the errors that follow come from the drawing. $skin
    // is not in the palette.
    writeRat(R"({"length": 1})");
    write("figures/enemies/rat.svg", R"(<svg><g id="head"><circle r="9" fill="$skin"/></g></svg>)");
    expectError("rat.svg", "$skin");
    write("figures/enemies/rat.svg", "<svg><g></svg>");
    expectError("rat.svg", "line 1");
}

// The names of the drawings kept for the interface sheet "panels".
std::set<std::string> keptDrawings(const fs::path& root) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(root / "drawings/interface/panels"))
        names.insert(entry.path().filename().string());
    return names;
}

// "shared" depends on defs.svg through #block and on the palette through $ink, while "plain"
// depends on neither. A change to the palette or the definitions must therefore give a new drawing
// for "shared" alone, and a change of the sheet's fill one for "plain" alone.
TEST_F(Baker, KeptDrawingsFollowEveryDefinitionAndColourTheyUse) {
    write("interface/palette.json", R"({"ink": "#ff0000"})");
    write("interface/defs.svg", R"(<svg><defs><rect id="block" width="4" height="3" fill="$ink"/></defs></svg>)");
    const auto writeSheet = [&](const std::string& plain) {
        write("interface/panels/panels.svg",
              R"(<svg><svg id="shared" width="4" height="4" data-density="2"><use href="#block"/></svg>)"
              R"(<svg id="plain" width="4" height="4"><circle r="2" cx="2" cy="2" fill=")" +
                  plain + R"("/></svg></svg>)");
    };
    writeSheet("#00ff00");
    ASSERT_THAT(bake().errors, testing::IsEmpty());
    std::set<std::string> kept = keptDrawings(root_);
    EXPECT_EQ(kept.size(), 2u);

    // Each change must give what a bake from nothing gives, and the untouched picture is not drawn again.
    const std::vector<std::pair<std::function<void()>, size_t>> changes{
        {[&] { write("interface/palette.json", R"({"ink": "#0000ff"})"); }, 1},
        {[&] { write("interface/defs.svg", R"(<svg><defs><rect id="block" width="2" height="3"/></defs></svg>)"); }, 1},
        {[&] { writeSheet("#00ff80"); }, 1},
        {[&] {
             // Both kept files are spoilt, but only "plain" changes. "plain" gets a new name, and
             // "shared" has to be drawn again under its old one, so the count of new names is
             // still 1.
             for (const std::string& name : keptDrawings(root_))
                 writeFile(root_ / "drawings/interface/panels" / name, "not a picture");
             writeSheet("#00ff81");
         },
         1}};
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i].first();
        ASSERT_THAT(bake().errors, testing::IsEmpty());
        // Fresh folders leave this bake nothing to reuse, so its output is the measure for the one
        // above.
        const fs::path cold = root_ / ("cold-" + std::to_string(i));
        ASSERT_THAT(bakeContent(root_ / "content", {}, cold / "assets", 0, cold / "drawings").errors,
                    testing::IsEmpty());
        for (const char* asset : {"images/panels.png", "images/panels.plist"})
            EXPECT_EQ(readFile(root_ / "assets" / asset), readFile(cold / "assets" / asset)) << asset;

        const std::set<std::string> now = keptDrawings(root_);
        std::vector<std::string> redrawn;
        // A name that wasn't there before means a new drawing. set_difference needs sorted ranges,
        // which std::set provides.
        std::ranges::set_difference(now, kept, std::back_inserter(redrawn));
        // Still two: the drawing that was replaced must not stay behind.
        EXPECT_EQ(now.size(), 2u);
        EXPECT_EQ(redrawn.size(), changes[i].second);
        kept = now;
    }
    for (const std::string& name : kept) // a spoilt entry is drawn again
        EXPECT_TRUE(Bitmap::fromPng(readFile(root_ / "drawings/interface/panels" / name)));
}

// The first and third pictures are equal and must share one place. The pixel checked lies
// diagonally outside each one-pixel picture, so it has the picture's colour only if the border is
// filled up to its corners.
TEST(Packing, SharesEqualPicturesAndExtrudesEdges) {
    const Bitmap red{1, 1, {255, 0, 0, 255}}, blue{1, 1, {0, 0, 255, 255}};
    const PackedPage packed = pack({red, blue, red});
    EXPECT_EQ(packed.places[0].x, packed.places[2].x);
    for (const int i : {0, 1})
        EXPECT_EQ(packed.page.cropped({packed.places[i].x + 1, packed.places[i].y - 1, 1, 1}), i == 0 ? red : blue);
}

// Only the alpha byte is set, the fourth of each pixel. Ink is 200 and not 255, so the outline has
// to hold partly clear pixels too.
Bitmap inked(int width, int height, const std::function<bool(int x, int y)>& isInk) {
    Bitmap picture{width, height, std::vector<uint8_t>(size_t{4} * width * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.rgba[(size_t{4} * (y * width + x)) + 3] = isInk(x, y) ? 200 : 0;
    return picture;
}

// Whether the point lies inside the convex polygon or on its edge, whichever way it winds.
bool holds(const std::vector<engine::Vec2>& polygon, engine::Vec2 point) {
    // The cross product tells on which side of each edge the point lies, and a point outside has
    // edges on both sides. For the square from (0, 0) to (4, 4), the point (5, 2) gives 8 at the
    // bottom edge and -4 at the right one, so it is outside. Anything within 1e-3 counts as on the
    // edge.
    int left = 0, right = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const engine::Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float side = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        left += side > 1e-3f;
        right += side < -1e-3f;
    }
    return left == 0 || right == 0;
}

TEST(Outlines, HoldAllThatFilteringCanShowAndStayWithinThePicture) {
    // The flag says whether an outline is expected. The square fills all but a rim one pixel wide
    // and the blank picture has no ink, so both must give an empty outline.
    const std::tuple<const char*, Bitmap, bool> cases[]{
        {"disc", inked(50, 50, [](int x, int y) { return std::hypot(x - 24.5, y - 24.5) < 23; }), true},
        {"stick", inked(80, 60, [](int x, int y) { return std::abs(x * 3 - y * 4) < 12; }), true},
        {"speck", inked(40, 40, [](int x, int y) { return x == 38 && y == 1; }), true},
        {"square", inked(30, 30, [](int x, int y) { return x > 0 && y > 0 && x < 29 && y < 29; }), false},
        {"blank", inked(30, 30, [](int, int) { return false; }), false},
    };
    for (const auto& [name, picture, isWorthwhile] : cases) {
        const std::vector<engine::Vec2> outline = outlineOf(picture);
        ASSERT_EQ(!outline.empty(), isWorthwhile) << name;
        // An empty outline has nothing to measure, and holds would accept any point for it.
        if (outline.empty())
            continue;
        EXPECT_LE(outline.size(), kMostOutlineCorners) << name;
        const auto width = static_cast<float>(picture.width), height = static_cast<float>(picture.height);
        int turnsLeft = 0;
        for (size_t i = 0; i < outline.size(); ++i) {
            const engine::Vec2 a = outline[i], b = outline[(i + 1) % outline.size()],
                               c = outline[(i + 2) % outline.size()];
            // At each corner the cross product of the two edges is positive for a left turn. A
            // convex outline turns the same way throughout, so the count is either none or all of
            // its corners.
            turnsLeft += (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) > 0;
            EXPECT_TRUE(a.x >= 0 && a.x <= width && a.y >= 0 && a.y <= height) << name;
        }
        EXPECT_TRUE(turnsLeft == 0 || turnsLeft == int(outline.size())) << name << " is not convex";
        // Filtering spreads each pixel half a pixel beyond its edges.
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                if (picture.pixel(x, y)[3] == 0)
                    continue;
                // Pixel x covers x to x + 1, so filtering reaches from x - 0.5 to x + 1.5. The
                // stick has ink at (0, 0), which reaches to -0.5; clamping makes that 0, because
                // the outline may not leave the picture.
                for (const float reachX : {x - 0.5f, x + 1.5f})
                    for (const float reachY : {y - 0.5f, y + 1.5f})
                        ASSERT_TRUE(holds(outline, {std::clamp(reachX, 0.0f, width), std::clamp(reachY, 0.0f, height)}))
                            << name << " " << x << "," << y;
            }
    }
}

} // namespace
} // namespace bake
