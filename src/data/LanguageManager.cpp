/*
 * Settles the interface language and answers text lookups from two tables. The current language's
 * table is asked first and the English one second; while English is chosen, the first stays empty.
 * load() has to run before lookups, since it fixes the language index and fills both tables, and
 * setCurrent() later replaces just the current one. The free functions at the end build on those
 * lookups to choose plural forms, place numbers and format arguments.
 */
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
#include <cstdlib>

namespace {

LanguageManager instance;

constexpr const char* kLanguageSetting = "game_language";

// How a language chooses the form of a name that follows a number.
enum class Plurals {
    None,         // one form for every count
    OneOrMore,    // 1 | 0, 2, 3...
    UpToOne,      // 0, 1 | 2, 3...
    EastSlavonic, // 1, 21, 31... | 2-4, 22-24... | 0, 5-20, 25-30...
};

struct Language {
    std::string_view code;
    // Goes to the text engine, while `code` names the text file. The two differ for "in", "jp",
    // "cn" and "tw".
    const char* shapingTag;
    Plurals plurals;
    // Set before ":", "!" and "?", so that a mark never begins a line of its own.
    std::string_view beforeMarks = "";
};

constexpr std::string_view kNoBreakSpace = "\u00A0";

// The index is what the settings store: append only.
constexpr std::array<Language, 14> languageCodes{{{"en", "en", Plurals::OneOrMore},
                                                  {"de", "de", Plurals::OneOrMore},
                                                  {"es", "es", Plurals::OneOrMore},
                                                  {"in", "id", Plurals::None},
                                                  {"it", "it", Plurals::OneOrMore},
                                                  {"jp", "ja", Plurals::None},
                                                  {"ko", "ko", Plurals::None},
                                                  {"pt", "pt", Plurals::OneOrMore},
                                                  {"ru", "ru", Plurals::EastSlavonic},
                                                  {"th", "th", Plurals::None},
                                                  {"vi", "vi", Plurals::None},
                                                  {"fr", "fr", Plurals::UpToOne, kNoBreakSpace},
                                                  {"cn", "zh-cn", Plurals::None},
                                                  {"tw", "zh-tw", Plurals::None}}};

// A translator's ordinary space before a mark becomes the language's own.
std::string spaceMarks(std::string text, std::string_view beforeMarks) {
    if (beforeMarks.empty())
        return text;
    // The search starts at 1 so that text[at - 1] exists; a mark that opens the text has no space
    // before it to replace.
    for (size_t at = text.find_first_of(":!?", 1); at != std::string::npos; at = text.find_first_of(":!?", at + 1)) {
        if (text[at - 1] != ' ')
            continue;
        text.replace(at - 1, 1, beforeMarks);
        // The replacement may be longer than the one byte it takes over, which pushes the mark
        // along. In "Fin :" the mark moves from 4 to 5, as the no-break space is two bytes in
        // UTF-8, and the search goes on after it.
        at += beforeMarks.size() - 1;
    }
    return text;
}

} // namespace

void LanguageManager::load() {
    // With nothing stored, -1 turns into the largest unsigned value, so the one comparison below
    // catches it as well as an index past the table.
    current = static_cast<unsigned>(engine::settings::getInt(kLanguageSetting, -1));
    if (current >= getCount()) {
        const std::string device = platform::services().device->languageCode().substr(0, 2);
        const auto found = std::ranges::find(languageCodes, device, &Language::code);
        current = found == languageCodes.end() ? 0 : static_cast<unsigned>(found - languageCodes.begin());
        // Only a match is stored. A device language that is not in the table gets English for this
        // run, and the device is asked again at the next launch.
        if (found != languageCodes.end())
            engine::settings::set(kLanguageSetting, static_cast<int>(current));
    }
    loadFile(0, baseTexts_);
    loadCurrent();
}

// For English the current table is emptied, so that lookups fall through to the base texts and the
// same file is not held twice.
void LanguageManager::loadCurrent() {
    if (current == 0)
        currentTexts_.clear();
    else
        loadFile(current, currentTexts_);
    engine::setTextLanguage(languageCodes[current].shapingTag);
}

// A file that cannot be read or parsed leaves `texts` as it was, because clearing waits until the
// document has proved usable.
void LanguageManager::loadFile(unsigned index, Texts& texts) {
    const std::string file = fmt::format("languages/language_{}.json", languageCodes[index].code);
    const auto source = engine::files::read(file);
    if (!source)
        return;
    rapidjson::Document document;
    // Iterative parsing keeps deep nesting from using up the call stack, and the encoding check
    // turns malformed UTF-8 into a parse error.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(source->data(),
                                                                                           source->size());
    if (document.HasParseError() || !document.IsObject())
        return engine::logError("cannot use " + file + ": it is cut short or garbled");
    texts.clear();
    // A value that is not a string is skipped, so its key is looked up like a missing one. A key
    // that occurs twice keeps its later text.
    for (const auto& [key, text] : document.GetObject())
        if (text.IsString())
            texts[key.GetString()] = spaceMarks(text.GetString(), languageCodes[index].beforeMarks);
}

std::string LanguageManager::getString(const std::string& key) const {
    if (const auto found = currentTexts_.find(key); found != currentTexts_.end())
        return found->second;
    const auto base = baseTexts_.find(key);
    // In another language a key is noted even when English can supply it, since the translation
    // lacks it. In English it is noted only when the base table has no such key.
    if (!key.empty() && (current != 0 || base == baseTexts_.end()))
        engine::noteMissing("text", key);
    return base == baseTexts_.end() ? key : base->second;
}

size_t LanguageManager::pluralFormOf(int count) const {
    // The last two digits decide the East Slavonic form: 21 has ones 1 and tens 2 and takes form
    // 0, 22 takes form 1, and 112 has tens 1 and takes form 2.
    const int ones = std::abs(count) % 10, tens = std::abs(count) / 10 % 10;
    switch (languageCodes[current].plurals) {
    case Plurals::None: return 0;
    case Plurals::OneOrMore: return count == 1 ? 0 : 1;
    case Plurals::UpToOne: return count == 0 || count == 1 ? 0 : 1;
    case Plurals::EastSlavonic:
        // The teens come first, because 11 to 14 would otherwise be sorted by their last digit
        // into forms 0 and 1.
        if (tens == 1)
            return 2;
        return ones == 1 ? 0 : ones >= 2 && ones <= 4 ? 1 : 2;
    }
    return 0;
}

// Steps past one bar for each form to skip. For "Gem|Gems" and 5 in English the form is 1, so
// start moves to 4 and the rest, "Gems", is returned.
std::string trCounted(const std::string& key, int count) {
    const std::string forms = tr(key);
    size_t start = 0;
    // A text with fewer forms than its language numbers uses its last one for the rest.
    for (size_t form = LanguageManager::_singleton->pluralFormOf(count); form > 0; --form) {
        const size_t bar = forms.find('|', start);
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    // With no further bar, find() gives npos; npos - start is still longer than the text, and
    // substr() stops at its end.
    return forms.substr(start, forms.find('|', start) - start);
}

// Only a form with "%d" passes through formatText(), so in other forms a percent sign is plain
// text.
std::string trAmount(const std::string& key, int amount) {
    const std::string form = trCounted(key, amount);
    if (form.find("%d") != std::string::npos)
        return formatText(form, {amount});
    return std::to_string(amount) + " " + form;
}

std::string trLabelled(const std::string& key, const std::string& value) {
    return tr(key) + std::string(languageCodes[LanguageManager::_singleton->current].beforeMarks) + ": " + value;
}

void LanguageManager::setCurrent(unsigned index) {
    // Ignoring an index past the table keeps `current` valid for the unchecked
    // languageCodes[current] lookups elsewhere. The same index returns early, which saves a
    // settings write and a reload.
    if (index == current || index >= getCount())
        return;
    current = index;
    engine::settings::set(kLanguageSetting, static_cast<int>(index));
    loadCurrent();
}

unsigned LanguageManager::getCount() {
    return languageCodes.size();
}

// The name is itself a text, "key_lang_fr" for French, so it appears in the current language.
// Unlike setCurrent(), an index past the table throws here.
std::string LanguageManager::getName(unsigned index) const {
    return getString(fmt::format("key_lang_{}", languageCodes.at(index).code));
}

std::string formatText(const std::string& format, const std::vector<TextArgument>& arguments) {
    // The number and types of the arguments are known only at run time, so they are collected in a
    // dynamic store instead of being passed as a parameter pack.
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const TextArgument& argument : arguments)
        std::visit([&](const auto& value) { store.push_back(value); }, argument);
    try {
        return fmt::vsprintf(fmt::string_view(format), fmt::printf_args(store));
    } catch (const fmt::format_error&) {
        return format;
    }
}
