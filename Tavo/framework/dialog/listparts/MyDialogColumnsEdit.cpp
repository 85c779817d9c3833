// Editing a list's column layout for oneself: the two layout buttons over the list, the
// chooser and the account picker behind the layout menu, saving the columns as shown and
// handing the layout to other accounts.

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ApiEntryPoints.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"

#include <mutex>
#include <string>

namespace
{

constexpr UINT kLayoutMenu = 487;

void RegisterLayoutMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        MenuResourceItem popup;
        popup.flags = MF_POPUP;
        popup.text = "layout";
        popup.items.push_back({MF_STRING, kCmdMenuAdjustLayout, "调整界面", {}});
        popup.items.push_back({MF_STRING, kCmdMenuApplyLayoutToUsers, "应用到其他账号", {}});
        RegisterMenuResource(kLayoutMenu, {popup});
    });
}

bool HasNodeWithCode(const CAPPParamItem& nodes, const CString& code)
{
    for (const auto& node : nodes.children) {
        if (node->GetChildValue("code") == code.str())
            return true;
    }
    return false;
}

// A list item's grid column that has a definition item belongs to a group when the item hangs
// under a group header rather than under the list itself.
const CControlItem* GroupOf(const CControlItem* column, const CControlItem* list)
{
    const CControlItem* parent = column ? column->parent : nullptr;
    return parent && parent != list && parent->type != ControlKind::List ? parent : nullptr;
}

} // namespace

CControlItem* CMyDialog::FindToolItem(const CString& name, const CString& listName) const
{
    for (CControlItem* item : m_items) {
        if (item->name == name && item->table_name == listName)
            return item;
    }
    return nullptr;
}

CControlItem* CMyDialog::FindItemByIdOutsideLists(CControlItem* root, int id)
{
    if (!root)
        return nullptr;
    for (CControlItem* child : root->GetChildren()) {
        if (child->id == id)
            return child;
        if (child->type == ControlKind::List)
            continue;
        if (CControlItem* found = FindItemByIdOutsideLists(child, id))
            return found;
    }
    return nullptr;
}

void CMyDialog::AddLayoutButtons(CControlItem* list, bool show)
{
    if (!list || !HasPermission("ui_table_user_mg"))
        return;
    int w = 70;
    int h = 20;
    const int y = MeasureButtonText("tool_button", "回单管理", w, h, list);
    const int gap = std::min(w / 8, 8);
    int x = list->value_rc.right - 2 * w - 2 - w / 8;
    struct Tool {
        const char* name;
        const char* caption;
        const char* value;
    };
    static const Tool kTools[] = {{"adjust_ui", "调整界面", "ui_table_user_query"},
                                  {"lock_adjust_ui", "锁定界面", "ui_table_user_update"}};
    for (const Tool& tool : kTools) {
        CControlItem* button = FindToolItem(tool.name, list->name);
        if (!button) {
            button = AddButtonItem("tool_button", tool.caption, 0, x, y, w, h);
            button->name = tool.name;
            button->table_name = list->name;
            button->value = tool.value;
            if (GetSafeHwnd())
                CreateItem(button);
        }
        button->name_rc = CRect(x, y, x + w, y + h);
        button->value_rc = CRect(0, 0, w, h);
        button->visible = show ? 1 : 0;
        if (button->window && button->window->GetSafeHwnd()) {
            button->window->MoveWindow(x, y, w, h, TRUE);
            button->window->ShowWindow(show ? SW_SHOW : SW_HIDE);
        }
        x += w + gap;
    }
}

void CMyDialog::PlaceLayoutButtonsAt(int lockLeft, int top, bool unscaled)
{
    const CControlItem* lock = FindItem("lock_adjust_ui");
    for (const auto& [name, x] :
         {std::pair{"adjust_ui", lockLeft - 80}, std::pair{"lock_adjust_ui", lockLeft}}) {
        CControlItem* button = FindItem(name);
        if (button == nullptr)
            continue;
        const int width = button->name_rc.Width() > 0 ? button->name_rc.Width() : button->value_rc.Width();
        const int height = button->value_rc.Height();
        const int left = button == lock || lock == nullptr ? x : std::min(x, lockLeft - 8 - width);
        button->name_rc.SetRect(left, top, left + width, top + height);
        button->value_rc = button->name_rc;
        if (unscaled)
            button->fmt |= kFmtUnscaled;
    }
}

void CMyDialog::ShowLayoutMenu(CControlItem* button)
{
    m_layoutList = button;
    if (!button)
        return;
    RegisterLayoutMenu();
    CMenu menu;
    if (!menu.LoadMenu(kLayoutMenu))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    CRect rect = button->name_rc;
    if (button->window && button->window->GetSafeHwnd())
        button->window->GetWindowRect(&rect);
    else
        ClientToScreen(&rect);
    if (popup)
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, rect.left, rect.bottom, this);
}

void CMyDialog::OnAdjustLayoutMenu()
{
    if (!m_layoutList)
        return;
    CControlItem* list = FindItem(m_layoutList->table_name);
    if (!list || list->type != ControlKind::List)
        return;
    CAPPParamItem chosen;
    DialogOpenArgs args = FittedOpenArgs(*this, 600, 700);
    args.SetField("code", list->name);
    args.SetField("ui_table_code", list->ui_table);
    args.resultTree = &chosen;
    // No column chosen keeps the grid as it is: a layout without columns is never built or locked.
    if (OpenDialogModal("CAdjustUIDlg", args) != IDOK || chosen.children.empty())
        return;
    if (CMyListCtrl* grid = ListGridOf(list)) {
        grid->DeleteAllItems();
        for (int index = 0; index < grid->GetColumnCount(); ++index) {
            const ColumnInfo* column = grid->GetColumn(index);
            if (!column || !column->m_item)
                continue;
            for (const auto& node : chosen.children) {
                if (node->GetChildValue("code") == column->m_item->name.str())
                    node->SetChildValue("width", std::to_string(column->Width()));
            }
        }
        for (const auto& node : chosen.children) {
            if (node->GetChildValue("width").empty())
                node->SetChildValue("width", "-1");
        }
    }
    EnableLockLayoutButton(list->name, TRUE);
    BuildColumnsFromLayout(list, &chosen);
    if (list->linked_item)
        BuildColumnsFromLayout(list->linked_item, &chosen);
}

void CMyDialog::LockLayout(CControlItem* button)
{
    if (!button)
        return;
    CControlItem* list = FindItemByTag(button->table_name);
    if (list && list->type == ControlKind::List)
        SaveUITableUser(list, true);
}

void CMyDialog::SaveUITableUser(CControlItem* list, bool withWidths)
{
    CMyListCtrl* grid = list && list->type == ControlKind::List ? ListGridOf(list) : nullptr;
    if (!grid)
        return;
    CAPPParamItem request;
    CAPPParamItem* layout = request.AddArray("items")->AddObject("item");
    layout->AddChild("code", list->name.str());
    layout->AddChild("ui_table_code", list->ui_table.str());
    CAPPParamItem* nodes = layout->AddArray("UI_TABLE_USER_ITEM");
    int position = 0;
    int left = 0;
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        const int width = column ? column->Width() : 0;
        CControlItem* item = column ? column->m_item : nullptr;
        CAPPParamItem* node = nodes->AddObject("item");
        if (!item) {
            left += width;
            continue;
        }
        // The definition takes the width shown, so that a rebuilt list starts from it.
        item->name_rc.left = left;
        item->name_rc.right = left + width;
        left += width;
        node->AddChild("code", item->name.str());
        node->AddChild("seq", std::to_string(position));
        node->AddChild("is_used", "1");
        node->AddChild("type", item->db_type.str());
        node->AddChild("name", platform::GbkToUtf8String(column->m_caption));
        if (withWidths)
            node->AddChild("width", std::to_string(width));
        if (const CControlItem* group = GroupOf(item, list)) {
            node->AddChild("parent_code", group->name.str());
            if (!HasNodeWithCode(*nodes, group->name)) {
                CAPPParamItem* groupNode = nodes->AddObject("item");
                groupNode->AddChild("code", group->name.str());
                groupNode->AddChild("is_used", "1");
                groupNode->AddChild("seq", std::to_string(position));
                groupNode->AddChild("name", platform::GbkToUtf8String(group->displayname.str()));
            }
        }
        ++position;
    }
    (void)ApiPost(RequestIdentity(kRequestLayoutSave, 0, "/api/updateUITableUser", list->name, 0), &request);
}

void CMyDialog::OnLayoutSavedReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply))
        return;
    if (const CAPPParamItem* items = reply->FindChild("items")) {
        // A layout that could not be stored whole leaves the old local copy and the lock
        // button as they were, as a failed save does.
        if (!StoreLayoutsLocally(items, &CMyDialog::StoreUITableUserLocally))
            return;
    }
    const std::string tag = GetParamValue(reply, "tag");
    if (!tag.empty())
        EnableLockLayoutButton(CString(tag), FALSE);
}

void CMyDialog::OnApplyLayoutToUsers()
{
    if (!m_layoutList)
        return;
    CControlItem* list = FindItemByTag(m_layoutList->table_name);
    if (!list || list->type != ControlKind::List)
        return;
    CAPPParamItem picked;
    DialogOpenArgs args;
    args.owner = this;
    args.width = 500;
    args.height = 480;
    args.resultTree = &picked;
    if (OpenDialogModal("CSelectUsernameDlg", args) != IDOK || picked.children.empty())
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    for (const auto& account : picked.children) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("code", list->name.str());
        item->AddChild("ui_table_code", list->ui_table.str());
        item->AddChild("to_user", account->GetChildValue("username"));
    }
    PostSave("/api/setUITableUser", "set_ui_table", &request, 0);
}

void CMyDialog::FitColumnDefsToListWidth(CControlItem* list)
{
    CMyListCtrl* grid = ListGridOf(list);
    if (!grid)
        return;
    int sum = 0;
    for (int i = 0; i < grid->GetColumnCount(); ++i)
        sum += grid->GetColumn(i)->Width();
    const int listWidth = list->value_rc.Width();
    const double scale = static_cast<double>(listWidth) / (sum > 0 ? sum : 1);
    const auto setWidth = [](CControlItem* item, int width) {
        item->name_rc = CRect(0, item->name_rc.top, width, item->name_rc.bottom);
    };
    int given = 0;
    for (int i = 0; i < grid->GetColumnCount(); ++i) {
        const ColumnInfo* column = grid->GetColumn(i);
        CControlItem* item = column->m_item;
        if (!item)
            continue;
        const bool last = item->parent && item->parent->GetChildren().back() == item;
        const int width = last ? listWidth - given : static_cast<int>(column->Width() * scale);
        setWidth(item, width);
        given += width;
        for (CControlItem* member : item->GetChildren()) {
            const int memberWidth = static_cast<int>(member->name_rc.Width() * scale);
            setWidth(member, memberWidth);
            given += memberWidth;
        }
    }
}

void CMyDialog::EnableLockLayoutButton(const CString& listName, BOOL enable)
{
    if (CControlItem* button = FindToolItem("lock_adjust_ui", listName))
        item_windows::Enable(*button, enable);
}
