#pragma once
// The stand-in's side of the fleet's special equipment (FakeServiceEquipment.cpp): the
// equipment catalogue as it is inserted, updated and deleted, and the equipment each waybill
// carries.

#include <string>

class CAPPParamItem;

// Back to the sample rows.
void ResetEquipmentBooks();
// The answer to one of these requests; empty when the request is not one of them.
[[nodiscard]] std::string EquipmentAnswer(const std::string& path, const CAPPParamItem& params);
// A field of a catalogue piece the service keeps (UTF-8); empty when unknown. How many it keeps.
[[nodiscard]] std::string EquipmentField(const std::string& id, const std::string& field);
[[nodiscard]] size_t EquipmentCount();
