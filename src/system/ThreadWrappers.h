#pragma once
// Thin wrappers over the operating system's threads, sleeping, clock and host-name lookup, in
// the shapes the HTTP client, the transfer agent and the workers call.

#include <string>
#include <vector>

#include "platform/system/Sync.h"

struct timeval;

// A host record copied out of a name lookup.
struct HostRecord {
    std::string name; // the canonical name
    std::vector<std::string> aliases;
    int addressType = 0;                // AF_INET
    int addressLength = 0;              // bytes of each address
    std::vector<std::string> addresses; // each addressLength bytes, network order
};

// Starts start(parameter) on a new thread; 0, or the system's error code with a null handle.
[[nodiscard]] int StartThread(HANDLE* handle, LPSECURITY_ATTRIBUTES security, LPTHREAD_START_ROUTINE start,
                              LPVOID parameter);
int CloseThreadHandle(HANDLE handle);
// Waits for the thread without time-out; the wait's result.
DWORD WaitThread(HANDLE handle);
BOOL SetThreadTimeCritical();
// Sleeps microseconds / 1000 milliseconds, so less than 1000 does not sleep.
int SleepMicroseconds(unsigned int microseconds);
// Local wall clock as seconds since 1970 (32 bits) and microseconds (millisecond steps).
int GetTimeOfDay(struct timeval* out);
// IPv4 addresses of a host name; 0, or -1 when the lookup fails.
[[nodiscard]] int ResolveHostName(const std::string& host, HostRecord* out);
