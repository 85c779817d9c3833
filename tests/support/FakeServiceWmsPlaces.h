#pragma once
// The warehouses' places and what lies in them as the pickers ask for them, on the record store
// (FakeServiceWmsPlaces.cpp): the zones and regions of a warehouse, its locations by code, the
// goods in stock (by the stock-in order and contract they came with), the warehouse orders whose
// monthly fees are still open, and the origin warehouses remembered for the T orders. A location
// the location pages save in a zone or region its warehouse does not hold yet adds it.

#include "tests/support/FakeRecordStore.h"

#include <string>

class CAPPParamItem;
class FakeService;

// The answer of a path these records serve; empty for other paths.
[[nodiscard]] std::string WmsPlacesAnswer(FakeService& service, const std::string& path,
                                          const CAPPParamItem& params);
// Adds the zone and region of the stored location to its warehouse's, when they are new there.
void KeepLocationPlaces(FakeRecordStore& store, const FakeRecordStore::Record& location);
