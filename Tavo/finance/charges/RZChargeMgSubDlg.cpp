// The charge list: its def (query bar, grid and tool buttons by right), the editor of a new or
// current charge, and the actions over ticked rows.

#include "Tavo/finance/charges/RZChargeMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/charges/ChargeRules.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/ActingRowsPost.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

using ChargePage = CRZChargeMgSubDlg;

// Pairs of query value and caption, closed by nullptr. "1" is the same value the invalidation test
// in kCharges reads as already invalid.
constexpr const char* const kChargeStates[] = {"", "全部", "0", "有效", "1", "作废", nullptr};

const QueryFieldDef kChargeBar[] = {
    {.name = "customer_name",
     .kind = "combo",
     .lookupShown = "name",
     .lookupTable = true,
     .captionMore = true},
    {.name = "fee_code"},
    {.name = "is_invalid", .caption = "状态:", .kind = "combo", .options = kChargeStates},
};

// 新建 always; the others by the acting rows, 费用调整 by the current row.
const ToolButtonDef kChargeTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "charge_insert", .enable = ToolEnable::Always},
    {.id = kCmdInvalidate,
     .caption = "作废",
     .right = "charge_invalid",
     .handler = PageCommand(&CFeeListPage::InvalidateActing)},
    {.id = kCmdDelete, .caption = "删除", .right = "charge_delete"},
    {.id = kCmdAdjustFees,
     .caption = "费用调整",
     .right = "charge_adjust",
     .gap = 8,
     .handler = PageCommand(&ChargePage::AdjustCurrent),
     .enable = ToolEnable::ByRule,
     .rule =
         [](const CRZTable* current) {
             return current != nullptr && current->GetValue("is_verified") != "1";
         }},
    {.id = kCmdVerify, .caption = "审核", .right = "charge_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "charge_unverify"},
    {.id = kCmdCalculateFees,
     .caption = "重算费用",
     .right = "charge_recalc",
     .handler = PageCommand(&ChargePage::RecalcChecked),
     .padded = true},
};

// Paths by slot: InvalidateActing takes its own from kPathInvalidate. The recalculation has no
// slot here, as RecalcChecked names its path itself.
const ApiPathDef kChargePaths[] = {
    {kPathMainQuery, "/api/queryCharge"},   {kPathInvalidate, "/api/invalidCharge"},
    {kPathDelete, "/api/deleteCharge"},     {kPathVerify, "/api/verifyCharge"},
    {kPathUnverify, "/api/unverifyCharge"},
};

// The adjustment's save announces this same name, so AdjustCurrent does no reload of its own.
const char* const kChargeEvents[] = {"charge_list"};

// The service lists the charges of waiting documents unless told otherwise.
const FixedQueryDef kChargeFixed[] = {{"shipping_order_state", "waiting"}};

// Rows are ticked, selected and opened, never edited in place.
const ListPageDef kChargePage = FeeListDef({
    .table = "CHARGE_LIST",
    .mainList = ChargePage::kList,
    .uiTable = ChargePage::kLayout,
    .caption = "费用表:",
    .paths = kChargePaths,
    .events = kChargeEvents,
    .tools = kChargeTools,
    .queryFields = kChargeBar,
    .fixedQuery = kChargeFixed,
    .readOnlyList = true,
    .dateCaption = "计费日期从:",
    .captionRow = {.bandWidth = 80},
});

// Counts the acting rows once and derives the button states from the totals. 新建 and 费用调整 are left
// out, since their own entries in kChargeTools settle them.
void EnableByCharges(CRZMainClientSubDlg& page, CControlItem* list)
{
    ChargeCensus census;
    (void)ForEachActingRow(page, list, [&](const CRZTable& record, bool) { CountCharge(census, record); });
    // One fitting row is enough to enable a button, so a mixed choice can enable opposites: with 3
    // rows of which 1 is verified, 1 < 3 allows 审核 and 1 > 0 allows 取消审核. With no acting row
    // nothing is counted and all five go off.
    SetToolStates(page, {
                            {kCmdVerify, census.verified < census.total},
                            {kCmdUnverify, census.verified > 0},
                            {kCmdInvalidate, census.open > 0},
                            {kCmdCalculateFees, census.open > 0},
                            {kCmdDelete, census.invalid > 0},
                        });
}

// The lambdas capture nothing, which lets them convert to the plain function pointers of
// FeeListType; whatever they need has to come in through their parameters.
const FeeListType kCharges{
    .page = kChargePage,
    .insertRight = "charge_insert",
    .openEditor = [](CRZMainClientSubDlg& page, int mode) { page.OpenChargeDlg(mode); },
    .enableByRows = &EnableByCharges,
    .invalidatable =
        [](const CRZTable& row) { return row.GetValue("is_invalid") != "1" && IsOpenCharge(row); },
};

} // namespace

CRZChargeMgSubDlg::CRZChargeMgSubDlg(CWnd* pParentWnd) : CFeeListPage(pParentWnd, kCharges)
{
}

void CRZChargeMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    // A name the list does not have is skipped. The read-only flag is added to the column's other
    // flags, so it becomes an edit column that still takes no input.
    for (const char* name : {"name", "in_name", "batch", "number", "number_1", "customer_name", "charge_code",
                             "contract_number"}) {
        if (CControlItem* column = list->FindItemSz(name)) {
            column->type = "edit";
            column->fmt |= kFmtReadOnly;
        }
    }
}

// The filter's second argument is true for a row that acts only because it is the current one.
// With nothing ticked that is the sole acting row, and it is dropped.
void CRZChargeMgSubDlg::RecalcChecked()
{
    // Only ticked rows are recalculated; a current row alone is not.
    (void)AskAndPostActingRows(
        *this, "/api/recalcCharge", "recalc", "您确认要对选择的%d票费用做重算费用的操作吗?",
        [](const CRZTable& row, bool current) { return !current && IsOpenCharge(row); });
}

// Takes the current row and ignores ticks. A verified charge is turned away here as well as by the
// button's rule. The dialog gets the row's id and department, and its edit flag has to be set
// before DoModal, since the window is initialized inside that call.
void CRZChargeMgSubDlg::AdjustCurrent()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr || !IsPositiveId(row->GetValue("id")) || row->GetValue("is_verified") == "1")
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 400, 440);
    args.SetField("id", row->GetValue("id"));
    args.SetField("department_id", row->GetValue("department_id"));
    std::unique_ptr<CMyDialog> adjust = CreateDialogByName("CRZAdjustFeeDlg", args);
    if (!adjust)
        return;
    // The adjustment opens ready for input; its save announces "charge_list".
    adjust->m_editModify = 1;
    (void)adjust->DoModal();
    // The window goes while the object is still whole; left to the destructor, the derived class's
    // handlers would no longer be reached.
    if (adjust->GetSafeHwnd())
        adjust->DestroyWindow();
}

// Colours the whole row by its state first, then the cells of columns with a background of their
// own, whose colours go on top of the row's.
void CRZChargeMgSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    const ChargeRowColors colors = ChargeRowColorsOf(*record);
    grid->SetRowTextColor(rowId, colors.text);
    grid->SetRowBkColor(rowId, colors.background);
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr)
            continue;
        const COLORREF background = ChargeCellBackground(column->Name().str().c_str());
        // 0 stands for no colour of its own, so plain black, whose COLORREF is also 0, cannot be
        // used as a cell background.
        if (background == 0)
            continue;
        // Text is set along with the background, so the row's state colour does not carry over
        // into this cell.
        grid->SetItemTextColor(rowId, index, kPaletteText);
        grid->SetItemBkColor(rowId, index, background);
    }
}

// The object is built during static initialization, so no other code has to name this page to
// register it. kRow is static and stays valid after the lambda returns.
template <>
const PageRegistration kPageRegistration<CRZChargeMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 172,
                                       .keys = "charge_mg",
                                       .title = "应收管理",
                                       .width = 100,
                                       .className = "CRZChargeMgSubDlg",
                                       .tile = {.icon = 363, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZChargeMgSubDlg>(kRow);
}};
