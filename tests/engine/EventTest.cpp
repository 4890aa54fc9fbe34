/*
 * Checks the order in which an Event calls its handlers and what happens when the list changes
 * while it is being raised. The handlers write their names or a count to local variables, so the
 * recorded calls show which of them ran.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Event, CallsHandlersInSubscriptionOrder) {
    Event<int> event;
    std::vector<std::string> calls;
    event.Subscribe([&](int value) { calls.push_back("a" + std::to_string(value)); });
    event.Subscribe([&](int value) { calls.push_back("b" + std::to_string(value)); });
    event.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

// Removing a handler takes effect within the running raise, but a handler added during it has to
// wait for the next one. In the second raise the token is already gone, and unsubscribing it again
// changes nothing.
TEST(Event, ChangesDuringRaiseAreSafe) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared before the first handler, which captures it by reference and reads the real token
    // only when the event is raised.
    Event<>::Token second = 0;
    event.Subscribe([&] {
        calls.push_back("first");
        event.Unsubscribe(second);
        event.Subscribe([&] { calls.push_back("late"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    event.Raise();
    // The first handler subscribes another "late" each time; only the earlier one runs now.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(Event, HandlerCanUnsubscribeItself) {
    Event<> event;
    int calls = 0;
    Event<>::Token token = 0;
    token = event.Subscribe([&] {
        ++calls;
        event.Unsubscribe(token);
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasSubscribers());
}

// The appended handlers are a snapshot, so "after", subscribed to the source later, is not called.
TEST(Event, AppendBlockTakesTheCurrentListOnly) {
    Event<> source;
    Event<> target;
    std::vector<std::string> calls;
    target.Subscribe([&] { calls.push_back("target"); });
    source.Subscribe([&] { calls.push_back("one"); });
    source.Subscribe([&] { calls.push_back("two"); });
    target.AppendBlock(source);
    source.Subscribe([&] { calls.push_back("after"); });
    target.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"target", "one", "two"}));
    // The block counts as one subscriber however many handlers it holds: "target" plus the block
    // makes 2.
    EXPECT_EQ(target.SubscriberCount(), 2u);
}
