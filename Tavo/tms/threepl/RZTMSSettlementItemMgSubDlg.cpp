// The settlement page: its def with the query bar's hidden submitted condition, enabling, row
// colours and its own commands.

#include "Tavo/tms/threepl/RZTMSSettlementItemMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListLayoutPlan.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/threepl/ThreePLRowColors.h"
#include "src/params/ParamItem.h"

namespace
{

// 驳回, 已结 and 取消已结 are the page's own; 运费计算 stands apart from the state commands.
const ToolButtonDef kSettlementTools[] = {
    {.id = kCmdVerify, .caption = "审核", .right = "settlement_verify", .padded = true},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "settlement_unverify", .padded = true},
    {.id = kCmdReject,
     .caption = "驳回",
     .right = "3pl_order_reject",
     .handler = PageCommand(&CRZTMSSettlementItemMgSubDlg::RejectFiltered),
     .padded = true},
    {.id = kCmdClose,
     .caption = "已结",
     .right = "3pl_order_close",
     .handler = PageCommand(&CRZTMSSettlementItemMgSubDlg::CloseSelected),
     .padded = true},
    {.id = kCmdUnclose,
     .caption = "取消已结",
     .right = "3pl_order_unclose",
     .handler = PageCommand(&CRZTMSSettlementItemMgSubDlg::UncloseSelected),
     .padded = true,
     .roomAfter = 8},
    {.id = kCmdCalculateFees,
     .caption = "运费计算",
     .right = "settlement_calc",
     .enable = ToolEnable::Always,
     .padded = true},
};

constexpr ApiPathDef kSettlementPaths[] = {
    {kPathMainQuery, "/api/query3PLOrder"},   {kPathExport, "/api/export3PLOrder"},
    {kPathImport, "/api/insert3PLOrder"},     {kPathVerify, "/api/verify3PLOrder"},
    {kPathUnverify, "/api/unverify3PLOrder"}, {kPathClose, "/api/close3PLOrder"},
    {kPathUnclose, "/api/unclose3PLOrder"}};

constexpr const char* kSettlementEvents[] = {"rz_3pl_order", "event_department_changed"};

// Only submitted orders are settled: the condition goes with every query, unseen.
constexpr FixedQueryDef kSubmittedOnly[] = {{"is_submit", "1"}};

constexpr const char* const kEmptyEntry[] = {"", "", nullptr};
// The condition is the entry's code ("1" for 结清, "0" for the empty entry), not the text shown;
// nothing chosen, as at opening, means no condition.
constexpr const char* const kClosedEntries[] = {"1", "结清", "0", "", nullptr};

constexpr QueryFieldDef kSettlementBar[] = {
    {.name = "project_name", .kind = "combo", .options = kEmptyEntry, .optionsWhenNone = true},
    {.name = "customer_name", .wide = true, .kind = "combo", .options = kEmptyEntry, .optionsWhenNone = true},
    {.name = "carrier_name", .wide = true, .kind = "combo", .options = kEmptyEntry, .optionsWhenNone = true},
    // 结清 stands after the branch combo.
    {.name = "is_closed",
     .kind = "combo",
     .options = kClosedEntries,
     .captionLess = 30,
     .halfValue = true,
     .dbType = "int",
     .flags = kFmtNumeric,
     .afterBranch = true},
};

// Totals and the filter row over the layout's own columns; the list's caption is not shown: 只显选中
// and the buttons start at its left edge, the Excel buttons 2 px above its top, clear of the buttons.
// The transport rules enable the buttons, then each its own.
const ListPageDef kSettlementPage{
    .table = "RZ_3PL_ORDER",
    .mainList = CRZTMSSettlementItemMgSubDlg::kList,
    .uiTable = "ui_table_3pl_order",
    .caption = "货物信息:",
    .paths = kSettlementPaths,
    .events = kSettlementEvents,
    .tools = kSettlementTools,
    .queryFields = kSettlementBar,
    .fixedQuery = kSubmittedOnly,
    .excel = {.importKind = "3pl_order", .importUITable = "ui_table_3pl_order"},
    .bar = {.captionWidth = 80, .branchCaptionLess = 20},
    .combos = {.branch = true},
    .flatGrid = false,
    .baseButtonRules = true,
    .dateCaption = "运输时间从",
    .captionRow = {.listGap = 13, .excelOnRow = true, .excelLift = 2, .excelClearOfTools = true},
    .toolRow = {.gap = 0, .height = 0, .centred = true, .showSelectedCheck = true, .checkAfterCaption = true},
    .paletteGridLines = false,
    .listFlags = kFmtListFilterRow | kFmtNumeric,
    .queryType = "fee"};

} // namespace

CRZTMSSettlementItemMgSubDlg::CRZTMSSettlementItemMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kSettlementPage)
{
    m_keyColumn = "order_number";
}

BOOL CRZTMSSettlementItemMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    QueryProjectUsers("project_name");
    UpdateButtons();
    return TRUE;
}

void CRZTMSSettlementItemMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    // Orders are settled in the grid; a row opens nothing.
}

void CRZTMSSettlementItemMgSubDlg::UpdateButtons()
{
    CRZTMSMainClientSubDlg::UpdateButtons();
    const CMyListCtrl* grid = GetMainListControl();
    EnableItemById(kCmdReject, grid != nullptr && grid->GetItemCount() > 0);
}

void CRZTMSSettlementItemMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    const ThreePLPaint row = SettlementRowPaint(*record);
    grid->SetRowTextColor(rowId, row.text);
    grid->SetRowBkColor(rowId, row.background);
    for (int column = 0; column < grid->GetColumnCount(); ++column) {
        const ColumnInfo* info = grid->GetColumn(column);
        if (info == nullptr)
            continue;
        const ThreePLPaint cell = SettlementCellPaint(info->Name());
        if (cell.background == 0)
            continue;
        if (cell.text != 0)
            grid->SetItemTextColor(rowId, column, cell.text);
        grid->SetItemBkColor(rowId, column, cell.background);
    }
}

void CRZTMSSettlementItemMgSubDlg::PostClosing(bool close)
{
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    (void)ForEachActingRow(*this, FindItem(kList), [&](const CRZTable& record, bool current) {
        // As the buttons count: a ticked invalidated order is in neither state.
        if (!current && record.GetValue("is_invalid") == "1")
            return;
        if ((record.GetValue("is_closed") == "1") == close)
            return;
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", record.GetValue("id").str());
        item->AddChild("department_id", department.str());
    });
    if (!items->children.empty())
        (void)PostSave(close ? "/api/close3PLOrder" : "/api/unclose3PLOrder", kList, &params, 0);
}

void CRZTMSSettlementItemMgSubDlg::CloseSelected()
{
    PostClosing(true);
}

void CRZTMSSettlementItemMgSubDlg::UncloseSelected()
{
    PostClosing(false);
}

void CRZTMSSettlementItemMgSubDlg::RejectFiltered()
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    const bool ticked = grid->GetCheckedCount() > 0;
    if (ticked) {
        (void)ForEachActingRow(*this, FindItem(kList), [&](const CRZTable& record, bool) {
            if (record.GetValue("is_submit") != "1")
                return;
            CAPPParamItem* item = items->AddChild("item", "");
            item->AddChild("id", record.GetValue("id").str());
            item->AddChild("department_id", department.str());
        });
        // Rows were picked and none can be rejected: the filter is not taken in their place.
        if (items->children.empty())
            return;
    } else {
        if (!ValidateQuery() || !CollectQueryParams(&params))
            return;
        SetListQueryParams(&params);
        params.SetChildValue("department_id", department.str());
        params.SetChildValue("strict", "1");
    }
    const char* question = ticked ? "您确认要驳回所选的订单吗？" : "您确认要驳回所筛选的订单吗？";
    if (AskYesNo(question) != 1)
        return;
    (void)PostSave("/api/reject3PLOrder", kList, &params, 0);
}

void CRZTMSSettlementItemMgSubDlg::AdjustLayout(ListLayoutPlan& plan)
{
    plan.listCaptionWidth = 0;
}

template <>
const PageRegistration kPageRegistration<CRZTMSSettlementItemMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 126,
                                       .keys = "settlement_mg",
                                       .title = "结算",
                                       .className = "CRZTMSSettlementItemMgSubDlg",
                                       .tile = {.icon = 459, .iconColor = kPaletteGoldenrodTile}};
    RegisterPage<CRZTMSSettlementItemMgSubDlg>(kRow);
}};
