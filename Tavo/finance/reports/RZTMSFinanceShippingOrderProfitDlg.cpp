/*
 * Shows a dialog with one list of waybills and their profit, filled for the customer and period
 * that the opening record names. The list is created before the base dialog initialises, its
 * columns are aligned afterwards, and then a single query is sent under the list's name.
 * Activating a row of that list opens the waybill.
 */
#include "Tavo/finance/reports/RZTMSFinanceShippingOrderProfitDlg.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

CRZTMSFinanceShippingOrderProfitDlg::CRZTMSFinanceShippingOrderProfitDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetCaptionText("运单利润表");
    m_tableName = "RZ_SHIPPING_ORDER";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/analysisRZSOrderProfit";
}

void CRZTMSFinanceShippingOrderProfitDlg::CreateProfitList()
{
    UseRequestedSizeForLayout();
    auto* list = NewListItem(kList, CString(), "ui_table_rz_shipping_order_profit", CString());
    list->namealign = kAlignLeft;
    list->fmt |= kFmtNumeric | kFmtFramed | kFmtListFilterRow;
    list->grid_color = kPaletteGridLine;
    ApplyItemColors(list);
    AddItem(list, 0);
    const int left = m_buttonMargin[0] + 10;
    const int top = m_buttonMargin[1] + 30;
    // The list has no caption, so its name box is a single point at the corner. With margins of 0
    // and a requested width of 1200, the list runs from 10 to 1190.
    list->name_rc.SetRect(left, top, left, top);
    list->value_rc.SetRect(left, top, m_requestedWidth - m_buttonMargin[0] - 10,
                           m_requestedHeight - 32 - m_buttonMargin[2] + 1);
    (void)GetOrAddTableContainer(*list);
    (void)InitItemWindow(list);
    // The columns are searched once the list's window is set up, and the rate is retyped there as
    // a percentage.
    for (CControlItem* column : list->GetChildren())
        if (column->name == "profit_rate")
            column->type = "percent";
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, false);
}

BOOL CRZTMSFinanceShippingOrderProfitDlg::OnInitDialog()
{
    CreateProfitList();
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* shown = FindItem(kList))
        AlignListColumns(shown);
    CAPPParamItem params;
    // The record calls its period begin_date and end_date, while the query expects rz_start_date
    // and rz_stop_date, so the two sets of names must not be merged.
    params.AddChild("consignor_name", m_record.GetValue("consignor_name").str());
    params.AddChild("rz_start_date", m_record.GetValue("begin_date").str());
    params.AddChild("rz_stop_date", m_record.GetValue("end_date").str());
    params.AddChild("strict", "1");
    const CString year = m_record.GetValue("year");
    const CString month = m_record.GetValue("month");
    // A month narrows the list only when both halves are known.
    if (!year.IsEmpty() && !month.IsEmpty()) {
        params.AddChild("year", year.str());
        params.AddChild("month", month.str());
    }
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, m_pageSize, 1);
    return TRUE;
}

void CRZTMSFinanceShippingOrderProfitDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    if (list == nullptr || list->name != kList)
        return;
    ShowShippingOrderInfo(CString());
}
