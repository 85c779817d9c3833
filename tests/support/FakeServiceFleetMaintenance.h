#pragma once
// The stand-in's fleet master data, maintenance orders and tyres under "/api/v1/"
// (FakeServiceFleetMaintenance.cpp): a trucking branch's brands, fault codes, maintenance
// classes and items, parts, repair orders with their items and materials, and its tyres, each a
// table of the record store, so that a list queried again shows what the service did.

#include <string>

class CAPPParamItem;
class FakeRecordStore;

// The answer of a path these records serve; empty for other paths.
[[nodiscard]] std::string FleetMaintenanceAnswer(FakeRecordStore& store, const std::string& path,
                                                 const CAPPParamItem& params);
// The sample records, as the service held them before the day began.
void SeedFleetMaintenance(FakeRecordStore& store);
