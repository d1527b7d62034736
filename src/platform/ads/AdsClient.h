#pragma once

#include <functional>
#include <string>

namespace platform {

enum class AdPlacement { Banner, EndStage, QuitGame, OpenGame, Video };
enum class AdOperation { Initialize, Load, Show, Hide, Move };
enum class AdResult { None, Pending, Succeeded, Failed };

struct AdRequest {
    int birthdayDay = 0, birthdayMonth = 0, birthdayYear = 0;
    bool isChildDirected = false;
};

// What a local ad shows. The game supplies it, in the player's language.
struct AdCopy {
    std::string headline, text, pictureFile;
};

class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void onRewarded(float /*amount*/) {}
    virtual void onHidden(AdPlacement placement) = 0;
};

// Every operation is asynchronous. Completions and listeners run on the client's own thread, from which any operation
// but show and hide may be called too.
class AdsClient {
public:
    using Completion = std::function<void(bool succeeded)>;

    virtual ~AdsClient() = default;

    virtual void start(const std::string& appId, std::function<AdCopy(AdPlacement)> nextCopy) = 0;
    virtual void initialize(AdPlacement placement, const std::string& unitId, Completion done) = 0;
    virtual void setListener(AdPlacement placement, AdListener* listener) = 0;
    virtual void load(AdPlacement placement, const AdRequest& request, Completion done) = 0;
    // Showing uses up a full-screen ad; the banner stays loaded.
    virtual void show(AdPlacement placement) = 0;
    virtual void hideBanner() = 0;
    virtual void moveBannerToBottom() = 0;

    virtual AdResult lastResult(AdPlacement placement, AdOperation operation) const = 0;
};

} // namespace platform
