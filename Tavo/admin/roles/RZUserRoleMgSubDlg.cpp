/*
 * Runs the role page: six lists side by side, where a choice in one fills the next, and a save
 * that sends the ticks back. Choosing a role asks for its rights, which are written into the
 * catalogue m_rights; the module, function, action and table lists show records from there.
 * Choosing a table entry asks for the column masks, which go into m_columns. Grid rows carry plain
 * pointers to those records, so lists are emptied before the records go. Sequence numbers drop
 * late replies, and the loaded, pending and failed flags decide through SaveAllowed whether a
 * role's rights may be saved.
 */
#include "Tavo/admin/roles/RZUserRoleMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <string>

namespace
{

// Lists without a sequence column; the role list also keeps its registry layout.
constexpr UINT kRoleListFlags = kFmtNoSequence | kFmtListNoSorting | kFmtFramed;
// The lists right of the roles add kFmtOwnColumns to these flags in OnLayout and take their
// columns from kRoleListColumns.
constexpr UINT kRightListFlags = kFmtNoSequence | kFmtFramed;
// A tick box per row that the user toggles in place.
constexpr UINT kTickColumnFlags = kFmtColumnNoSorting | kFmtListCheckBoxes | kFmtCoded;
// Serves both as the page size and as the row limit passed with the rights and masks queries.
constexpr int kRoleRows = 1000;
constexpr int kRoleRowHeight = 28;

// The row along the page's top from the role list's left edge, each at its caption's width
// (删除 padded, 设置表权限 20 px wider but advancing as the others), 刷新 set apart from the edits
// and 保存 far off; each command's right is its row's.
const ToolButtonDef kRoleTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "user_role_new", .enable = ToolEnable::Always, .minWidth = 0},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "user_role_delete",
     .enable = ToolEnable::WithRow,
     .padded = true,
     .minWidth = 0},
    {.id = kCmdQuery,
     .caption = "刷新",
     .gap = 8,
     .enable = ToolEnable::Always,
     .roomAfter = 12,
     .minWidth = 0},
    {.id = kCmdTablePrivileges,
     .caption = "设置表权限",
     .right = "rz_table_privilege",
     .enable = ToolEnable::WithRow,
     .extraWidth = 20,
     .spacingAfter = kToolButtonGap - 20,
     .minWidth = 0},
    // Enabled while the shown role's rights may be saved (SaveAllowed).
    {.id = kCmdSave, .caption = "保存", .right = "user_role_update", .gap = 200, .minWidth = 0},
};

const ApiPathDef kRolePaths[] = {
    {kPathMainQuery, "/api/queryUserRole"},
    {kPathDelete, "/api/deleteUserRole"},
};

// The roles in one unpaged listing.
const ListPageDef kRolePage{
    .table = "USER_ROLE",
    .mainList = CRZUserRoleMgSubDlg::kRoleList,
    .uiTable = "ui_table_user_role",
    .paths = kRolePaths,
    .tools = kRoleTools,
    .layout = ListLayout::Own,
    .paged = false,
    .flatGrid = false,
    .baseButtonRules = true,
};

// One list's place: x counts from the left button margin, and the caption stands above the list at
// the same width.
struct RoleListPlace {
    const char* name;
    const char* caption;
    int x;
    int width;
};

// Widths and offsets leave small gaps: the modules run from 220 to 420 and the functions start at
// 424. A changed width means moving the lists to its right.
const RoleListPlace kRoleLists[] = {
    {CRZUserRoleMgSubDlg::kRoleList, "角色列表:", 0, 200},
    {CRZUserRoleMgSubDlg::kModuleList, "模块列表:", 220, 200},
    {CRZUserRoleMgSubDlg::kFunctionList, "功能列表:", 424, 200},
    {CRZUserRoleMgSubDlg::kActionList, "操作列表:", 628, 200},
    {CRZUserRoleMgSubDlg::kTableList, "表列表:", 836, 180},
    {CRZUserRoleMgSubDlg::kPrivilegeList, "字段权限:", 1020, 220},
};

// One column of a list that has no registry layout; tick makes it a bool column with check boxes.
struct RoleListColumn {
    const char* list;
    const char* name;
    const char* caption;
    int width;
    bool tick;
};

// The role list has no entry because its columns come from the registry. The tick column is called
// "is_used" in each list that has one, which is the name TickColumnOf looks for.
const RoleListColumn kRoleListColumns[] = {
    {CRZUserRoleMgSubDlg::kModuleList, "title", "名称", 110, false},
    {CRZUserRoleMgSubDlg::kModuleList, "is_used", "选择", 86, true},
    {CRZUserRoleMgSubDlg::kFunctionList, "title", "名称", 110, false},
    {CRZUserRoleMgSubDlg::kFunctionList, "is_used", "选择", 70, true},
    {CRZUserRoleMgSubDlg::kActionList, "title", "名称", 110, false},
    {CRZUserRoleMgSubDlg::kActionList, "is_used", "选择", 86, true},
    {CRZUserRoleMgSubDlg::kTableList, "title", "名称", 156, false},
    {CRZUserRoleMgSubDlg::kPrivilegeList, "title", "名称", 110, false},
    {CRZUserRoleMgSubDlg::kPrivilegeList, "is_used", "不让看", 90, true},
};

// These lists show the catalogue's rights, and their ticks spread through its hierarchy. The
// privilege list has ticks too but is left out, as those belong to m_columns.
bool IsTickList(const CString& name)
{
    return name == CRZUserRoleMgSubDlg::kModuleList || name == CRZUserRoleMgSubDlg::kFunctionList ||
           name == CRZUserRoleMgSubDlg::kActionList;
}

// Gives -1 for a missing grid or a grid without ticks, so callers can test the column alone before
// touching the grid.
int TickColumnOf(const CMyListCtrl* grid)
{
    const ColumnInfo* column = grid != nullptr ? grid->FindColumnByName("is_used") : nullptr;
    return column != nullptr ? column->m_index : -1;
}

} // namespace

CRZUserRoleMgSubDlg::CRZUserRoleMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kRolePage)
{
    m_pageSize = kRoleRows;
    m_buttonMargin[2] = 10;
    // The catalogue is built first, then the roles are asked for.
    m_autoQuery = 0;
}

CRZUserRoleMgSubDlg::~CRZUserRoleMgSubDlg() = default;

// The base runs first, then the catalogue is loaded before any query goes out, because the rights
// replies only mark records that are already in it.
BOOL CRZUserRoleMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    for (const char* name : {kRoleList, kModuleList, kFunctionList, kActionList})
        if (CMyListCtrl* grid = GridOf(name))
            grid->SetRowHeight(kRoleRowHeight);
    m_rights.Load(DialogEnvironment().GetPermissionList());
    OnQuery(0, 0);
    UpdateButtons();
    return TRUE;
}

void CRZUserRoleMgSubDlg::OnLayout()
{
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1] + 40;
    // The design size stands in while the page has no window to measure.
    CRect area = m_designRect;
    if (GetSafeHwnd())
        GetClientRect(&area);
    const int bottom = area.Height() - 10;
    for (const RoleListPlace& place : kRoleLists) {
        const int x = left + place.x;
        // Has to be read before PlaceListItem, after which the item exists. It limits the header
        // flag below to the first layout, so later layouts leave the header alone.
        const bool made = FindItem(place.name) == nullptr;
        const bool roles = std::string(place.name) == kRoleList;
        // The own-column lists name themselves as their layout, which the registry lacks.
        CControlItem* list = PlaceListItem(
            place.name, roles ? kRolePage.uiTable : place.name, roles ? kRolePage.table : "", place.caption,
            roles ? kRoleListFlags : (kRightListFlags | kFmtOwnColumns), x, top + 20);
        // The caption takes the 20 pixels above the list. With left at 10, the function list's
        // caption and grid both span x 434 to 634.
        list->name_rc.SetRect(x, top, x + place.width, top + 20);
        list->value_rc.SetRect(x, top + 20, x + place.width, bottom);
        // Every tick column has a tick for the whole column in its header.
        if (CMyListCtrl* grid = GridOf(place.name); made && grid != nullptr && TickColumnOf(grid) >= 0)
            grid->GetColumn(TickColumnOf(grid))->m_headerFlags |= GRID_HEADER_CHECK;
    }
    // The tools start 10 pixels right of the role list's edge, so they can be placed only after
    // the loop has set that list's rectangle.
    if (const CControlItem* roles = FindItem(kRoleList))
        (void)PlaceToolButtons(*this, roles->value_rc.left + 10, 4, kRoleTools);
    CRZMainClientSubDlg::OnLayout();
}

// Adds the columns in table order, which is also their order on screen. A list without entries,
// such as the role list, gets none here.
void CRZUserRoleMgSubDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (const RoleListColumn& entry : kRoleListColumns) {
        if (list->name != entry.list)
            continue;
        CControlItem column;
        column.name = entry.name;
        column.displayname = entry.caption;
        column.db_type = entry.tick ? "bool" : "string";
        if (entry.tick)
            column.fmt |= kTickColumnFlags;
        (void)AddItemFromColumn(list, &column, entry.width);
    }
}

// Null while the list has no item or no window yet; callers have to allow for that, as layout and
// replies may ask early.
CMyListCtrl* CRZUserRoleMgSubDlg::GridOf(const char* listName) const
{
    CControlItem* list = FindItem(listName);
    return list != nullptr && list->window != nullptr ? static_cast<CMyListCtrl*>(list->window) : nullptr;
}

void CRZUserRoleMgSubDlg::UpdateButtons()
{
    CRZMainClientSubDlg::UpdateButtons();
    // Set after the base has applied its own rules, so this page's condition for saving has the
    // last word.
    EnableItemById(kCmdSave, SaveAllowed() ? TRUE : FALSE);
}

bool CRZUserRoleMgSubDlg::SaveAllowed() const
{
    // Ticks are saved only as read for the shown role, and masks only once they came back.
    const CRZTable* role = GetCurrentRecord(FindItem(kRoleList));
    // The id comparison matters when the current row and the loaded rights differ: with role 7
    // current and the rights of role 5 loaded, saving would write one role's ticks to the other.
    return role != nullptr && m_rightsLoaded && role->GetValue("id") == m_currentRoleId && !m_masksPending &&
           !m_masksFailed;
}

// ---- lists ----

void CRZUserRoleMgSubDlg::EmptyList(const char* listName)
{
    if (CMyListCtrl* grid = GridOf(listName))
        grid->DeleteAllItems();
}

// Replaces the list's rows with the given records. Each row keeps the record's pointer as item
// data, which the click handlers read back, so a record must outlive its row.
void CRZUserRoleMgSubDlg::ShowRecords(const char* listName, const std::vector<CRZTable*>& records)
{
    CControlItem* list = FindItem(listName);
    CMyListCtrl* grid = GridOf(listName);
    if (list == nullptr || grid == nullptr)
        return;
    grid->BeginUpdate();
    grid->DeleteAllItems();
    for (CRZTable* record : records) {
        const int rowId = item_windows::InsertListRow(*list, record, -1);
        // A row id of 0 means no row was made, so there is nothing to format or to attach the
        // record to.
        if (rowId == 0)
            continue;
        FormatRow(grid, rowId, record);
        grid->SetItemData(rowId, record);
    }
    grid->EndUpdate();
    // Only the list just filled: a press on another list's tick may be waiting for its release.
    ShowChecks(listName);
}

// Empties the five lists right of the roles, from the rightmost leftwards. SelectRole calls it
// before it clears m_columns, whose records the privilege rows point to.
void CRZUserRoleMgSubDlg::ClearRightLists()
{
    for (const char* name : {kPrivilegeList, kTableList, kActionList, kFunctionList, kModuleList})
        EmptyList(name);
}

void CRZUserRoleMgSubDlg::ClearMenuLists()
{
    for (const char* name : {kModuleList, kFunctionList, kActionList})
        EmptyList(name);
}

// The lists further right depend on a chosen module, so they are emptied before the modules are
// shown anew.
void CRZUserRoleMgSubDlg::FillModuleList()
{
    for (const char* name : {kPrivilegeList, kTableList, kActionList, kFunctionList})
        EmptyList(name);
    ShowRecords(kModuleList, m_rights.Modules());
}

// Shows the module's children as the catalogue lists them, found by the module's "name". The lists
// beyond are emptied first, so they can't show entries of the module chosen before.
void CRZUserRoleMgSubDlg::FillFunctionList(const CRZTable& module)
{
    for (const char* name : {kPrivilegeList, kTableList, kActionList, kFunctionList})
        EmptyList(name);
    ShowRecords(kFunctionList, m_rights.ListedChildren(module.GetValue("name")));
    CMyListCtrl* grid = GridOf(kFunctionList);
    // The first function becomes current at once; a module without functions leaves the list empty
    // and nothing chosen.
    if (grid != nullptr && grid->GetItemCount() > 0)
        grid->SetCurSel(0);
}

void CRZUserRoleMgSubDlg::FillActionList(const CRZTable& function)
{
    for (const char* name : {kPrivilegeList, kTableList, kActionList})
        EmptyList(name);
    ShowRecords(kActionList, m_rights.ListedChildren(function.GetValue("name")));
}

// Table entries hang below an action in the same catalogue, so no query is needed here; only their
// column masks are fetched, once an entry is chosen.
void CRZUserRoleMgSubDlg::FillTableList(const CRZTable& action)
{
    for (const char* name : {kPrivilegeList, kTableList})
        EmptyList(name);
    ShowRecords(kTableList, m_rights.ListedChildren(action.GetValue("name")));
}

// Copies "is_used" from the records to the check boxes, never the other way round. Anything but
// "1" shows as unticked, as does a row without a record.
void CRZUserRoleMgSubDlg::ShowChecks(const char* listName)
{
    CMyListCtrl* grid = GridOf(listName);
    const int column = TickColumnOf(grid);
    if (column < 0)
        return;
    for (int position = 0; position < grid->GetItemCount(); ++position) {
        const int rowId = grid->GetRowId(position);
        const CRZTable* record = grid->GetItemData(rowId);
        grid->SetCheck(rowId, column, record != nullptr && record->GetValue("is_used") == "1" ? 1 : 0, 0);
    }
    grid->Redraw();
}

// One tick can change records in all three lists, so all three are redrawn after it.
void CRZUserRoleMgSubDlg::RefreshChecks()
{
    for (const char* name : {kModuleList, kFunctionList, kActionList})
        ShowChecks(name);
}

// ---- choosing ----

void CRZUserRoleMgSubDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr || item->type != ControlKind::List) {
        CRZMainClientSubDlg::OnItemChanged(code, id);
        return;
    }
    // With no current record the lists further right keep their content; only the role list acts
    // on that case, as SelectRole then clears everything.
    CRZTable* current = GetCurrentRecord(item);
    if (item->name == kRoleList) {
        SelectRole();
    } else if (item->name == kModuleList) {
        if (current != nullptr)
            FillFunctionList(*current);
    } else if (item->name == kFunctionList) {
        if (current != nullptr)
            FillActionList(*current);
    } else if (item->name == kActionList) {
        if (current != nullptr)
            FillTableList(*current);
    } else if (item->name == kTableList) {
        if (current != nullptr)
            SelectTableEntry(*current);
    } else {
        CRZMainClientSubDlg::OnItemChanged(code, id);
    }
    UpdateButtons();
}

// Starts afresh for the current role: lists, cached masks, flags and sequence numbers are reset,
// then the rights are asked for. Without a current role it stops after the reset, which leaves
// m_currentRoleId empty and saving barred.
void CRZUserRoleMgSubDlg::SelectRole()
{
    const CRZTable* role = GetCurrentRecord(FindItem(kRoleList));
    // The same role chosen again keeps what was ticked for it, unless its rights never came.
    if (role != nullptr && m_rightsSeq != 0 && !m_rightsFailed && role->GetValue("id") == m_currentRoleId)
        return;
    m_currentRoleId.Empty();
    ClearRightLists();
    m_columns.Clear();
    m_rightsLoaded = false;
    m_rightsFailed = false;
    // Numbers sent start at 101, so 0 matches no query sent and replies still under way for the
    // former role are dropped.
    m_rightsSeq = 0;
    m_maskSeq = 0;
    // The entry has to be forgotten along with the cache, or a later masks reply would be applied
    // to an entry chosen for another role.
    m_maskEntry = nullptr;
    m_masksPending = false;
    m_masksFailed = false;
    if (role == nullptr)
        return;
    m_currentRoleId = role->GetValue("id");
    // The number is noted before the request is posted, so the reply can be matched whenever it
    // comes. If role A asked as 101 and role B as 102, the reply to 101 no longer equals
    // m_rightsSeq and is ignored.
    m_rightsSeq = ++m_requestSeq;
    CAPPParamItem params;
    params.AddChild("user_role_id", m_currentRoleId.str());
    params.AddChild("department_id", DialogEnvironment().GetLoginDepartmentId().str());
    (void)PostRequest(m_rightsSeq, "/api/queryRoleRelateMenu", kModuleList, 0, &params, 0, kRoleRows);
}

// Shows the columns with the flags known so far, then asks for the role's masks. The list is
// filled again when they arrive, and saving is barred until then.
void CRZUserRoleMgSubDlg::SelectTableEntry(CRZTable& entry)
{
    CMyListCtrl* privileges = GridOf(kPrivilegeList);
    const CString type = entry.GetValue("type");
    // One tick column serves both kinds of entry, so its caption has to follow the entry's type;
    // other types leave the caption as it was.
    if (privileges != nullptr && type == "query")
        privileges->SetColumnCaption("is_used", "不让看");
    else if (privileges != nullptr && type == "update")
        privileges->SetColumnCaption("is_used", "不让改");
    ShowTableColumns(entry);
    // Without a valid role there are no masks to ask for, so the columns are shown and nothing is
    // marked as pending.
    if (!CRZMainClientSubDlg::IsPositiveId(m_currentRoleId))
        return;
    m_maskSeq = ++m_requestSeq;
    m_maskEntry = &entry;
    m_masksPending = true;
    CAPPParamItem params;
    params.AddChild("user_role_id", m_currentRoleId.str());
    params.AddChild("department_id", DialogEnvironment().GetLoginDepartmentId().str());
    (void)PostRequest(m_maskSeq, "/api/queryTablePrivilege", kPrivilegeList, 0, &params, 0, kRoleRows);
}

void CRZUserRoleMgSubDlg::ShowTableColumns(const CRZTable& entry)
{
    // Emptied first, because a table the registry doesn't know yields no records and the former
    // table's columns would stay on screen.
    EmptyList(kPrivilegeList);
    if (CRZTableContainer* columns = m_columns.GetColumnRecords(entry.GetValue("view_url")))
        FillPrivilegeList(columns, entry);
}

void CRZUserRoleMgSubDlg::FillPrivilegeList(CRZTableContainer* columns, const CRZTable& entry)
{
    CControlItem* list = FindItem(kPrivilegeList);
    CMyListCtrl* grid = GridOf(kPrivilegeList);
    if (list == nullptr || grid == nullptr || columns == nullptr)
        return;
    const CString field = CColumnPrivileges::FieldOf(entry.GetValue("type"));
    grid->BeginUpdate();
    grid->DeleteAllItems();
    for (CRZTable* column : columns->Records()) {
        // Query and update entries of one table share the same column records, so "is_used" is
        // only a view of the shown kind and is copied anew on each fill. The lasting value is in
        // "query" or "update".
        column->SetValue("is_used", column->GetValue(field));
        const int rowId = item_windows::InsertListRow(*list, column, -1);
        if (rowId == 0)
            continue;
        FormatRow(grid, rowId, column);
        grid->SetItemData(rowId, column);
    }
    grid->EndUpdate();
}

// ---- replies ----

void CRZUserRoleMgSubDlg::OnQueryReply(CAPPParamItem* reply)
{
    const std::string tag = GetParamValue(reply, "tag");
    const int seq = std::atoi(GetParamValue(reply, "q_seq").c_str());
    // Only rights and masks replies are matched by number; replies for other lists, such as the
    // roles, pass straight to the base.
    if ((tag == kModuleList && seq != m_rightsSeq) || (tag == kPrivilegeList && seq != m_maskSeq))
        return;
    CRZMainClientSubDlg::OnQueryReply(reply);
}

void CRZUserRoleMgSubDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (list == nullptr || rows == nullptr) {
        CRZMainClientSubDlg::FillListFromReply(list, rows, offset);
        return;
    }
    if (list->name == kModuleList) {
        // A reply may come in chunks, and offset 0 marks the first. Resetting only then keeps the
        // marks set by earlier chunks, while a right no chunk names ends up unused.
        if (offset == 0)
            m_rights.MarkAllUnused();
        for (const auto& row : rows->children)
            if (row->name == "item")
                m_rights.SetUsed(CString(row->GetChildValue("name").c_str()),
                                 CString(row->GetChildValue("is_used").c_str()));
        // The rows have been taken over into the catalogue, so they are not passed to the base as
        // list rows; FillModuleList shows the records once the query is finished.
        rows->children.clear();
        return;
    }
    if (list->name == kPrivilegeList) {
        // The table and kind come from the entry the query was made for, not from the row that is
        // current now.
        if (m_maskEntry != nullptr)
            m_columns.ApplyMasks(m_maskEntry->GetValue("view_url"), m_maskEntry->GetValue("type"), rows,
                                 offset == 0);
        rows->children.clear();
        return;
    }
    CRZMainClientSubDlg::FillListFromReply(list, rows, offset);
}

void CRZUserRoleMgSubDlg::OnQueryFinished(int code, const char* tag)
{
    CRZMainClientSubDlg::OnQueryFinished(code, tag);
    const std::string name = tag != nullptr ? tag : "";
    if (name == kModuleList) {
        // Only a finished query without an error counts as loaded. A failed one sets
        // m_rightsFailed, which lets SelectRole ask again when the same role is chosen.
        m_rightsLoaded = code == 0;
        m_rightsFailed = code != 0;
        if (code == 0)
            FillModuleList();
    } else if (name == kPrivilegeList) {
        m_masksPending = false;
        m_masksFailed = code != 0;
        // Find is used rather than GetColumnRecords, so a table without records just leaves the
        // list as it is.
        if (code == 0 && m_maskEntry != nullptr)
            FillPrivilegeList(m_columns.Find(m_maskEntry->GetValue("view_url")), *m_maskEntry);
    } else if (name == kRoleList && code == 0) {
        ClearMenuLists();
    }
    UpdateButtons();
}

// ---- ticking ----

void CRZUserRoleMgSubDlg::TickRight(const char* listName, CRZTable& record, bool used)
{
    record.SetValue("is_used", used ? "1" : "0");
    if (std::string(listName) == kActionList) {
        for (const char* name : {kTableList, kPrivilegeList})
            if (CControlItem* list = FindItem(name))
                EnableItemById(list->id, used ? TRUE : FALSE);
    } else {
        m_rights.SetSubtreeUsed(record.GetValue("name"), used);
    }
    // The parent counts as used while at least one child is. Unticking one of two ticked functions
    // leaves a count of 1 and passes true; unticking the last one gives 0 and passes false.
    if (!record.GetValue("parent").IsEmpty())
        m_rights.PropagateToParent(record, m_rights.CountUsedChildren(record.GetValue("parent")) > 0);
}

void CRZUserRoleMgSubDlg::OnListCellClicked(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = list != nullptr ? GridOf(list->name) : nullptr;
    CRZTable* record = grid != nullptr ? grid->GetItemData(GridParamRowId(lParam)) : nullptr;
    const int column = TickColumnOf(grid);
    if (record != nullptr && column >= 0 && GridParamColumn(lParam) == column) {
        // The grid holds the state the user sees, so the tick is read from there and then written
        // to the record.
        const bool ticked = grid->GetCheck(GridParamRowId(lParam), column) != 0;
        if (IsTickList(list->name)) {
            TickRight(list->name, *record, ticked);
            RefreshChecks();
        } else if (list->name == kPrivilegeList) {
            record->SetValue("is_used", ticked ? "1" : "0");
            // The tick must also go to the field of the current entry's kind: ComposeMask reads
            // that field, and the next FillPrivilegeList overwrites "is_used" from it.
            if (const CRZTable* entry = GetCurrentRecord(FindItem(kTableList)))
                record->SetValue(CColumnPrivileges::FieldOf(entry->GetValue("type")), ticked ? "1" : "0");
        }
    } else if (record != nullptr && list->name == kTableList) {
        record->SetValue("is_used",
                         grid->GetCheck(GridParamRowId(lParam), GridParamColumn(lParam)) ? "1" : "0");
    }
    CRZMainClientSubDlg::OnListCellClicked(listId, lParam);
    UpdateButtons();
}

// Applies the header's tick to the whole list. A click in another column, or in a list without
// ticks, is left to the base.
void CRZUserRoleMgSubDlg::OnListCheckAll(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = list != nullptr ? GridOf(list->name) : nullptr;
    const int column = TickColumnOf(grid);
    if (grid == nullptr || column < 0 || GridParamColumn(lParam) != column) {
        CRZMainClientSubDlg::OnListCheckAll(listId, lParam);
        return;
    }
    const bool state = grid->GetHeaderCheck(column) != 0;
    if (IsTickList(list->name)) {
        for (int position = 0; position < grid->GetItemCount(); ++position) {
            CRZTable* record = grid->GetItemData(grid->GetRowId(position));
            if (record == nullptr)
                continue;
            record->SetValue("is_used", state ? "1" : "0");
            // The tick goes down to everything below each row, so RefreshChecks runs once after
            // the loop to show the lists further right as well.
            m_rights.SetSubtreeUsed(record->GetValue("name"), state);
        }
        RefreshChecks();
    } else if (list->name == kPrivilegeList) {
        if (const CRZTable* entry = GetCurrentRecord(FindItem(kTableList))) {
            const CString table = entry->GetValue("view_url");
            // Sets the flag on the table's records first and refills the list from them, so the
            // grid can't differ from what a save composes.
            m_columns.SetPrivilegeFlag(table, entry->GetValue("type"), state ? "1" : "0");
            FillPrivilegeList(m_columns.Find(table), *entry);
        }
    }
    UpdateButtons();
}

// ---- commands ----

int CRZUserRoleMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdTablePrivileges:
        // Reads the current role; nothing opens from here.
        (void)GetCurrentRecord(FindItem(kRoleList));
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZUserRoleMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    CInputNameDlg prompt(this);
    prompt.m_captionText = "新建角色";
    prompt.m_label = "角色名称";
    prompt.m_lengthLimit = 32;
    prompt.SetDialogSize(320, 240);
    if (prompt.DoModal() != IDOK)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    // The name is sent as UTF-8 while the dialog gives GBK, hence the conversion. The request is
    // an "items" node with one "item" holding the name.
    items->AddObject("item")->AddChild("name", GbkToUtf8String(prompt.m_value));
    (void)PostSave("/api/insertUserRole", kRoleList, &request, 0);
}

void CRZUserRoleMgSubDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    CControlItem* list = FindItem(kRoleList);
    CMyListCtrl* grid = GridOf(kRoleList);
    // Deletes the current role only, and only while no row is checked; an empty list or a missing
    // path ends it silently.
    if (m_apiPaths[kPathDelete].IsEmpty() || list == nullptr || grid == nullptr ||
        grid->GetItemCount() == 0 || grid->GetCheckedCount() != 0)
        return;
    const CRZTable* role = GetCurrentRecord(list);
    // Checked before the question is asked, so the user isn't asked to confirm a record that has
    // no usable id.
    if (role == nullptr || !IsPositiveIntString(role->GetValue("id").str()))
        return;
    CString question;
    CString number = role->GetValue("number");
    if (!number.IsEmpty()) {
        // Record text is UTF-8 and the message is GBK, so the number is converted in a local copy.
        Utf8ToGbk(number);
        question.Format("    您真的要删除单号为【%s】的记录吗? ", number);
    } else {
        question = "    您真的要删除该条记录吗?";
    }
    question += " 删除后将不能恢复!";
    if (AskYesNo(question) != 1)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    items->AddObject("item")->AddChild("id", role->GetValue("id").str());
    (void)PostDelete(m_apiPaths[kPathDelete], kRoleList, &request);
}

// Sends up to two requests: first the role with its rights, then the column masks of the tables
// looked at.
void CRZUserRoleMgSubDlg::SaveForm(int /*code*/, int /*id*/)
{
    CControlItem* list = FindItem(kRoleList);
    CMyListCtrl* grid = GridOf(kRoleList);
    const CRZTable* role = GetCurrentRecord(list);
    // Roles are listed but none is current, so there is nothing to save for.
    if (grid != nullptr && grid->GetItemCount() > 0 && role == nullptr)
        return;
    if (role != nullptr) {
        if (!SaveAllowed())
            return;
        CAPPParamItem request;
        CAPPParamItem* items = request.AddChild("items", "");
        // The item starts from the role's own fields, and AppendRights adds the catalogue's ticks
        // before it joins the request.
        CAPPParamItem* item = role->ToItem(false);
        m_rights.AppendRights(item);
        items->AppendChild(item);
        (void)PostSave("/api/updateUserRole", kRoleList, &request, 0);
    }
    if (!CRZMainClientSubDlg::IsPositiveId(m_currentRoleId))
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    m_columns.AppendSaveItems(items, m_currentRoleId);
    // If no table entry was opened for this role the cache is empty, and no masks request is sent.
    if (!items->children.empty())
        (void)PostSave("/api/updateTablePrivilege", kPrivilegeList, &request, 0);
}

// Initialising this object runs the lambda, which registers the page. The id 329 is the same as
// CRZUserRoleMgPage::kPageId, so the two have to change together.
template <>
const PageRegistration kPageRegistration<CRZUserRoleMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 329,
                                       .keys = "user_role_mg",
                                       .title = "角色管理",
                                       .className = "CRZUserRoleMgSubDlg",
                                       .tile = {.icon = 390, .iconColor = kPalettePeruTile}};
    RegisterPage<CRZUserRoleMgSubDlg>(kRow);
}};
