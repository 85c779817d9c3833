#pragma once
// CWarehouseLocation: one storage location as the location map draws it: its code, grid place,
// state and the stock read into it, with the cell's rectangle and flags.

#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

#include <memory>

class CAPPParamItem;

class CWarehouseLocation
{
  public:
    CWarehouseLocation() = default;
    virtual ~CWarehouseLocation() = default;

    // Reads one reply row; a field the row lacks reads empty. Goods numbers and names of
    // successive rows are joined by "/".
    void FillFromItem(const CAPPParamItem& row);
    [[nodiscard]] std::unique_ptr<CWarehouseLocation> Clone() const;
    // Whether the stock text is not zero at six decimals (empty or not a number: zero).
    [[nodiscard]] bool StockIsNonZero() const;

    // Texts as the service sent them (UTF-8).
    CString code;
    CString y;
    CString x;
    CString z;
    CString state;
    CString stock;
    CString numbers;
    CString names;
    CString spec;
    CString model;
    CString batch;
    // Place in map content coordinates.
    RECT rect{0, 0, 0, 0};
    int selected = 0;
    int has_stock = 0;
};
