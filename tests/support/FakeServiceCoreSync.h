#pragma once
// The stand-in's answers to the main dialog's own synchronisation requests that no start-up step
// sends (FakeServiceCoreSync.cpp): the shipping address book asked incrementally by change time,
// with the records deleted on the service, and the heartbeat.

#include <string>

class CAPPParamItem;

// The answer of a request the address book or the heartbeat serves; empty for other requests.
[[nodiscard]] std::string CoreSyncAnswer(const std::string& path, const CAPPParamItem& params);
