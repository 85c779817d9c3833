#pragma once
// The fleet manager's books on the record store (FakeServiceFleetChain.cpp): the vehicle register,
// the simple dispatch orders (派车单) and the fuel records are one table each, so a vehicle entered
// at 车辆管理 is the vehicle 派车 lists as waiting, a dispatch order takes and 加油记录 names.

#include <initializer_list>
#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;
struct StoreTable;

// The branch's vehicles; a vehicle entered waits for dispatch ("vehicle_state" "waiting") and
// is "working" while a dispatch order has it out.
extern const StoreTable kVehicleRecords;
// The simple dispatch orders, numbered "PD" + yymmdd + serial; a new one is on its way ("working").
extern const StoreTable kSimpleDispatchRecords;
// The refuellings, each naming a vehicle of the register.
extern const StoreTable kFuelRecords;
// The accidents, each of a vehicle of the register; "accident_state" is "waiting", "verified",
// "done" or "invalid".
extern const StoreTable kAccidentRecords;

// A list answer of the table's records: the sent "id" exactly, each of the fields as a part of
// the record's value (the query bars' match), with the request's paging; "sum" adds sumField.
[[nodiscard]] std::string FleetStoreQuery(FakeRecordStore& store, const StoreTable& table,
                                          const CAPPParamItem& params,
                                          std::initializer_list<const char*> fields,
                                          const char* sumField = nullptr);
// Each posted record (or only its listed fields) written over the stored one found by its "id" (or
// "vehicle_id"); with inserts, a record the store does not hold is stored as new. A refused record
// leaves the store as it was. The records go back as stored.
[[nodiscard]] std::string FleetStoreSave(FakeRecordStore& store, const StoreTable& table,
                                         const CAPPParamItem& params,
                                         const std::vector<std::string>& onlyFields, bool inserts);
// Each posted id takes the fields, or leaves the store; an unknown id refuses the whole request.
[[nodiscard]] std::string FleetStoreChange(FakeRecordStore& store, const StoreTable& table,
                                           const CAPPParamItem& params,
                                           const std::vector<std::pair<std::string, std::string>>& fields,
                                           bool remove);

// 派车's waiting vehicles, the fleet pages' vehicle pickers, the simple dispatch orders and
// their steps; empty for other requests.
[[nodiscard]] std::string FleetChainAnswer(FakeService& service, const std::string& path,
                                           const CAPPParamItem& params);
// 加油记录's list, saves and steps (the caller has checked the user's rights); empty for other
// requests.
[[nodiscard]] std::string FleetFuelAnswer(FakeService& service, const std::string& path,
                                          const CAPPParamItem& params);
// 事故管理's list, the accident editor's saves and the list's steps (the caller has checked the
// user's rights); empty for other requests.
[[nodiscard]] std::string FleetAccidentAnswer(FakeService& service, const std::string& path,
                                              const CAPPParamItem& params);
