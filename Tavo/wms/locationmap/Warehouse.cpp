/*
 * Owns the cells of one warehouse and keeps the plain pointer to the selected one in step with
 * them.
 */
#include "Tavo/wms/locationmap/Warehouse.h"

#include "Tavo/wms/locationmap/WarehouseLocation.h"

CWarehouse::CWarehouse() = default;

CWarehouse::~CWarehouse()
{
    ClearLocations();
}

void CWarehouse::ClearLocations()
{
    // Reset first, since it points into the cells about to be deleted.
    selected = nullptr;
    locations.clear();
}

CWarehouseLocation* CWarehouse::FindLocation(const CString& code) const
{
    for (const auto& location : locations) {
        if (location->code == code)
            return location.get();
    }
    return nullptr;
}

std::unique_ptr<CWarehouse> CWarehouse::Clone() const
{
    auto copy = std::make_unique<CWarehouse>();
    copy->name = name;
    copy->rows = rows;
    copy->cols = cols;
    copy->floors = floors;
    copy->locations.reserve(locations.size());
    for (const auto& location : locations)
        copy->locations.push_back(location->Clone());
    return copy;
}

void CWarehouse::AddLocation(std::unique_ptr<CWarehouseLocation> location)
{
    // A null is dropped here because FindLocation and Clone dereference the entries untested.
    if (location)
        locations.push_back(std::move(location));
}
