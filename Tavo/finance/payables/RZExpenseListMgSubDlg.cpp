// The payables list: its def (query bar, grid and tool buttons by right), the editor of the
// current payable, and the actions over ticked rows.

#include "Tavo/finance/payables/RZExpenseListMgSubDlg.h"

#include "Tavo/finance/payables/PayableRules.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

using Page = CRZExpenseListMgSubDlg;

const QueryFieldDef kPayableBar[] = {
    {.name = "supplier_name",
     .kind = "combo",
     .lookupKey = "name",
     .lookupShown = "name",
     .lookupTable = true},
    {.name = "fee_code"},
    // Chosen by code, "2" for 全部.
    {.name = "is_verified", .kind = "combo", .narrow = true, .fill = &CMyDialog::FillVerifiedFilterCombo},
};

// By the payables' own rules (UpdateButtons).
const ToolButtonDef kPayableTools[] = {
    {.id = kCmdVerify, .caption = "审核", .right = "v2_expense_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "v2_expense_unverify"},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "v2_expense_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "v2_expense_delete"},
};

const ApiPathDef kPayablePaths[] = {
    {kPathMainQuery, "/api/v2/queryExpense"},   {kPathInvalidate, "/api/v2/invalidExpense"},
    {kPathDelete, "/api/v2/deleteExpense"},     {kPathVerify, "/api/v2/verifyExpense"},
    {kPathUnverify, "/api/v2/unverifyExpense"},
};

const char* const kPayableEvents[] = {"expense_list"};

const ListPageDef kPayablePage{
    .table = "EXPENSE_LIST",
    .mainList = Page::kList,
    .uiTable = Page::kLayout,
    .caption = "费用表:",
    .paths = kPayablePaths,
    .events = kPayableEvents,
    .tools = kPayableTools,
    .queryFields = kPayableBar,
    .excelKind = 1,
    .minCaption = 80,
    .departmentCombo = true,
    .departmentCaptionLess = 20,
    .flatGrid = false,
    .dateCaption = "记账日期:",
    .paletteGridLines = false,
    .band = &kChargeBandForm,
    .captionBand = 80,
    .listFlags = kFmtFramed,
};

} // namespace

CRZExpenseListMgSubDlg::CRZExpenseListMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kPayablePage)
{
}

void CRZExpenseListMgSubDlg::UpdateButtons()
{
    CControlItem* list = FindItem(kList);
    PayableCensus census;
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool) { CountPayable(census, record); });
    const PayableButtons buttons = PayableButtonsOf(census);
    const auto enable = [&](int id, bool on) {
        if (FindItemById(id) != nullptr)
            EnableItemById(id, on ? TRUE : FALSE);
    };
    enable(1548, buttons.verify);
    enable(1544, buttons.unverify);
    enable(1977, buttons.invalidate);
    enable(1903, buttons.remove);
}

void CRZExpenseListMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenWmsOrderExpenseItem(3, nullptr);
}

int CRZExpenseListMgSubDlg::OnCommandId(int code, int id)
{
    // A command reaches here from its button, a key or a post: the right is checked again.
    if (ToolRefused(kPayableTools, id))
        return 1;
    switch (id) {
    case kCmdCalculateFees:
    case kCmdAdjustFees:
        // No recalculation or adjustment is defined for payables; the list's freight
        // recalculation must not run in their place.
        return 1;
    case kCmdInvalidateEntry: {
        // 作废 takes the current row alone: only one that may still be invalidated.
        const CRZTable* current = GetCurrentRecord(FindItem(kList));
        if (current != nullptr && IsInvalidatablePayable(*current))
            InvalidateCurrent(code, id);
        return 1;
    }
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}
