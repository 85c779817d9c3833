#pragma once
// Waits until the program is done with what it started, so that a check that nothing was sent
// (or nothing changed) stands after the program had its say, not after a fixed pause: no
// request of the client waiting or on its way, and every message posted so far handled (the
// replies handed over among them, and whatever their handlers posted in turn).

#include "Tavo/core/RZAPIClient.h"
#include "platform/TestSeams.h"

// False when the program is still busy after the time one step may take.
[[nodiscard]] inline bool WaitUntilDone(const CRZAPIClient& client, int timeoutMs = 20000)
{
    // The client hands a reply over (posts it) before it stops counting the request: a count of
    // none, then a pass over the queue, leaves nothing behind unless the handlers sent more.
    return platform::test::PumpUntil(
        [&client] {
            if (client.QueuedCount() != 0)
                return false;
            platform::test::ProcessEvents();
            return client.QueuedCount() == 0;
        },
        timeoutMs);
}

// The same for the program's own client (the main dialog's); with none, the posted messages.
[[nodiscard]] inline bool WaitUntilDone(int timeoutMs = 20000)
{
    if (theApiClient == nullptr) {
        platform::test::ProcessEvents();
        return true;
    }
    return WaitUntilDone(*theApiClient, timeoutMs);
}
