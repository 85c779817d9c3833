#include "Tavo/wms/locationmap/WarehouseMap.h"

#include "Tavo/wms/locationmap/Warehouse.h"
#include "src/system/GlobalOrder.h"

CWarehouseMap theWarehouseMap TAVO_GLOBAL_ORDER(WarehouseCache);
TAVO_GLOBAL_MARK(WarehouseCache);

namespace
{

// Only the UI thread touches the cache and the count.
int theLiveMapViews = 0;

} // namespace

CWarehouse* FindCachedWarehouse(const CString& id)
{
    const auto found = theWarehouseMap.find(id.str());
    return found != theWarehouseMap.end() ? found->second.get() : nullptr;
}

CWarehouse* CacheWarehouse(const CString& id)
{
    std::unique_ptr<CWarehouse>& slot = theWarehouseMap[id.str()];
    if (!slot) {
        slot = std::make_unique<CWarehouse>();
        slot->name = id;
    }
    return slot.get();
}

void ClearWarehouseMap()
{
    for (auto& entry : theWarehouseMap)
        entry.second.reset();
    theWarehouseMap.clear();
}

void AddWarehouseMapView()
{
    ++theLiveMapViews;
}

void RemoveWarehouseMapView()
{
    if (--theLiveMapViews <= 0) {
        theLiveMapViews = 0;
        ClearWarehouseMap();
    }
}

int WarehouseMapViewCount()
{
    return theLiveMapViews;
}
