/*
 * Reads poses written as words and blends them over time. The Track constructor turns each key
 * into a time, an ease and a complete pose by giving its words to apply, which sets a channel or
 * unfolds a named pose into further words. Because a key holds the whole pose and not just its
 * changes, at() needs only the two keys around the time asked for. The constructor also makes sure
 * that there is at least one key and that times rise strictly, and at() depends on both.
 */
#include "bake/figures/Track.h"

#include <cmath>
#include <iterator>
#include <sstream>

namespace bake {

namespace {

// Ends the recursion in apply when a named pose includes itself.
constexpr int kDeepestPose = 16;

void setChannel(PartPose& part, const std::string& channel, const std::string& value, const Json& where) {
    if (channel == "draw") {
        part.draw = value;
        return;
    }
    const std::vector<float> numbers = readNumbers(value, where);
    // The count of numbers decides what is set: one is a turn, two are an offset, three are an
    // offset and then a turn. So "chest=-20" only turns the chest, and "at=40,0" leaves the turn
    // as it was.
    if (channel.empty() || channel == "at" || channel == "r") {
        if (numbers.size() >= 2)
            part.offset = {numbers[0], numbers[1]};
        if (numbers.size() != 2)
            part.turn = numbers.back();
    } else if (channel == "s") {
        // A single number is both front and back, so "s=2" scales both axes.
        part.scale = {numbers.front(), numbers.back()};
    } else if (channel == "a") {
        part.alpha = numbers.front();
    } else if (channel == "hold") {
        part.hold = numbers.front();
    } else {
        where.fail("unknown channel \"" + channel + "\"");
    }
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

// A figure that turns round narrows a little and flips, rather than passing through a line.
float mixWidth(float from, float to, float t) {
    constexpr float kNarrowest = 0.7f;
    const float width = std::lerp(from, to, t);
    // Between widths of opposite sign, the result is pulled 0.7 of the way to the nearer end. From
    // 1 to -1, a quarter of the way gives 0.85 instead of 0.5, and halfway it has already flipped
    // to -0.7 instead of 0.
    return from * to >= 0 ? width : std::lerp(width, t < 0.5f ? from : to, kNarrowest);
}

std::optional<float> mix(std::optional<float> from, std::optional<float> to, float rest, float t) {
    // A value set at neither end stays unset, so the caller can still apply its own default. If
    // one end sets it, the other counts as being at rest.
    return from || to ? std::optional(std::lerp(from.value_or(rest), to.value_or(rest), t)) : std::nullopt;
}

} // namespace

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<float> readNumbers(const std::string& commaSeparated, const Json& where) {
    std::vector<float> numbers;
    for (const char* cursor = commaSeparated.c_str();;) {
        char* end = nullptr;
        numbers.push_back(std::strtof(cursor, &end));
        // No progress means that a number is missing, so an empty text, "1,,2" and "1," are all
        // refused.
        if (end == cursor || (*end != ',' && *end != 0))
            where.fail("\"" + commaSeparated + "\" is not a number or a list of numbers");
        if (*end == 0)
            return numbers;
        cursor = end + 1;
    }
}

Track::Track(const Figure& figure, const Timed& keys, Subject subject) : figure_(figure), subject_(subject) {
    const Pose rest(subject == Subject::Sprite ? 1 : figure.parts.size());
    // Without keys, the track rests for good. This one key keeps keys_ from being empty, which
    // at() needs when it reads the first pose.
    if (keys.source.isNull() || keys.source.items().empty()) {
        keys_.push_back({0, engine::Ease::Linear, rest});
        return;
    }
    for (const Json& source : keys.source.items()) {
        const std::vector<std::string> words = splitWords(source.string());
        if (words.empty())
            source.fail("a key starts with its time");
        const float time = readNumbers(words[0], source).front() * keys.stretch;
        if (!keys_.empty() && time <= keys_.back().time)
            source.fail("keys must follow each other in time");

        auto word = words.begin() + 1;
        // The ease can only be the second word and is tried before any pose, so a pose named like
        // an ease is not found there. It shapes the move towards this key, not away from it.
        const auto ease = word == words.end() ? std::nullopt : engine::easeNamed(*word);
        word += ease ? 1 : 0;
        // A key that opens with a named pose starts afresh; any other carries on from the key before.
        const bool isFresh = keys_.empty() || (word != words.end() && word->find('=') == std::string::npos);
        // A key with only a time, or a time and an ease, repeats the previous pose and so holds
        // it.
        Pose pose = isFresh ? rest : keys_.back().pose;
        for (; word != words.end(); ++word)
            apply(*word, pose, source, 0);
        const auto usualEase = subject == Subject::Sprite ? engine::Ease::Linear : engine::Ease::Smooth;
        keys_.push_back({time, ease.value_or(usualEase), std::move(pose)});
    }
}

Pose Track::readPose(const Figure& figure, const std::string& text, const Json& where) {
    // Exists only to reach apply with the figure and with part names allowed; its own keys are not
    // used.
    const Track empty(figure, {}, Subject::Parts);
    Pose pose(figure.parts.size());
    for (const std::string& word : splitWords(text))
        empty.apply(word, pose, where, 0);
    return pose;
}

void Track::apply(const std::string& word, Pose& pose, const Json& where, int depth) const {
    const size_t equals = word.find('=');
    if (equals == word.npos) {
        const auto named = figure_.poses.find(word);
        if (named == figure_.poses.end() || depth > kDeepestPose)
            where.fail(figure_.name + " has no pose or easing \"" + word + "\", or the pose includes itself");
        for (const std::string& inner : splitWords(named->second.string()))
            apply(inner, pose, where, depth + 1);
        return;
    }
    const std::string target = word.substr(0, equals), value = word.substr(equals + 1);
    // Matches both "draw" on a sprite and "cape.draw" on a part. An empty value skips the lookup
    // and is stored as an empty name.
    if (target.ends_with("draw") && !value.empty())
        figure_.drawing(value, where);
    if (subject_ == Subject::Sprite)
        return setChannel(pose.front(), target, value, where);
    const size_t dot = target.find('.');
    // "cape.s=1.2" sets channel "s" of the cape; without a dot the channel is empty, which
    // setChannel takes as turn or offset.
    setChannel(pose[figure_.part(target.substr(0, dot), where)], dot == target.npos ? "" : target.substr(dot + 1),
               value, where);
}

Pose Track::at(float time) const {
    // Finds the first key later than the time, so exactly on a key that key is the last one and
    // its pose is returned unmixed. Before the first key and after the last, the nearest pose
    // holds.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin())
        return next->pose;
    const Key& last = next[-1];
    Pose pose = last.pose;
    if (next == keys_.end())
        return pose;
    // The divisor is above zero because the constructor refuses keys that do not advance in time.
    const float t = engine::eased(next->ease, (time - last.time) / (next->time - last.time));
    // The drawing is not mixed: it stays that of the earlier key until the next key is reached.
    for (size_t i = 0; i < pose.size(); ++i) {
        const bool isPart = subject_ == Subject::Parts;
        const PartPose& to = next->pose[i];
        pose[i].offset = mix(pose[i].offset, to.offset, t);
        pose[i].turn = std::lerp(pose[i].turn, to.turn, t);
        pose[i].scale = {mixWidth(pose[i].scale.x, to.scale.x, t), std::lerp(pose[i].scale.y, to.scale.y, t)};
        pose[i].alpha = mix(pose[i].alpha, to.alpha, isPart ? figure_.parts[i].alpha : 1, t);
        // An unset hold counts as 0 for a part with a grip and as 1 for anything else.
        pose[i].hold = mix(pose[i].hold, to.hold, isPart && figure_.parts[i].grip ? 0 : 1, t);
    }
    return pose;
}

std::vector<float> Track::keyTimes() const {
    std::vector<float> times;
    for (const Key& key : keys_)
        times.push_back(key.time);
    return times;
}

} // namespace bake
