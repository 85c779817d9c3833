// The hand-over sheet's row colours and its built-in print page, on the geometry both hand-over
// sheets share: the branch's title with "交账单", the number, date and totals, the waybills and a
// bottom bar of the clerk and the receiver's account. The print preview uses the page when no
// template exists.

#include "Tavo/finance/waybillmoney/HandOverDlg.h"

#include "Tavo/finance/handover/HandoverPrintLayout.h"
#include "Tavo/finance/handover/HandoverRowColours.h"
#include "Tavo/schema/registry/ItemFlags.h"

namespace
{

// "单　　号:" holds two ideographic spaces.
constexpr HandoverPrintCell kHeader[] = {
    {"number", "单　　号:", "string", kAlignLeft},
    {"submit_date", "交账日期:", "string", kAlignRight},
    {"amount", "合计金额:", "float", kAlignCenter},
    {"total_rebate", "回扣:", "float", kAlignCenter},
};

} // namespace

void CHandOverDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid != nullptr && record != nullptr)
        FormatHandoverRow(*grid, rowId, *record, m_textColor);
}

CControlItem* CHandOverDlg::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    const HandoverPrintSheet sheet{"HAND_OVER",
                                   "交账单",
                                   kHeader,
                                   {"op_name", "交账人:", "string", kAlignLeft},
                                   {"approver", "收账人:", "string", kAlignLeft},
                                   kGrid,
                                   "SHIPPING_ORDER",
                                   "SHIPPING_ORDER"};
    return BuildHandoverPrintLayout(*this, sheet, FindItem(kGrid), landscape);
}
