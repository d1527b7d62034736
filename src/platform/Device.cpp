/*
 * Turns a locale name into the game's language code by matching prefixes.
 */
#include "platform/Device.h"

#include <array>
#include <utility>

namespace platform {

std::string languageCodeOfLocale(std::string_view locale) {
    using Alias = std::pair<std::string_view, std::string_view>;
    // The first prefix that fits decides.
    constexpr std::array kAliases{Alias{"zh_TW", "tw"}, Alias{"zh_HK", "tw"}, Alias{"zh", "cn"}, Alias{"ja", "jp"},
                                  Alias{"id", "in"}};
    // The order of the table matters: "zh_TW" has to come before "zh", or Taiwan's locale would
    // give "cn".
    for (const auto& [prefix, code] : kAliases)
        if (locale.starts_with(prefix))
            return std::string(code);
    // Other languages keep their first two letters, so "en_US.UTF-8" gives "en".
    return std::string(locale.substr(0, 2));
}

} // namespace platform
