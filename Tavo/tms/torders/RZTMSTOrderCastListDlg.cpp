// The expense list of one T order: its grid of the order's expenses, filled chunk by chunk.

#include "Tavo/tms/torders/RZTMSTOrderCastListDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

#include <string>

namespace
{

constexpr const char* kCastListLayout = "ui_table_rz_t_order_expense";
// Serves as the shape's page size and as the size of the first query. The two should stay equal,
// because OnQueryReply recognises a full chunk by comparing its rows with the page size.
constexpr int kCastListChunk = 50;

// These come before the money columns, which are not listed by name but taken from the expense
// table.
constexpr const char* kCastLeadColumns[] = {"incurred_date", "order_number",  "t_number", "b_t",
                                            "tos",           "customer_name", "supplier", "is_reconciled",
                                            "r_price_type",  "r_price"};
constexpr const char* kCastTailColumns[] = {
    "collect",       "v_collect", "collection_fee", "v_collection_fee", "r_back",      "goods_name",
    "package_name",  "piece",     "weight",         "volume",           "model",       "spec",
    "delivery_type", "total_fee", "receipt_type",   "vehicle_number",   "driver_name", "driver_phone",
    "remark"};

// Unlike the goods history, this shape carries a real page size, so the list is loaded in chunks.
const OrderLinesShape kCastList{.caption = "订单费用支出列表",
                                .table = CRZTMSTOrderCastListDlg::kTable,
                                .list = CRZTMSTOrderCastListDlg::kList,
                                .uiTable = kCastListLayout,
                                .listCaption = "订单支出列表:",
                                .queryPath = "/api/queryRZTOrderExpense",
                                .pageSize = kCastListChunk,
                                .ownColumns = true};

} // namespace

CRZTMSTOrderCastListDlg::CRZTMSTOrderCastListDlg(CWnd* pParentWnd)
    : CRZTMSOrderLinesDlg(pParentWnd, kCastList)
{
    // The shape brings only the query path; the path for invalidating an expense is added here.
    m_apiPaths[kPathInvalidate] = "/api/invalidRZTOrderExpense";
}

void CRZTMSTOrderCastListDlg::QueryLines()
{
    CAPPParamItem params;
    // The id comes from the dialog's record, so the record must be filled before the lines are
    // queried.
    params.AddChild("order_id", m_record.GetValue("order_id").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, kCastListChunk, 1);
}

void CRZTMSTOrderCastListDlg::BuildListColumns(CControlItem* list)
{
    // The layout supplies the column definitions and the expense table only decides which money
    // columns to take. Without the table, the lead and tail columns are still built.
    const UITableDef* layout = theTableContainer.FindUITable(kCastListLayout);
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* name : kCastLeadColumns)
        (void)AddTableItem(list, layout, name);
    // The money columns as the expense table defines them; r_back follows the collections.
    if (const CControlItem* table = theTableContainer.FindTable(kTable)) {
        // A money column already in the list is skipped: should the table type r_price as money,
        // it keeps its lead position and is not added twice.
        for (const CControlItem* column : table->GetChildren())
            if (column->db_type == ValueKind::Money && column->name != "r_back" &&
                list->FindItemSz(column->name.str().c_str()) == nullptr)
                (void)AddTableItem(list, layout, column->name.str().c_str());
    }
    for (const char* name : kCastTailColumns)
        (void)AddTableItem(list, layout, name);
}

// Looks at the reply for the warning only, then passes it on to the base handler whether or not
// anything was logged.
void CRZTMSTOrderCastListDlg::OnQueryReply(CAPPParamItem* reply)
{
    const int offset = GetReplyOffset(reply);
    const int rows = GetReplyRows(reply);
    // Warns when a full chunk reaches the limit. With chunks of 50 and a limit of 1000, offset 950
    // with 50 rows logs 1000; a last chunk of 20 rows never does, as the order's expenses ended
    // there. An order with exactly 1000 rows is logged too.
    if (!m_capLogged && GetParamValue(reply, "tag") == kList && rows >= m_pageSize &&
        offset + rows >= m_autoLoadLimit) {
        // Set before writing and not cleared in this class, so one dialog warns at most once, even
        // if the list is queried again.
        m_capLogged = true;
        theLog.Write(kLogWarning, "expense list of order %s stops at %d rows",
                     m_record.GetValue("order_id").str().c_str(), offset + rows);
    }
    CRZBaseDlg::OnQueryReply(reply);
}
