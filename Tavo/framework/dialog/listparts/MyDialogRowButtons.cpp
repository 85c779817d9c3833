// Small item builders of entry forms and their lists: the cargo-damage buttons the user's rights
// allow, the record's hidden department, a text item, the four list-row buttons, and moving or
// removing a list's selected row.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

namespace
{

// The row buttons are pictures of 50 x 24 pixels.
constexpr int kRowButtonWidth = 50;
constexpr int kRowButtonHeight = 24;
constexpr int kDamageButtonGap = 8;

// A list-row button: its name and the pictures of its normal, hover, pressed, disabled and
// focus states.
struct PicturedRowButton {
    const char* name;
    int images[5];
};

constexpr PicturedRowButton kUpButton = {"up", {349, 350, 350, 348, 349}};
constexpr PicturedRowButton kDownButton = {"down", {352, 353, 353, 351, 352}};
constexpr PicturedRowButton kRemoveButton = {"remove", {359, 354, 354, 358, 359}};
constexpr PicturedRowButton kSelectButton = {"select", {356, 357, 357, 355, 356}};

CControlItem* AddRowButton(CMyDialog& dialog, const PicturedRowButton& button, int x, int y, int w, int h)
{
    if (CControlItem* existing = dialog.FindItem(button.name))
        return existing;
    auto* item = new CControlItem;
    const int left = x + (w - kRowButtonWidth) / 2;
    const int top = y + (h - kRowButtonHeight) / 2;
    // The caption rectangle keeps the cell's width; the picture is the value rectangle.
    item->name_rc.SetRect(left, top, left + w, top + kRowButtonHeight);
    item->value_rc.SetRect(0, 0, kRowButtonWidth, kRowButtonHeight);
    item->type = "button";
    item->name = button.name;
    for (int i = 0; i < 5; ++i)
        item->image_ids[i] = button.images[i];
    dialog.AddItem(item);
    return item;
}

// Moves the selected row of the list's grid by one place (+1 down, -1 up); the row keeps its
// record, which its container still owns.
void MoveSelectedRow(CMyDialog& dialog, CControlItem* list, int step)
{
    CMyListCtrl* grid = ListGridOf(list);
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    if (rowId == 0)
        return;
    const int position = grid->GetRowIndex(rowId);
    const int target = position + step;
    if (position < 0 || target < 0 || target > grid->GetItemCount() - 1)
        return;
    CRZTable* record = grid->GetItemData(rowId);
    if (record == nullptr)
        return;
    (void)grid->DeleteItem(rowId);
    const int newId = item_windows::InsertListRow(*list, record, target);
    if (newId == 0)
        return;
    (void)grid->SetItemData(newId, record);
    (void)grid->SetCurSel(target);
    if (!grid->IsItemVisible(target))
        grid->EnsureVisible(target);
    dialog.UpdateButtons();
}

} // namespace

int CMyDialog::AddDamageButtons(int x, int y, int w, int h)
{
    if (HasPermission("rz_damaged_insert")) {
        if (FindItemById(kCmdRegisterDamage) == nullptr)
            AddButtonItem("small_button", "货损登记", kCmdRegisterDamage, x, y, w, h)->name = "damaged_new";
        x += w + kDamageButtonGap;
    }
    if (!HasPermission("rz_damaged_query"))
        return x;
    if (FindItemById(kCmdDamageList) == nullptr)
        AddButtonItem("small_button", "查看货损", kCmdDamageList, x, y, w, h)->name = "damaged_view";
    return x + w + kDamageButtonGap;
}

void CMyDialog::AddDepartmentItem(CControlItem* form)
{
    if (form == nullptr || form->FindItemSz("department_id") != nullptr)
        return;
    // No control kind: the item has no window and is never drawn, yet goes with the form.
    auto* item = new CControlItem;
    item->name = "department_id";
    item->db_type = "id";
    item->value = m_record.GetValue("department_id");
    if (form->AddChild(item) == 0)
        delete item;
}

CControlItem* CMyDialog::AddTextItem(int x, int y, int w, int h, const char* name, const char* caption)
{
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = "text";
    item->name_rc.SetRect(x, y, x + w, y + h);
    AddItem(item);
    return item;
}

CControlItem* CMyDialog::AddUpButton(int x, int y, int w, int h)
{
    return AddRowButton(*this, kUpButton, x, y, w, h);
}

CControlItem* CMyDialog::AddDownButton(int x, int y, int w, int h)
{
    return AddRowButton(*this, kDownButton, x, y, w, h);
}

CControlItem* CMyDialog::AddRemoveButton(int x, int y, int w, int h)
{
    return AddRowButton(*this, kRemoveButton, x, y, w, h);
}

CControlItem* CMyDialog::AddSelectButton(int x, int y, int w, int h)
{
    return AddRowButton(*this, kSelectButton, x, y, w, h);
}

void CMyDialog::MoveRowDown(CControlItem* list)
{
    MoveSelectedRow(*this, list, 1);
}

void CMyDialog::MoveRowUp(CControlItem* list)
{
    MoveSelectedRow(*this, list, -1);
}

void CMyDialog::RemoveSelectedListRow(CControlItem* list)
{
    CMyListCtrl* grid = ListGridOf(list);
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    if (rowId == 0)
        return;
    DropGridRow(*grid, rowId, FindTableContainer(list->name));
}
