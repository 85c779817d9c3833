#pragma once
// The stand-in's fleet equipment on the record store (FakeServiceEquipment.cpp): the equipment
// catalogue as it is inserted, updated and deleted, and the equipment each waybill carries.

#include <cstddef>
#include <string>

class CAPPParamItem;
class FakeRecordStore;
struct StoreTable;

// The catalogue ("EQUIPMENT") and the pieces each waybill carries, under its "shipping_order_id"
// with the catalogue's "equipment_id".
extern const StoreTable kEquipmentRecords;
extern const StoreTable kCarriedEquipmentRecords;

// The sample catalogue and the pieces two sample waybills carry.
void SeedEquipment(FakeRecordStore& store);
// The answer to one of these requests; empty when the request is not one of them.
[[nodiscard]] std::string EquipmentAnswer(FakeRecordStore& store, const std::string& path,
                                          const CAPPParamItem& params);
// A field of a catalogue piece the store keeps (UTF-8); empty when unknown. How many it keeps.
[[nodiscard]] std::string EquipmentField(FakeRecordStore& store, const std::string& id,
                                         const std::string& field);
[[nodiscard]] size_t EquipmentCount(FakeRecordStore& store);
