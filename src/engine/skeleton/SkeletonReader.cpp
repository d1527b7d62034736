/*
 * Turns a skeleton file and its atlas into one shared SkeletonData. The helpers check the JSON as
 * they read it and throw DataError on bad input; load catches that, logs it and gives null. Reader
 * turns names into indices as it goes, so the order is fixed: bones, slots, skins, the slots'
 * first attachments, and then animations. Results are cached by resolved path and atlas name.
 */
#include "engine/core/Diagnostics.h"
#include "engine/files/Files.h"
#include "engine/render/Canvas.h"
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include <charconv>
#include <cmath>
#include <map>

namespace engine {

namespace {

using Data = SkeletonData;
using Json = rapidjson::Value;

constexpr int kVersion = 1;
constexpr float kLargestNumber = 1e6f;
// The order must match BoneValue, because the position of a name here is the index of its value
// and its curve.
constexpr std::array kBoneValueNames{"x", "y", "rotation", "scaleX", "scaleY"};
// Follows SlotValue but stops short of Choice, which is read from "attachment" as a name and not
// as a number.
constexpr std::array kSlotValueNames{"red", "green", "blue", "alpha"};

void expect(bool condition, const char* problem) {
    if (!condition)
        throw DataError(problem);
}

// Null means that the key is absent. A key that is present with a JSON null still gives a pointer,
// and choice relies on that difference.
const Json* find(const Json& object, const char* key) {
    expect(object.IsObject(), "an object was expected");
    const auto member = object.FindMember(key);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

const Json& at(const Json& object, const char* key) {
    if (const Json* value = find(object, key))
        return *value;
    throw DataError(std::string("\"") + key + "\" is missing");
}

float number(const Json& value) {
    // The limit is tested on the double, before the cast, because converting a double beyond the
    // range of float is undefined.
    expect(value.IsNumber() && std::abs(value.GetDouble()) <= kLargestNumber, "a number was expected");
    return static_cast<float>(value.GetDouble());
}

std::string text(const Json& value) {
    expect(value.IsString(), "a string was expected");
    return value.GetString();
}

Json::ConstArray items(const Json* list, size_t atLeast = 0) {
    static const Json empty(rapidjson::kArrayType);
    list = list ? list : &empty;
    expect(list->IsArray() && list->Size() >= atLeast, "a list is missing or too short");
    return list->GetArray();
}

Json::ConstObject members(const Json* object) {
    static const Json empty(rapidjson::kObjectType);
    expect(!object || object->IsObject(), "an object was expected");
    return (object ? *object : empty).GetObject();
}

Rect rect(const Json& value) {
    const auto list = items(&value, 4);
    return {number(list[0]), number(list[1]), number(list[2]), number(list[3])};
}

// Reads hexadecimal digits without a prefix: "ff8000" gives 255, 128, 0. An absent value gives
// white, and so does text that does not begin with a hexadecimal digit, since from_chars then
// leaves rgb alone.
Color color(const Json* value) {
    uint32_t rgb = 0xffffff;
    if (value) {
        const std::string digits = text(*value);
        std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16);
    }
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

template <class Key>
int indexOf(const std::map<Key, int>& indices, const Key& key) {
    const auto found = indices.find(key);
    expect(found != indices.end(), "a bone, slot or attachment is named that does not exist");
    return found->second;
}

rapidjson::Document parse(const std::string& file) {
    const auto source = files::read(file);
    expect(source.has_value(), "it cannot be read");
    rapidjson::Document document;
    // The iterative parser keeps its own stack, so deeply nested input cannot exhaust the call
    // stack.
    document.Parse<rapidjson::kParseIterativeFlag>(source->data(), source->size());
    expect(!document.HasParseError(), "it is cut short or garbled");
    expect(number(at(document, "version")) == kVersion, "it has an unknown version");
    return document;
}

// Stays empty for a skeleton without an atlas, so any attachment that names a region is then
// refused and only boxes can be read.
struct Atlas {
    std::string page;
    std::map<std::string, Data::Attachment> regions;
};

// Whether every corner turns the same way.
bool isConvexPolygon(const std::vector<Vec2>& corners) {
    if (corners.size() < 3)
        return false;
    int left = 0, right = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()], c = corners[(i + 2) % corners.size()];
        // The cross product of two successive edges: its sign tells which way corner b turns, and
        // zero means straight on and counts for neither side. The square (0,0), (1,0), (1,1),
        // (0,1) gives 1 at each corner, so left is 4 and right is 0.
        const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        left += turn > 0;
        right += turn < 0;
    }
    return left == 0 || right == 0;
}

// Corners given from the region's top-left corner, moved onto the page. A polygon that is not convex, or strays from
// its region, would draw the wrong pixels.
std::vector<Vec2> outline(const Json* corners, const Rect& pixels) {
    const auto numbers = items(corners);
    expect(numbers.Size() % 2 == 0 && numbers.Size() <= 2 * kMostOutlineCorners,
           "an outline has an odd or large count");
    std::vector<Vec2> outline;
    for (rapidjson::SizeType i = 0; i < numbers.Size(); i += 2) {
        const Vec2 corner{number(numbers[i]), number(numbers[i + 1])};
        expect(corner.x >= 0 && corner.x <= pixels.width && corner.y >= 0 && corner.y <= pixels.height,
               "an outline strays outside its region");
        outline.push_back(Vec2{pixels.x, pixels.y} + corner);
    }
    // An empty outline is valid and means that the whole of pixels is drawn.
    expect(outline.empty() || isConvexPolygon(outline), "an outline is not a convex polygon");
    return outline;
}

Atlas readAtlas(const Json& root) {
    Atlas atlas{text(at(root, "page"))};
    for (const auto& [name, region] : members(&at(root, "regions"))) {
        const Rect pixels = rect(at(region, "pixels"));
        // The colour stays at its default here, because readAttachment sets it for each use of the
        // region.
        atlas.regions[text(name)] = {
            false, rect(at(region, "area")), pixels, {}, outline(find(region, "outline"), pixels)};
    }
    return atlas;
}

// Reads one skeleton and is then spent, since read moves data_ out. The maps turn names into
// indices. choices_ numbers each pair of slot and attachment name across all skins, so that one
// number picks the matching attachment in whichever skin is worn.
class Reader {
public:
    explicit Reader(const Atlas& atlas) : atlas_(atlas) {}

    Data read(const Json& root) {
        data_.page = atlas_.page;
        for (const Json& bone : items(&at(root, "bones")))
            readBone(bone);
        const auto slots = items(&at(root, "slots"));
        for (const Json& slot : slots)
            readSlot(slot);
        // Added before any skin is read, so that skins.front() exists and is the default even when
        // the file lists no skins.
        data_.skins.push_back({"default"});
        for (const auto& [name, skin] : members(find(root, "skins")))
            readSkin(text(name), skin);
        // A skin read early is shorter than the final count if later skins brought new
        // attachments. Padding with empty entries lets any choice index any skin.
        for (Data::Skin& skin : data_.skins)
            skin.attachments.resize(choices_.size());
        // Has to wait for the skins, which fill choices_. A slot without the key keeps the -1 from
        // readSlot and starts out showing nothing.
        for (rapidjson::SizeType i = 0; i < slots.Size(); ++i)
            if (const Json* shown = find(slots[i], "attachment"))
                data_.slots[i].setup[Data::Choice] = choice(static_cast<int>(i), *shown);
        for (const auto& [name, animation] : members(find(root, "animations")))
            readAnimation(text(name), animation);
        // data_ is a member, so a plain return would copy it.
        return std::move(data_);
    }

private:
    template <size_t N>
    static Data::Values readValues(const Json& source, const std::array<const char*, N>& names, Data::Values values) {
        for (size_t i = 0; i < N; ++i)
            if (const Json* value = find(source, names[i]))
                values[i] = number(*value);
        return values;
    }

    void readBone(const Json& source) {
        const Json* parent = find(source, "parent");
        // The parent is looked up before this bone's own name is entered, so it must be an earlier
        // bone. That rules out cycles, and every climb towards the root ends.
        data_.bones.push_back(
            {parent ? indexOf(bones_, text(*parent)) : -1, readValues(source, kBoneValueNames, {0, 0, 0, 1, 1})});
        bones_[text(at(source, "name"))] = static_cast<int>(data_.bones.size()) - 1;
    }

    void readSlot(const Json& source) {
        const Json* additive = find(source, "additive");
        // Without values in the file, a slot is opaque white and shows nothing.
        data_.slots.push_back({text(at(source, "name")), indexOf(bones_, text(at(source, "bone"))),
                               additive && additive->IsTrue(), readValues(source, kSlotValueNames, {1, 1, 1, 1, -1})});
        slots_[data_.slots.back().name] = static_cast<int>(data_.slots.size()) - 1;
    }

    void readSkin(const std::string& name, const Json& source) {
        Data::Skin& skin = name == "default" ? data_.skins.front() : data_.skins.emplace_back(Data::Skin{name});
        for (const auto& [slotName, attachments] : members(&source)) {
            const int slot = indexOf(slots_, text(slotName));
            for (const auto& [attachmentName, attachment] : members(&attachments)) {
                // The current size serves as the next free number, and a known pair keeps the one
                // it has. If "sword" in slot 2 is the fourth pair met, it gets 3, and another
                // skin's "sword" in slot 2 gets 3 again.
                const int index = choices_.try_emplace({slot, text(attachmentName)}, choices_.size()).first->second;
                // This never shrinks the list, because choices_ only grows.
                skin.attachments.resize(choices_.size());
                skin.attachments[index] = readAttachment(attachment);
            }
        }
    }

    Data::Attachment readAttachment(const Json& source) const {
        // Tested first because a box takes nothing from the atlas and so works without one.
        if (const Json* box = find(source, "box"))
            return {true, rect(*box)};
        const auto region = atlas_.regions.find(text(at(source, "region")));
        expect(region != atlas_.regions.end(), "it names a region that its atlas lacks");
        // A copy, so that several attachments can show one region in different colours.
        Data::Attachment attachment = region->second;
        attachment.color = color(find(source, "color"));
        return attachment;
    }

    float choice(int slot, const Json& name) const {
        // A JSON null hides the slot. The index is kept as a float because it travels through the
        // same curves as other values.
        return name.IsNull() ? -1 : static_cast<float>(indexOf(choices_, {slot, text(name)}));
    }

    static void addKey(Curve& curve, const Curve::Key& key) {
        // Curve::at searches by halves and needs sorted keys. Equal times are allowed and make a
        // jump, where the later key wins.
        expect(curve.keys.empty() || curve.keys.back().time <= key.time, "keys are out of order");
        curve.keys.push_back(key);
    }

    template <size_t N>
    static Data::Curves readCurves(const Json& source, const std::array<const char*, N>& names) {
        Data::Curves curves;
        for (size_t i = 0; i < N; ++i)
            for (const Json& entry : items(find(source, names[i]))) {
                // An entry holds time, value and perhaps an easing name: [0.5, 90] reaches 90 at
                // time 0.5 with linear easing.
                const auto key = items(&entry, 2);
                const auto ease = key.Size() > 2 ? easeNamed(text(key[2])) : Ease::Linear;
                if (!ease)
                    throw DataError("a key has an unknown easing");
                addKey(curves[i], {number(key[0]), number(key[1]), *ease});
            }
        return curves;
    }

    void readAnimation(const std::string& name, const Json& source) {
        Data::Animation& animation =
            data_.animations.emplace_back(Data::Animation{name, number(at(source, "duration"))});
        expect(animation.duration >= 0, "a duration is negative");
        if (const Json* floor = find(source, "floor"))
            animation.floor = number(*floor);
        animation.curvesOfBone.assign(data_.bones.size(), -1);
        animation.curvesOfSlot.assign(data_.slots.size(), -1);
        for (const auto& [bone, curves] : members(find(source, "bones"))) {
            // The size is taken before the push, so it is the index of the curves about to be
            // added.
            animation.curvesOfBone[indexOf(bones_, text(bone))] = static_cast<int>(animation.curves.size());
            animation.curves.push_back(readCurves(curves, kBoneValueNames));
        }
        for (const auto& [slotName, curves] : members(find(source, "slots"))) {
            const int slot = indexOf(slots_, text(slotName));
            animation.curvesOfSlot[slot] = static_cast<int>(animation.curves.size());
            // readCurves leaves the Choice curve empty, as kSlotValueNames has no name for it, and
            // the loop below fills it. The reference holds because animation.curves does not grow
            // in that loop.
            Curve& choices = animation.curves.emplace_back(readCurves(curves, kSlotValueNames))[Data::Choice];
            for (const Json& entry : items(find(curves, "attachment"))) {
                const auto key = items(&entry, 2);
                addKey(choices, {number(key[0]), choice(slot, key[1]), Ease::Step});
            }
        }
        for (const Json& ribbon : items(find(source, "ribbons")))
            animation.ribbons.push_back(readRibbon(ribbon));
    }

    Data::Ribbon readRibbon(const Json& source) const {
        const int slot = indexOf(slots_, text(at(source, "slot")));
        Data::Ribbon ribbon{slot, static_cast<int>(choice(slot, at(source, "attachment"))), number(at(source, "life"))};
        // Drawing divides by life, so zero must not get through.
        expect(ribbon.life > 0, "a ribbon has no life");
        // A strip needs two samples. Each holds its time, then x and y of the base, then x and y
        // of the tip.
        for (const Json& entry : items(&at(source, "samples"), 2)) {
            const auto s = items(&entry, 5);
            ribbon.samples.push_back({number(s[0]), {number(s[1]), number(s[2])}, {number(s[3]), number(s[4])}});
        }
        return ribbon;
    }

    // Held by reference, so the atlas must outlive the reader; load keeps it in a local for that.
    const Atlas& atlas_;
    Data data_;
    std::map<std::string, int> bones_, slots_;
    std::map<std::pair<int, std::string>, int> choices_;
};

} // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& file, const std::string& atlas) {
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<const SkeletonData>> cache;
    const std::string path = files::resolve(file);
    // Returns before the cache is touched, so a file that cannot be found is looked for again on
    // the next call.
    if (path.empty()) {
        noteMissing("file", file);
        return nullptr;
    }
    // The entry goes in as null before anything is read. If reading fails it stays null, so later
    // calls give null without another attempt or another log line.
    const auto [entry, isNew] = cache.try_emplace({path, atlas});
    if (!isNew)
        return entry->second;

    const std::string* reading = &atlas;
    try {
        const Atlas regions = atlas.empty() ? Atlas{} : readAtlas(parse(atlas));
        // Switched before the skeleton is parsed, so that the log names the file at fault: the
        // atlas until here, the skeleton from here on.
        reading = &file;
        entry->second = std::make_shared<SkeletonData>(Reader(regions).read(parse(file)));
    } catch (const DataError& error) {
        logError("cannot use " + *reading + ": " + error.what());
    }
    return entry->second;
}

} // namespace engine
