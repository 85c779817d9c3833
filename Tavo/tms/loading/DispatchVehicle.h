#pragma once
// CDispatchVehicle: one vehicle of the loading workbench: the record of its document, the goods
// loaded on it, the unloading point its next goods go to, and its capacities and loaded
// totals for the fill bars.

#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CString.h"

#include <cstdint>

class CAPPParamItem;

class CDispatchVehicle
{
  public:
    CDispatchVehicle() = default;
    virtual ~CDispatchVehicle() = default;
    CDispatchVehicle(const CDispatchVehicle&) = delete;
    CDispatchVehicle& operator=(const CDispatchVehicle&) = delete;

    // The document's id; a positive integer once the server knows the document.
    [[nodiscard]] CString GetId() const { return m_record.GetValue("id"); }
    [[nodiscard]] bool IsSaved() const;
    // max_volume and max_weight of the record, read as the C library reads a decimal.
    void ReadCapacities();
    // The loaded weight (tonnes) and volume (cubic metres) summed over the goods at 10^-4.
    void SumGoods();
    // The goods replaced by one record per child of the item's child named after the table.
    void FillGoods(const CAPPParamItem* item, const char* goodsTable);

    // "iseq" of the next goods record sent; never goes back.
    uint32_t m_nextSeq = 1;
    double m_maxVolume = 0;
    double m_maxWeight = 0;
    double m_loadedVolume = 0;
    double m_loadedWeight = 0;
    // UTF-8; empty while the goods pane shows all points.
    CString m_unloadingPoint;
    CRZTable m_record;
    CRZTableContainer m_goods;
};

// The fill of a bar in whole percent: loaded against capacity, 0 without a capacity, kept
// within 0 to 100 before it becomes an integer.
[[nodiscard]] int FillPercent(double loaded, double maximum);
