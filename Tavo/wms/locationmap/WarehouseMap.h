#pragma once
// theWarehouseMap: the process-wide cache of the location map, warehouse id to warehouse with
// its location list, kept while at least one map view lives.

#include "platform/base/CString.h"

#include <map>
#include <memory>
#include <string>

class CWarehouse;

using CWarehouseMap = std::map<std::string, std::unique_ptr<CWarehouse>>;

// Keys are the ids' bytes; built in its place in the program's global order.
extern CWarehouseMap theWarehouseMap;

[[nodiscard]] CWarehouse* FindCachedWarehouse(const CString& id);
// A new empty warehouse named with the id, cached under it (the cached one when it exists).
CWarehouse* CacheWarehouse(const CString& id);
// Every cached warehouse deleted with its cells, in key order.
void ClearWarehouseMap();

// The count of live map views: the cache is emptied when it falls to zero or below.
void AddWarehouseMapView();
void RemoveWarehouseMapView();
[[nodiscard]] int WarehouseMapViewCount();
