// The payables list: query bar, grid and tool buttons by right, the editor of the current
// payable, and the actions over ticked rows.

#include "Tavo/finance/payables/RZExpenseListMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/finance/payables/PayableRules.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>

namespace
{

constexpr int kPayableX = 10;
constexpr int kPayableY = 8;
constexpr int kPayableCaptionBand = 30;

struct PayableButton {
    int id;
    const char* caption;
    const char* right;
};

const PayableButton kPayableButtons[] = {
    {kCmdVerify, "审核", "v2_expense_verify"},
    {kCmdUnverify, "取消审核", "v2_expense_unverify"},
    {kCmdInvalidateEntry, "作废", "v2_expense_invalid"},
    {kCmdDelete, "删除", "v2_expense_delete"},
};

const PayableButton* PayableButtonOf(int id)
{
    for (const PayableButton& button : kPayableButtons)
        if (button.id == id)
            return &button;
    return nullptr;
}

} // namespace

CRZExpenseListMgSubDlg::CRZExpenseListMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "EXPENSE_LIST";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/v2/queryExpense";
    m_apiPaths[kPathInvalidate] = "/api/v2/invalidExpense";
    m_apiPaths[kPathDelete] = "/api/v2/deleteExpense";
    m_apiPaths[kPathVerify] = "/api/v2/verifyExpense";
    m_apiPaths[kPathUnverify] = "/api/v2/unverifyExpense";
}

BOOL CRZExpenseListMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("expense_list", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZExpenseListMgSubDlg::OnLayout()
{
    TakeClientSizeAsRequested();
    const int c = FitLabelWidth(80);
    const int f = FitDateWidth(100);
    const int h = m_queryItemHeight > 0 ? std::min(m_queryItemHeight, 32) : 32;
    AddQueryBar(c, f, h);

    const int listY = kPayableY + h + kPayableCaptionBand;
    // Check boxes in the sequence cells and the filter row.
    CControlItem* list = PlaceListItem(kList, kLayout, m_tableName,
                                       "费用表:", kFmtFramed | kFmtListCheckBoxes, kPayableX, listY);
    list->name_rc.SetRect(kPayableX, listY - kPayableCaptionBand, kPayableX + 80, listY);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    AddToolButtons();
    AddExcelButtons(list, 1, listY - kPayableCaptionBand, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZExpenseListMgSubDlg::AddQueryBar(int c, int f, int h)
{
    const int y = kPayableY;
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "table";
        bar->db_type = "table";
        AddItem(bar);
    }
    int x = kPayableX;
    x += AddDateRange(bar, "记账日期:", c, f, x, y, h, false);
    const bool firstPass = bar->FindItemSz("fee_code") == nullptr;
    const auto field = [&](const char* name, const char* kind, int valueWidth) -> CControlItem* {
        CControlItem* item = bar->FindItemSz(name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = name;
        }
        x = ApplyColumnDef(item, layout, kind, x, y, c, valueWidth, h, true);
        ItemFaceColor(*item) = kPaletteFace;
        if (made && !bar->AddChild(item)) {
            delete item;
            return nullptr;
        }
        return item;
    };
    if (CControlItem* supplier = field("supplier_name", "combo", f); supplier != nullptr && firstPass) {
        supplier->table_code_item_name = "name";
        supplier->table_descr_item_name = "name";
        GetOrAddTableContainer(*supplier);
    }
    (void)field("fee_code", "edit", f);
    CControlItem* verified = field("is_verified", "combo", f / 2 + 16);
    if (verified != nullptr && firstPass) {
        // Chosen by code, "2" for 全部, whatever lookup the layout gives the column.
        verified->db_type = "string";
        verified->table_name.Empty();
        verified->fmt = (verified->fmt & ~0x9u) | 0x2;
        verified->RemoveAllChildren();
        FillVerifiedFilterCombo(verified);
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (verified != nullptr && firstPass)
        item_windows::FillComboFromLookup(*verified);
    if (CControlItem* department = AddDepartmentCombo(x, y, c - 20, f, h, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);
}

void CRZExpenseListMgSubDlg::AddToolButtons()
{
    const CControlItem* list = FindItem(kList);
    if (list == nullptr)
        return;
    int w = 60;
    int h = 22;
    MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    w = std::max(w, 60);
    h = std::max(h, 24);
    int x = list->value_rc.left + 10 + 80;
    const int top = list->name_rc.top + (list->name_rc.Height() - h) / 2;
    for (const PayableButton& button : kPayableButtons) {
        if (!HasPermission(button.right))
            continue;
        CControlItem* item = FindItemById(button.id);
        if (item == nullptr)
            item = AddButtonItem("small_button", button.caption, button.id, x, top, w, h);
        item->name_rc.SetRect(x, top, x + w, top + h);
        item->value_rc = item->name_rc;
        MakeItemWindow(item);
        if (item->window != nullptr)
            item->window->MoveWindow(x, top, w, h);
        x += w + 6;
    }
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
    if (const PayableButton* button = PayableButtonOf(id); button != nullptr && !HasPermission(button->right))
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
