#pragma once
// The stand-in's side of the remembered inputs and the branch's own vehicle types
// (FakeServiceRememberedInputs.cpp): the parties and stations the branch's orders named, as the
// order forms' look-ups ask for them, and the values 记忆维护 keeps per document table and kind, all
// records of the store, a waybill saved adding what it named; each branch's vehicle types as it
// last saved them, records of the store too.

#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;

// The samples the values 记忆维护 keeps start with.
void SeedRememberedInputs(FakeRecordStore& store);
// The answer to one of these requests; empty when the request is not one of them.
[[nodiscard]] std::string RememberedInputsAnswer(FakeRecordStore& store, const std::string& path,
                                                 const CAPPParamItem& params);
// The ids the service remembers for a document table and kind, in order.
[[nodiscard]] std::vector<std::string> RememberedIds(FakeRecordStore& store, const std::string& table,
                                                     const std::string& type);
// A branch's own vehicle types, in their saved order.
[[nodiscard]] std::vector<std::string> OwnVehicleTypeCodes(FakeRecordStore& store,
                                                           const std::string& department);
