/*
 * Links each button to a page and opens one page at a time by going over all the tabs on every
 * selection. Nothing is open until select() is called with an added page.
 */
#include "meta/common/TabGroup.h"

#include "services/SoundUtils.h"

using namespace engine;

void TabGroup::add(Button* button, Node* page) {
    // A disabled button greys out, so a lit copy covers it.
    Button* litFace = button->add(cloneOf(*button));
    litFace->setName("litFace");
    litFace->setNormalFrame(sheetFrame("tab-selected"));
    litFace->setPosition(button->size().center());
    litFace->setTouchable(false);
    litFace->setVisible(false);
    page->setVisible(false);
    tabs_.push_back({button, litFace, page});
    // Captures this group, so it must stay in place while its buttons can be clicked.
    button->onClick([this, page] {
        SoundUtils::playSound(sfx::kTap);
        select(page);
    });
}

// A page that was never added closes every tab.
void TabGroup::select(const Node* page) const {
    for (const Tab& tab : tabs_) {
        const bool isOpen = tab.page == page;
        tab.button->setEnabled(!isOpen);
        tab.litFace->setVisible(isOpen);
        tab.page->setVisible(isOpen);
    }
}
