// The expense list of one T order: its grid of the order's expenses, filled chunk by chunk.

#include "Tavo/tms/torders/RZTMSTOrderCastListDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/system/Log.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr const char* kCastListLayout = "ui_table_rz_t_order_expense";
constexpr int kCastListChunk = 50;

constexpr const char* kCastLeadColumns[] = {"incurred_date", "order_number", "t_number", "b_t",          "tos",
                                            "customer_name", "supplier",     "is_reconciled", "r_price_type", "r_price"};
constexpr const char* kCastTailColumns[] = {"collect",   "v_collect", "collection_fee", "v_collection_fee", "r_back",
                                            "goods_name", "package_name", "piece",       "weight",           "volume",
                                            "model",      "spec",         "delivery_type", "total_fee",      "receipt_type",
                                            "vehicle_number", "driver_name", "driver_phone", "remark"};

} // namespace

CRZTMSTOrderCastListDlg::CRZTMSTOrderCastListDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "订单费用支出列表";
    m_tableName = kTable;
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryRZTOrderExpense";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZTOrderExpense";
    m_pageSize = kCastListChunk;
    m_buttonMargin[1] = kListTop;
    m_buttonMargin[3] = 20;
}

BOOL CRZTMSTOrderCastListDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    auto* list = new CControlItem;
    list->type = "list";
    list->db_type = "table";
    list->name = kList;
    list->table_name = kTable;
    list->ui_table = kCastListLayout;
    list->displayname = "订单支出列表:";
    // The columns are the dialog's own.
    list->fmt |= kFmtOwnColumns;
    const int left = m_buttonMargin[0];
    list->name_rc.SetRect(left, kListTop - 24, left + 120, kListTop);
    AddItem(list, 0);
    // The grid is made where it stands: its place comes before its window.
    StretchToClient(list, left, kListTop);
    list->name_rc.SetRect(left, kListTop - 24, left + 120, kListTop);
    AddLayoutButtons(list, true);
    (void)GetOrAddTableContainer(*list);
    (void)InitItemWindow(list);
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* shown = FindItem(kList))
        AlignListColumns(shown);
    CAPPParamItem params;
    params.AddChild("order_id", m_record.GetValue("order_id").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, kCastListChunk, 1);
    return TRUE;
}

void CRZTMSTOrderCastListDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kCastListLayout);
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* name : kCastLeadColumns)
        (void)AddTableItem(list, layout, name);
    // The money columns as the expense table defines them; r_back follows the collections.
    if (const CControlItem* table = theTableContainer.FindTable(kTable)) {
        for (const CControlItem* column : table->GetChildren())
            if (column->db_type == "money" && column->name != "r_back" && list->FindItemSz(column->name.str().c_str()) == nullptr)
                (void)AddTableItem(list, layout, column->name.str().c_str());
    }
    for (const char* name : kCastTailColumns)
        (void)AddTableItem(list, layout, name);
}

void CRZTMSTOrderCastListDlg::OnQueryReply(CAPPParamItem* reply)
{
    const int offset = GetReplyOffset(reply);
    const int rows = GetReplyRows(reply);
    if (!m_capLogged && GetParamValue(reply, "tag") == kList && rows >= m_pageSize && offset + rows >= m_autoLoadLimit) {
        m_capLogged = true;
        theLog.Write(kLogWarning, "expense list of order %s stops at %d rows",
                     m_record.GetValue("order_id").str().c_str(), offset + rows);
    }
    CRZBaseDlg::OnQueryReply(reply);
}
