#pragma once

#include "app/Singleton.h"

#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

// The texts of the interface language, over those of English.
class LanguageManager : public Singleton<LanguageManager> {
public:
    LanguageManager() : Singleton(this) {}

    void load();
    // The key itself when no language has it.
    std::string getString(const std::string& key) const;
    void setCurrent(unsigned index);
    static unsigned getCount();
    std::string getName(unsigned index) const;
    // Which of a counted name's forms goes with `count` in the current language, from 0.
    size_t pluralFormOf(int count) const;

    unsigned current = 0;

private:
    using Texts = std::unordered_map<std::string, std::string>;

    static void loadFile(unsigned index, Texts& texts);
    void loadCurrent();

    Texts baseTexts_, currentTexts_;
};

using TextArgument = std::variant<int, std::string>;

// printf's conversions, checked: a format whose conversions do not fit the arguments comes back as it stands.
std::string formatText(const std::string& format, const std::vector<TextArgument>& arguments);

inline std::string tr(const std::string& key) {
    return LanguageManager::_singleton->getString(key);
}

// The text of `key` used as a format.
template <class... Arguments>
std::string trf(const std::string& key, const Arguments&... arguments) {
    return formatText(tr(key), {TextArgument(arguments)...});
}

// The name that goes with a count: `key` holds its forms as "Gem|Gems", in the order that the language numbers them.
std::string trCounted(const std::string& key, int count);

// An amount and the name that goes with it, as its language words them: "11 Gems", "11 самоцветов", "보석 11개". A form
// that holds "%d" places the number itself; any other follows the number and a space.
std::string trAmount(const std::string& key, int amount);

// The text of `key` as the label of `value`: "Ends in: 02:15", or in French "Fin dans : 02:15" with a space that
// does not break.
std::string trLabelled(const std::string& key, const std::string& value);

// The text of a numbered key: trNumbered("char_name_", 2).
inline std::string trNumbered(const std::string& prefix, int number) {
    return tr(prefix + std::to_string(number));
}
