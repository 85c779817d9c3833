/*
 * Lays out a task list page and runs its batch commands on the ticked rows, or on the current row
 * when none is ticked. Both command forms build an "items" array and end in PostTaskItems, which
 * posts it under the main list's name. OnSaveItemsReply recognises a delete by that name and the
 * path, and takes the posted rows out of the grid. The ids of the latest delete are the only state
 * kept between posting and reply.
 */
#include "Tavo/wms/tasks/WmsTaskListSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/stockviews/StockRecordBar.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <set>

namespace
{

// The query row ends at 4 + 32 = 36 px, so the grid starts at 56 px plus the height of its caption
// row.
constexpr int kTaskLeft = 4;
constexpr int kTaskBarTop = 4;
constexpr int kTaskBarHeight = 32;
// The grid stands 20 px below the query row, under its own caption row.
constexpr int kTaskListTop = kTaskBarTop + kTaskBarHeight + 20 + kStockCaptionRow;

} // namespace

// The def is kept by reference, not copied. It has to outlive the page, as a def with static
// lifetime does.
CWmsTaskListSubDlg::CWmsTaskListSubDlg(CWnd* pParentWnd, const TaskPageDef& def)
    : CRZMainClientSubDlg(pParentWnd, def.page), m_taskDef(def)
{
}

bool CWmsTaskListSubDlg::IsCustomerAccount()
{
    return DialogEnvironment().GetUserType() == "custom";
}

bool CWmsTaskListSubDlg::MayRun(int id) const
{
    return !IsCustomerAccount() && !ToolRefused(m_taskDef.page.tools, id);
}

void CWmsTaskListSubDlg::OnLayout()
{
    const ListPageDef& page = m_taskDef.page;
    const StockBarWidths widths = MeasureStockBar(*this);
    const StockRecordRow row{kTaskBarTop, kTaskBarHeight};
    CControlItem* bar = ListQueryBar(*this);
    int x = kTaskLeft;
    // The date caption is the longest of the row; it is not cut at the page's edge.
    CSize dateCaption;
    // The caption's measured width plus 12 px may widen the label but never narrows it: a 100 px
    // caption against an 80 px label gives 112 px.
    MeasureText(page.dateCaption, dateCaption);
    PlaceStockDates(*this, *bar, page.dateCaption, x, row,
                    std::max(widths.label, static_cast<int>(dateCaption.cx) + 12), widths.value);
    x = PlaceStockColumnFields(*this, *bar, theTableContainer.FindUITable(page.uiTable), page.queryFields, x,
                               widths, nullptr, row.y, row.h);
    AddQueryButtons(x + 8, row.y, row.h);

    CControlItem* list = PlaceQueryList(*this, page.mainList, page.caption, page.uiTable,
                                        page.listFlags | kFmtListCheckBoxes, kTaskLeft, kTaskListTop);
    const int captionTop = kTaskListTop - kStockCaptionRow;
    CSize caption;
    MeasureText(page.caption, caption);
    // The caption's rectangle is stretched to its text plus 28 px, because the check box is placed
    // from its right edge. A rectangle that is already wider stays as it is.
    list->name_rc.right =
        std::max(list->name_rc.right, list->name_rc.left + static_cast<int>(caption.cx) + 28);
    // After the grid's caption, which would otherwise stand under the box.
    // The layout buttons first: the action row stops short of them.
    AddLayoutButtons(list, true);
    int buttonX = AddShowSelectedOnlyCheck(list->name_rc.right + 10, captionTop + 2);
    // A page too narrow for the box between the caption and the layout tools gives the box, the
    // action buttons and the Excel button a line of their own under the caption row.
    const CControlItem* tools = FindToolItem("adjust_ui", list->name);
    // With the layout tools starting at x 600, a check box ending at 596 still fits and one ending
    // at 597 does not. Tools that are absent or hidden never force the second line.
    const bool secondLine = tools != nullptr && tools->visible != 0 && buttonX + 4 > tools->name_rc.left;
    if (secondLine) {
        // The grid gives up one caption row at its top, and the box is placed a second time, now
        // at the grid's left edge. The Excel buttons below take their height from this moved top.
        list->value_rc.top += kStockCaptionRow;
        buttonX = AddShowSelectedOnlyCheck(list->value_rc.left, captionTop + kStockCaptionRow + 2);
    }
    // The window is made only now, when the box has its final place.
    MakeItemWindow(FindItem("show_select_only"));
    if (!IsCustomerAccount())
        buttonX = PlaceStockActionButtons(*this, *list, buttonX, page.tools);
    AddExcelButtons(list, 1, list->value_rc.top, secondLine ? static_cast<int>(list->value_rc.right) : 0,
                    kCmdExportWorkbook, kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CWmsTaskListSubDlg::ForEachActingRecord(const std::function<void(const CRZTable&)>& visit) const
{
    CControlItem* list = FindItem(m_mainListName);
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool /*current*/) { visit(record); });
}

const CWmsTaskListSubDlg::TaskCommand* CWmsTaskListSubDlg::FindAskFirst(int id) const
{
    for (const TaskCommand& command : m_taskDef.askFirst)
        if (command.id == id)
            return &command;
    return nullptr;
}

// An ask-first command ends here with 1. Delete is held back from this path so that it is asked
// once, in DeleteRecord, and unknown ids go to the base.
int CWmsTaskListSubDlg::OnCommandId(int code, int id)
{
    // 删除 reaches DeleteRecord through the base.
    if (const TaskCommand* command = FindAskFirst(id); command != nullptr && id != kCmdDelete) {
        RunAskFirst(*command);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CWmsTaskListSubDlg::DeleteRecord(int code, int id)
{
    if (const TaskCommand* command = FindAskFirst(kCmdDelete))
        RunAskFirst(*command);
    else
        CRZMainClientSubDlg::DeleteRecord(code, id);
}

// The general tool rules run first and the ask-first commands are then set by state, so for those
// the state has the last word. With rows in states "1" and "3" ticked, the commands for either
// state are enabled.
void CWmsTaskListSubDlg::UpdateButtons()
{
    EnableToolButtons(*this, m_taskDef.page.tools);
    std::set<std::string> states;
    ForEachActingRecord([&](const CRZTable& record) { states.insert(record.GetValue(m_stateField).str()); });
    for (const TaskCommand& command : m_taskDef.askFirst)
        EnableItemById(command.id, states.count(command.state) != 0 ? TRUE : FALSE);
}

void CWmsTaskListSubDlg::RunAskFirst(const TaskCommand& command)
{
    // The right is tested here as well as on the button, since a command id can arrive without its
    // button.
    if (!MayRun(command.id) || GridOfList(FindItem(m_mainListName)) == nullptr)
        return;
    if (AskYesNo(command.question) != 1)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    // The rows are read after the answer. In a mixed selection only those in the command's state
    // are sent; the others are passed over without a message.
    ForEachActingRecord([&](const CRZTable& record) {
        if (record.GetValue(m_stateField) != command.state)
            return;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", record.GetValue("id").str());
        item->AddChild("department_id", department.str());
    });
    PostTaskItems(command.path, request);
}

// The request is complete before the question is shown, so the number in the question is exactly
// the number of rows posted. A "no" drops the request.
void CWmsTaskListSubDlg::RunCollectFirst(const char* path, const char* question, bool withDepartment,
                                         const std::function<bool(const CRZTable&)>& eligible)
{
    if (GridOfList(FindItem(m_mainListName)) == nullptr)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    const CString department = DialogEnvironment().GetCurrentDepartmentId();
    int collected = 0;
    ForEachActingRecord([&](const CRZTable& record) {
        if (!eligible(record))
            return;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", record.GetValue("id").str());
        if (withDepartment)
            item->AddChild("department_id", department.str());
        ++collected;
    });
    if (collected == 0)
        return;
    CString text;
    text.Format(question, collected);
    if (AskYesNo(text) != 1)
        return;
    PostTaskItems(path, request);
}

// A page without a delete path matches nothing here, not even an empty path.
bool CWmsTaskListSubDlg::IsDeletePath(const char* path) const
{
    const CString& deletes = m_apiPaths[kPathDelete];
    return !deletes.IsEmpty() && deletes == path;
}

void CWmsTaskListSubDlg::PostTaskItems(const char* path, CAPPParamItem& request)
{
    const CAPPParamItem* items = request.FindChild("items");
    if (items == nullptr || items->children.empty())
        return;
    // A delete's ids are noted before posting because the reply may not repeat them. Each new
    // delete replaces the earlier notes.
    if (IsDeletePath(path)) {
        m_pendingDeletes.clear();
        for (const auto& item : items->children)
            m_pendingDeletes.push_back(item->GetChildValue("id"));
    }
    (void)PostSave(path, m_mainListName.str().c_str(), &request, 0);
}

void CWmsTaskListSubDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    const bool deleted = reply != nullptr && IsDeletePath(GetParamValue(reply, "api").c_str()) &&
                         GetParamValue(reply, "tag") == m_mainListName.str();
    // The ids the reply names are copied out before the base handles it.
    std::set<std::string> named;
    if (deleted) {
        if (const CAPPParamItem* items = reply->FindChild("items")) {
            for (const auto& item : items->children)
                named.insert(item->GetChildValue("id"));
        }
    }
    CRZMainClientSubDlg::OnSaveItemsReply(reply);
    if (!deleted)
        return;
    // The service may answer a delete without the rows it removed; those rows are gone all
    // the same, and a second delete of them could only fail.
    CControlItem* list = FindItem(m_mainListName);
    // If 5, 6 and 7 were posted and the reply names only 5, rows 6 and 7 are removed here by a row
    // marked is_deleted. Row 5 is left to the base.
    for (const std::string& id : m_pendingDeletes) {
        if (list == nullptr || named.count(id) != 0)
            continue;
        CAPPParamItem gone;
        gone.AddChild("id", id);
        gone.AddChild("is_deleted", "1");
        ApplyRowToList(list, &gone);
    }
    // Cleared so that a later delete reply does not act on these ids again.
    m_pendingDeletes.clear();
}
