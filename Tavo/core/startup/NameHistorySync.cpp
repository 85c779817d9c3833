// The name histories refilled from the service after an online login: each page of stations,
// goods, package and warehouse names replaces the rows of the same names, then asks for the next.
#include "Tavo/core/startup/LocalColumnTypes.h"
#include "Tavo/core/startup/StartupSync.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "src/params/ParamItem.h"

#include <memory>

namespace
{

// Describes one history table so that a single page handler can serve them all; the member pointer
// names the request that fetches the next page of the same table.
struct HistoryTable {
    const char* table;
    bool byCompany;     // the duplicate key holds company_id too (the station tables)
    bool offsetBounded; // no further page after offset 1000
    void (CStartupSync::*requestNext)(int offset, int rows);
};

constexpr int kHistoryPage = 100;
constexpr int kHistoryOffsetBound = 1000;

// One record replaces the table's rows of the same name in its department (and company).
bool StoreHistoryRecord(const HistoryTable& history, const CControlItem* definition, CAPPParamItem* record)
{
    // The record's name selects the table InsertRecord writes to, and the column types must be in
    // place before that insert.
    record->name = history.table;
    ApplyLocalColumnTypes(definition, record);
    // The table name comes from the constants below and is joined into the text, as SQL cannot
    // bind an identifier; the record's own values are bound.
    CSqlText same("delete from " + std::string(history.table) + " where name=");
    same.BindText(record->GetChildValue("name"));
    // Without the company in the key, a station of one company would delete the same-named station
    // of another company in that department.
    if (history.byCompany)
        same.Add(" and company_id=").BindNumber(record->GetChildValue("company_id"));
    same.Add(" and department_id=").BindNumber(record->GetChildValue("department_id"));
    // The insert runs only if the delete worked, so a failed delete does not lead to a second row
    // of the same name.
    return theLogisticsDB.Execute(same) && theLogisticsDB.InsertRecord(record) == 0;
}

// Stores one reply page as one local batch, then asks for the next. A failed reply or an unknown
// local table ends the paging for this history, while a failed write does not, because the batch's
// result is ignored.
void HandleHistoryPage(CStartupSync& sync, const HistoryTable& history, CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply))
        return;
    if (CAPPParamItem* items = reply->FindChild("items")) {
        const CControlItem* definition = theTableContainer.FindLocalTable(history.table);
        if (definition == nullptr)
            return;
        (void)RunLocalBatch(history.table, [&] {
            bool written = true;
            while (CAPPParamItem* record = items->PopFirstChild()) {
                // A popped record belongs to this loop, so it is freed here. After the first
                // failed write the loop still empties the list but stores nothing more.
                std::unique_ptr<CAPPParamItem> owned(record);
                written = written && StoreHistoryRecord(history, definition, record);
            }
            return written;
        });
    }
    const int offset = ReplyNumber(reply, "offset");
    const int rows = ReplyNumber(reply, "rows");
    // A reply with fewer than 100 rows is the last page. For a bounded table, offset 900 with 100
    // rows asks for offset 1000, and the reply for offset 1000 asks for nothing further.
    if (rows >= kHistoryPage && (!history.offsetBounded || offset < kHistoryOffsetBound))
        (sync.*history.requestNext)(offset + rows, kHistoryPage);
}

constexpr HistoryTable kOriginStations{"RZ_ORIGIN_STATION", true, true, &CStartupSync::RequestOriginStations};
constexpr HistoryTable kDestStations{"RZ_DEST_STATION", true, true, &CStartupSync::RequestDestStations};
constexpr HistoryTable kViaStations{"RZ_VIA_STATION", true, true, &CStartupSync::RequestViaStations};
constexpr HistoryTable kGoodsNames{"RZ_GOODS_NAME", false, true, &CStartupSync::RequestGoodsNames};
constexpr HistoryTable kPackageNames{"RZ_PACKAGE_NAME", false, true, &CStartupSync::RequestPackageNames};
// The only history here without the offset bound: its paging ends when a reply reports fewer than
// 100 rows.
constexpr HistoryTable kWarehouseNames{"RZ_WAREHOUSE_NAME", false, false,
                                       &CStartupSync::RequestWarehouseNames};

} // namespace

void CStartupSync::OnOriginStationReply(CAPPParamItem* reply)
{
    HandleHistoryPage(*this, kOriginStations, reply);
}

void CStartupSync::OnDestStationReply(CAPPParamItem* reply)
{
    HandleHistoryPage(*this, kDestStations, reply);
}

void CStartupSync::OnViaStationReply(CAPPParamItem* reply)
{
    HandleHistoryPage(*this, kViaStations, reply);
}

void CStartupSync::OnGoodsNameReply(CAPPParamItem* reply)
{
    HandleHistoryPage(*this, kGoodsNames, reply);
}

void CStartupSync::OnPackageNameReply(CAPPParamItem* reply)
{
    HandleHistoryPage(*this, kPackageNames, reply);
}

void CStartupSync::OnWarehouseNameReply(CAPPParamItem* reply)
{
    HandleHistoryPage(*this, kWarehouseNames, reply);
}

// Starts all the histories at once; each then pages on by itself through its reply handler, so no
// history waits for another.
void CStartupSync::RequestHistories()
{
    using DeleteRows = void (CLogisticsDB::*)(const CString& id, const CString& name);
    using FirstPage = void (CStartupSync::*)(int offset, int rows);
    // Ties the local delete of a history to its first request, since both must be run as a pair.
    struct History {
        DeleteRows deleteRows; // null: nothing kept locally
        FirstPage request;
        int rows;
    };
    // The row count here applies to the first page only. Destination stations start with 200 rows;
    // if the reply reports offset 0 and 200 rows, the handler goes on at offset 200 with pages of
    // 100.
    static constexpr History kHistories[] = {
        {&CLogisticsDB::DeleteOriginStation, &CStartupSync::RequestOriginStations, 100},
        {&CLogisticsDB::DeleteDestStation, &CStartupSync::RequestDestStations, 200},
        {&CLogisticsDB::DeleteViaStation, &CStartupSync::RequestViaStations, 100},
        {&CLogisticsDB::DeleteGoodsName, &CStartupSync::RequestGoodsNames, 100},
        {&CLogisticsDB::DeletePackageName, &CStartupSync::RequestPackageNames, 100},
        {nullptr, &CStartupSync::RequestVehicleTypes, 100},
        {&CLogisticsDB::DeleteWarehouseName, &CStartupSync::RequestWarehouseNames, 100},
    };
    for (const History& history : kHistories) {
        // The delete comes before the request, so it cannot remove rows that the reply brings in.
        if (history.deleteRows != nullptr)
            (theLogisticsDB.*history.deleteRows)(CString(), CString());
        (this->*history.request)(0, history.rows);
    }
}
