#include "game/support/GameTest.h"

#include <rapidjson/document.h>

#include <map>

namespace {

using Texts = std::map<std::string, std::string>;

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
    for (size_t at = 0; at + 1 < text.size(); ++at)
        if (text[at] == '%' && std::string_view("ds%").find(text[at + 1]) != std::string_view::npos)
            conversions += text[++at];
    return conversions;
}

using LanguagesTest = GameTest;

TEST_F(LanguagesTest, EveryLanguageHasTheKeysAndConversionsOfEnglish) {
    const Texts english = textsOf("en");
    ASSERT_FALSE(english.empty());
    for (const char* code : {"de", "es", "in", "it", "jp", "ko", "pt", "ru", "th", "vi", "fr", "cn", "tw"}) {
        Texts texts = textsOf(code);
        for (const auto& [key, original] : english) {
            const auto text = texts.extract(key);
            if (!text || text.mapped().empty())
                ADD_FAILURE() << code << " lacks " << key;
            else
                EXPECT_EQ(conversionsOf(text.mapped()), conversionsOf(original)) << code << ": " << key;
        }
        EXPECT_THAT(texts, testing::IsEmpty()) << code << " has keys that English lacks";
    }
}

} // namespace
