#pragma once
// The lists of waybills waiting to leave (发车库 and the loading workbench's waiting list) merge a
// looked-up waybill into its row by id: it stays while it waits, leaves when it no longer does,
// and a new waiting one is appended. The index spares a search of the whole grid for each.

#include "Tavo/framework/dialog/ApiSlots.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/tms/ListColumnRuns.h"
#include "platform/base/CString.h"

#include <unordered_map>

class CAPPParamItem;
class CMyDialog;
class CMyListCtrl;
class CRZTable;
class CRZTableContainer;

class WaitingWaybillRows
{
  public:
    void Clear() { m_rowsById.clear(); }
    // A row the grid drew, by its waybill's id.
    void Note(int rowId, const CRZTable& record);
    void Forget(const CRZTable& record);
    // The row showing the waybill of that id; 0 when none does. An entry whose row another path
    // deleted shows another record or none: it is dropped.
    [[nodiscard]] int RowOf(CMyListCtrl& grid, const CString& id);
    // The reply's items merged into the grid and its records, each formatted by the page.
    void Merge(CMyDialog& page, CMyListCtrl& grid, CRZTableContainer& container, CAPPParamItem& items);
    // Grid rows looked at through the index since the last reset: a merge costs per changed row.
    [[nodiscard]] long long Visits() const { return m_visits; }
    void ResetVisits() { m_visits = 0; }

  private:
    std::unordered_map<long long, int> m_rowsById;
    long long m_visits = 0;
};

// The whole days since the row's acceptance in "days_in_wms"; empty below one day or without a
// readable date.
void SetDaysInStock(CAPPParamItem& row);

// What both lists show, where they look their waybills up, and the changes they hear.
inline constexpr auto kWaitingWaybillColumns =
    JoinColumns({"accept_date", "number", "uc", "urgent", "origin_station", "dest_station", "goods_name",
                 "package_name", "piece", "weight", "volume", "split_type", "delivery_type", "total_fee"},
                kWaybillPartyColumns, kWaybillPaymentColumns, {"rebate"});

inline constexpr ApiPathDef kWaitingWaybillPaths[] = {{kPathMainQuery, "/api/queryRZSOrderInventory"}};
inline constexpr const char* kWaitingWaybillEvents[] = {"rz_shipping_order", "rz_transport_order",
                                                        "rz_transfer_order", "event_department_changed"};
