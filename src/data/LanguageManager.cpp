#include "data/LanguageManager.h"

#include "engine/core/Diagnostics.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/text/TextLayout.h"
#include "platform/Services.h"

#include <fmt/args.h>
#include <fmt/printf.h>
#include <rapidjson/document.h>

#include <array>

namespace {

LanguageManager instance;

constexpr const char* kLanguageSetting = "game_language";

struct Language {
    std::string_view code;
    const char* shapingTag;
};

// The index is what the settings store: append only.
constexpr std::array<Language, 14> languageCodes{{{"en", "en"},
                                                  {"de", "de"},
                                                  {"es", "es"},
                                                  {"in", "id"},
                                                  {"it", "it"},
                                                  {"jp", "ja"},
                                                  {"ko", "ko"},
                                                  {"pt", "pt"},
                                                  {"ru", "ru"},
                                                  {"th", "th"},
                                                  {"vi", "vi"},
                                                  {"fr", "fr"},
                                                  {"cn", "zh-cn"},
                                                  {"tw", "zh-tw"}}};

} // namespace

void LanguageManager::load() {
    current = static_cast<unsigned>(engine::settings::getInt(kLanguageSetting, -1));
    if (current >= getCount()) {
        const std::string device = platform::services().device->languageCode().substr(0, 2);
        const auto found = std::ranges::find(languageCodes, device, &Language::code);
        current = found == languageCodes.end() ? 0 : static_cast<unsigned>(found - languageCodes.begin());
        if (found != languageCodes.end())
            engine::settings::set(kLanguageSetting, static_cast<int>(current));
    }
    loadFile(0, baseTexts_);
    loadCurrent();
}

void LanguageManager::loadCurrent() {
    if (current == 0)
        currentTexts_.clear();
    else
        loadFile(current, currentTexts_);
    engine::setTextLanguage(languageCodes[current].shapingTag);
}

void LanguageManager::loadFile(unsigned index, Texts& texts) {
    const std::string file = fmt::format("languages/language_{}.json", languageCodes[index].code);
    const auto source = engine::files::read(file);
    if (!source)
        return;
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(source->data(),
                                                                                           source->size());
    if (document.HasParseError() || !document.IsObject())
        return engine::logError("cannot use " + file + ": it is cut short or garbled");
    texts.clear();
    for (const auto& [key, text] : document.GetObject())
        if (text.IsString())
            texts[key.GetString()] = text.GetString();
}

std::string LanguageManager::getString(const std::string& key) const {
    if (const auto found = currentTexts_.find(key); found != currentTexts_.end())
        return found->second;
    const auto base = baseTexts_.find(key);
    if (!key.empty() && (current != 0 || base == baseTexts_.end()))
        engine::noteMissing("text", key);
    return base == baseTexts_.end() ? key : base->second;
}

void LanguageManager::setCurrent(unsigned index) {
    if (index == current || index >= getCount())
        return;
    current = index;
    engine::settings::set(kLanguageSetting, static_cast<int>(index));
    loadCurrent();
}

unsigned LanguageManager::getCount() {
    return languageCodes.size();
}

std::string LanguageManager::getName(unsigned index) const {
    return getString(fmt::format("key_lang_{}", languageCodes.at(index).code));
}

std::string formatText(const std::string& format, const std::vector<TextArgument>& arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const TextArgument& argument : arguments)
        std::visit([&](const auto& value) { store.push_back(value); }, argument);
    try {
        return fmt::vsprintf(fmt::string_view(format), fmt::printf_args(store));
    } catch (const fmt::format_error&) {
        return format;
    }
}
