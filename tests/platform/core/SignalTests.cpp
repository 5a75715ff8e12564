/*
 * Checks signals, lifetimes and the logger when a callback changes the very thing that is calling
 * it: by connecting, disconnecting, destroying the signal or writing to the log again.
 */
#include "platform/core/Signal.h"

#include "support/LogCapture.h"

#include <thread>

#include <gmock/gmock.h>

namespace
{

TEST(Signal, ListenersMayConnectAndDisconnectDuringDelivery)
{
    Signal<char> signal;
    std::string heard;
    Connection first, second, late;
    first = signal.Connect([&](char) {
        first.Disconnect();
        // The second listener was connected when delivery began, but must not be called any more.
        // The late one misses 'a' and hears 'b'.
        second.Disconnect();
        late = signal.Connect([&](char c) { heard += c; });
        heard += '1';
    });
    second = signal.Connect([&](char) { heard += '2'; });
    signal('a');
    signal('b');
    EXPECT_EQ(heard, "1b");
}

TEST(Signal, AListenerMayDestroyTheSignal)
{
    auto signal = std::make_unique<Signal<>>();
    // The signal is gone once this returns, so delivery has to stop without touching it, and the
    // second listener is not reached.
    const Connection first = signal->Connect([&] { signal.reset(); });
    const Connection second = signal->Connect([] { ADD_FAILURE(); });
    (*signal)();
}

TEST(Signal, AOneShotKeepsThoseWhoConnectWhileItIsRaised)
{
    Signal<> ready;
    Lifetime owner;
    std::string heard;
    ready.Connect(owner, [&] {
        heard += '1';
        ready.Connect(owner, [&] { heard += '2'; });
    });
    // The first raise runs '1', the second runs the listener added meanwhile, and the third finds
    // none: clearing must not drop the new one.
    for (int i = 0; i < 3; ++i)
        ready.RaiseAndClear();
    EXPECT_EQ(heard, "12");
}

TEST(Lifetime, CallbacksEndWithTheirOwnerAndNotWithItsCopy)
{
    int total = 0;
    std::optional<Lifetime> owner(std::in_place);
    // The copy is still alive when the owner goes, and must not keep the callback working.
    const Lifetime copy = *owner;
    const std::function<void(int)> add = owner->Guard([&](int runs) { total += runs; });
    add(4);
    owner.reset();
    add(6);
    EXPECT_EQ(total, 4);
}

TEST(Logger, RaisesOnlyTheMainThreadsEntriesAndNeverRecurses)
{
    LogCapture log;
    std::vector<std::string> raised;
    const Connection trap = Logger::OnMainThreadEntry().Connect([&](const LogEntry& entry) {
        raised.push_back(entry.condition);
        // Written from inside the handler: it is recorded in the log but not raised again, or this
        // would never end.
        Logger::Write(LogType::Error, "echo");
    });
    // Joined before the next entry is written, so the order in the log is fixed.
    std::jthread([] { Logger::Write(LogType::Error, "worker"); }).join();
    Logger::Write(LogType::Error, "main");
    EXPECT_THAT(raised, testing::ElementsAre("main"));
    EXPECT_THAT(log.Errors(), testing::ElementsAre("worker", "main", "echo"));
}

}
