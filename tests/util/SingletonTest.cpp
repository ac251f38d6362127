/*
 * Checks the life of a Util::Singleton and a Util::ControlsBase: creation on first use, one shared
 * instance, and a fresh one after Depose. The types count their constructions, Init calls or
 * attempts in static members, which outlast the instances. Tests therefore compare with a count
 * taken beforehand or set it back, and most call Depose first to drop an instance left from
 * earlier.
 */
#include "util/ControlsBase.h"
#include "util/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct Counting : Util::Singleton<Counting> {
    // Atomic so that the count stays right even if several threads were to construct at once.
    static inline std::atomic<int> constructed{0};
    static inline int inits = 0;
    int initOrder = 0;  // which Init call built this instance

    Counting() { ++constructed; }

protected:
    void Init() override { initOrder = ++inits; }
};

struct Failing : Util::Singleton<Failing> {
    static inline int attempts = 0;
    Failing() {
        // Only the first attempt throws; the next one succeeds, which shows that a failure does
        // not block later creation.
        if (++attempts == 1) throw std::runtime_error("first creation fails");
    }
};

struct Reentrant : Util::Singleton<Reentrant> {
protected:
    // Asks for the instance while it is still being made.
    void Init() override { Reentrant::Instance(); }
};

struct Controller : Util::ControlsBase<Controller> {
    static inline int constructed = 0;
    Controller() { ++constructed; }
};

}  // namespace

TEST(Singleton, InitRunsOnceAndDeposeStartsAFreshInstanceWithInitAgain) {
    Counting::Depose();
    int before = Counting::inits;
    Counting& first = Counting::Instance();
    EXPECT_EQ(&Counting::Instance(), &first);
    EXPECT_EQ(first.initOrder, before + 1);

    Counting::Depose();
    Counting& second = Counting::Instance();
    // One Init per instance: with before = 0, first gets 1 and second gets 2, and the repeated
    // Instance call adds none.
    EXPECT_EQ(second.initOrder, before + 2);
    EXPECT_EQ(Counting::inits, before + 2);
    Counting::Depose();
}

TEST(Singleton, ThreadsAskingAtOnceGetOneInstance) {
    Counting::Depose();
    int before = Counting::constructed;
    std::vector<std::thread> threads;
    // Sized before the threads start, so each writes its own slot and the vector never reallocates
    // under them.
    std::vector<Counting*> seen(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&seen, i] { seen[i] = &Counting::Instance(); });
    // All threads must be done before the counts and pointers are read.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(Counting::constructed - before, 1);
    for (Counting* instance : seen)
        EXPECT_EQ(instance, seen[0]);
    Counting::Depose();
}

TEST(Singleton, AFailedCreationPropagatesAndLeavesNoInstance) {
    Failing::Depose();
    // Set back so that the first creation throws again when the test is repeated in one process.
    Failing::attempts = 0;
    EXPECT_THROW(Failing::Instance(), std::runtime_error);
    Failing& made = Failing::Instance();
    EXPECT_EQ(Failing::attempts, 2);
    EXPECT_EQ(&Failing::Instance(), &made);
    Failing::Depose();
}

TEST(SingletonDeathTest, InitReachingItsOwnInstanceIsRefused) {
    // The statement runs in a child process, so its abort leaves this one running; the text is
    // matched against the child's stderr.
    EXPECT_DEATH(Reentrant::Instance(), "instance reached while it is being created");
}

TEST(ControlsBase, LazyOneInstanceAndDepose) {
    Controller& first = Controller::Instance();
    // Taken after the first Instance call, so it does not matter whether that call made the
    // instance or found one.
    int before = Controller::constructed;
    EXPECT_EQ(&Controller::Instance(), &first);
    EXPECT_EQ(Controller::constructed, before);
    Controller::Depose();
    Controller::Instance();
    EXPECT_EQ(Controller::constructed, before + 1);
}
