/*
 * Draws an endless stream of particles without keeping any of them. init reads the emitter's file
 * into a fixed set of ranges and takes a seed; update only adds to the age. draw then works out
 * each particle afresh from seed, index and age: which life it is in, how far through, and from
 * that its place, size, turn and colour. Both draw and emissionAngle read the emitter that init
 * makes, so init must come first.
 */
#include "engine/render/Particles.h"

#include "engine/core/Diagnostics.h"
#include "engine/files/Value.h"
#include "engine/render/Canvas.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

constexpr int kMostParticles = 2000;
constexpr float kShortestLife = 0.02f, kLongestLife = 600;
constexpr float kFadeIn = 0.12f, kFadeOut = 0.3f; // shares of a life
constexpr float kSwayRadiansPerSecond = 2;

// Purely visual randomness: equal seeds give equal draws, and gameplay's generator is left alone.
class Dice {
public:
    explicit Dice(uint64_t seed) : state_(seed) {}

    // From -1 to 1.
    float roll() {
        uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        // The top 24 bits fit a float exactly: 0 gives -1, and the largest value gives just under
        // 1.
        return static_cast<float>(mixed >> 40) / (1 << 23) - 1;
    }

private:
    uint64_t state_;
};

struct Spread {
    float middle = 0, reach = 0;

    float draw(Dice& dice) const { return middle + reach * dice.roll(); }
};

Value valueOf(const ValueDict& dict, const std::string& key) {
    const auto found = dict.find(key);
    return found == dict.end() ? Value() : found->second;
}

Spread spreadOf(const ValueDict& dict, const std::string& key) {
    return {valueOf(dict, key).toFloat(), valueOf(dict, key + "Spread").toFloat()};
}

Color colorOf(const ValueDict& dict, const std::string& key, Color fallback) {
    const std::string text = valueOf(dict, key).toString();
    uint32_t rgba = 0;
    // The number must end after exactly eight hex digits: ff8000 gets the fallback, while ff8000ff
    // gives red 255, green 128, blue 0 and alpha 255.
    if (std::from_chars(text.data(), text.data() + text.size(), rgba, 16).ptr != text.data() + 8)
        return fallback;
    const auto byte = [&](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Color colorAt(Color from, Color to, float progress) {
    const auto mix = [&](float a, float b, float share = 1) {
        return static_cast<uint8_t>(std::lerp(a, b, progress) * share);
    };
    // Only alpha fades. It is at half when progress is 0.06 (0.06 / 0.12) and again at 0.85 (0.15
    // / 0.3), and whole from 0.12 to 0.7.
    const float fade = std::min({1.0f, progress / kFadeIn, (1 - progress) / kFadeOut});
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a, fade)};
}

} // namespace

// Life is drawn once for each particle, the other ranges anew for each of its lives.
struct Particles::Emitter {
    SpriteFrame picture;
    Blend blend;
    int count;
    Color startColor, endColor;
    Spread life, angle, speed, gravityX, gravityY, sway, startSize, endSize, spin;
};

Particles::Particles(std::string file) : file_(std::move(file)) {}

bool Particles::init() {
    const ValueDict dict = readDict(file_);
    if (dict.empty())
        return false;
    const auto spread = [&](const char* key) { return spreadOf(dict, key); };
    const std::string picture = valueOf(dict, "texture").toString();
    const int count = valueOf(dict, "count").toInt();
    const float life = spread("life").middle;
    // The life test is a negated range so that NaN fails too. It looks at the middle only; draw
    // clamps what the spread makes of it.
    if (picture.empty() || count < 1 || count > kMostParticles || !(life >= kShortestLife && life <= kLongestLife)) {
        logError(file_ + ": an emitter needs a texture, a sensible count and a sensible life");
        return false;
    }
    const Color startColor = colorOf(dict, "startColor", kWhite);
    // The picture's path starts from the folder of the emitter's file: fx/rain gives fx/, and a
    // name with no slash gives no folder, since npos + 1 wraps to 0. A missing end colour or size
    // takes the start's.
    emitter_ = std::make_shared<Emitter>(
        Emitter{imageFile(file_.substr(0, file_.rfind('/') + 1) + picture),
                valueOf(dict, "additive").toBool() ? Blend::Additive : Blend::Normal, count, startColor,
                colorOf(dict, "endColor", startColor), spread("life"), spread("angle"), spread("speed"),
                spread("gravityX"), spread("gravityY"), spread("sway"), spread("startSize"),
                spread(dict.contains("endSize") ? "endSize" : "startSize"), spread("spin")});
    area_ = {spread("areaWidth").middle, spread("areaHeight").middle};

    // Emitters made from the same file get different seeds, so they do not move in step.
    static uint32_t emittersMade = 0;
    seed_ = ++emittersMade;
    setUpdating(true);
    return static_cast<bool>(emitter_->picture);
}

float Particles::emissionAngle() const {
    return emitter_->angle.middle;
}

// A particle is a pure function of its number and the emitter's age. So nothing is stored or simulated while nobody
// looks, and the air is full from the first frame.
void Particles::draw(Canvas& canvas, const Transform& toWorld) {
    const Emitter& e = *emitter_;
    const float aspect = e.picture.size.height / e.picture.size.width;
    for (int index = 0; index < e.count; ++index) {
        // The sum is unique within an emitter's range because index stays below kMostParticles;
        // the shift leaves the low 24 bits to number the lives.
        const uint64_t identity = (uint64_t{seed_} * kMostParticles + index) << 24;
        Dice forAllLives(identity);
        const float life = std::min(kLongestLife, std::max(kShortestLife, e.life.draw(forAllLives)));
        // The roll spreads particles over different points of their lives. With an age of 0 or
        // more the result is at least 1, so the cast below rounds down, and no life reuses the
        // seed of forAllLives.
        const double lives = age_ / life + 2 + forAllLives.roll();
        const auto progress = static_cast<float>(lives - std::floor(lives));
        const float seconds = progress * life;

        // Each draw moves the dice on, so adding, dropping or reordering one changes every value
        // drawn after it.
        Dice dice(identity + static_cast<uint64_t>(lives));
        Vec2 position{area_.width / 2 * dice.roll(), area_.height / 2 * dice.roll()};
        const float heading = radians(e.angle.draw(dice));
        position += Vec2{std::cos(heading), std::sin(heading)} * (e.speed.draw(dice) * seconds);
        position += Vec2{e.gravityX.draw(dice), e.gravityY.draw(dice)} * (seconds * seconds / 2);
        const float swayPhase = radians(180) * dice.roll();
        position.x += e.sway.draw(dice) * std::sin(swayPhase + seconds * kSwayRadiansPerSecond);

        const float startSize = e.startSize.draw(dice);
        const float width = std::max(0.0f, std::lerp(startSize, e.endSize.draw(dice), progress));
        const float spin = e.spin.draw(dice);
        // A spinning particle starts at a random turn; one without spin is not turned at all.
        const float turn = spin == 0 ? 0 : radians(spin * seconds) + swayPhase;
        const Transform placed{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), position.x, position.y};
        canvas.drawFrame(e.picture, {-width / 2, -width * aspect / 2, width, width * aspect}, toWorld * placed,
                         {colorAt(e.startColor, e.endColor, progress) * color(), e.blend});
    }
}

} // namespace engine
