#pragma once
// The stand-in's answers to the main dialog's own synchronisation requests that no start-up step
// sends (FakeServiceCoreSync.cpp): the shipping address book asked incrementally by change time,
// with the records deleted on the service, and the heartbeat.

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer of a request the address book or the heartbeat serves; empty for other requests.
[[nodiscard]] std::string CoreSyncAnswer(const std::string& path, const CAPPParamItem& params);
// The reference lists the forms' boxes and the start-up fill from (vehicle types, interface types,
// fee types, permissions, parameters, vehicle drivers), each a table of the store; empty for other
// requests.
[[nodiscard]] std::string ReferenceListAnswer(FakeRecordStore& store, const std::string& path,
                                              const CAPPParamItem& params);
