/*
 * Draws the local ads: a small banner at the bottom of the window, and a full-screen card shown
 * while the scene is held. The card ends through close, be it by its button, the back key or, for
 * a video, the countdown. Only the countdown reports the ad as watched, and that answer reaches
 * the client through the callback given to the constructor.
 */
#include "platform/ads/AdViews.h"

#include "engine/actions/Actions.h"
#include "engine/core/Runtime.h"
#include "engine/render/Clip.h"
#include "engine/render/RadialProgress.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

#include <cmath>

namespace platform {

using namespace engine;

namespace {

constexpr Size kBannerSize{320, 50};
constexpr Size kCardSize{900, 600};
constexpr Rect kPictureWindow{30, 170, 840, 400};
constexpr float kVideoSeconds = 5;
constexpr Color kHeadlineColor{249, 205, 16};
constexpr const char* kFullScreenName = "fullScreenAd";

// A nine-patch keeps its corners unstretched, so the frame picture can take on any size asked for.
Ref<Image> makeFrame(const std::string& file, Size size) {
    Ref<Image> frame = make<Image>(imageFile(file));
    frame->setNinePatch(true);
    frame->setSize(size);
    return frame;
}

Label* addText(Node& parent, const std::string& text, Vec2 position, Size area, float size, Color color) {
    Label* label = parent.add(make<Label>(
        text,
        TextStyle{.size = size, .color = color, .hAlign = HAlign::Center, .vAlign = VAlign::Center, .area = area}));
    label->setPosition(position);
    return label;
}

} // namespace

Ref<Node> makeBanner(const AdCopy& copy) {
    constexpr float kIconWidth = 48;
    Ref<Image> banner = makeFrame("ad-banner.png", kBannerSize);
    banner->setName("banner");
    // With the bottom anchor the position is the middle of the lower edge, so half the window's
    // width and a y of 0 seat the banner centrally on the bottom.
    banner->setAnchor(anchor::kBottom);
    banner->setPosition({windowSize().width / 2, 0});
    banner->add(make<Image>(imageFile(copy.pictureFile)))->setPosition({kIconWidth / 2 + 2, kBannerSize.height / 2});
    // The text is centred at (320 + 48) / 2 - 4 = 180 and is 320 - 48 - 12 = 260 wide. It runs
    // from 50 to 310, starting where a 48-wide icon ends.
    addText(*banner, copy.text, {(kBannerSize.width + kIconWidth) / 2 - 4, kBannerSize.height / 2},
            {kBannerSize.width - kIconWidth - 12, kBannerSize.height - 8}, 15, kWhite);
    return banner;
}

FullScreenAd::FullScreenAd(AdCopy copy, bool isVideo, std::function<void(bool)> onClosed)
    : ColorLayer({12, 8, 22}), copy_(std::move(copy)), isVideo_(isVideo), onClosed_(std::move(onClosed)) {}

bool FullScreenAd::init() {
    setName(kFullScreenName);
    Image* card = add(makeFrame("ad-card.png", kCardSize));
    card->setPosition(size().center());

    // The clip holds the picture inside its window. Without it the growing picture of a video
    // would spread over the card.
    Clip* window = card->add(make<Clip>());
    window->setRect(kPictureWindow);
    Image* picture = window->add(make<Image>(imageFile(copy_.pictureFile)));
    picture->setPosition(kPictureWindow.center());
    addText(*card, copy_.headline, {kCardSize.width / 2, 130}, {820, 56}, 38, kHeadlineColor);
    addText(*card, copy_.text, {kCardSize.width / 2, 66}, {800, 70}, 25, kWhite);

    Button* closeButton = card->add(make<Button>(imageFile("ad-close.png")));
    closeButton->setName("closeButton");
    closeButton->setPosition({kCardSize.width - 14, kCardSize.height - 14});
    closeButton->onClick([this] { close(false); });
    setTouchHandler([](const Touch&) { return true; });
    // Every key is claimed, not just Back. Back acts on its release; closing on the press would
    // leave the release to whatever lies beneath.
    setKeyHandler([this](const KeyEvent& event) {
        if (event.key == Key::Back && !event.isDown)
            close(false);
        return true;
    });

    if (isVideo_) {
        // The zoom lasts as long as the countdown, so the picture is still moving until the ad
        // ends.
        picture->run(act::scaleTo(kVideoSeconds, 1.18f));
        addCountdown(*card);
    }
    runtime().setSceneHeld(true);
    return true;
}

void FullScreenAd::addCountdown(Node& card) {
    const Vec2 corner{14, kCardSize.height - 14};
    card.add(make<Image>(imageFile("ad-dial.png")))->setPosition(corner);
    RadialProgress* ring = card.add(make<RadialProgress>(imageFile("ad-ring.png")));
    ring->setPosition(corner);
    Label* seconds = addText(card, "", corner, {}, 32, kWhite);
    // The time left lives in the lambda itself, which is why it is mutable. After 1.2 of the 5
    // seconds, 3.8 are left: the ring stands at 76 percent and the label, rounded up, reads 4.
    everyFrame("countdown", [this, ring, seconds, left = kVideoSeconds](float dt) mutable {
        left -= dt;
        ring->setPercent(100 * left / kVideoSeconds);
        seconds->setText(std::to_string(static_cast<int>(std::ceil(left))));
        if (left <= 0)
            close(true);
    });
}

void FullScreenAd::close(bool isWatched) {
    removeFromParent();
    // The removal comes first, or this ad would find itself by name. The scene stays held only if
    // another full-screen ad is still on the overlay.
    runtime().setSceneHeld(runtime().overlay().child(kFullScreenName) != nullptr);
    onClosed_(isWatched);
}

} // namespace platform
