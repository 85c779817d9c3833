#include "Tavo/admin/accounts/RZAccountMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/GridRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int kAccountBarTop = 8;
constexpr int kAccountBarHeight = 40;
constexpr int kAccountCaptionRow = 28;
constexpr int kAccountListTop = kAccountBarTop + kAccountBarHeight + 20 + kAccountCaptionRow;
// Ticks in the sequence cells.

struct AccountButton {
    int id;
    const char* caption;
    const char* right;
    // The shared width with a fifth added; the last three take it without.
    bool padded;
};

const AccountButton kAccountButtons[] = {
    {kCmdBindDevice, "绑定员工", "account_bind", true},
    {kCmdUnbindDevice, "解绑员工", "account_unbind", true},
    {kCmdBindCustomer, "绑定客户", "account_bind_customer", true},
    {kCmdUnbindCustomer, "解绑客户", "account_unbind_customer", true},
    {kCmdBindCarrier, "绑定承运商", "account_bind_carrier", true},
    {kCmdUnbindCarrier, "解绑承运商", "account_unbind_carrier", true},
    {kCmdBindScanner, "绑定扫码枪", "scanner_bind", true},
    {kCmdUnbindScanner, "解绑扫码枪", "scanner_unbind", true},
    {kCmdEnable, "启用", "account_enable", true},
    {kCmdDisable, "停用", "account_disable", true},
    {kCmdResetPassword, "修改密码", "account_reset_password", true},
    {kCmdSetRole, "修改角色", "account_set_role", true},
    {kCmdSetUserType, "APP类型", "account_set_user_type", false},
    {kCmdSetBranches, "部门权限", "account_set_department", false},
    {kCmdSetPrivileges, "账号权限", "account_set_user_privilege", false},
};

bool IsBoundTo(const CRZTable& row, const char* field)
{
    return IsPositiveIntString(row.GetValue(field).str());
}

CControlItem* AccountQueryBar(CMyDialog& page)
{
    CControlItem* bar = page.FindItem(page.m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = page.m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        page.AddItem(bar);
    }
    return bar;
}

const ApiPathDef kAccountPaths[] = {
    {kPathMainQuery, "/api/queryAccount"},
};

const char* const kAccountEvents[] = {"account"};

// The whole list in chunks, not page by page.
const ListPageDef kAccountPage{
    .table = "ACCOUNT",
    .mainList = CRZAccountMgSubDlg::kList,
    .uiTable = CRZAccountMgSubDlg::kUITable,
    .caption = "账号信息列表:",
    .stateField = "state",
    .profileSection = "/pub/account_mg",
    .paths = kAccountPaths,
    .events = kAccountEvents,
    .layout = ListLayout::Own,
    .importUITable = CRZAccountMgSubDlg::kUITable,
    .paged = false,
};

} // namespace

CRZAccountMgSubDlg::CRZAccountMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kAccountPage)
{
}

void CRZAccountMgSubDlg::OnLayout()
{
    const int labelWidth = FitLabelWidth(80);
    const int valueWidth = FitDateWidth(100);
    const int left = std::max(m_buttonMargin[0], 10);
    const int top = m_buttonMargin[1] + kAccountBarTop;
    const UITableDef* layout = theTableContainer.FindUITable(kUITable);

    CControlItem* bar = AccountQueryBar(*this);
    const bool firstPass = bar->GetChildCount() == 0;
    CControlItem* user = bar->FindItemSz("username");
    if (user == nullptr) {
        user = new CControlItem;
        user->name = "username";
        (void)bar->AddChild(user);
    }
    int x = ApplyColumnDef(user, layout, "edit", left, top, labelWidth, valueWidth, kAccountBarHeight, true);
    user->displayname = "用户账号:";
    user->db_type = "string";
    user->length = 16;
    CControlItem* state = bar->FindItemSz("account_state");
    if (state == nullptr) {
        state = new CControlItem;
        state->name = "account_state";
        (void)bar->AddChild(state);
    }
    x = ApplyColumnDef(state, layout, "combo", x, top, labelWidth / 2, valueWidth, kAccountBarHeight, true);
    state->displayname = "状态:";
    // Any state, or one of them.
    state->fmt |= kFmtReadOnly | kFmtComboEmptyEntry | kFmtCoded;
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, top, kAccountBarHeight);

    CControlItem* list = FindItem(kList);
    const int listTop = m_buttonMargin[1] + kAccountListTop;
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kList;
        list->table_name = m_tableName;
        list->ui_table = kUITable;
        list->displayname = kAccountPage.caption;
        list->fmt |= kFmtListCheckBoxes;
        list->grid_color = kPaletteGridLine;
        PlaceQueryItem(list, left, listTop);
        AddItem(list);
        MakeItemWindow(list);
        GetOrAddTableContainer(*list);
        AlignListColumns(list);
    }
    PlaceQueryItem(list, left, listTop);
    CSize caption;
    MeasureText(list->displayname.GetString(), caption);
    list->name_rc.SetRect(left, listTop - kAccountCaptionRow, left + static_cast<int>(caption.cx) + 24, listTop);
    AddLayoutButtons(list, true);
    AddAccountButtons(list);
    AddExcelButtons(list, 1, listTop - kAccountCaptionRow, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZAccountMgSubDlg::AddAccountButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    int width = 60;
    int height = 24;
    const int measuredTop = MeasureButtonText("small_button", "回单管理", width, height, list);
    width = std::max(width, 60);
    height = std::max(height, 24);
    int padded = PadTextWidth(width);
    const int y = GetSafeHwnd() != nullptr ? measuredTop : list->name_rc.top + 2;
    const int first = list->name_rc.right + 10;
    int rowRight = first - kToolButtonGap;
    for (const AccountButton& button : kAccountButtons)
        if (HasPermission(button.right))
            rowRight += (button.padded ? padded : width) + kToolButtonGap;
    // A list too narrow for the padded row keeps every button on it at its caption's width.
    if (rowRight > list->value_rc.right)
        padded = width;
    int x = first;
    for (const AccountButton& button : kAccountButtons) {
        if (!HasPermission(button.right))
            continue;
        const int w = button.padded ? padded : width;
        CControlItem* item = FindItemById(button.id);
        if (item == nullptr)
            item = AddButtonItem("small_button", button.caption, button.id, x, y, w, height);
        item->name_rc.SetRect(x, y, x + w, y + height);
        if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
            item->window->MoveWindow(x, y, w, height, TRUE);
        MakeItemWindow(item);
        x += w + kToolButtonGap;
    }
    // Below about 1900 px the fifteen buttons reach 调整界面 and 锁定界面, which then give way.
    LiftLayoutToolsAboveRow(*this, first, x - kToolButtonGap, y, y + height);
}

void CRZAccountMgSubDlg::UpdateButtons()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    const auto enable = [this, row](int id, bool on) { EnableItemById(id, row != nullptr && on ? TRUE : FALSE); };
    if (row == nullptr) {
        for (const AccountButton& button : kAccountButtons)
            enable(button.id, false);
        return;
    }
    const CString type = row->GetValue("account_type");
    const CString state = row->GetValue("account_state");
    // One's own account keeps its role and cannot be stopped from here: that would lock the
    // administrator out.
    const bool own = row->GetValue("username") == DialogEnvironment().GetLoginName();
    enable(kCmdBindDevice, !IsBoundTo(*row, "binding_employee"));
    enable(kCmdUnbindDevice, IsBoundTo(*row, "binding_employee"));
    enable(kCmdBindCustomer, type == "custom");
    enable(kCmdUnbindCustomer, type == "custom" && IsBoundTo(*row, "binding_custom"));
    enable(kCmdBindCarrier, type == "carrier");
    enable(kCmdUnbindCarrier, type == "carrier" && IsBoundTo(*row, "binding_carrier"));
    enable(kCmdBindScanner, row->GetValue("scanner_name").IsEmpty());
    enable(kCmdUnbindScanner, !row->GetValue("scanner_name").IsEmpty());
    enable(kCmdEnable, state == "disabled");
    enable(kCmdDisable, state == "enabled" && !own);
    enable(kCmdResetPassword, true);
    enable(kCmdSetRole, !own);
    enable(kCmdSetUserType, true);
    enable(kCmdSetBranches, true);
    enable(kCmdSetPrivileges, true);
}

void CRZAccountMgSubDlg::OnQueryData(CAPPParamItem* reply)
{
    // A fill of the list makes new rows; the index is made again when a merge needs it.
    const CAPPParamItem* tag = reply != nullptr ? reply->FindChild("tag") : nullptr;
    if (tag != nullptr && tag->value == kList)
        m_rowOfUser.clear();
    CRZMainClientSubDlg::OnQueryData(reply);
}

int CRZAccountMgSubDlg::FindAccountRow(const std::string& userName)
{
    CMyListCtrl* grid = GetMainListControl();
    if (grid == nullptr)
        return 0;
    const auto current = [&](int rowId) {
        const CRZTable* record = grid->GetItemData(rowId);
        return record != nullptr && record->GetValue("username").str() == userName;
    };
    const auto found = m_rowOfUser.find(userName);
    if (found != m_rowOfUser.end() && current(found->second))
        return found->second;
    if (found == m_rowOfUser.end() && m_rowOfUser.size() == static_cast<size_t>(grid->GetItemCount()))
        return 0;
    // The first row of each user name, as a search from the top finds it.
    m_rowOfUser.clear();
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        ++m_rowsVisited;
        if (const CRZTable* record = grid->GetItemData(rowId))
            (void)m_rowOfUser.emplace(record->GetValue("username").str(), rowId);
    }
    const auto again = m_rowOfUser.find(userName);
    return again != m_rowOfUser.end() && current(again->second) ? again->second : 0;
}

void CRZAccountMgSubDlg::ApplyRowToList(CControlItem* list, CAPPParamItem* row)
{
    CMyListCtrl* grid = GetMainListControl();
    if (row == nullptr || list == nullptr || grid == nullptr || grid->GetSafeHwnd() == nullptr)
        return;
    const std::string userName = row->GetChildValue("username");
    if (userName.empty())
        return;
    CRZTableContainer* container = FindTableContainer(list->name);
    const int rowId = FindAccountRow(userName);
    if (rowId != 0) {
        CRZTable* record = grid->GetItemData(rowId);
        if (row->GetChildValue("is_deleted") == "1") {
            // The row lets go of its record before the container frees it.
            grid->SetItemData(rowId, nullptr);
            grid->DeleteItem(rowId);
            m_rowOfUser.erase(userName);
            if (container != nullptr)
                container->RemoveTable(record);
            else
                delete record;
            return;
        }
        record->LoadFromItem(row);
        ShowRecordInRow(*grid, rowId, *record);
        FormatRow(grid, rowId, record);
        return;
    }
    if (row->GetChildValue("is_deleted") == "1" || container == nullptr)
        return;
    auto* record = new CRZTable;
    record->LoadFromItem(row);
    container->AddTable(record);
    const int added = grid->InsertItem(-1, "");
    grid->SetItemData(added, record);
    ShowRecordInRow(*grid, added, *record);
    FormatRow(grid, added, record);
    if (!m_rowOfUser.empty())
        (void)m_rowOfUser.emplace(userName, added);
}
