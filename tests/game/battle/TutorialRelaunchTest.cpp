// A player who leaves in the middle of a tutorial, by quitting or because the game is killed, comes back to a
// tutorial that carries on from a sensible place and to everything they had earned.
#include "battle/screen/GameLayer.h"
#include "battle/stages/StageManager.h"
#include "data/SaveManager.h"
#include "playtest/Script.h"
#include "ui/TutorialManager.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

using namespace engine;

namespace {

// Quit lets destructors and exit handlers run; Kill cuts the process off, so only what was already
// written remains.
enum class Ending { Quit, Kill };

// How far the first run gets, and what the next launch must find.
struct Interruption {
    const char* name;
    std::string before; // a script from the first launch
    // The step expected right after the relaunch, which also chooses the checks made after the
    // script.
    int resumedStep;
    std::string afterwards; // a script from the relaunch's start screen, that goes on with the tutorial
};

// Fragments that others build on end in a newline. They are initialised from top to bottom, so
// each must stand below those it uses.
const std::string kIntoTheBattleTutorial = "tap start\nuntil Game\nkey Right down\nwait 6\nkey Right up\n";
// With the step set to 0, start leads to Common instead of into the tutorial battle.
const std::string kThroughTheBattleTutorial = "setting tutorial_step 0\ntap start\nuntil Common\nwait 0.2\n";
const std::string kToTheFirstBattle = kThroughTheBattleTutorial + "tap button\ntap button\ntap button\ntap button\n"
                                                                  "until SelectStage\ntap button\nuntil PowerUp\n"
                                                                  "tap button\nuntil Game\n";

const std::string kEquipFromTheHub = "tap button\ntap button\nuntil Equip\ntap button\nkey Escape\nexpect-stack Common";
const std::string kToEquipping = "tap start\nuntil Common\nwait 0.2\n" + kEquipFromTheHub;

// Three interruptions resume at Step6 but go on differently: leaving in mid-battle has earned no
// equipment, so that script first wins the battle, while the other two go straight to equipping.
const std::vector<Interruption> kInterruptions{
    {"in the battle tutorial", kIntoTheBattleTutorial, TutorialStep::BattlePending,
     "tap start\nuntil Game\nexpect StagesCleared 0\nkey Right down"},
    {"on the skills page", kThroughTheBattleTutorial + "tap button\n", TutorialStep::Step0,
     "tap start\nuntil Common\nwait 0.2\ntap button\ntap button\nexpect SkillLevels [2,1,1,1,1,1,1,1]"},
    {"after the skill's upgrade", kThroughTheBattleTutorial + "tap button\ntap button\n", TutorialStep::Step3,
     "tap start\nuntil Common\nwait 0.2\nexpect SkillLevels [2,1,1,1,1,1,1,1]\ntap button\nuntil SelectStage"},
    {"in the first battle", kToTheFirstBattle + "wait 3\n", TutorialStep::Step6,
     "tap start\nuntil Common\nwait 0.2\nexpect EquipmentIds []\ntap playButton\nuntil SelectStage\n"
     "tap stage-1/button\nuntil PowerUp\ntap playButton\nuntil Game\nkey Space\nuntil Result\ntap mapButton\n"
     "until SelectStage\nkey Escape\nuntil Common\nwait 0.2\n" +
         kEquipFromTheHub},
    {"after winning the first battle", kToTheFirstBattle + "key Space\nuntil Result\n", TutorialStep::Step6,
     kToEquipping},
    {"while equipping",
     kToTheFirstBattle + "key Space\nuntil Result\ntap mapButton\nuntil SelectStage\nkey Escape\n"
                         "until Common\nwait 0.2\ntap button\ntap button\nuntil Equip\n",
     TutorialStep::Step6, kToEquipping},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the object's
// bytes.
void PrintTo(const Interruption& interruption, std::ostream* out) {
    *out << interruption.name;
}

// Each test plays twice over one folder, first in a child process and then in this one, so that
// only the saved files pass from one run to the other.
class TutorialRelaunch : public ::testing::TestWithParam<std::tuple<Interruption, Ending>> {
protected:
    void TearDown() override {
        // The session works in the folder, so it has to go first.
        session.reset();
        std::filesystem::remove_all(folder);
    }

    // The first launch, in a process of its own that ends as the player's would.
    void playThenLeave(const std::string& script, Ending ending) {
        // Output still buffered would be copied into the child and could be written twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must not return into the test runner, so each of its paths ends the process.
        if (child == 0) {
            {
                playtest::Session first({.dataDirectory = folder});
                first.launch();
                try {
                    playtest::play(first, script);
                } catch (const std::exception& error) {
                    std::fprintf(stderr, "%s\n", error.what());
                    // _Exit skips the destructors; the status tells the parent that the script
                    // failed, whichever ending was asked for.
                    std::_Exit(EXIT_FAILURE);
                }
                // Raised while the session is still alive, so nothing gets a last chance to save.
                if (ending == Ending::Kill)
                    std::raise(SIGKILL);
            } // quitting takes the screens down with the runtime, then the managers go at exit
            std::exit(EXIT_SUCCESS);
        }
        int status = 0;
        // Also makes sure that the child is gone before the relaunch opens the same folder.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (ending == Ending::Kill)
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the first run failed";
        else
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "the first run failed";
    }

    void relaunch() {
        session.emplace(playtest::Options{.dataDirectory = folder});
        session->launch();
        ASSERT_TRUE(session->waitFor([&] { return session->find("start")->isVisible(); }, 10));
    }

    const std::string folder = playtest::makeTemporaryDirectory();
    std::optional<playtest::Session> session;
};

TEST_P(TutorialRelaunch, ResumesWhereItCanWithNothingLost) {
    const auto& [interruption, ending] = GetParam();
    playThenLeave(interruption.before, ending);
    relaunch();
    EXPECT_EQ(tutorial().currentStep, interruption.resumedStep);

    playtest::play(*session, interruption.afterwards); // fails at a dead end
    // Here the first arrow is the sign of progress; the other cases need a higher step.
    if (interruption.resumedStep == TutorialStep::BattlePending) {
        EXPECT_TRUE(stages().isTutorial);
        EXPECT_TRUE(session->waitFor([] { return GameLayer::current()->child("arrow") != nullptr; }, 30))
            << "the first lesson does not come";
    } else
        EXPECT_GT(tutorial().currentStep, interruption.resumedStep) << "the tutorial does not go on";
    // All three Step6 scripts end by equipping, so the tutorial must be finished with one item
    // worn.
    if (interruption.resumedStep == TutorialStep::Step6) { // the first battle's spoils, worn
        EXPECT_EQ(tutorial().currentStep, TutorialStep::Done);
        EXPECT_THAT(save().getIntVec(SaveKey::EquippedItems), ::testing::SizeIs(1));
    }
    playtest::play(*session, "expect-no-missing");
}

std::string nameOf(const ::testing::TestParamInfo<TutorialRelaunch::ParamType>& info) {
    std::string name = std::string(std::get<0>(info.param).name) +
                       (std::get<1>(info.param) == Ending::Quit ? " then quit" : " then killed");
    // Turns "after the skill's upgrade then quit" into after_the_skill_s_upgrade_then_quit. The
    // cast is needed because isalnum() is undefined for most negative values.
    for (char& letter : name)
        if (!std::isalnum(static_cast<unsigned char>(letter)))
            letter = '_';
    return name;
}

// Six interruptions with two endings each make twelve tests.
INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialRelaunch,
                         ::testing::Combine(::testing::ValuesIn(kInterruptions),
                                            ::testing::Values(Ending::Quit, Ending::Kill)),
                         nameOf);

} // namespace
