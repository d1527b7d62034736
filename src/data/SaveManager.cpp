/*
 * Stores and fetches typed game values by SaveKey over one database, which is opened on first use.
 * Reads and writes pass through read() and write(), where tableOf() picks the table. The number
 * and list getters put the defaults of infoOf() in place of missing or out-of-range values, and a
 * getter that finds nothing may also store the default. Transaction objects group writes, and work
 * given to afterSaving() waits until the outermost one ends with its writes kept.
 */
#include "data/SaveManager.h"

#include "app/BuildSettings.h"
#include "data/LanguageManager.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "engine/files/Value.h"
#include "platform/Services.h"
#include "services/Calendar.h"

#include <cstring>
#include <utility>

namespace {

using Bytes = SaveDatabase::Bytes;

SaveManager instance;

// Two capped balances still add up within an int: 1,999,999,998 against 2,147,483,647.
constexpr int kBalanceCap = 999999999;
constexpr std::array saveValueCaps{SaveKey::Gold, SaveKey::Gem, SaveKey::PlayerExp};
constexpr std::array perCharacterKeys{SaveKey::OwnedCostumes};

bool isInRange(const SaveKeyInfo& info, int value) {
    return value >= info.lowest && value <= info.highest;
}

void reportFailure(const std::string& file, const std::string& reason) {
    engine::logError("cannot use the save file " + file + ": " + reason);
    // Posted, because the save opens before the texts are loaded.
    engine::post([file] { platform::services().device->alert(trf("save_failed", file)); });
}

} // namespace

const std::vector<std::string> SaveManager::saveTableNames{"DATA", "CHAR_1", "CHAR_2", "CHAR_3", "CHAR_4", "CHAR_5"};

SaveManager::Transaction::Transaction() {
    save().openDb().begin();
    ++save().openTransactions_;
}

// The count drops and the list is taken out before the callbacks run, so a callback may open a
// transaction or call afterSaving() without disturbing the loop. If the writes were not kept, the
// callbacks are dropped.
SaveManager::Transaction::~Transaction() {
    SaveManager& manager = save();
    const bool isKept = manager.openDb().commit();
    if (--manager.openTransactions_ > 0)
        return;
    for (const std::function<void()>& then : std::exchange(manager.afterSaving_, {}))
        if (isKept)
            then();
}

void SaveManager::afterSaving(std::function<void()> then) {
    if (save().openTransactions_ > 0)
        save().afterSaving_.push_back(std::move(then));
    else
        then();
}

SaveDatabase& SaveManager::openDb() {
    // The object stays even when the file could not be used, so the opening is tried, and its
    // failure reported, only once.
    if (!database_) {
        const std::string file = engine::files::writableDirectory() + kFileName;
        database_ = std::make_unique<SaveDatabase>(file, build::kSavePassphrase,
                                                   [file](const std::string& reason) { reportFailure(file, reason); });
    }
    return *database_;
}

// Shared keys live in entry 0. With currentCharacter at 2, OwnedCostumes goes to entry 3,
// "CHAR_3", so currentCharacter must be right before such a key is touched.
const std::string& SaveManager::tableOf(SaveKey key) const {
    return saveTableNames.at(std::ranges::count(perCharacterKeys, key) > 0 ? currentCharacter + 1 : 0);
}

// A stored value of another type counts as missing.
template <class T>
std::optional<T> SaveManager::read(SaveKey key) {
    const auto stored = openDb().read(tableOf(key), static_cast<int>(key));
    const T* value = stored ? std::get_if<T>(&*stored) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

void SaveManager::write(SaveKey key, const SaveDatabase::Stored& value) {
    openDb().write(tableOf(key), static_cast<int>(key), value);
}

// A number whose default is 0 is not written, so getInt() can still apply its caller's default:
// EquipmentSlots stores 3, Gold stores nothing.
void SaveManager::setDefaultValue(SaveKey key) {
    const SaveKeyInfo& info = infoOf(key);
    if (info.length > 0)
        setIntVec(key, std::vector(info.length, info.initial));
    else if (info.kind == SaveKeyInfo::Kind::Int && info.initial != 0)
        setInt(key, info.initial);
    else if (key == SaveKey::SaleStartTime)
        setString(key, Calendar::toText(Calendar::now()));
}

void SaveManager::setInt(SaveKey key, int value) {
    // A double holds an int exactly. The cap works only upwards; negative values pass.
    write(key, static_cast<double>(std::ranges::count(saveValueCaps, key) > 0 ? std::min(value, kBalanceCap) : value));
}

// A stored number out of range reads as the built-in default and is not rewritten: PlayerLevel 0
// reads as 1. `defaultValue` counts only when no number is stored and the built-in default is 0.
int SaveManager::getInt(SaveKey key, int defaultValue) {
    const SaveKeyInfo& info = infoOf(key);
    if (const auto stored = read<double>(key)) {
        const int value = engine::Value(*stored).toInt();
        return isInRange(info, value) ? value : info.initial;
    }
    setDefaultValue(key);
    return info.initial != 0 ? info.initial : defaultValue;
}

int SaveManager::changeInt(SaveKey key, int amount) {
    // The sum is made in 64 bits so that it cannot overflow before clamping. Reading back returns
    // what was really stored: Gold at 999,999,990 plus 50 gives 999,999,999.
    setInt(key, static_cast<int>(std::clamp<int64_t>(int64_t{getInt(key)} + amount, INT_MIN, INT_MAX)));
    return getInt(key);
}

void SaveManager::setString(SaveKey key, const std::string& text) {
    write(key, text);
}

std::string SaveManager::getString(SaveKey key, const std::string& defaultValue) {
    if (!read<std::string>(key))
        setDefaultValue(key);
    // Read again to pick up a default just written, as for SaleStartTime.
    return read<std::string>(key).value_or(defaultValue);
}

// The list is stored as the raw memory of its ints, so the format depends on their size and byte
// order.
void SaveManager::setIntVec(SaveKey key, const std::vector<int>& list) {
    const auto* start = reinterpret_cast<const uint8_t*>(list.data());
    setData(key, Bytes(start, start + list.size() * sizeof(int)));
}

std::vector<int> SaveManager::getIntVec(SaveKey key) {
    const SaveKeyInfo& info = infoOf(key);
    const Bytes bytes = getData(key);
    // The division drops an incomplete entry at the end: with 4-byte ints, 10 bytes give 2
    // entries.
    std::vector<int> list(bytes.size() / sizeof(int));
    if (list.empty())
        setDefaultValue(key);
    else
        std::memcpy(list.data(), bytes.data(), list.size() * sizeof(int));
    // Pads a short list but never cuts a long one: five stored SkillLevels become eight, the new
    // ones at 1. This also builds the default list when nothing was stored.
    list.resize(std::max<size_t>(list.size(), info.length), info.initial);
    std::ranges::replace_if(
        list, [&](int entry) { return !isInRange(info, entry); }, info.initial);
    return list;
}

std::set<int> SaveManager::getIntSet(SaveKey key) {
    const std::vector<int> list = getIntVec(key);
    return {list.begin(), list.end()};
}

// The value goes after any defaults: with no OwnedCharacters stored, adding 2 saves 0 and 2.
// Duplicates are kept; getIntSet() merges them.
void SaveManager::addInt(SaveKey key, int value) {
    std::vector<int> list = getIntVec(key);
    list.push_back(value);
    setIntVec(key, list);
}

// An index outside the list gives 0, whatever the key's default is.
int SaveManager::getIntAt(SaveKey key, int index) {
    const std::vector<int> list = getIntVec(key);
    return index >= 0 && index < std::ssize(list) ? list[index] : 0;
}

void SaveManager::setIntAt(SaveKey key, int index, int value) {
    std::vector<int> list = getIntVec(key);
    // The list is never extended here; an index outside it changes nothing.
    if (index < 0 || index >= std::ssize(list))
        return;
    list[index] = value;
    setIntVec(key, list);
}

void SaveManager::setData(SaveKey key, const Bytes& bytes) {
    write(key, bytes);
}

Bytes SaveManager::getData(SaveKey key) {
    return read<Bytes>(key).value_or(Bytes{});
}
