/*
 * Lists the documents that match a number and hands the chosen one back through the record. The
 * bill type in the record picks the query path and the table name, and the table name then picks
 * the date shown for each row. The current row decides whether the OK button is enabled. Opening a
 * row and validating the form both go through TakeRow, which copies the row into m_record.
 */
#include "Tavo/tms/waybills/RZOrderListByNumberDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

// Several bill types may share a path and a table: "shipping_order" and "distribution" do. The
// "drayage_" types differ from "pickup_order" in the path alone.
struct NumberedDocumentKind {
    const char* billType;
    const char* queryPath;
    const char* table;
};

// Looked up in this order; the first match counts.
constexpr NumberedDocumentKind kNumberedDocumentKinds[] = {
    {"shipping_order", "/api/queryRZSOrder", "RZ_SHIPPING_ORDER"},
    {"distribution", "/api/queryRZSOrder", "RZ_SHIPPING_ORDER"},
    {"transport_order", "/api/queryRZTransportOrder", "RZ_TRANSPORT_ORDER"},
    {"transfer_order", "/api/queryRZTransferOrder", "RZ_TRANSFER_ORDER"},
    {"pickup_order", "/api/queryRZDrayageOrder", "RZ_DRAYAGE_ORDER"},
    {"delivery_order", "/api/queryRZDrayageOrder", "RZ_DRAYAGE_ORDER"},
    {"drayage_p", "/api/v1/queryRZDrayageOrder", "RZ_DRAYAGE_ORDER"},
    {"drayage_d", "/api/v1/queryRZDrayageOrder", "RZ_DRAYAGE_ORDER"},
};

// The date field each table's documents are dated by.
struct MakingDateSource {
    // Matched against m_tableName, so each table in the list of kinds above needs a row here;
    // without one, FormatRecord sets no making_time.
    const char* table;
    const char* field;
};

constexpr MakingDateSource kMakingDateSources[] = {
    {"RZ_SHIPPING_ORDER", "accept_date"},
    {"RZ_TRANSFER_ORDER", "dispatch_time"},
    {"RZ_TRANSPORT_ORDER", "dispatch_time"},
    {"RZ_DRAYAGE_ORDER", "dispatch_time"},
};

} // namespace

CRZOrderListByNumberDlg::CRZOrderListByNumberDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择单据";
    // A starting value that QueryDocuments replaces once the bill type is known.
    m_tableName = "RZ_SHIPPING_ORDER";
    m_mainListName = kOrderList;
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 10;
    m_buttonMargin[3] = 50;
}

BOOL CRZOrderListByNumberDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    // The query names the list as its target, so it comes after the layout has made it.
    QueryDocuments();
    UpdateButtons();
    return TRUE;
}

void CRZOrderListByNumberDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const auto [dialogWidth, height] = RequestedSizeOr(*this, 400, 400);

    auto* list = NewListItem(kOrderList, m_tableName, CString(), "单据列表:");
    list->name_rc.SetRect(left, 10, left + 100, 30);
    // At 400 by 400 the grid spans x 10 to 386 and y 30 to 310, which leaves the bottom for the
    // button row.
    list->value_rc.SetRect(left, 30, dialogWidth - left - 4, height - 50 - top - 30);
    list->fmt |= kFmtFramed;
    list->namealign = kAlignLeft;
    list->grid_color = m_itemFrameColor;
    const struct {
        const char* name;
        const char* caption;
        const char* kind;
        int width;
    } columns[] = {{"making_time", "制单日期", "date", 120}, {"number", "单号", "string", 140}};
    for (const auto& c : columns) {
        auto* column = new CControlItem;
        column->name = c.name;
        column->displayname = c.caption;
        column->db_type = c.kind;
        column->name_rc.SetRect(0, 0, c.width, 20);
        if (!list->AddChild(column))
            delete column;
    }
    AddItem(list);
    CreateItem(list);
    AddLayoutButtons(list, true);
    GetOrAddTableContainer(*list);
    AlignListColumns(list);
    AddOkCancelButtons(true);
}

void CRZOrderListByNumberDlg::QueryDocuments()
{
    // For example, "transfer_order" gives the path "/api/queryRZTransferOrder" and the table
    // "RZ_TRANSFER_ORDER", and FormatRecord then fills making_time from dispatch_time.
    const CString billType = m_record.GetValue("bill_type");
    const NumberedDocumentKind* found = nullptr;
    for (const NumberedDocumentKind& kind : kNumberedDocumentKinds) {
        if (billType == kind.billType) {
            found = &kind;
            break;
        }
    }
    if (found == nullptr)
        return;
    // The path and the table are set before the query goes out, because FormatRecord reads
    // m_tableName for the rows that come back.
    m_apiPaths[kPathMainQuery] = found->queryPath;
    m_tableName = found->table;
    CAPPParamItem params;
    params.AddChild("number", m_record.GetValue("bill_number").str());
    params.AddChild("strict", "1");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendQuery(m_apiPaths[kPathMainQuery], kOrderList, &params, 0, GetPageSize(), 0);
}

void CRZOrderListByNumberDlg::FormatRecord(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    for (const MakingDateSource& source : kMakingDateSources) {
        if (m_tableName == source.table) {
            row->SetChildValue("making_time", row->GetChildValue(source.field));
            return;
        }
    }
}

void CRZOrderListByNumberDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    // Set after the base call so that this state has the last word. Both change handlers below
    // call this method again to keep the button in step with the current row.
    EnableItemById(kCmdOk, GetCurrentRecord(FindItem(kOrderList)) != nullptr ? TRUE : FALSE);
}

void CRZOrderListByNumberDlg::OnListSelChanged(int code, int listId)
{
    CRZBaseDlg::OnListSelChanged(code, listId);
    UpdateButtons();
}

void CRZOrderListByNumberDlg::OnItemChanged(int code, int id)
{
    CRZBaseDlg::OnItemChanged(code, id);
    UpdateButtons();
}

void CRZOrderListByNumberDlg::TakeRow(const CRZTable& row)
{
    // The caller already put a department_id into the record, so the id and the department are set
    // again after the merge and end up as the row's own.
    m_record.MergeFrom(row);
    m_record.SetValue("id", row.GetValue("id"));
    m_record.SetValue("department_id", row.GetValue("department_id"));
}

void CRZOrderListByNumberDlg::OpenRow(WPARAM cell, LPARAM listId)
{
    CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = ListGridOf(list);
    // Another list's double click is ignored, as is one that finds no row.
    if (list == nullptr || list->name != kOrderList || grid == nullptr)
        return;
    const CRZTable* row = grid->GetItemData(GridParamRowId(static_cast<LPARAM>(cell)));
    if (row == nullptr)
        return;
    // The opened row is copied first, so the record already holds it when ConfirmForm runs.
    TakeRow(*row);
    ConfirmForm(0, kCmdOk);
}

BOOL CRZOrderListByNumberDlg::ValidateForm()
{
    // With no current row the record stays as the caller filled it.
    if (const CRZTable* current = GetCurrentRecord(FindItem(kOrderList)))
        TakeRow(*current);
    return TRUE;
}
