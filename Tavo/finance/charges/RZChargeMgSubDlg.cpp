// The charge list: query bar, grid and tool buttons by right, the editor of a new or current
// charge, and the actions over ticked rows.

#include "Tavo/finance/charges/RZChargeMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/charges/ChargeRules.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>

namespace
{

constexpr int kChargeX = 10;
constexpr int kChargeY = 8;
constexpr int kChargeCaptionBand = 30;

struct ChargeButton {
    int id;
    const char* caption;
    const char* right;
};

const ChargeButton kChargeButtons[] = {
    {kCmdNew, "新建", "charge_insert"},
    {kCmdInvalidate, "作废", "charge_invalid"},
    {kCmdDelete, "删除", "charge_delete"},
    {kCmdAdjustFees, "费用调整", "charge_adjust"},
    {kCmdVerify, "审核", "charge_verify"},
    {kCmdUnverify, "取消审核", "charge_unverify"},
    {kCmdCalculateFees, "重算费用", "charge_recalc"},
};

const ChargeButton* ChargeButtonOf(int id)
{
    for (const ChargeButton& button : kChargeButtons)
        if (button.id == id)
            return &button;
    return nullptr;
}

} // namespace

CRZChargeMgSubDlg::CRZChargeMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "CHARGE_LIST";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryCharge";
    m_apiPaths[kPathInvalidate] = "/api/invalidCharge";
    m_apiPaths[kPathDelete] = "/api/deleteCharge";
    m_apiPaths[kPathVerify] = "/api/verifyCharge";
    m_apiPaths[kPathUnverify] = "/api/unverifyCharge";
}

BOOL CRZChargeMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("charge_list", GetDialogId());
    // Rows are ticked, selected and opened, never edited in place.
    if (CControlItem* list = FindItem(kList))
        item_windows::Enable(*list, FALSE);
    UpdateButtons();
    return TRUE;
}

void CRZChargeMgSubDlg::OnLayout()
{
    TakeClientSizeAsRequested();
    const int c = FitLabelWidth(80);
    const int f = FitDateWidth(100);
    const int h = m_queryItemHeight > 0 ? std::min(m_queryItemHeight, 32) : 32;
    AddQueryBar(c, f, h);

    const int listY = kChargeY + h + kChargeCaptionBand;
    // Check boxes in the sequence cells and the filter row.
    CControlItem* list = PlaceListItem(kList, kLayout, m_tableName,
                                       "费用表:", kFmtFramed | kFmtListCheckBoxes, kChargeX, listY);
    list->name_rc.SetRect(kChargeX, listY - kChargeCaptionBand, kChargeX + 80, listY);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    AddToolButtons();
    AddExcelButtons(list, 1, listY - kChargeCaptionBand, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZChargeMgSubDlg::AddQueryBar(int c, int f, int h)
{
    const int y = kChargeY;
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "table";
        bar->db_type = "table";
        AddItem(bar);
    }
    int x = kChargeX;
    x += AddDateRange(bar, "计费日期从:", c, f, x, y, h, false);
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
    if (CControlItem* customer = field("customer_name", "combo", c + f); customer != nullptr && firstPass) {
        customer->table_descr_item_name = "name";
        GetOrAddTableContainer(*customer);
    }
    (void)field("fee_code", "edit", f);
    CControlItem* state = bar->FindItemSz("is_invalid");
    if (state == nullptr) {
        state = bar->AddItem("is_invalid", "状态:", "", "string", "combo", 4);
        (void)state->AddItem("", "全部", "", "", "", 0);
        (void)state->AddItem("0", "有效", "0", "", "", 0);
        (void)state->AddItem("1", "作废", "1", "", "", 0);
    }
    state->name_rc.SetRect(x, y, x + c, y + h);
    state->value_rc.SetRect(x + c, y, x + c + f, y + h);
    x += c + f;
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (CControlItem* department = AddDepartmentCombo(x, y, c - 20, f, h, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);
}

int CRZChargeMgSubDlg::CollectQueryParams(CAPPParamItem* params)
{
    const int result = CRZMainClientSubDlg::CollectQueryParams(params);
    // The service lists the charges of waiting documents unless told otherwise.
    if (params != nullptr)
        params->SetChildValue("shipping_order_state", "waiting");
    return result;
}

void CRZChargeMgSubDlg::AddToolButtons()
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
    for (const ChargeButton& button : kChargeButtons) {
        if (!HasPermission(button.right))
            continue;
        if (button.id == kCmdAdjustFees)
            x += 8;
        const int width = button.id == kCmdCalculateFees ? w + w / 5 : w;
        CControlItem* item = FindItemById(button.id);
        if (item == nullptr)
            item = AddButtonItem("small_button", button.caption, button.id, x, top, width, h);
        item->name_rc.SetRect(x, top, x + width, top + h);
        item->value_rc = item->name_rc;
        MakeItemWindow(item);
        if (item->window != nullptr)
            item->window->MoveWindow(x, top, width, h);
        x += width + 6;
    }
}

void CRZChargeMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (const char* name :
         {"name", "in_name", "batch", "number", "number_1", "customer_name", "charge_code", "contract_number"}) {
        if (CControlItem* column = list->FindItemSz(name)) {
            column->type = "edit";
            column->fmt |= kFmtReadOnly;
        }
    }
}

void CRZChargeMgSubDlg::UpdateButtons()
{
    CControlItem* list = FindItem(kList);
    ChargeCensus census;
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool) { CountCharge(census, record); });
    const auto enable = [&](int id, bool on) {
        if (FindItemById(id) != nullptr)
            EnableItemById(id, on ? TRUE : FALSE);
    };
    const CRZTable* current = list != nullptr && GridOfList(list) != nullptr ? GetCurrentRecord(list) : nullptr;
    enable(1548, census.verified < census.total);
    enable(1544, census.verified > 0);
    enable(1900, true);
    enable(1450, census.open > 0);
    enable(1389, census.open > 0);
    enable(1903, census.invalid > 0);
    enable(1374, current != nullptr && current->GetValue("is_verified") != "1");
}

void CRZChargeMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    // F5 without the 新建 button is refused like the missing button.
    if (!HasPermission("charge_insert"))
        return;
    OpenChargeDlg(1);
}

void CRZChargeMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenChargeDlg(3);
}

int CRZChargeMgSubDlg::OnCommandId(int code, int id)
{
    // A command reaches here from its button, a key or a post: the right is checked again.
    if (const ChargeButton* button = ChargeButtonOf(id); button != nullptr && !HasPermission(button->right))
        return 1;
    switch (id) {
    case kCmdInvalidate:
        InvalidateOpen();
        return 1;
    case kCmdCalculateFees:
        RecalcChecked();
        return 1;
    case kCmdAdjustFees:
        AdjustCurrent();
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZChargeMgSubDlg::InvalidateOpen()
{
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    (void)ForEachActingRow(*this, FindItem(kList), [&](const CRZTable& record, bool) {
        const CString id = record.GetValue("id");
        if (record.GetValue("is_invalid") != "1" && IsOpenCharge(record) && IsPositiveIntString(id.str()))
            items->AddObject("item")->AddChild("id", id.str());
    });
    if (items->children.empty())
        return;
    CString question;
    question.Format("您确认要【作废】所选的%d条记录吗？", static_cast<int>(items->children.size()));
    if (AskYesNo(question) != 1)
        return;
    PostSave(m_apiPaths[kPathInvalidate], kList, &request, 0);
}

void CRZChargeMgSubDlg::RecalcChecked()
{
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    (void)ForEachActingRow(*this, FindItem(kList), [&](const CRZTable& record, bool current) {
        // Only ticked rows are recalculated; a current row alone is not.
        const CString id = record.GetValue("id");
        if (!current && IsOpenCharge(record) && !id.IsEmpty())
            items->AddObject("item")->AddChild("id", id.str());
    });
    if (items->children.empty())
        return;
    CString question;
    question.Format("您确认要对选择的%d票费用做重算费用的操作吗?", static_cast<int>(items->children.size()));
    if (AskYesNo(question) != 1)
        return;
    PostSave("/api/recalcCharge", "recalc", &request, 0);
}

void CRZChargeMgSubDlg::AdjustCurrent()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr || !IsPositiveId(row->GetValue("id")) || row->GetValue("is_verified") == "1")
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.width = 400;
    args.height = 440;
    args.SetField("id", row->GetValue("id"));
    args.SetField("department_id", row->GetValue("department_id"));
    std::unique_ptr<CMyDialog> adjust = CreateDialogByName("CRZAdjustFeeDlg", args);
    if (!adjust)
        return;
    // The adjustment opens ready for input; its save announces "charge_list".
    adjust->m_editModify = 1;
    (void)adjust->DoModal();
    if (adjust->GetSafeHwnd())
        adjust->DestroyWindow();
}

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
        if (background == 0)
            continue;
        grid->SetItemTextColor(rowId, index, kPaletteText);
        grid->SetItemBkColor(rowId, index, background);
    }
}
