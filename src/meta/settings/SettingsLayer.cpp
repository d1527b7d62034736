/*
 * Binds the music and sound switches, then builds a language list that stays hidden until the
 * language button is pressed. Picking a row hides the list and hands its index to
 * `chooseLanguage`, which switches the language, leaves for the hub and logs the change.
 */
#include "meta/settings/SettingsLayer.h"

#include "app/Navigation.h"
#include "data/Commons.h"
#include "data/LanguageManager.h"
#include "data/SaveManager.h"
#include "meta/common/MenuWidgets.h"
#include "services/AppUtils.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 100;
constexpr Size kLanguageButtonSize{250, 70};

LanguageManager& languages() {
    return *LanguageManager::_singleton;
}

void chooseLanguage(unsigned index) {
    const unsigned previous = languages().current;
    // Picking the language already in use changes nothing, so the hub is not loaded and no event
    // is logged.
    if (index == previous)
        return;
    // Comes before the hub is loaded, so that texts looked up from there on are in the new
    // language. `previous` was copied first because the event below still needs it.
    languages().setCurrent(index);
    // The character screen, which may lie below, makes whichever hero it shows the current one.
    save().currentCharacter = save().getInt(SaveKey::SelectedCharacter);
    Navigation::loadAndShow(Destination::Hub);
    AppUtils::logEvent("change_language", {AppUtils::Analytics::playerStage(),
                                           {"current_language", languages().getName(previous)},
                                           {"new_language", languages().getName(index)}});
}

} // namespace

bool SettingsLayer::init() {
    BaseLayer::init();
    Commons::toggleSfx(widget("musicOnButton"), widget("musicOffButton"), label("musicStatusText"), true);
    Commons::toggleSfx(widget("soundOnButton"), widget("soundOffButton"), label("soundStatusText"), false);

    Widget* languageNode = widget("langNode");
    languageNode->setVisible(false);
    addLanguageList(*languageNode);
    Button* languageButton = widget<Button>("langButton");
    languageButton->setTitle(languages().getName(languages().current));
    languageButton->onClick([languageNode] { languageNode->setVisible(true); });
    return true;
}

void SettingsLayer::addLanguageList(Widget& languageNode) const {
    const Size panel = widget("langBg")->size();
    ListView* list = named(
        addList(languageNode, ListView::Axis::Vertical, {panel.width, panel.height - 50}, anchor::kCenter, {0, -5}),
        "lvLanguages");
    const Size rowSize{panel.width, kRowHeight};
    for (unsigned i = 0; i < LanguageManager::getCount(); ++i) {
        BaseButton* button =
            named(addSizedButton(*addEntry(*list, rowSize), "btn-black", kLanguageButtonSize, rowSize.center()),
                  "language" + std::to_string(i));
        button->setPressZoom(0);
        button->setTitle(languages().getName(i));
        // The gold mark is set only here, while the list is built. It needs no refresh, since a
        // real change leaves for the hub.
        button->setTitleStyle(textStyle(26, i == languages().current ? palette::kPaleGold : kWhite));
        button->onClick([&languageNode, i] {
            // The list is hidden first because `chooseLanguage` does nothing for the current
            // language, and the list must close then too.
            languageNode.setVisible(false);
            chooseLanguage(i);
        });
    }
}
