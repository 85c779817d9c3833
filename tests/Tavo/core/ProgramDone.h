#pragma once
// Waits until the program is done with what it started, so that a check that nothing was sent
// (or nothing changed) stands after the program had its say, not after a fixed pause: no
// request of the client waiting or on its way, and every message posted so far handled (the
// replies handed over among them, and whatever their handlers posted in turn).

#include <algorithm>
#include <vector>

#include "Tavo/core/RZAPIClient.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "platform/TestSeams.h"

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
    explicit WatchedClient(const CRZAPIClient& client) : m_client(&client) { WatchedClients().push_back(m_client); }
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

// False when the program is still busy after the time one step may take.
[[nodiscard]] inline bool WaitUntilDone(const std::vector<const CRZAPIClient*>& clients, int timeoutMs = 20000)
{
    // A client hands a reply over (posts it) before it stops counting the request: a count of
    // none, then a pass over the queue, leaves nothing behind unless the handlers sent more.
    const auto idle = [&clients] {
        return std::all_of(clients.begin(), clients.end(),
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
    return platform::test::PumpUntil(
        [open, &client] {
            if (client.QueuedCount() > open)
                return false;
            platform::test::ProcessEvents();
            return client.QueuedCount() <= open;
        },
        timeoutMs);
}

// The same for every client in play: the program's own (the main dialog's), the one the
// dialogs send through, and those the fixture watches; with none, the posted messages.
[[nodiscard]] inline bool WaitUntilDone(int timeoutMs = 20000)
{
    std::vector<const CRZAPIClient*> clients = WatchedClients();
    const auto add = [&clients](const CRZAPIClient* client) {
        if (client != nullptr && std::find(clients.begin(), clients.end(), client) == clients.end())
            clients.push_back(client);
    };
    add(theApiClient);
    add(dynamic_cast<const CRZAPIClient*>(DialogEnvironment().GetApiClient()));
    return WaitUntilDone(clients, timeoutMs);
}
