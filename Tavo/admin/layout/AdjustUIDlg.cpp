#include "Tavo/admin/layout/AdjustUIDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RowMove.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"

#include <set>
#include <string>

namespace
{

struct AdjustPicture {
    const char* name;
    int images[5];
};

constexpr AdjustPicture kSelectPicture = {"select", {356, 357, 357, 355, 356}};
constexpr AdjustPicture kRemovePicture = {"remove", {359, 354, 354, 358, 359}};
constexpr AdjustPicture kUpPicture = {"up", {349, 350, 350, 348, 349}};
constexpr AdjustPicture kDownPicture = {"down", {352, 353, 353, 351, 352}};

bool IsSequenceColumn(const CString& name)
{
    return name == "seq" || name == "sequence";
}

void AddAdjustPicture(CMyDialog& dialog, const AdjustPicture& picture, const CRect& rect)
{
    if (dialog.FindItem(picture.name) != nullptr)
        return;
    auto* item = new CControlItem;
    item->type = "button";
    item->name = picture.name;
    item->name_rc = rect;
    item->value_rc.SetRect(0, 0, rect.Width(), rect.Height());
    for (int i = 0; i < 5; ++i)
        item->image_ids[i] = picture.images[i];
    dialog.AddItem(item);
}

CControlItem* MakeAdjustList(const char* name, const char* caption, int left, int width, int bottom)
{
    CControlItem* list = MakePickerList(name, caption, "", "UI_TABLE_USER_ITEM", 0, 0);
    list->name_rc.SetRect(left, 20, left + width, 40);
    list->value_rc.SetRect(left, 40, left + width, bottom);
    CControlItem* code = list->AddItem("code", "编码", "", "string", "edit", 0);
    code->name_rc.SetRect(0, 0, 10, 0);
    CControlItem* shown = list->AddItem("name", "名称", "", "string", "edit", 0);
    shown->name_rc.SetRect(0, 0, width - 70, 0);
    return list;
}

// A column caption as records hold texts (UTF-8).
CString CaptionText(const CControlItem& column)
{
    return CString(platform::GbkToUtf8String(column.displayname.str()));
}

} // namespace

CAdjustUIDlg::CAdjustUIDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "调整界面";
    m_mainListName = kAvailable;
    m_buttonMargin[3] = 54;
    m_result.name = "selected_items";
}

std::unique_ptr<CMyDialog> CAdjustUIDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CAdjustUIDlg>(args);
    if (auto* opener = dynamic_cast<CMyDialog*>(args.owner)) {
        dialog->SetOpener(opener);
        CControlItem* list = opener->FindItem(args.GetField("code"));
        if (list != nullptr && list->type == ControlKind::List)
            dialog->SetTargetList(list);
    }
    dialog->m_resultTree = args.resultTree;
    return dialog;
}

BOOL CAdjustUIDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const auto [dialogWidth, dialogHeight] = RequestedSizeOr(*this, 600, 700);
    const int left = (dialogWidth - 80) / 2;
    if (FindItem(kAvailable) == nullptr)
        AddPickerList(*this, MakeAdjustList(kAvailable, "备选列表:", 10, left, dialogHeight - 84));
    if (FindItem(kSelected) == nullptr)
        AddPickerList(*this, MakeAdjustList(kSelected, "已选列表:", left + 70, left, dialogHeight - 84));
    int width = 60;
    int height = 24;
    (void)MeasureButtonText("small_button", "使用默认", width, height, nullptr);
    const int right = (dialogWidth - 60) / 2 + 60;
    (void)AddButtonItem("small_button", "使用默认", kCmdUseDefault, right - width, 10, width, height);
    AddAdjustPicture(*this, kSelectPicture, CRect(left + 15, 120, left + 75, 150));
    AddAdjustPicture(*this, kRemovePicture, CRect(left + 15, 158, left + 75, 188));
    AddAdjustPicture(*this, kUpPicture,
                     CRect(left + 15, (dialogHeight - 30) / 2 + 60, left + 75, (dialogHeight - 30) / 2 + 90));
    AddAdjustPicture(
        *this, kDownPicture,
        CRect(left + 15, (dialogHeight - 30) / 2 + 100, left + 75, (dialogHeight - 30) / 2 + 130));
    AddOkCancelButtons(false);
    CRZBaseDlg::OnInitDialog();
    // The lists only list and select: their cells take no typing.
    for (const char* name : {kAvailable, kSelected})
        if (CControlItem* list = FindItem(name))
            item_windows::Enable(*list, FALSE);
    UpdateButtons();
    if (m_targetList == nullptr)
        return TRUE;
    FillSelectedFromList();
    CAPPParamItem params;
    params.AddChild("rz_query_type", "all");
    params.AddChild("code", m_targetList->name.str());
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)SendQuery("/api/queryUITableUser", kAvailable, &params, 0, m_pageSize, kFlagQuiet);
    return TRUE;
}

void CAdjustUIDlg::ClearList(const char* name)
{
    CControlItem* list = FindItem(name);
    // The rows let go of their records before the container frees them.
    if (CMyListCtrl* grid = ListGridOf(list))
        grid->DeleteAllItems();
    if (CRZTableContainer* container = FindTableContainer(name))
        container->Clear();
}

CRZTable* CAdjustUIDlg::AddColumnRow(const CControlItem& column, const char* listName)
{
    CControlItem* list = FindItem(listName);
    CRZTableContainer* container = FindTableContainer(listName);
    CMyListCtrl* grid = ListGridOf(list);
    if (list == nullptr || container == nullptr || grid == nullptr)
        return nullptr;
    auto* record = new CRZTable;
    record->SetValue("name", CaptionText(column));
    record->SetValue("code", column.name);
    record->SetValue("width", CString(std::to_string(column.name_rc.Width()).c_str()));
    container->AddTable(record);
    const int rowId = item_windows::InsertListRow(*list, record, -1);
    if (rowId != 0)
        (void)grid->SetItemData(rowId, record);
    return record;
}

void CAdjustUIDlg::FillSelectedFromList()
{
    ClearList(kSelected);
    if (m_targetList != nullptr) {
        for (const CControlItem* column : m_targetList->GetChildren()) {
            if (IsSequenceColumn(column->name))
                continue;
            (void)AddColumnRow(*column, kSelected);
            for (const CControlItem* sub : column->GetChildren())
                if (CRZTable* record = AddColumnRow(*sub, kSelected))
                    record->SetValue("parent_code", column->name);
        }
    }
    ResetItemStates();
    UpdateButtons();
}

void CAdjustUIDlg::FillAvailableList(CAPPParamItem& items)
{
    CControlItem* list = FindItem(kAvailable);
    CMyListCtrl* grid = ListGridOf(list);
    CRZTableContainer* available = FindTableContainer(kAvailable);
    CRZTableContainer* selected = FindTableContainer(kSelected);
    if (grid == nullptr || available == nullptr || selected == nullptr)
        return;
    while (!items.children.empty()) {
        std::unique_ptr<CAPPParamItem> item(items.PopFirstChild());
        const CString code(item->GetChildValue("code").c_str());
        if (selected->FindTable("code", code) != nullptr)
            continue;
        auto* record = new CRZTable;
        record->LoadFromItem(item.get());
        available->AddTable(record);
        const int rowId = item_windows::InsertListRow(*list, record, -1);
        if (rowId != 0) {
            (void)grid->SetItemData(rowId, record);
            FormatRow(grid, rowId, record);
        }
    }
}

void CAdjustUIDlg::FillAvailableFromDefinition()
{
    const UITableDef* table =
        m_targetList != nullptr ? theTableContainer.FindUITable(m_targetList->ui_table.str()) : nullptr;
    if (table == nullptr)
        return;
    CAPPParamItem items;
    for (const CControlItem* column : table->columns) {
        if (column->displayname.IsEmpty())
            continue;
        CAPPParamItem* item = items.AddObject("item");
        item->AddChild("name", CaptionText(*column).str());
        item->AddChild("code", column->name.str());
    }
    FillAvailableList(items);
}

void CAdjustUIDlg::OnQueryData(CAPPParamItem* reply)
{
    const CAPPParamItem* tag = reply != nullptr ? reply->FindChild("tag") : nullptr;
    if (tag == nullptr || tag->value != kAvailable) {
        CRZBaseDlg::OnQueryData(reply);
        return;
    }
    CAPPParamItem* items = reply->FindChild("items");
    if (items == nullptr)
        return;
    if (!items->children.empty()) {
        CAPPParamItem* first = items->children.front().get();
        if (CAPPParamItem* layout = first->name == "item" ? first->FindChild("UI_TABLE_ITEM") : nullptr)
            FillAvailableList(*layout);
        return;
    }
    FillAvailableFromDefinition();
}

void CAdjustUIDlg::OnQueryFinished(int /*code*/, const char* tag)
{
    if (tag == nullptr || std::string(tag) != kAvailable)
        return;
    if (const CMyListCtrl* grid = ListGridOf(FindItem(kAvailable));
        grid != nullptr && grid->GetItemCount() == 0)
        FillAvailableFromDefinition();
    ResetItemStates();
    UpdateButtons();
}

void CAdjustUIDlg::MoveAcross(const char* from, const char* to)
{
    if (!MoveSelectedRow(*this, from, to))
        return;
    UpdateButtons();
}

void CAdjustUIDlg::AddSelected()
{
    MoveAcross(kAvailable, kSelected);
}

void CAdjustUIDlg::RemoveSelected()
{
    MoveAcross(kSelected, kAvailable);
}

void CAdjustUIDlg::MoveSelected(int step)
{
    CControlItem* list = FindItem(kSelected);
    CMyListCtrl* grid = ListGridOf(list);
    CRZTableContainer* records = FindTableContainer(kSelected);
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (record == nullptr || records == nullptr)
        return;
    const int position = grid->GetRowIndex(rowId);
    const int target = position + step;
    if (target < 0 || target >= grid->GetItemCount())
        return;
    (void)grid->SetItemData(rowId, nullptr);
    (void)grid->DeleteItem(rowId);
    records->DetachTable(record);
    const int added = item_windows::InsertListRow(*list, record, target);
    if (added != 0)
        (void)grid->SetItemData(added, record);
    records->AddTable(record);
    (void)grid->SetCurSel(target);
    if (!grid->IsItemVisible(target))
        grid->EnsureVisible(target);
    UpdateButtons();
}

void CAdjustUIDlg::AddColumnTree(const CControlItem& parent, const char* listName)
{
    CRZTableContainer* container = FindTableContainer(listName);
    for (const CControlItem* column : parent.GetChildren()) {
        if (IsSequenceColumn(column->name) || column->displayname.IsEmpty() || container == nullptr ||
            container->FindTable("code", column->name) != nullptr)
            continue;
        CRZTable* record = AddColumnRow(*column, listName);
        if (record != nullptr && parent.type != ControlKind::Table)
            record->SetValue("parent_code", parent.name);
        if (column->GetChildCount() > 0)
            AddColumnTree(*column, listName);
    }
}

void CAdjustUIDlg::UseDefault()
{
    if (m_targetList == nullptr)
        return;
    ClearList(kAvailable);
    ClearList(kSelected);
    CControlItem defaults;
    defaults.type = "table";
    defaults.ui_table = m_targetList->ui_table;
    if (m_opener != nullptr)
        m_opener->BuildListColumns(&defaults);
    const UITableDef* table = theTableContainer.FindUITable(defaults.ui_table.str());
    if (defaults.GetChildCount() == 0 && table != nullptr)
        for (const CControlItem* column : table->columns)
            (void)AddItemFromColumn(&defaults, column, column->name_rc.Width());
    AddColumnTree(defaults, kSelected);
    if (table != nullptr) {
        CRZTableContainer* selected = FindTableContainer(kSelected);
        for (const CControlItem* column : table->columns) {
            if (IsSequenceColumn(column->name) || column->displayname.IsEmpty() || selected == nullptr ||
                selected->FindTable("code", column->name) != nullptr)
                continue;
            (void)AddColumnRow(*column, kAvailable);
            AddColumnTree(*column, kAvailable);
        }
    }
    ResetItemStates();
    UpdateButtons();
}

void CAdjustUIDlg::CollectResult()
{
    m_result.children.clear();
    CControlItem* list = FindItem(kSelected);
    CMyListCtrl* grid = ListGridOf(list);
    if (grid == nullptr)
        return;
    // Rows a filter hides are chosen columns too.
    grid->ClearFilters();
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr)
            continue;
        CAPPParamItem* item = record->ToItem(true);
        item->name = "item";
        // The cells as they show, over the record's fields of the same names.
        for (const char* field : {"code", "name"})
            if (const CString shown = grid->GetItemValueByName(rowId, field); !shown.IsEmpty())
                item->SetChildValue(field, shown.str());
        m_result.AppendChild(item);
    }
    // A sub-column chosen without its group stands at the top level: the grid is built from
    // the result, and a column under a group that is not there would vanish from it.
    std::set<std::string> groups;
    for (const auto& item : m_result.children)
        if (item->GetChildValue("parent_code").empty())
            groups.insert(item->GetChildValue("code"));
    for (const auto& item : m_result.children)
        if (const std::string group = item->GetChildValue("parent_code");
            !group.empty() && groups.count(group) == 0)
            item->RemoveChildren("parent_code");
    if (m_resultTree != nullptr) {
        m_resultTree->children.clear();
        for (const auto& row : m_result.children)
            m_resultTree->AppendCopy(row.get());
    }
}

int CAdjustUIDlg::OnCommandId(int code, int id)
{
    if (id == kCmdUseDefault) {
        UseDefault();
        return 1;
    }
    if (id == kCmdOk) {
        CollectResult();
        EndDialog(IDOK);
        return 1;
    }
    if (const CControlItem* button = FindItemById(id);
        button != nullptr && button->type == ControlKind::Button) {
        if (button->name == "select") {
            AddSelected();
            return 1;
        }
        if (button->name == "remove") {
            RemoveSelected();
            return 1;
        }
        if (button->name == "up" || button->name == "down") {
            MoveSelected(button->name == "up" ? -1 : 1);
            return 1;
        }
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CAdjustUIDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    const CMyListCtrl* grid = ListGridOf(list);
    if (grid == nullptr || grid->GetSelectedItem() == 0)
        return;
    if (list->name == kAvailable)
        AddSelected();
    else if (list->name == kSelected)
        RemoveSelected();
}

void CAdjustUIDlg::UpdateButtons()
{
    const CMyListCtrl* available = ListGridOf(FindItem(kAvailable));
    const CMyListCtrl* selected = ListGridOf(FindItem(kSelected));
    const auto enable = [this](const char* name, bool on) {
        if (const CControlItem* button = FindItem(name))
            EnableItemById(button->id, on ? TRUE : FALSE);
    };
    enable("select", available != nullptr && available->GetSelectedItem() != 0);
    const int current = selected != nullptr ? selected->GetSelectedItem() : 0;
    const int position = current != 0 ? selected->GetRowIndex(current) : -1;
    enable("remove", current != 0);
    enable("up", current != 0 && position > 0);
    enable("down", current != 0 && position < selected->GetItemCount() - 1);
}
