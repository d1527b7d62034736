/*
 * Counts a used button down on a one-second timer: use() just fills the percentage, and the ticks
 * show the shade, drain it and hide it.
 */
#include "battle/screen/Cooldown.h"

#include "ui/Style.h"

// At least one second, because tick divides by it.
Cooldown::Cooldown(int seconds) : RadialProgress(engine::imageFile("cooldown.png")), seconds_(std::max(1, seconds)) {}

bool Cooldown::init() {
    setReversed(true);
    setPercent(0);
    setVisible(false);
    text_ = addLabel(*this, "", 30, size().center(), palette::kPaleGold);
    every("update", 1, [this] { tick(); });
    return true;
}

// Visibility tells a running countdown from a new one. The first tick after use() finds the shade
// hidden, so it loads the full number and shows it; with 5 seconds, each later tick takes off 20
// percent.
void Cooldown::tick() {
    if (isVisible()) {
        setPercent(percent() - 100 / static_cast<float>(seconds_));
        --secondsShown_;
    } else {
        secondsShown_ = seconds_;
    }
    setVisible(!isReady());
    if (isVisible())
        text_->setText(std::to_string(secondsShown_) + "s");
}
