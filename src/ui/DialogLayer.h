#pragma once

#include "ui/BaseLayer.h"

// A message with yes and no, or with a single OK when there is no onYes. Callbacks run after the dialog has closed.
class DialogLayer : public BaseLayer {
public:
    using Callback = std::function<void()>;

    static engine::Ref<DialogLayer> create(std::string message, Callback onYes = {}, Callback onNo = {});
    // Creates it and pushes it.
    static void show(std::string message, Callback onYes = {}, Callback onNo = {});
    // Tells what a reward or a gift gave, under "You received:".
    static void showReceived(const std::string& what);

    DialogLayer(std::string message, Callback onYes, Callback onNo)
        : message_(std::move(message)), onYes_(std::move(onYes)), onNo_(std::move(onNo)) {}
    bool init() override;

    const char* getSceneName() const override { return "Dialog"; }
    bool isPopup() const override { return true; }
    bool isBannerEnabled() const override { return true; }
    bool onBackPressed() override;

private:
    void connect(const char* button, bool isShown, const Callback& afterClosing) const;

    std::string message_;
    Callback onYes_, onNo_;
};
