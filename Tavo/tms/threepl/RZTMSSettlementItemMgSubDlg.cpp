// The settlement page: configuration, the query bar with its hidden submitted condition, the
// tool buttons, enabling, row colours and its own commands.

#include "Tavo/tms/threepl/RZTMSSettlementItemMgSubDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/framework/dialog/CaptionRowLayout.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/tms/threepl/ThreePLRowColors.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr int kSettlementX = 10;
constexpr int kSettlementY = 8;
constexpr int kSettlementBar = 32;
constexpr int kSettlementListY = kSettlementY + 45 + kListCaptionHeight;
// Check boxes, totals and the filter row; the columns are the layout's own.
constexpr UINT kSettlementListFormat = kFmtListFilterRow | kFmtListCheckBoxes | kFmtNumeric;

// 驳回, 已结 and 取消已结 are the page's own; 运费计算 stands apart from the state commands.
const ToolButtonDef kSettlementTools[] = {
    {.id = kCmdVerify, .caption = "审核", .right = "settlement_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "settlement_unverify"},
    {.id = kCmdReject,
     .caption = "驳回",
     .right = "3pl_order_reject",
     .handler = PageCommand(&CRZTMSSettlementItemMgSubDlg::RejectFiltered)},
    {.id = kCmdClose,
     .caption = "已结",
     .right = "3pl_order_close",
     .handler = PageCommand(&CRZTMSSettlementItemMgSubDlg::CloseSelected)},
    {.id = kCmdUnclose,
     .caption = "取消已结",
     .right = "3pl_order_unclose",
     .handler = PageCommand(&CRZTMSSettlementItemMgSubDlg::UncloseSelected),
     .roomAfter = 8},
    {.id = kCmdCalculateFees, .caption = "运费计算", .right = "settlement_calc"},
};

constexpr ApiPathDef kSettlementPaths[] = {
    {kPathMainQuery, "/api/query3PLOrder"}, {kPathExport, "/api/export3PLOrder"},
    {kPathImport, "/api/insert3PLOrder"},   {kPathVerify, "/api/verify3PLOrder"},
    {kPathUnverify, "/api/unverify3PLOrder"}, {kPathClose, "/api/close3PLOrder"},
    {kPathUnclose, "/api/unclose3PLOrder"}};

constexpr const char* kSettlementEvents[] = {"rz_3pl_order", "event_department_changed"};

// The page lays itself out; the transport rules enable the buttons, the page adds its own.
const ListPageDef kSettlementPage{.table = "RZ_3PL_ORDER",
                                  .mainList = CRZTMSSettlementItemMgSubDlg::kList,
                                  .uiTable = "ui_table_3pl_order",
                                  .caption = "货物信息:",
                                  .paths = kSettlementPaths,
                                  .events = kSettlementEvents,
                                  .tools = kSettlementTools,
                                  .layout = ListLayout::Own,
                                  .importKind = "3pl_order",
                                  .importUITable = "ui_table_3pl_order",
                                  .flatGrid = false,
                                  .baseButtonRules = true};

} // namespace

CRZTMSSettlementItemMgSubDlg::CRZTMSSettlementItemMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kSettlementPage)
{
    m_keyColumn = "order_number";
    m_queryType = "fee";
}

BOOL CRZTMSSettlementItemMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    QueryProjectUsers("project_name");
    UpdateButtons();
    return TRUE;
}

void CRZTMSSettlementItemMgSubDlg::OnLayout()
{
    CSize measured;
    MeasureText("运输时间从:", measured);
    const int L = std::max(80, static_cast<int>(measured.cx) + 4);
    MeasureTextExact("2017-07-21", measured);
    const int F = std::max(100, static_cast<int>(measured.cx) + 24);
    const int h = kSettlementBar;
    const int y = kSettlementY;

    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("is_submit") == nullptr;
    if (firstPass) {
        // Only submitted orders are settled: the condition goes with every query, unseen.
        auto* submitted = new CControlItem;
        submitted->name = "is_submit";
        submitted->type = "id";
        submitted->db_type = "bool";
        submitted->value = submitted->default_value = "1";
        if (!bar->AddChild(submitted))
            delete submitted;
    }
    int x = kSettlementX + AddDateRange(bar, "运输时间从", L, F, kSettlementX, y, h, false);
    const auto place = [&](CControlItem* item, int captionWidth, int valueWidth) {
        item->name_rc.SetRect(x, y, x + captionWidth, y + h);
        item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + h);
        x += captionWidth + valueWidth;
    };
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_3pl_order");
    const struct {
        const char* name;
        int valueWidth;
    } combos[] = {{"project_name", F}, {"customer_name", F * 3 / 2}, {"carrier_name", F * 3 / 2}};
    for (const auto& combo : combos) {
        CControlItem* item = bar->FindItemSz(combo.name);
        if (item == nullptr) {
            item = new CControlItem;
            item->name = combo.name;
            (void)ApplyColumnDef(item, layout, "combo", 0, 0, 0, 0, h, true);
            (void)item->AddItem("", "", "", "", "", 0);
            if (!bar->AddChild(item)) {
                delete item;
                continue;
            }
        }
        place(item, L, combo.valueWidth);
    }
    CControlItem* closed = bar->FindItemSz("is_closed");
    if (closed == nullptr) {
        closed = new CControlItem;
        closed->name = "is_closed";
        (void)ApplyColumnDef(closed, layout, "combo", 0, 0, 0, 0, h, true);
        // The condition is the entry's code ("1" for 结清, "0" for the empty entry), not the text
        // shown; as a flag an empty value would read "0", but nothing chosen means no condition.
        closed->db_type = "int";
        closed->fmt |= kFmtReadOnly | kFmtCoded;
        (void)closed->AddItem("1", "结清", "", "", "", 0);
        (void)closed->AddItem("0", "", "", "", "", 0);
        if (!bar->AddChild(closed)) {
            delete closed;
            closed = nullptr;
        }
    }
    if (firstPass)
        StyleFormItems(bar);
    // 结清 stands after the branch combo: both are placed before the bar's windows are made, so
    // that the first layout makes each box where it shows.
    if (CControlItem* department = AddDepartmentCombo(x, y, L - 20, F, h, FALSE, FALSE))
        x = department->value_rc.right;
    if (closed != nullptr)
        place(closed, L - 30, F / 2);
    MakeItemWindow(bar);
    // The box takes its empty entry for the empty text it starts with; nothing is chosen at first.
    if (firstPass && closed != nullptr)
        if (auto* box = dynamic_cast<CMyComboBox*>(closed->window))
            box->SetCurSel(-1, FALSE);
    AddQueryButtons(x + 8, y, h);

    CControlItem* list = PlaceTmsPageGrid(
        *this, {kList, "RZ_3PL_ORDER", "ui_table_3pl_order", "货物信息:", kSettlementListFormat}, kSettlementX,
        kSettlementListY);
    list->name_rc.SetRect(kSettlementX, kSettlementListY - kListCaptionHeight, kSettlementX, kSettlementListY);
    const int checkEnd =
        AddShowSelectedOnlyCheck(list->value_rc.left, list->value_rc.top - kListCaptionHeight + 2);
    MakeItemWindow(FindItem("show_select_only"));
    AddToolButtons(*list, checkEnd);
    AddExcelButtons(list, 3, list->value_rc.top - 2, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    KeepExcelButtonsClearOfTheRow(*this, *list, m_toolRowEnd);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSSettlementItemMgSubDlg::AddToolButtons(const CControlItem& list, int x)
{
    const std::vector<ListToolbarButton> buttons = ToolbarButtonsByRight(kSettlementTools);
    m_toolRowEnd = PlaceListToolbar(*this, list, x, buttons.data(), buttons.size()) + 8;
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
    EnableItemById(kCmdCalculateFees, TRUE);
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
