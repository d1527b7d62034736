/*
 * Puts a message on the layer stack and wires its buttons, with onYes deciding which of them show.
 * A tapped button pops the dialog before its callback runs, so the callback finds the earlier
 * screen on top and can push another.
 */
#include "ui/DialogLayer.h"

#include "data/LanguageManager.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

constexpr float kMessageWidth = 540;

} // namespace

Ref<DialogLayer> DialogLayer::create(std::string message, Callback onYes, Callback onNo) {
    return make<DialogLayer>(std::move(message), std::move(onYes), std::move(onNo));
}

void DialogLayer::show(std::string message, Callback onYes, Callback onNo) {
    layers().pushLayer(create(std::move(message), std::move(onYes), std::move(onNo)));
}

void DialogLayer::showReceived(const std::string& what) {
    show(tr("key_notice_received") + "\n" + what);
}

bool DialogLayer::init() {
    BaseLayer::init();
    Label* message = label("msgText");
    message->setAnchor(anchor::kCenter);
    message->setArea({kMessageWidth, 0});
    message->setAlignment(HAlign::Center);
    message->setText(message_);

    // An onNo given without onYes is never run, since only OK shows then.
    const bool isQuestion = onYes_ != nullptr;
    connect("yesButton", isQuestion, onYes_);
    connect("noButton", isQuestion, onNo_);
    connect("okButton", !isQuestion, {});
    return true;
}

void DialogLayer::connect(const char* button, bool isShown, const Callback& afterClosing) const {
    widget(button)->setVisible(isShown);
    widget(button)->onClick([afterClosing] {
        layers().popLayer();
        if (afterClosing)
            afterClosing();
    });
}

bool DialogLayer::onBackPressed() {
    // Back answers a question with no and closes a plain message, by way of the same click as a
    // tap.
    widget(onYes_ ? "noButton" : "okButton")->releaseUpEvent();
    return true;
}
