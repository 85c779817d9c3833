// The accounting-item tree: a toolbar by rights over one grid in tree mode, the listing buffered
// until its last chunk and then built in one pass, the editor opened for top-level and child
// items, leaf deletion, the reset to the service's defaults and ticks that follow the subtree.

#include "Tavo/finance/accountingitems/RZFinanceAccountingItemMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/accountingitems/AccountingItemTree.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"
#include "src/text/Utf8Literal.h"

#include <algorithm>

namespace
{

// 查询 stands apart from the others; each button is as wide as its group's longest caption.
const ToolButtonDef kAccountingItemTools[] = {
    {.id = kCmdAddTopLevelItem,
     .caption = "添加一级目录",
     .right = "rz_finance_accounting_item_new",
     .handler = PageCommand(&CRZFinanceAccountingItemMgSubDlg::AddTopLevelItem),
     .sizedBy = "添加一级目录"},
    {.id = kCmdAddChild,
     .caption = "添加下级目录",
     .right = "rz_finance_accounting_item_new",
     .handler = PageCommand(&CRZFinanceAccountingItemMgSubDlg::AddChildItem),
     .sizedBy = "添加一级目录"},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "rz_finance_accounting_item_delete",
     .sizedBy = "添加目录"},
    {.id = kCmdUseDefault,
     .caption = "使用默认",
     .right = "rz_finance_accounting_item_reset",
     .handler = PageCommand(&CRZFinanceAccountingItemMgSubDlg::ResetToDefaults),
     .sizedBy = "添加目录"},
    {.id = kCmdQuery, .caption = "查询", .gap = 20, .sizedBy = "添加目录"},
};

// The reset path is not among these; ResetToDefaults hands kResetPath straight to PostSave.
const ApiPathDef kAccountingItemPaths[] = {
    {kPathMainQuery, "/api/queryRZAccountingItem"},
    {kPathDelete, "/api/deleteRZAccountingItem"},
};

const char* const kAccountingItemEvents[] = {"rz_accounting_item"};

// The widths the tree's columns are made at.
const ColumnWidthDef kAccountingItemWidths[] = {{"seq", 200}, {"name", 300}, {"code", 150}};

// One unpaged listing of at most m_autoLoadLimit rows; any item may be deleted. The toolbar
// stands over the tree, the buttons a list page's spacing and 2 px apart; the tree's rows are
// ticked, framed and filtered.
const ListPageDef kAccountingItemPage{
    .table = "RZ_ACCOUNTING_ITEM",
    .mainList = CRZFinanceAccountingItemMgSubDlg::kList,
    .uiTable = CRZFinanceAccountingItemMgSubDlg::kLayout,
    .caption = "会计科目列表:",
    .paths = kAccountingItemPaths,
    .events = kAccountingItemEvents,
    .tools = kAccountingItemTools,
    .layout = ListLayout::ToolRowAndList,
    .bar = {.rowHeight = 30, .top = 10},
    .paged = false,
    .deleteInvalidOnly = false,
    .flatGrid = false,
    .baseButtonRules = true,
    .captionRow = {.width = 120},
    .toolRow = {.gap = 20, .height = 0, .spacing = 8},
    .paletteGridLines = false,
    .listFlags = kFmtFramed | kFmtTreeRows | kFmtListFilterRow,
    .columnRules = {.widths = kAccountingItemWidths},
};

// True for exactly "in" and "out"; an empty or any other direction gives false, and AddChildItem
// then opens nothing.
bool IsBookingDirection(const CString& dir)
{
    return dir == Utf8(u8"in") || dir == Utf8(u8"out");
}

} // namespace

CRZFinanceAccountingItemMgSubDlg::CRZFinanceAccountingItemMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kAccountingItemPage)
{
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 10;
    m_buttonMargin[2] = 10;
}

// Two empty strings mean no parent, and OpenEditor then leaves the parent fields out of the
// arguments.
void CRZFinanceAccountingItemMgSubDlg::AddTopLevelItem()
{
    OpenEditor(CString(), CString());
}

// The new child takes the current row's code and direction. UpdateButtons does not look at the
// direction, so a row that books neither in nor out is turned away here, without a message.
void CRZFinanceAccountingItemMgSubDlg::AddChildItem()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr)
        return;
    const CString dir = row->GetValue("dir");
    if (IsBookingDirection(dir))
        OpenEditor(row->GetValue("code"), dir);
}

void CRZFinanceAccountingItemMgSubDlg::OpenEditor(const CString& parentCode, const CString& parentDir)
{
    // The editor is 460 wide unless the work area is known and narrower: a work area of 400 gives
    // 300, while 0 or 1200 gives 460.
    const CSize workArea = WorkAreaSize();
    DialogOpenArgs args = SizedOpenArgs(
        this, workArea.cx > 0 && workArea.cx < 460 ? static_cast<int>(workArea.cx) - 100 : 460, 320);
    args.newRecord = true;
    // CFinanceAddAccountingItemDlg reads these two fields as its parent, so they are set as a pair
    // or not at all.
    if (!parentCode.IsEmpty()) {
        args.SetField("parent_code", parentCode);
        args.SetField("parent_dir", parentDir);
    }
    (void)OpenDialogModal("CFinanceAddAccountingItemDlg", args);
}

// Only an answer of 1 goes on. The reply carries the new chart itself and is picked up by
// OnSaveItemsReply, which knows it by kResetPath.
void CRZFinanceAccountingItemMgSubDlg::ResetToDefaults()
{
    if (AskYesNo(
            "    会计科目以及科目和项目的对应关系将恢复为系统默认值，之前定制部分将被删除！是否继续？") != 1)
        return;
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetLoginDepartmentId().str());
    (void)PostSave(kResetPath, kList, &params, 0);
}

// Moves the rows of each chunk into m_pendingRows and leaves the grid alone until the listing is
// complete, because a child can arrive in an earlier chunk than its parent. Other lists, and calls
// without rows, keep the framework's way of filling.
void CRZFinanceAccountingItemMgSubDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (list == nullptr || rows == nullptr || list->name != kList) {
        CRZMainClientSubDlg::FillListFromReply(list, rows, offset);
        return;
    }
    // Offset 0 starts a new listing, so rows kept from one that never reached its last chunk are
    // dropped and cannot appear twice.
    if (offset == 0)
        m_pendingRows.clear();
    // Counts every child taken, also those not named "item", since the size of the whole chunk
    // decides whether another follows. With a page size of 100 and a limit of 250, full chunks at
    // offsets 0 and 100 wait; one at 200 reaches 300 and builds the tree. An empty chunk builds it
    // too.
    int count = 0;
    while (CAPPParamItem* child = rows->PopFirstChild()) {
        ++count;
        // The popped child belongs to this method from here on; one that is not an "item" is freed
        // at the end of the turn.
        std::unique_ptr<CAPPParamItem> row(child);
        if (row->name == "item")
            m_pendingRows.push_back(std::move(row));
    }
    // The framework asks for the next chunk while a full one comes under the limit; the tree is
    // built when no further chunk will come.
    if (count < m_pageSize || offset + count >= m_autoLoadLimit)
        BuildTree(list);
}

// Replaces the grid's content with the rows in m_pendingRows and leaves that buffer empty. Both
// the listing and the reset reply end here, so the buffer must hold the complete chart before the
// call.
void CRZFinanceAccountingItemMgSubDlg::BuildTree(CControlItem* list)
{
    // Leaving here comes before BeginUpdate, so no update is left open on the grid.
    CMyListCtrl* grid = GridOfList(list);
    if (grid == nullptr) {
        m_pendingRows.clear();
        return;
    }
    CRZTableContainer* container = GetOrAddTableContainer(*list);
    // The ticks go with the deleted rows, so their count starts again at zero.
    m_checkedCount = 0;
    grid->BeginUpdate();
    // Grid rows point at records held by the container, so the rows are removed before the
    // container is cleared.
    grid->DeleteAllItems(1);
    if (container != nullptr)
        container->Clear();

    // The keys stand in the same order as m_pendingRows, so an index in a place fits the keys, the
    // rows and rowIds alike.
    std::vector<AccountingItemKey> keys;
    keys.reserve(m_pendingRows.size());
    for (const auto& row : m_pendingRows)
        keys.push_back({row->GetChildValue("code"), row->GetChildValue("parent_code")});
    const std::vector<AccountingItemPlace> places = PlaceAccountingItems(keys);
    // Holds the grid row of each item by its index, 0 while it has none. For item 0 without a
    // parent and item 1 below it, item 1's place has parent 0, and rowIds[0] gives the row to
    // insert under. A parent's place therefore has to come before those of its children.
    std::vector<int> rowIds(m_pendingRows.size(), 0);
    CRZTable::LoadOrder order;
    for (const AccountingItemPlace& place : places) {
        CAPPParamItem* row = m_pendingRows[place.item].get();
        // Formatting changes the reply row, so it comes before the record is loaded from it.
        FormatRecord(row);
        auto record = std::make_unique<CRZTable>();
        record->LoadFromItem(row, order);
        // A negative parent means top level. A parent that got no grid row also gives 0 here,
        // which puts the child at the top level instead of losing it.
        const int parentRow = place.parent >= 0 ? rowIds[static_cast<size_t>(place.parent)] : 0;
        int rowId = 0;
        if (parentRow == 0) {
            rowId = item_windows::InsertListRow(*list, record.get(), -1);
        } else {
            // InsertChildItem is given only the parent row, so the key and the cells are filled in
            // here, whereas InsertListRow is handed the record.
            rowId = grid->InsertChildItem(parentRow);
            const CString key = record->GetValue("id");
            if (rowId != 0 && !key.IsEmpty())
                grid->SetItemKey(rowId, key.str());
            item_windows::FillRowCells(*list, grid, rowId, record.get(), TRUE);
        }
        // The record is freed at this point, and the item's entry in rowIds stays 0.
        if (rowId == 0)
            continue;
        rowIds[place.item] = rowId;
        grid->SetItemData(rowId, record.get());
        FormatRow(grid, rowId, record.get());
        if (container != nullptr)
            (void)container->AddTable(record.release());
    }
    grid->EndUpdate();
    m_pendingRows.clear();
    // The rebuild replaces the rows the button states were worked out from.
    UpdateButtons();
}

// An event row without a positive id is ignored. For the others OnQuery starts a listing from
// offset 0, which ends in BuildTree.
void CRZFinanceAccountingItemMgSubDlg::RefreshEventRow(const CString& /*eventName*/, CAPPParamItem* row)
{
    // A new item may belong anywhere in the tree: the whole chart is listed again.
    if (row != nullptr && IsPositiveIntString(row->GetChildValue("id")))
        OnQuery(0, 0);
}

// Reads the clicked cell's tick back from the grid and passes it down to the rows below, in the
// clicked column only. Clicks in other lists are ignored here.
void CRZFinanceAccountingItemMgSubDlg::OnListCellClicked(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItemById(static_cast<int>(listId));
    CMyListCtrl* grid = GridOfList(list);
    if (grid == nullptr || list->name != kList)
        return;
    const int rowId = GridParamRowId(lParam);
    const int column = GridParamColumn(lParam);
    if (RowInfo* row = grid->FindRow(rowId)) {
        (void)grid->SetChildChecks(row, column, grid->GetCheck(rowId, column));
        grid->RefreshBody();
    }
    UpdateButtons();
}

// Handles only a reply that has "items" and comes from kResetPath; everything else goes to the
// framework. The default chart comes in one piece, so the tree is built at once, without the chunk
// test of FillListFromReply.
void CRZFinanceAccountingItemMgSubDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    if (items == nullptr || GetParamValue(reply, "api") != kResetPath) {
        CRZMainClientSubDlg::OnSaveItemsReply(reply);
        return;
    }
    // The service's default chart replaces the tree whole.
    m_pendingRows.clear();
    while (CAPPParamItem* child = items->PopFirstChild()) {
        std::unique_ptr<CAPPParamItem> row(child);
        if (row->name == "item")
            m_pendingRows.push_back(std::move(row));
    }
    BuildTree(FindItem(kList));
}

// A failed deletion leaves the tree as it is; after a successful one the whole chart is listed
// again.
void CRZFinanceAccountingItemMgSubDlg::OnDeleteFinished(int code, const char* tag)
{
    CRZMainClientSubDlg::OnDeleteFinished(code, tag);
    if (code == 0)
        OnQuery(0, 0);
}

// The framework's rules run first, and the three states set at the end then override them. With
// nothing selected only the top-level button is on; a selected leaf turns on all three, and a row
// with children all but deletion.
void CRZFinanceAccountingItemMgSubDlg::UpdateButtons()
{
    CRZMainClientSubDlg::UpdateButtons();
    CControlItem* list = FindItem(kList);
    const CMyListCtrl* grid = GridOfList(list);
    const RowInfo* selected = grid != nullptr ? grid->GetSelectedRow() : nullptr;
    bool topLevel = true;
    bool child = false;
    bool remove = false;
    if (selected != nullptr) {
        // A selected row counts only if it carries a record and the grid still finds that same row
        // under its id. Otherwise all three buttons go off, the top-level one included.
        const bool found = selected->m_data != nullptr && grid->FindRow(selected->m_id) == selected;
        topLevel = found;
        child = found;
        remove = found && selected->m_children.empty();
    }
    SetToolStates(*this, {{kCmdDelete, remove}, {kCmdAddChild, child}, {kCmdAddTopLevelItem, topLevel}});
}

template <>
const PageRegistration kPageRegistration<CRZFinanceAccountingItemMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 281,
                                       .keys = "rz_finance_accounting_item_mg",
                                       .title = "会计科目",
                                       .className = "CRZFinanceAccountingItemMgSubDlg",
                                       .tile = {.icon = 357, .iconColor = kPalettePeru2Tile}};
    RegisterPage<CRZFinanceAccountingItemMgSubDlg>(kRow);
}};
