#pragma once
// The warehouse's handheld tasks on the record store: the device accounts an order's tasks may go
// to, the tasks made for them, their list and their cancelling.

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer to a task path; empty when the path is none of them.
[[nodiscard]] std::string WmsHandheldTaskAnswer(FakeRecordStore& store, const std::string& path,
                                                const CAPPParamItem& params);
