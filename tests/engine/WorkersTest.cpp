/*
 * Checks how BoundedWorkers admits jobs to a budget of ten. A job's room stays taken for as long
 * as its Share exists, so the fixture's jobs park theirs in a vector and release() empties one
 * slot. Jobs write from other threads while the test reads, which is why the mutex guards both the
 * names and the shares.
 */
#include "engine/core/BoundedWorkers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

// Jobs that note their start and keep their share until told to give it up.
class Workers : public testing::Test {
protected:
    void add(size_t share, char name) {
        workers.add(share, [this, name](BoundedWorkers::Share held) {
            const std::lock_guard lock(mutex);
            started += name;
            shares.push_back(std::move(held));
        });
    }

    // That something does not start cannot be polled for, so this waits a fixed time before
    // looking.
    std::string startedAfterAWhile() {
        std::this_thread::sleep_for(50ms);
        return startedNow();
    }

    // Jobs that start together may note themselves in either order.
    std::string startedWhen(const std::string& expected) {
        // Polls for up to 500 times 10 ms, about five seconds, and on a timeout returns what did
        // start so that the failure shows it.
        for (int tries = 0; tries < 500 && startedNow() != expected; ++tries)
            std::this_thread::sleep_for(10ms);
        return startedNow();
    }

    std::string startedNow() {
        const std::lock_guard lock(mutex);
        std::string sorted = started;
        std::ranges::sort(sorted);
        return sorted;
    }

    void release(size_t index) {
        const std::lock_guard lock(mutex);
        // Slots follow the order in which jobs started. The emptied slot stays, so later indexes
        // do not shift, and at() throws if that job has not started.
        shares.at(index) = {};
    }

    std::mutex mutex;
    std::string started;
    std::vector<BoundedWorkers::Share> shares;
    // Declared last and so destroyed first, while the mutex and the lists that jobs write to still
    // exist.
    BoundedWorkers workers{3, 10};
};

TEST_F(Workers, JobsStartInOrderOnlyWhenTheirShareFits) {
    add(6, 'a');
    add(6, 'b'); // does not fit beside a
    add(1, 'c'); // would fit, but does not overtake b
    EXPECT_EQ(startedWhen("a"), "a");
    EXPECT_EQ(startedAfterAWhile(), "a");
    // With a's six back, b and c need seven together, so both start.
    release(0);
    EXPECT_EQ(startedWhen("abc"), "abc");
}

TEST_F(Workers, AJobLargerThanTheBudgetWaitsUntilNothingIsHeld) {
    add(1, 'a');
    add(50, 'b');
    EXPECT_EQ(startedWhen("a"), "a");
    EXPECT_EQ(startedAfterAWhile(), "a");
    release(0);
    EXPECT_EQ(startedWhen("ab"), "ab");
    add(1, 'c');
    EXPECT_EQ(startedAfterAWhile(), "ab");
    release(1);
    EXPECT_EQ(startedWhen("abc"), "abc");
}

TEST_F(Workers, ASharePassedOnOrDroppedGivesItsRoomBack) {
    std::optional<BoundedWorkers::Share> passedOn;
    workers.add(10, [&](BoundedWorkers::Share held) {
        const std::lock_guard lock(mutex);
        passedOn = std::move(held);
        started += 'a';
    });
    // Never noted in started, hence "ac" at the end; c can start only if this share came back.
    workers.add(10, [](BoundedWorkers::Share) {}); // dropped at once
    add(10, 'c');
    EXPECT_EQ(startedWhen("a"), "a");
    EXPECT_EQ(startedAfterAWhile(), "a");
    {
        const std::lock_guard lock(mutex);
        // Lives until the end of the block, so the room returns there and not at the reset.
        BoundedWorkers::Share moved = std::move(*passedOn);
        passedOn.reset(); // the moved-from one holds nothing
    }
    EXPECT_EQ(startedWhen("ac"), "ac");
}

} // namespace
} // namespace engine
