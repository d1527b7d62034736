/*
 * Gives the playtest script its commands for battles: starting one, describing who is in it,
 * letting a bot play it, and playing a whole campaign. Each command reads its arguments in order
 * from a shared reader, adds its results to the reply and throws Failure when something is wrong.
 * The three bot commands differ only in the bot they hand to playBattle, which does the timing and
 * the check of the result.
 */
#include "playtest/Script.h"

#include "actors/DefenseTower.h"
#include "actors/ally/Ally.h"
#include "actors/enemy/Enemy.h"
#include "actors/player/Player.h"
#include "app/Navigation.h"
#include "battle/screen/GameLayer.h"
#include "battle/stages/StageManager.h"
#include "data/SaveManager.h"
#include "playtest/bot/BattleBot.h"
#include "playtest/bot/Campaign.h"

#include <fmt/core.h>

#include <fstream>
#include <functional>

namespace playtest {

namespace {

void battle(Session& session, Arguments& arguments, JsonObject& /*reply*/) {
    // Reads zone, stage and difficulty in this order and stops at the first that is refused. Those
    // set before it stay set.
    if (!stages().setCurrentZoneIndex(arguments.integer()) || !stages().setCurrentStageIndex(arguments.integer()) ||
        !stages().setCurrentDiffIndex(arguments.integer()))
        throw Failure("there is no such stage");
    save().currentCharacter = save().getInt(SaveKey::SelectedCharacter);
    stages().isTrial = stages().isTutorial = false;
    // Needs the indices set above. With 5 stages cleared, the stage of level 5 counts as the
    // newest.
    stages().isNewestStage = stages().getCurrentStageLevel() == save().getInt(SaveKey::StagesCleared);
    stages().clearPowerUps();
    Navigation::loadAndShow(Destination::Battle);
    // Returns only once the battle scene is there, so the next command can use it.
    session.until("Game");
}

template <class Actor>
std::string describe(const Actor* actor) {
    // An actor that isn't there becomes a JSON null, so the reply has the same keys in each
    // battle.
    if (!actor)
        return "null";
    return JsonObject()
        .add("kind", jsonString(actor->getSkeletonName()))
        .add("hp", number(actor->hp))
        .add("maxHp", number(actor->maxHp))
        .add("x", number(actor->x()))
        .add("animation", jsonString(actor->skeleton->animation()))
        .text();
}

void actors(Session& /*session*/, Arguments& /*arguments*/, JsonObject& reply) {
    const GameLayer* battle = GameLayer::current();
    if (!battle)
        throw Failure("there is no battle");
    reply.add("hero", describe(battle->hero)).add("ally", describe(battle->ally)).add("tower", describe(battle->tower));
    reply.add("enemies", listOf(battle->enemies(), describe<Enemy>));
}

using Bot = std::function<Outcome(Session&, float seconds)>;

// BOT [SECONDS [LEAST_HP]]: with the least share of hp that must be left, a loss or less is a failure.
void playBattle(Session& session, Arguments& arguments, JsonObject& reply, const Bot& bot) {
    constexpr float kLongestBattle = 600;
    // Declared in the order in which they are read: first the seconds, then the least share of hp.
    const float seconds = arguments.numberOr(kLongestBattle), leastHp = arguments.numberOr(0);
    session.until("Game");
    // Taken before the bot plays and read after it, so the battle layer must still exist when the
    // bot returns.
    const Player& hero = *GameLayer::current()->hero;
    const double start = session.secondsRun;
    const Outcome outcome = bot(session, seconds);
    const float hpLeft = hero.getHpPercent();
    reply.add("result", jsonString(outcome == Outcome::Win ? "win" : outcome == Outcome::Loss ? "loss" : "timeout"));
    reply.add("seconds", number(session.secondsRun - start)).add("hpLeft", number(hpLeft));
    // The reply is filled in before this can throw. With a LEAST_HP of 0.5, a win with 0.42 left
    // fails with "42% hp, and must keep 50%", and so does a loss or a timeout. With 0, the outcome
    // is only reported.
    if (leastHp > 0 && (outcome != Outcome::Win || hpLeft < leastHp))
        throw Failure(fmt::format("the hero ends with {:.0f}% hp, and must keep {:.0f}%", 100 * hpLeft, 100 * leastHp));
}

void autoplayBattle(Session& session, Arguments& arguments, JsonObject& reply) {
    playBattle(session, arguments, reply, autoplay);
}

void newcomerBattle(Session& session, Arguments& arguments, JsonObject& reply) {
    playBattle(session, arguments, reply, [](Session& s, float seconds) { return playAsNewcomer(s, seconds, {}); });
}

// clumsy [SECONDS [LEAST_HP [PRESS_SECONDS [PACE_SECONDS]]]]: the newcomer who turns with presses as long as
// PRESS_SECONDS (0.25) and presses attack no oftener than every PACE_SECONDS (a third of a second, a masher's thumb).
void clumsyBattle(Session& session, Arguments& arguments, JsonObject& reply) {
    constexpr float kQuarterSecondPress = 0.25f, kMashersPace = 1 / 3.0f;
    playBattle(session, arguments, reply, [&arguments](Session& s, float seconds) {
        // Read inside the bot because playBattle takes SECONDS and LEAST_HP from the same reader
        // first. Read any earlier, these two would swallow them.
        const float press = arguments.numberOr(kQuarterSecondPress), pace = arguments.numberOr(kMashersPace);
        return playAsNewcomer(s, seconds, NewcomerHands::clumsy(press, pace));
    });
}

// campaign [MOST_BATTLES [CSV_FILE]]: with a limit, not finishing within it is a failure.
void campaign(Session& session, Arguments& arguments, JsonObject& reply) {
    constexpr int kGiveUpAfter = 600;
    // Has to be asked before the limit is read, which moves the reader on. A file name can only
    // follow a limit, as the first argument is read as a number.
    const bool hasLimit = !arguments.isAtEnd();
    const double start = session.secondsRun;
    const std::vector<BattleRecord> records = playCampaign(session, hasLimit ? arguments.integer() : kGiveUpAfter);
    if (!arguments.isAtEnd()) {
        std::ofstream table(arguments.rest());
        table << "stage,level,maxHp,atk,def,seconds,hpLeft,won\n";
        // Stages are counted from 0 in the records and from 1 in the table; a win is written as 1
        // and anything else as 0.
        for (const BattleRecord& r : records)
            table << fmt::format("{},{},{},{},{},{:.0f},{:.2f},{:d}\n", r.stage + 1, r.level, r.maxHp, r.atk, r.def,
                                 r.seconds, r.hpLeft, r.isWon);
    }
    const int cleared = save().getInt(SaveKey::StagesCleared);
    // Comes after the table is written, so a campaign that falls short still leaves its CSV file,
    // though nothing is added to the reply.
    if (hasLimit && cleared < kStageLevelCount)
        throw Failure(fmt::format("only {} stages were cleared", cleared));
    reply.add("cleared", number(cleared)).add("battles", number(static_cast<double>(records.size())));
    reply.add("seconds", number(session.secondsRun - start)).add("level", number(save().getInt(SaveKey::PlayerLevel)));
}

} // namespace

// Ties the words used in a script to the functions above.
Commands battleCommands() {
    return {{"battle", battle},           {"actors", actors},       {"autoplay", autoplayBattle},
            {"newcomer", newcomerBattle}, {"clumsy", clumsyBattle}, {"campaign", campaign}};
}

} // namespace playtest
