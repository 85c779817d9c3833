#pragma once
// Waits until the program is done with what it started, so that a check that nothing was sent
// (or nothing changed) stands after the program had its say, not after a fixed pause: no
// request of the client waiting or on its way, every message posted so far handled (the
// replies handed over among them, and whatever their handlers posted in turn), and, for a test
// whose check follows a timer (a type-ahead's pause, a notice's close), every window timer that
// would run soon ticked since the wait began. On the test's own clock the test runs the timers.

#include <algorithm>
#include <string>
#include <vector>

#include "Tavo/core/RZAPIClient.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "platform/testing/TestSeams.h"
#include "tests/support/HttpTestServer.h"

// The clients a fixture runs beside the program's own and the dialogs' one, so that a helper
// without the client at hand still waits on it.
inline std::vector<const CRZAPIClient*>& WatchedClients()
{
    static std::vector<const CRZAPIClient*> clients;
    return clients;
}
class WatchedClient
{
  public:
    explicit WatchedClient(const CRZAPIClient& client) : m_client(&client)
    {
        WatchedClients().push_back(m_client);
    }
    ~WatchedClient()
    {
        auto& clients = WatchedClients();
        clients.erase(std::remove(clients.begin(), clients.end(), m_client), clients.end());
    }
    WatchedClient(const WatchedClient&) = delete;
    WatchedClient& operator=(const WatchedClient&) = delete;

  private:
    const CRZAPIClient* m_client;
};

// While one lives, the waits below also wait for the timers that run soon. Only where a check
// follows a timer: a dialog's caret and lookup timers tick all the time, and waiting a tick at
// every wait made whole suites many times slower.
class TimersWaitedFor
{
  public:
    TimersWaitedFor() { ++Depth(); }
    ~TimersWaitedFor() { --Depth(); }
    TimersWaitedFor(const TimersWaitedFor&) = delete;
    TimersWaitedFor& operator=(const TimersWaitedFor&) = delete;
    static int& Depth()
    {
        static int depth = 0;
        return depth;
    }
};

// The timers that run soon have ticked since the mark, where the test waits for them (a test
// on its own clock runs them).
[[nodiscard]] inline bool SoonTimersTicked(uint64_t mark)
{
    return platform::test::ClockIsManual() || TimersWaitedFor::Depth() == 0 ||
           platform::test::TimersTickedSince(mark);
}

// False when the program is still busy after the time one step may take.
[[nodiscard]] inline bool WaitUntilDone(const std::vector<const CRZAPIClient*>& clients,
                                        int timeoutMs = 20000)
{
    // A client hands a reply over (posts it) before it stops counting the request: a count of
    // none, then a pass over the queue, leaves nothing behind unless the handlers sent more.
    const uint64_t mark = platform::test::TimerMark();
    const auto idle = [&clients, mark] {
        return SoonTimersTicked(mark) &&
               std::all_of(clients.begin(), clients.end(),
                           [](const CRZAPIClient* client) { return client->QueuedCount() == 0; });
    };
    return platform::test::PumpUntil(
        [&idle] {
            if (!idle())
                return false;
            platform::test::ProcessEvents();
            return idle();
        },
        timeoutMs);
}

[[nodiscard]] inline bool WaitUntilDone(const CRZAPIClient& client, int timeoutMs = 20000)
{
    return WaitUntilDone(std::vector<const CRZAPIClient*>{&client}, timeoutMs);
}

// The same while the service keeps `open` requests unanswered on purpose: done once the client
// holds no more than those and the posted messages are handled, so a request sent beyond them
// keeps it busy and fails the wait.
[[nodiscard]] inline bool WaitUntilDoneBut(size_t open, const CRZAPIClient& client, int timeoutMs = 20000)
{
    const uint64_t mark = platform::test::TimerMark();
    const auto idle = [open, &client, mark] {
        return SoonTimersTicked(mark) && client.QueuedCount() <= open;
    };
    return platform::test::PumpUntil(
        [&idle] {
            if (!idle())
                return false;
            platform::test::ProcessEvents();
            return idle();
        },
        timeoutMs);
}

// The clients in play: the program's own (the main dialog's), the one the dialogs send
// through, and those the fixture watches.
inline std::vector<const CRZAPIClient*> ClientsInPlay()
{
    std::vector<const CRZAPIClient*> clients = WatchedClients();
    const auto add = [&clients](const CRZAPIClient* client) {
        if (client != nullptr && std::find(clients.begin(), clients.end(), client) == clients.end())
            clients.push_back(client);
    };
    add(theApiClient);
    add(dynamic_cast<const CRZAPIClient*>(DialogEnvironment().GetApiClient()));
    return clients;
}

// The same for every client in play; with none, the posted messages.
[[nodiscard]] inline bool WaitUntilDone(int timeoutMs = 20000)
{
    return WaitUntilDone(ClientsInPlay(), timeoutMs);
}

// Once the service holds `held` requests unanswered, ends those to `path` as the clients' own
// time-out would: what a service that never answers leaves, without waiting the time out.
// False when the service never came to hold them.
[[nodiscard]] inline bool TimeOutHeldRequests(const HttpTestServer& service, const std::string& path,
                                              size_t held = 1, int timeoutMs = 20000)
{
    if (!platform::test::PumpUntil([&] { return service.StalledCount() >= held; }, timeoutMs))
        return false;
    for (const CRZAPIClient* client : ClientsInPlay())
        const_cast<CRZAPIClient*>(client)->ExpireExchanges(path); // the clients are the program's
    return true;
}
