#pragma once
// CWarehouse: one warehouse of the location map, with its dimensions and its cells, which it
// owns; the selected cell is one of them.

#include "platform/base/CString.h"

#include <memory>
#include <vector>

class CWarehouseLocation;

class CWarehouse
{
  public:
    CWarehouse();
    virtual ~CWarehouse();
    CWarehouse(const CWarehouse&) = delete;
    CWarehouse& operator=(const CWarehouse&) = delete;

    // Deletes every cell; nothing is selected afterwards.
    void ClearLocations();
    // The first cell whose code equals the text byte by byte; null when none does.
    [[nodiscard]] CWarehouseLocation* FindLocation(const CString& code) const;
    // A copy with every cell cloned in order and nothing selected.
    [[nodiscard]] std::unique_ptr<CWarehouse> Clone() const;
    void AddLocation(std::unique_ptr<CWarehouseLocation> location);

    // The warehouse id, the key it is cached under.
    CString name;
    int rows = 0;
    int cols = 0;
    int floors = 0;
    std::vector<std::unique_ptr<CWarehouseLocation>> locations;
    CWarehouseLocation* selected = nullptr;
};
