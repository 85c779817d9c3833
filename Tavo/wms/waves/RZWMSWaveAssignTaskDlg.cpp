/*
 * Shows four lists and moves rows between two of them, the candidates above and the chosen rows
 * below. The mode, set before the dialog opens, picks the table, the list layout and the query
 * type. OnInitDialog builds the screen, lays it out and then requests the employees and the
 * candidates. The four transfer commands all end in MoveRows, which passes each record from one
 * list's table container to the other's along with its grid row. Moves change only the lists in
 * this dialog.
 */
#include "Tavo/wms/waves/RZWMSWaveAssignTaskDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/gdi/GdiBitmap.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr int kAssignTopMargin = 40;
constexpr int kAssignBottomMargin = 8;
// The band under the lists, kept clear like the button band of the other dialogs.
constexpr int kAssignBottomBand = 40;
constexpr int kAssignLeftColumn = 250;
constexpr int kAssignCaptionRow = 24;
constexpr int kAssignButtonWidth = 80;
constexpr int kAssignButtonHeight = 32;
constexpr int kAssignCandidateRows = 40;

// One transfer button. gapAfter is the space in pixels before the next button, and pictures holds
// bitmap resource ids.
struct AssignMove {
    int id;
    const char* name;
    int gapAfter;
    int pictures[3]; // normal, hover, disabled
};

// With places 80 wide and these gaps, the buttons start at 0, 90, 220 and 310 from the first, so
// the wide gap separates the two adding buttons from the two removing ones.
constexpr AssignMove kAssignMoves[] = {
    {kCmdAdd, "add", 10, {352, 353, 351}},
    {kCmdAddAll, "add_all", 50, {776, 771, 775}},
    {kCmdRemove, "remove", 10, {349, 350, 348}},
    {kCmdRemoveAll, "remove_all", 0, {773, 774, 772}},
};

// A list item with its caption row at captionTop and its grid rows high under it.
CControlItem* AddAssignList(CMyDialog& dialog, const char* name, const char* caption, const char* uiTable,
                            const char* table, int left, int right, int captionTop, int captionWidth,
                            int rows)
{
    CControlItem* list =
        MakePickerList(name, caption, uiTable, table, kFmtFramed | kFmtNumeric, dialog.m_itemFrameColor);
    // rows is a height in pixels, not a count: the whole list takes 24 + rows below captionTop.
    list->name_rc.SetRect(left, captionTop, left + captionWidth, captionTop + kAssignCaptionRow);
    list->value_rc.SetRect(left, captionTop + kAssignCaptionRow, right,
                           captionTop + kAssignCaptionRow + rows);
    AddPickerList(dialog, list);
    return list;
}

} // namespace

CRZWMSWaveAssignTaskDlg::CRZWMSWaveAssignTaskDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "分配任务";
    m_mainListName = kTaskList;
    m_buttonMargin[3] = kAssignBottomMargin;
}

CRZWMSWaveAssignTaskDlg::~CRZWMSWaveAssignTaskDlg()
{
    // The grids go with the windows; their rows must not outlive the records they show.
    for (const char* name : {kTaskList, kCandidateList, kChosenList, kEmployeeList}) {
        // A list whose grid was not made is skipped, so closing a dialog that was never fully
        // built is fine.
        if (CMyListCtrl* grid = ListGrid(name))
            grid->DeleteAllItems();
    }
}

BOOL CRZWMSWaveAssignTaskDlg::OnInitDialog()
{
    // The lists must exist before the queries below, which address them by name.
    BuildScreen();
    CRZBaseDlg::OnInitDialog();
    RecalcLayout();
    QueryEmployeesByPosition(CString(), kEmployeeList, true);
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetLoginDepartmentId().str());
    params.AddChild("id", m_record.GetValue("id").str());
    // Any mode other than "g" counts as zone, here and in BuildScreen, so the query and the
    // columns agree.
    params.AddChild("rz_query_type", m_mode == "g" ? "goods" : "zone");
    (void)SendQuery("/api/queryWMSWaveGoods", kCandidateList, &params, 0, kAssignCandidateRows, kFlagQuiet);
    return TRUE;
}

void CRZWMSWaveAssignTaskDlg::BuildScreen()
{
    // A second call finds the candidate list and returns, so no item is added twice.
    if (FindItem(kCandidateList) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const bool byGoods = m_mode == "g";
    // Both right-hand lists use this table and the same columns, which is what lets a record move
    // between them unchanged.
    m_tableName = byGoods ? "WMS_GOODS" : "WMS_LOCATION";
    const char* candidates = byGoods ? "ui_table_wms_wave_goods" : "ui_table_wms_wave_zone";

    const int x0 = m_buttonMargin[0];
    const int y0 = kAssignTopMargin;
    const int width = m_requestedWidth;
    // The space left is shared equally by the upper and lower grids. With a height of 800 and a
    // caption of 30, each gets (800 - 8 - 40 - 30 - 40 - 80) / 2 = 301. The floor of 48 keeps a
    // small dialog from producing negative heights.
    const int rows = std::max(
        48, (m_requestedHeight - kAssignBottomMargin - kAssignBottomBand - m_captionHeight - y0 - 80) / 2);

    CControlItem* title = AddTextItem(x0, y0 - 24, 150, 24, "tree_title", "员工信息");
    title->type = "text";
    (void)AddAssignList(*this, kEmployeeList, "员工信息表", "ui_table_employee", "EMPLOYEE", x0,
                        x0 + kAssignLeftColumn, y0, 200, rows);

    const int right0 = x0 + kAssignLeftColumn + 8;
    const int right1 = width - m_buttonMargin[0];
    (void)AddAssignList(*this, kCandidateList, "待选列表", candidates, m_tableName.str().c_str(), right0,
                        right1, y0 + 24, 200, rows);

    // The right-hand list starts 24 lower than the employee list and has a caption row of 24, so
    // its grid ends at y0 + 48 + rows, where the buttons begin.
    const int buttonsTop = y0 + 48 + rows;
    // The pictures keep their own size.
    int pictureWidth = kAssignButtonWidth;
    int pictureHeight = kAssignButtonHeight;
    CBitmap picture;
    // The first picture sets the size for all four buttons, capped at 80 x 32. If it cannot be
    // loaded, the full 80 x 32 is used.
    if (picture.LoadBitmap(static_cast<UINT>(kAssignMoves[0].pictures[0]))) {
        BITMAP info{};
        picture.GetBitmap(&info);
        pictureWidth = std::min(kAssignButtonWidth, static_cast<int>(info.bmWidth));
        pictureHeight = std::min(kAssignButtonHeight, static_cast<int>(info.bmHeight));
    }
    int x = right0 + 120;
    for (const AssignMove& move : kAssignMoves) {
        // Each picture sits in the middle of its 80 x 32 place; the button is as large as it.
        CControlItem* button = AddButtonItem(
            "button", "", move.id, x + (kAssignButtonWidth - pictureWidth) / 2,
            buttonsTop + (kAssignButtonHeight - pictureHeight) / 2, pictureWidth, pictureHeight);
        button->name = move.name;
        button->button_image_cx = pictureWidth;
        button->button_image_cy = pictureHeight;
        // Pressed and focused buttons show the normal picture.
        const int pictures[6] = {move.pictures[0], move.pictures[0], move.pictures[0], move.pictures[2], 0,
                                 move.pictures[1]};
        // For the "add" button the six slots become 352, 352, 352, 351, 0 and 353.
        for (int slot = 0; slot < 6; ++slot)
            button->image_ids[slot] = pictures[slot];
        x += kAssignButtonWidth + move.gapAfter;
    }

    // The lower pair repeats the stagger of the upper one: the task list starts right under the
    // button row and the chosen list 24 below that.
    const int taskCaption = buttonsTop + kAssignButtonHeight;
    (void)AddAssignList(*this, kTaskList, "员工任务信息表", "ui_table_wms_wave_task", "WMS_WAVE_TASK", x0,
                        x0 + kAssignLeftColumn, taskCaption, 200, rows);
    (void)AddAssignList(*this, kChosenList, "已选列表", candidates, m_tableName.str().c_str(), right0, right1,
                        taskCaption + 24, 200, rows);
}

CMyListCtrl* CRZWMSWaveAssignTaskDlg::ListGrid(const char* name) const
{
    return GridOfList(FindItem(name));
}

void CRZWMSWaveAssignTaskDlg::MoveRows(const char* fromList, const char* toList, bool all)
{
    CControlItem* source = FindItem(fromList);
    CControlItem* target = FindItem(toList);
    CMyListCtrl* from = GridOfList(source);
    CMyListCtrl* to = GridOfList(target);
    // The target's container is created if it does not exist yet. Everything is checked before the
    // first row moves, so a missing grid leaves both lists as they were.
    CRZTableContainer* keeper = target != nullptr ? GetOrAddTableContainer(*target) : nullptr;
    if (from == nullptr || to == nullptr || keeper == nullptr)
        return;
    // The row ids are collected first, because deleting while walking by position would shift the
    // rows that follow and skip some of them.
    std::vector<int> rows;
    if (all) {
        for (int pos = 0; pos < from->GetItemCount(); ++pos)
            rows.push_back(from->GetRowId(pos));
    } else if (const int selected = from->GetSelectedItem(); selected != 0) {
        rows.push_back(selected);
    }
    CRZTableContainer* container = FindTableContainer(source->name);
    to->BeginUpdate();
    from->BeginUpdate();
    for (const int rowId : rows) {
        CRZTable* record = from->GetItemData(rowId);
        if (record == nullptr)
            continue;
        // The row goes before its record changes hands.
        from->DeleteItem(rowId);
        // The record leaves its old container before it joins the new one, so the two never hold
        // it at the same time.
        if (container != nullptr)
            container->DetachTable(record);
        keeper->AddTable(record);
        // The position -1 appends the row at the end. A result of 0 means no row was made, so
        // there is nothing to format or to tie to the record.
        const int added = item_windows::InsertListRow(*target, record, -1);
        if (added != 0) {
            FormatRow(to, added, record);
            to->SetItemData(added, record);
        }
    }
    from->EndUpdate();
    to->EndUpdate();
}

void CRZWMSWaveAssignTaskDlg::OnListActivate(int /*code*/, int /*listId*/)
{
}

int CRZWMSWaveAssignTaskDlg::OnCommandId(int code, int id)
{
    // Rows only change lists here: nothing is sent until an assignment is recorded.
    switch (id) {
    case kCmdAdd:
        MoveRows(kCandidateList, kChosenList, false);
        return 1;
    case kCmdAddAll:
        MoveRows(kCandidateList, kChosenList, true);
        return 1;
    // Removing is the same move with the lists swapped: the row goes back to the end of the
    // candidates, not to its former place, and no record is deleted.
    case kCmdRemove:
        MoveRows(kChosenList, kCandidateList, false);
        return 1;
    case kCmdRemoveAll:
        MoveRows(kChosenList, kCandidateList, true);
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}
