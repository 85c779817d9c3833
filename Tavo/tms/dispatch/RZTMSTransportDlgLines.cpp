// The transport editor's lines: the fee columns of the T-order expense table, the editable
// cells, a line's own total, the cells a save sends, and the picker's filters.

#include "Tavo/tms/dispatch/RZTMSTransportDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/StrUtil.h"

std::vector<CString> CRZTMSTransportDlg::ExpenseFeeColumns() const
{
    std::vector<CString> names;
    const CControlItem* expense = theTableContainer.FindTable("RZ_T_ORDER_EXPENSE");
    const CControlItem* lines = Lines();
    if (expense == nullptr || lines == nullptr)
        return names;
    for (const CControlItem* column : expense->GetChildren()) {
        if (column->db_type == ValueKind::Money && column->name != "v_r_total_fee" &&
            lines->FindItemSz(column->name.str().c_str()))
            names.push_back(column->name);
    }
    return names;
}

void CRZTMSTransportDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kLines)
        return;
    for (CControlItem* column : list->GetChildren()) {
        if (column->name == "r_price_type")
            column->type = "combo";
        else if (column->name == "r_price" || column->name == "r_other_fee_remark" ||
                 column->name == "r_remark")
            column->type = "edit";
    }
    for (const CString& fee : ExpenseFeeColumns()) {
        if (fee == "r_total_fee")
            continue;
        if (CControlItem* column = list->FindItemSz(fee.str().c_str()))
            column->type = "edit";
    }
}

void CRZTMSTransportDlg::RecomputeLineTotal(int rowId)
{
    CMyListCtrl* grid = LineGrid();
    if (grid == nullptr || Lines() == nullptr || Lines()->FindItemSz("r_total_fee") == nullptr)
        return;
    INT64 total = 0;
    for (const CString& fee : ExpenseFeeColumns()) {
        if (fee == "r_total_fee")
            continue;
        INT64 sum = 0;
        if (!FixedCheckedAdd(
                total, ParseFixedPoint(grid->GetItemTextByName(rowId, fee.str().c_str()).str(), 2), sum))
            return;
        total = sum;
    }
    WriteLineFee(rowId, "r_total_fee", PadFeeDecimals(FixedToString(total, 2).c_str()), false);
}

std::vector<CString> CRZTMSTransportDlg::LineTotalFees() const
{
    return {"r_freight",          "r_delivery_fee", "r_pickup_fee", "r_other_fee",
            "r_warehouse_in_fee", "r_advanced_fee", "r_total_fee"};
}

std::vector<CString> CRZTMSTransportDlg::SavedLineCells() const
{
    std::vector<CString> cells = {"r_piece", "r_weight", "r_volume"};
    for (const CString& fee : ExpenseFeeColumns())
        cells.push_back(fee);
    cells.emplace_back("r_other_fee_remark");
    cells.emplace_back("r_remark");
    return cells;
}

void CRZTMSTransportDlg::ConfigurePicker(DialogOpenArgs& args)
{
    args.mode = m_legMode;
    const CSize size = FitSizeToScreen(1300, 900);
    args.width = size.cx;
    args.height = size.cy;
    for (const char* name : {"t_t", "supplier"}) {
        const CControlItem* field = FormField(name);
        args.SetField(name, field != nullptr ? field->GetValue() : m_record.GetValue(name));
    }
    // The T order a new node is dispatched from is carried before its line's reply has come.
    if (m_editNew && IsPositiveIntString(m_record.GetValue("order_id").str()))
        args.SetField("loaded_ids", m_record.GetValue("order_id"));
}
