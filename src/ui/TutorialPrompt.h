#pragma once

#include "ui/TutorialManager.h"

// The screen darkened but for a copy of `target`, with an arrow, the step's text and a skip button.
engine::Ref<engine::Node> makeTutorialPrompt(const TutorialManager::Tutorial& step, const engine::Widget& target,
                                             std::function<void()> onTap, std::function<void()> onSkip);
