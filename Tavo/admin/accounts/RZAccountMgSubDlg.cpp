#include "Tavo/admin/accounts/RZAccountMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/GridRows.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListLayoutPlan.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

bool IsBoundTo(const CRZTable* row, const char* field)
{
    return row != nullptr && IsPositiveIntString(row->GetValue(field).str());
}

bool HasValue(const CRZTable* row, const char* field)
{
    return row != nullptr && !row->GetValue(field).IsEmpty();
}

// One's own account keeps its role and cannot be stopped from here: that would lock the
// administrator out.
bool OthersAccount(const CRZTable* row)
{
    return row != nullptr && row->GetValue("username") != DialogEnvironment().GetLoginName();
}

bool Stoppable(const CRZTable* row)
{
    return OthersAccount(row) && row->GetValue("account_state") == "enabled";
}

bool EmployeeFree(const CRZTable* row)
{
    return row != nullptr && !IsBoundTo(row, "binding_employee");
}

bool EmployeeBound(const CRZTable* row)
{
    return IsBoundTo(row, "binding_employee");
}

bool CustomerBound(const CRZTable* row)
{
    return IsBoundTo(row, "binding_custom") && row->GetValue("account_type") == "custom";
}

bool CarrierBound(const CRZTable* row)
{
    return IsBoundTo(row, "binding_carrier") && row->GetValue("account_type") == "carrier";
}

bool ScannerFree(const CRZTable* row)
{
    return row != nullptr && !HasValue(row, "scanner_name");
}

bool ScannerBound(const CRZTable* row)
{
    return HasValue(row, "scanner_name");
}

// Each by the current account, none without one; the shared width with a fifth added, the last
// three without, and on a list too narrow for the padded row every one at its caption's width.
constexpr ToolEnable kByRule = ToolEnable::ByRule;
constexpr ToolEnable kWhenField = ToolEnable::WhenField;
constexpr ToolEnable kWithRow = ToolEnable::WithRow;

// clang-format off
const ToolButtonDef kAccountTools[] = {
    {.id = kCmdBindDevice, .caption = "绑定员工", .right = "account_bind", .enable = kByRule, .rule = &EmployeeFree, .padded = true},
    {.id = kCmdUnbindDevice, .caption = "解绑员工", .right = "account_unbind", .enable = kByRule, .rule = &EmployeeBound, .padded = true},
    {.id = kCmdBindCustomer, .caption = "绑定客户", .right = "account_bind_customer", .enable = kWhenField, .field = "account_type", .value = "custom", .padded = true},
    {.id = kCmdUnbindCustomer, .caption = "解绑客户", .right = "account_unbind_customer", .enable = kByRule, .rule = &CustomerBound, .padded = true},
    {.id = kCmdBindCarrier, .caption = "绑定承运商", .right = "account_bind_carrier", .enable = kWhenField, .field = "account_type", .value = "carrier", .padded = true},
    {.id = kCmdUnbindCarrier, .caption = "解绑承运商", .right = "account_unbind_carrier", .enable = kByRule, .rule = &CarrierBound, .padded = true},
    {.id = kCmdBindScanner, .caption = "绑定扫码枪", .right = "scanner_bind", .enable = kByRule, .rule = &ScannerFree, .padded = true},
    {.id = kCmdUnbindScanner, .caption = "解绑扫码枪", .right = "scanner_unbind", .enable = kByRule, .rule = &ScannerBound, .padded = true},
    {.id = kCmdEnable, .caption = "启用", .right = "account_enable", .enable = kWhenField, .field = "account_state", .value = "disabled", .padded = true},
    {.id = kCmdDisable, .caption = "停用", .right = "account_disable", .enable = kByRule, .rule = &Stoppable, .padded = true},
    {.id = kCmdResetPassword, .caption = "修改密码", .right = "account_reset_password", .enable = kWithRow, .padded = true},
    {.id = kCmdSetRole, .caption = "修改角色", .right = "account_set_role", .enable = kByRule, .rule = &OthersAccount, .padded = true},
    {.id = kCmdSetUserType, .caption = "APP类型", .right = "account_set_user_type", .enable = kWithRow},
    {.id = kCmdSetBranches, .caption = "部门权限", .right = "account_set_department", .enable = kWithRow},
    {.id = kCmdSetPrivileges, .caption = "账号权限", .right = "account_set_user_privilege", .enable = kWithRow},
};
// clang-format on

// The user name typed, and any state or one of them.
const QueryFieldDef kAccountBar[] = {
    {.name = "username", .caption = "用户账号:", .length = 16},
    {.name = "account_state",
     .caption = "状态:",
     .kind = "combo",
     .halfCaption = true,
     .emptyEntry = true,
     .readOnly = true},
};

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
    .tools = kAccountTools,
    .queryFields = kAccountBar,
    .excel = {.kind = 1, .importUITable = CRZAccountMgSubDlg::kUITable},
    .bar = {.captionWidth = 80, .rowHeight = 40},
    .paged = false,
    .captionRow = {.listGap = 20},
    .toolRow = {.height = 24},
};

} // namespace

CRZAccountMgSubDlg::CRZAccountMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kAccountPage)
{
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

void CRZAccountMgSubDlg::AdjustLayout(ListLayoutPlan& plan)
{
    plan.toolsFitList = true;
}

template <>
const PageRegistration kPageRegistration<CRZAccountMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 222,
                                       .keys = "account_mg",
                                       .title = "账号管理",
                                       .className = "CRZAccountMgSubDlg",
                                       .tile = {.icon = 381, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPage<CRZAccountMgSubDlg>(kRow);
}};
