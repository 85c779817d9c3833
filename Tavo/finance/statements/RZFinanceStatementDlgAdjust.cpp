// Fee adjustment inside a statement: the adjust mode, the editable adjustment columns, edits in
// the grid, the adjustments collected from every line, the save replies and the server's
// freight recalculation.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/statements/RZFinanceStatementDlg.h"
#include "Tavo/finance/statements/StatementOpenAmount.h"
#include "Tavo/framework/dialog/MyDialogShared.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <string>

namespace
{

struct FreightRecalculation {
    const char* table;
    const char* question;
    const char* path;
    // The right that shows 运费计算 on the statement.
    const char* right;
};

const FreightRecalculation kFreightRecalculations[] = {
    {"RZ_TMS_DISPATCH_STATEMENT",
     "您确认要重新计算该对账单内的派车单的【运费】吗？重新计算后，之前的运费将会被【修改】！",
     "/api/v1/tms/dispatch/statement/freight/calc", "sorder_statement_freight_calc"},
    {"RZ_SHIPPING_ORDER_STATEMENT",
     "您确认要重新计算该对账单内的运单的【运费】吗？重新计算后，之前的运费将会被【修改】！",
     "/api/v1/tms/sorder/statement/freight/calc", "sorder_statement_freight_calc"},
    {"RZ_DISTRIBUTION_STATEMENT",
     "您确认要重新计算该对账单内的分流单的【运费】吗？重新计算后，之前的运费将会被【修改】！",
     "/api/v1/distribution/statement/freight/calc", "distribution_statement_freight_calc"},
};

} // namespace

int CRZFinanceStatementDlg::OnAdjust(int /*code*/, int /*id*/)
{
    // A posted command reaches here without its button: the right is checked again.
    if (m_itemTable.IsEmpty() || !HasPermission("rz_s_order_fee_adjust"))
        return TRUE;
    CControlItem* list = FindItem(m_itemTable);
    if (list != nullptr && ItemGrid() != nullptr) {
        item_windows::Enable(*list, TRUE);
        m_adjusting = 1;
        UpdateButtons();
    }
    return TRUE;
}

void CRZFinanceStatementDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || !HasPermission("rz_s_order_fee_adjust"))
        return;
    for (CControlItem* column : list->GetChildren()) {
        if (column->name == "adjust_fee" || column->name == "adjust_remark")
            column->type = "edit";
    }
}

void CRZFinanceStatementDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CMyListCtrl* grid = ListGridOf(FindItemById(static_cast<int>(listId)));
    if (grid == nullptr)
        return;
    const int rowId = GridParamRowId(lParam);
    const int column = GridParamColumn(lParam);
    CRZTable* record = grid->GetItemData(rowId);
    const CString name = grid->GetColumnName(column);
    const CString text = grid->GetItemText(rowId, column);
    const int decimals = CWriteOffChecks::FeeDecimals();
    if (name == "c_amount" && record != nullptr && grid->FindColumnByName("r_amount") != nullptr)
        ShowOpenAmount(*this, *grid, rowId, *record, text);
    if (record == nullptr || (name != "adjust_fee" && name != "adjust_remark"))
        return;
    if (name == "adjust_fee") {
        INT64 value = 0;
        CString written;
        const bool blank = text.IsEmpty();
        if (!blank && !CWriteOffChecks::NormaliseAmount(text, decimals, value, written)) {
            // Unreadable text is never taken: the record keeps its amount and the cell shows red.
            grid->SetItemBkColor(rowId, column, kPaletteRefusedCell);
            return;
        }
        record->SetValue("adjust_fee", blank ? CString() : written);
        FormatRow(grid, rowId, record);
        ComputeTotals();
    } else {
        record->SetValue("adjust_remark", CString(platform::GbkToUtf8String(text.str()).c_str()));
    }
    record->SetValue("is_dirty", "1");
}

int CRZFinanceStatementDlg::CollectAdjustments(CAPPParamItem* items, const char* documentField)
{
    CRZTableContainer* container = FindTableContainer(m_itemTable);
    if (items == nullptr || container == nullptr)
        return 0;
    // Every line, shown or filtered away, so that no edit is dropped by the settlement filter.
    int count = 0;
    for (const CRZTable* record : container->Records()) {
        const CString id = record->GetValue("id");
        const CString document = record->GetValue(documentField);
        if (record->GetValue("is_dirty") != "1" || !IsPositiveIntString(id.str()) ||
            !IsPositiveIntString(document.str()))
            continue;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", id.str());
        item->AddChild(documentField, document.str());
        item->AddChild("adjust_fee", record->GetValue("adjust_fee").str());
        item->AddChild("adjust_remark", record->GetValue("adjust_remark").str());
        ++count;
    }
    return count;
}

void CRZFinanceStatementDlg::ClearDirtyMarks()
{
    if (CRZTableContainer* container = FindTableContainer(m_itemTable)) {
        for (CRZTable* record : container->Records())
            record->RemoveValue("is_dirty");
    }
}

void CRZFinanceStatementDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    const std::string path = api != nullptr ? api : "";
    if (code == 0 && tag != nullptr && m_tableName == tag) {
        // A new statement is saved now: its caption names the number the service gave it.
        UpdateCaption();
        QueryItems();
    } else if (path == kInvoiceItemPath) {
        // The lines show 已开票 only as the service now has them.
        if (code == 0)
            QueryItems();
    } else if (path == "/api/adjustRZSOrderFee") {
        if (code == 0) {
            ClearDirtyMarks();
            CAPPParamItem items;
            std::unique_ptr<CAPPParamItem> statement(m_record.ToItem(true));
            if (statement) {
                statement->name = "item";
                items.AppendChild(statement.release());
            }
            AfterRequest(m_tableName, "/api/updateRZSOrderStatement", &items);
        } else {
            m_adjusting = 1;
            UpdateButtons();
        }
    }
}

void CRZFinanceStatementDlg::RecalculateFreight()
{
    const CString id = m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    for (const FreightRecalculation& row : kFreightRecalculations) {
        if (m_tableName != row.table)
            continue;
        // A posted command reaches here without its button: the right is checked again.
        if (!HasPermission(row.right))
            return;
        if (AskYesNo(row.question) != 1)
            return;
        CAPPParamItem params;
        params.AddArray("items")->AddObject("item")->AddChild("id", id.str());
        PostSave(row.path, m_tableName, &params, 0);
        return;
    }
}
