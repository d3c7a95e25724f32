/*
 * Checks thread stacks and the waiting and waking on a shared word. The relay test passes a round
 * number out to three threads and counts their answers back, so both wakeOne and wakeAll are
 * exercised.
 */
#include "platform/clock.h"
#include "platform/thread.h"

#include <gtest/gtest.h>

#include <array>

namespace kestrovane {
namespace {

// Returning from waitOnWord is no proof of a change, so the word is read again each time.
void awaitChange(const WaitWord& word, std::uint32_t from) {
    while (word == from) {
        waitOnWord(word, from);
    }
}

TEST(Thread, HasTheStackItAskedFor) {
    const auto touchMostOfTheStack = [](void* pages) {
        // Three quarters of the stack is touched once per 4096 bytes; 3072 touches make 12 MiB,
        // out of a stack of 16 MiB.
        std::array<volatile char, threadStackBytes * 3 / 4> buffer;
        for (std::size_t end = buffer.size(); end > 0; end -= 4096) {
            buffer[end - 1] = 1;
            *static_cast<int*>(pages) += buffer[end - 1];
        }
    };
    int pages = 0;
    Thread thread = *startThread(touchMostOfTheStack, &pages, threadStackBytes);
    joinThread(thread);
    EXPECT_EQ(pages, 3072);
    EXPECT_FALSE(thread);
}

TEST(Thread, AStackThatCannotBeHadIsAFailureAndNoCrash) {
    EXPECT_FALSE(startThread([](void*) {}, nullptr, std::size_t{1} << 60));
}

// A lost wake-up shows as a test that never ends.
TEST(WaitWord, RoundsPassBetweenOneThreadAndMany) {
    constexpr std::uint32_t rounds = 200;
    struct Relay {
        WaitWord round = 0;
        WaitWord answers = 0;
    } relay;
    const auto answerEveryRound = [](void* argument) {
        Relay& shared = *static_cast<Relay*>(argument);
        for (std::uint32_t round = 0; round < rounds; ++round) {
            // No thread can miss a round, since the main thread moves on only after three answers
            // to the current one.
            awaitChange(shared.round, round);
            ++shared.answers;
            wakeOne(shared.answers);
        }
    };
    std::array<Thread, 3> threads;
    for (Thread& thread : threads) {
        thread = *startThread(answerEveryRound, &relay, threadStackBytes);
    }
    for (std::uint32_t round = 1; round <= rounds; ++round) {
        relay.round = round;
        wakeAll(relay.round);
        // The wait is on the very value that was compared, so an answer arriving in between
        // changes the word and the wait does not sleep through it.
        for (std::uint32_t seen = relay.answers; seen < round * threads.size(); seen = relay.answers) {
            awaitChange(relay.answers, seen);
        }
    }
    for (Thread& thread : threads) {
        joinThread(thread);
    }
    EXPECT_EQ(relay.answers, rounds * threads.size());
}

TEST(WaitWord, ATimedWaitSleepsUntilItsDeadlineWithoutSpinning) {
    const WaitWord word = 7;
    const std::int64_t deadline = monotonicNs() + 50 * nsPerMs;
    int waits = 0;
    for (; monotonicNs() < deadline; ++waits) {
        waitOnWord(word, 7, deadline - monotonicNs());
    }
    EXPECT_LT(waits, 10);
    // Neither call may block, though nobody wakes the word: one has a negative time left, the
    // other expects 8 where the word holds 7.
    waitOnWord(word, 7, -1);
    waitOnWord(word, 8);
}

} // namespace
} // namespace kestrovane
