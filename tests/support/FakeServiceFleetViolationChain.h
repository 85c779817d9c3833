#pragma once
// The fleet's traffic violations (违章管理) on the record store (FakeServiceFleetViolationChain.cpp):
// one table, each violation of a vehicle the register holds when it names one.

#include <string>

class CAPPParamItem;
class FakeService;
struct StoreTable;

// The violations; "is_verified" and "is_invalid" are "0" until checked or voided.
extern const StoreTable kViolationRecords;

// The answer of a violation path (the list, the editor's saves, 审核, 取消审核, 作废 and 删除; the
// caller has checked the user's rights); empty for other requests.
[[nodiscard]] std::string FleetViolationChainAnswer(FakeService& service, const std::string& path,
                                                    const CAPPParamItem& params);
