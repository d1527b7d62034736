/*
 * Checks the translations in two ways: as raw JSON files compared with English, and as texts laid
 * out in the loaded scenes. The first test reads the files directly and needs no running game. The
 * second launches the game, switches the language, loads each scene afresh and walks its node
 * tree, measuring labels and button titles. Both report failures without stopping, so one run
 * lists the faulty texts of the languages it walks.
 */
#include "data/LanguageManager.h"
#include "engine/text/Typesetter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/support/GameTest.h"
#include "services/Utils.h"
#include "ui/UIManager.h"

#include <rapidjson/document.h>

#include <map>

namespace {

using Texts = std::map<std::string, std::string>;

// Gives an empty map when the file cannot be read, does not parse or holds no object. The values
// must be strings, as GetString requires.
Texts textsOf(const std::string& code) {
    const auto source = engine::files::read("languages/language_" + code + ".json");
    Texts texts;
    rapidjson::Document document;
    if (source && document.Parse(source->data(), source->size()).IsObject())
        for (const auto& [key, text] : document.GetObject())
            texts[key.GetString()] = text.GetString();
    return texts;
}

// "Damage: %d%%" gives "d%". A lone percent sign, as in "80% health", is not a conversion.
std::string conversionsOf(const std::string& text) {
    std::string conversions;
    // The inner increment skips the character just taken, so "%%d" gives "%" and its "d" is not
    // read as a conversion. Comparing at + 1 with the size keeps empty text and a final percent
    // sign in range.
    for (size_t at = 0; at + 1 < text.size(); ++at)
        if (text[at] == '%' && std::string_view("ds%").find(text[at + 1]) != std::string_view::npos)
            conversions += text[++at];
    return conversions;
}

using LanguagesTest = GameTest;

TEST_F(LanguagesTest, EveryLanguageHasTheKeysAndConversionsOfEnglish) {
    const Texts english = textsOf("en");
    ASSERT_FALSE(english.empty());
    // These codes are the ones in the file names; English is left out as the yardstick.
    for (const char* code : {"de", "es", "in", "it", "jp", "ko", "pt", "ru", "th", "vi", "fr", "cn", "tw"}) {
        Texts texts = textsOf(code);
        for (const auto& [key, original] : english) {
            // Extracting removes the key from the copy, so whatever remains after the loop is a
            // key that English does not have. Conversions are compared in order, since "sd" and
            // "ds" would take their arguments differently.
            const auto text = texts.extract(key);
            if (!text || text.mapped().empty())
                ADD_FAILURE() << code << " lacks " << key;
            else if (key.ends_with("_count")) // a counted name may place its number itself: "보석 %d개"
                for (const std::string& form : Utils::parseString(text.mapped(), '|'))
                    EXPECT_THAT(conversionsOf(form), testing::AnyOf("", "d")) << code << ": " << key;
            else
                EXPECT_EQ(conversionsOf(text.mapped()), conversionsOf(original)) << code << ": " << key;
        }
        EXPECT_THAT(texts, testing::IsEmpty()) << code << " has keys that English lacks";
    }
}

// A text drawn at less than this share of its size no longer reads as the same kind of text as its neighbours.
constexpr float kLeastFit = 0.7f;

// How far the texts that a screen's description gives shrink to fit. A button's title may take this share of it.
void expectTextsFit(const engine::Node& node, const std::string& where) {
    using namespace engine;
    constexpr float kWidestTitle = 0.86f;
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().empty()) {
        // The fitted font size over the styled one is the share that remains: 30 of 40 gives 0.75
        // and passes, 26 of 40 gives 0.65 and fails.
        const float fit = typesetter::measure(label->text(), label->style()).fontSize / label->style().size;
        EXPECT_GE(fit, kLeastFit) << where << ": " << label->text();
    }
    if (const auto* button = dynamic_cast<const Button*>(&node); button && !button->title().empty()) {
        const float width = typesetter::measure(button->title(), button->titleStyle()).size.width;
        // A button 200 wide leaves 172 for its title. A title 240 wide would shrink to about 0.72
        // and pass, one 250 wide to about 0.69 and fail.
        EXPECT_GE(button->size().width * kWidestTitle / width, kLeastFit) << where << ": " << button->title();
    }
    // The path grows with the node names, so a failure tells where in the scene the text sits.
    for (const auto& child : node.children())
        expectTextsFit(*child, where + "/" + child->name());
}

TEST_F(LanguagesTest, EveryScreensOwnTextsFitInEveryLanguage) {
    launch();
    for (unsigned language = 0; language < LanguageManager::getCount(); ++language) {
        // The language must be set before the scene is loaded, so that its texts are looked up in
        // that language.
        LanguageManager::_singleton->setCurrent(language);
        for (const char* scene :
             {"Ally",       "Common", "DailyReward",     "Dialog",      "Equip",     "Game",     "Inventory",
              "LuckyWheel", "Main",   "OnlineReward",    "Pause",       "PowerUp",   "Quest",    "RateDialog",
              "Result",     "SaveMe", "SelectCharacter", "SelectStage", "SellEquip", "Settings", "Shop",
              "ShopPopup",  "Skill",  "Start",           "WatchAds"}) {
            const engine::Ref<engine::Node> root = engine::make<engine::Node>();
            UIManager::getInstance()->loadScene(scene, root.get());
            // A scene without nodes would otherwise pass with nothing measured.
            EXPECT_FALSE(root->children().empty()) << scene;
            expectTextsFit(*root, LanguageManager::_singleton->getName(language) + " " + scene);
        }
    }
    // Leaves the singleton on the first language instead of the last one walked.
    LanguageManager::_singleton->setCurrent(0);
}

} // namespace
