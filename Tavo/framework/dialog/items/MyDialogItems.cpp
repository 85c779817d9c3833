// The dialog's chain of top-level control items: adding, the stock builders, window creation
// in tab order and the lookups by name, id and window.

#include "Tavo/controls/ButtonStyle.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <utility>

namespace
{

// The item model's own window making; tests put a maker of their own in its place.
constexpr int kCreateAll = 0;
constexpr int kCreateTabbed = 1;
constexpr int kCreateUntabbed = 2;

CControlItem* FindByIdDeep(CControlItem* item, int id)
{
    if (item->id == id)
        return item;
    return item->FindById(id);
}

} // namespace

ListFontSizes ListFontsForSetting(int fontSize)
{
    switch (fontSize) {
    case 1:
        return {11, 12};
    case 2:
        return {13, 14};
    default:
        return {9, 10};
    }
}

void CMyDialog::AddItem(CControlItem* item, int noOwner)
{
    if (!item)
        return;
    const bool isList = item->type == ControlKind::List && noOwner == 0 &&
                        (item->name_font_size == 0 || item->value_font_size == 0);
    if (item->name == m_queryContainerName || isList) {
        const ListFontSizes sizes = ListFontsForSetting(SessionFontSize());
        item->name_font_size = sizes.caption;
        item->value_font_size = sizes.value;
    }
    m_items.push_back(item);
    if (noOwner)
        return;
    if (item->id == 0)
        item->id = m_nextControlId++;
    item->owner = this;
    AdoptChildren(item);
    ApplyItemColors(item);
}

void CMyDialog::AdoptChildren(CControlItem* item)
{
    // A form built before it joins the dialog holds fields with no id and no owner: their edits
    // would notify with id 0, outside the range the dialog hears, and their changes would count
    // nowhere. A list's children are its columns, not controls of their own.
    if (item->type == ControlKind::List)
        return;
    for (CControlItem* child : item->GetChildren()) {
        if (child->owner == nullptr)
            child->owner = this;
        if (child->id == 0 && child->owner == this)
            child->id = m_nextControlId++;
        AdoptChildren(child);
    }
}

void CMyDialog::SetButtonRect(CControlItem* item, int x, int y, int w, int h)
{
    item->name_rc = CRect(x, y, x + w, y + h);
    item->value_rc = CRect(0, 0, w, h);
}

CControlItem* MakeButtonItem(const char* style, const char* caption, int id, int x, int y, int w, int h)
{
    auto* item = new CControlItem;
    item->displayname = caption ? caption : "";
    item->type = "button";
    item->name_rc = CRect(x, y, x + w, y + h);
    item->value_rc = CRect(0, 0, w, h);
    item->id = id;
    if (id == kCmdOk)
        item->fmt |= kFmtDefaultButton;
    ApplyButtonStyle(style, *item);
    return item;
}

CControlItem* CMyDialog::AddButtonItem(const char* style, const char* caption, int id, int x, int y, int w,
                                       int h)
{
    CControlItem* item = nullptr;
    if (id > 0)
        item = FindItemById(id);
    else if (caption && *caption)
        item = FindItem(caption);
    if (!item) {
        item = MakeButtonItem(style, caption, id, x, y, w, h);
        if (id == 0)
            item->id = m_nextControlId++;
        AddItem(item, 0);
    }
    SetButtonRect(item, x, y, w, h);
    return item;
}

CControlItem* CMyDialog::AddCheckBox(const char* itemName, const char* caption, int x, int y, int w, int h)
{
    if (CControlItem* found = FindItem(itemName))
        return found;
    auto* item = new CControlItem;
    item->db_type = "bool";
    item->type = "checkbox";
    item->name = itemName;
    item->displayname = caption ? caption : "";
    item->name_rc = CRect(x, y, x + w, y + h);
    item->fmt |= kFmtTransparent;
    AddItem(item, 0);
    return item;
}

CControlItem* CMyDialog::AddSelectAllCheckBox(int x, int y)
{
    return AddCheckBox("select_all", "全选", x, y, 50, 20);
}

CControlItem* CMyDialog::AddGroupItem(const char* itemName, const char* caption, int x, int y, int w, int h,
                                      COLORREF color)
{
    if (CControlItem* found = FindItem(itemName))
        return found;
    auto* item = new CControlItem;
    item->type = "group";
    item->name = itemName;
    item->displayname = caption ? caption : "";
    ItemHeaderColor(*item) = color;
    item->value_rc = CRect(x, y, x + w, y + h);
    AddItem(item, 0);
    return item;
}

void CMyDialog::LayoutBottomRow(const char* measured, const std::vector<std::pair<int, CString>>& buttons,
                                bool big)
{
    const char* style = big ? "big_button" : "small_button";
    int w = big ? 80 : 60;
    int h = big ? 32 : 26;
    MeasureButtonText(style, measured, w, h, nullptr);
    const int gap = std::min(w / 2, 30);
    const int step = w + gap;
    const int bottomMargin = m_buttonMargin[2];
    const int barHeight = m_buttonMargin[3];
    const int y = m_designRect.Height() - m_captionHeight - bottomMargin - barHeight + (barHeight - h) / 2;
    const int n = static_cast<int>(buttons.size());
    int x = (m_requestedWidth - n * w - (n - 1) * gap) / 2;
    for (const auto& [id, caption] : buttons) {
        CControlItem* item = FindItemById(id);
        if (!item)
            item = AddButtonItem(style, caption, id, x, y, w, h);
        SetButtonRect(item, x, y, w, h);
        x += step;
    }
}

void CMyDialog::AddEditButtons(bool big, bool withCopyNew)
{
    std::vector<std::pair<int, CString>> buttons;
    if (withCopyNew)
        buttons.emplace_back(kCmdCopyNew, "复制新建");
    buttons.emplace_back(kCmdModify, "修改");
    buttons.emplace_back(kCmdSave, "保存");
    LayoutBottomRow("复制新建", buttons, big);
}

void CMyDialog::AddEditExitButtons(bool big, bool withCopyNew)
{
    std::vector<std::pair<int, CString>> buttons;
    if (withCopyNew)
        buttons.emplace_back(kCmdCopyNew, "复制新建");
    buttons.emplace_back(kCmdModify, "修改");
    buttons.emplace_back(kCmdSave, "保存");
    buttons.emplace_back(kCmdExit, "退出");
    LayoutBottomRow("复制新建", buttons, big);
}

void CMyDialog::AddButtonRow(bool big)
{
    LayoutBottomRow("新建", {{kCmdNew, "新建"}, {kCmdSave, "保存"}, {kCmdExit, "退出"}}, big);
}

void CMyDialog::AddOkButton(bool big, bool done)
{
    const char* caption = done ? "完成" : "确定";
    LayoutBottomRow(caption, {{kCmdOk, caption}}, big);
}

void CMyDialog::AddOkCancelButtons(bool big)
{
    LayoutBottomRow("确定", {{kCmdOk, "确定"}, {kCmdCancel, "取消"}}, big);
}

void CMyDialog::AddOkExitButtons(bool big)
{
    LayoutBottomRow("确定", {{kCmdOk, "确定"}, {kCmdExit, "退出"}}, big);
}

void CMyDialog::AddSaveExitButtons(bool big)
{
    LayoutBottomRow("保存", {{kCmdSave, "保存"}, {kCmdExit, "退出"}}, big);
}

void CMyDialog::AddQueryButtons(int x, int y, int barHeight)
{
    int w = 60;
    int h = 24;
    MeasureButtonText("query_button", "查询", w, h, nullptr);
    const int step = w + std::min(w / 6, 12);
    const int top = y + (barHeight - h) / 2;
    const std::pair<int, const char*> buttons[] = {{kCmdQuery, "查询"}, {kCmdClearQuery, "清除"}};
    int left = x;
    for (const auto& [id, caption] : buttons) {
        CControlItem* item = FindItemById(id);
        if (!item)
            item = AddButtonItem("query_button", caption, id, left, top, w, h);
        SetButtonRect(item, left, top, w, h);
        left += step;
    }
}

CControlItem* CMyDialog::AddItemFromColumn(CControlItem* parent, const CControlItem* column, int width)
{
    if (!parent || !column)
        return nullptr;
    auto* item = new CControlItem;
    item->name = column->name;
    item->displayname = column->displayname;
    item->alias = column->alias;
    item->db_type = column->db_type;
    item->type = column->type;
    item->bk_color = column->bk_color;
    item->alt_bk_color = column->alt_bk_color;
    item->table_code_item_name = column->table_code_item_name;
    item->table_descr_item_name = column->table_descr_item_name;
    item->table_name = column->table_name;
    item->table_type_item_name = column->table_type_item_name;
    item->table_type_item_value = column->table_type_item_value;
    item->namealign = column->namealign;
    item->valuealign = column->valuealign;
    item->fmt = column->fmt;
    item->fmt2 = column->fmt2;
    item->secret = column->secret;
    item->name_rc = width > 0 ? CRect(0, 0, width, 0) : column->name_rc;
    if (!parent->AddChild(item)) {
        delete item;
        return parent->FindItem(column->name);
    }
    for (const CControlItem* child : column->GetChildren())
        AddItemFromColumn(item, child, 0);
    return item;
}

void CMyDialog::MakeItemWindow(CControlItem* item)
{
    if (item == nullptr || item->window != nullptr || !GetSafeHwnd())
        return;
    if (item->type == ControlKind::List)
        CreateItem(item);
    else
        ControlItemContext().CreateControls(*item, *this, 0);
}

void CMyDialog::CreateItem(CControlItem* item)
{
    if (!item)
        return;
    item->EnableNameIndex(TRUE);
    // A button keeps the face of its style: the pale face under its white caption left the
    // buttons a page creates this way unreadable.
    if (item->type != ControlKind::Button)
        ItemFaceColor(*item) = kPaletteGrey247Face;
    if (m_pagingMode)
        item->fmt |= kFmtServerTotals;
    // The columns come first, so that the grid is made with them.
    if (item->type == ControlKind::List)
        InitItemWindow(item);
    ControlItemContext().CreateControls(*item, *this, kCreateAll);
}

CControlItem* CMyDialog::FindTabOrderItem(CControlItem* item, int order) const
{
    for (CControlItem* child : item->GetChildren()) {
        if (child->tab_order == order)
            return child;
        if (child->type == ControlKind::List)
            continue;
        if (CControlItem* found = FindTabOrderItem(child, order))
            return found;
    }
    return nullptr;
}

void CMyDialog::CreateItemWindows()
{
    CControlItemContext& windows = ControlItemContext();
    for (CControlItem* item : m_items) {
        if (item->tab_order > 0 && item->type != ControlKind::List) {
            for (int order = 0; order <= item->tab_order; ++order) {
                if (CControlItem* tabbed = FindTabOrderItem(item, order))
                    windows.CreateControls(*tabbed, *this, kCreateTabbed);
            }
            windows.CreateControls(*item, *this, kCreateUntabbed);
        } else {
            windows.CreateControls(*item, *this, kCreateAll);
        }
    }
}

CControlItem* CMyDialog::FindItem(const CString& itemName) const
{
    if (itemName.IsEmpty())
        return nullptr;
    for (CControlItem* item : m_items) {
        if (item->name.str() == itemName.str())
            return item;
        if (item->type == ControlKind::List) {
            if (!item->alias.IsEmpty() && item->alias.str() == itemName.str())
                return item;
            continue;
        }
        if (item->type == ControlKind::Combo)
            continue;
        if (CControlItem* found = item->FindItem(itemName))
            return found;
    }
    return nullptr;
}

CControlItem* CMyDialog::FindItemById(int id) const
{
    if (id == 0)
        return nullptr;
    for (CControlItem* item : m_items) {
        if (CControlItem* found = FindByIdDeep(item, id))
            return found;
    }
    return nullptr;
}

CControlItem* CMyDialog::FindItemByWindow(const CWnd* wnd) const
{
    if (!wnd)
        return nullptr;
    for (CControlItem* item : m_items) {
        if (item->window == wnd)
            return item;
        if (CControlItem* found = item->FindByWindow(wnd))
            return found;
    }
    return nullptr;
}

namespace
{

CControlItem* FindTableNamed(CControlItem* item, const char* containerName, const char* itemName,
                             bool& answered)
{
    if (item->name == containerName && item->db_type == ValueKind::Table) {
        answered = true;
        return item->FindItemSz(itemName);
    }
    for (CControlItem* child : item->GetChildren()) {
        CControlItem* found = FindTableNamed(child, containerName, itemName, answered);
        if (answered)
            return found;
    }
    return nullptr;
}

} // namespace

CControlItem* CMyDialog::FindItemIn(const char* containerName, const char* itemName) const
{
    if (!itemName || !*itemName)
        return nullptr;
    if (!containerName || !*containerName) {
        for (CControlItem* item : m_items) {
            if (item->name == itemName)
                return item;
        }
        return nullptr;
    }
    for (CControlItem* item : m_items) {
        bool answered = false;
        CControlItem* found = FindTableNamed(item, containerName, itemName, answered);
        if (answered)
            return found;
    }
    return nullptr;
}

CString CMyDialog::GetItemText(const CString& itemName) const
{
    if (const CControlItem* item = FindItem(itemName))
        return item->GetValue();
    if (!m_tableName.IsEmpty()) {
        if (const CControlItem* item = FindItemIn(m_tableName, itemName))
            return item->GetValue();
    }
    return {};
}

void CMyDialog::RemoveItem(CControlItem* item)
{
    auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found != m_items.end())
        m_items.erase(found);
}

CControlItem* CMyDialog::AddTableItem(CControlItem* parent, const UITableDef* table, const char* columnName)
{
    if (!table || !columnName)
        return nullptr;
    CControlItem* column = table->FindColumn(columnName);
    return column ? AddItemFromColumn(parent, column, 0) : nullptr;
}

int CMyDialog::AddProjectCombo(CControlItem* container, int x, int y, int h)
{
    if (!container || !DialogEnvironment().HasSession() || !DialogEnvironment().IsProjectEnabled())
        return x;
    CControlItem* combo = container->FindItemSz("project_name");
    if (!combo) {
        combo = new CControlItem;
        combo->db_type = "string";
        combo->name = "project_name";
        combo->displayname = "项目:";
        combo->type = "combo";
        combo->fmt |= kFmtComboEmptyEntry | kFmtReadOnly | kFmtFramed;
        combo->length = 16;
        combo->namealign = kAlignRight;
        combo->bk_color = kPaletteWhiteBack;
        combo->table_descr_item_name = "project_name";
        if (!container->AddChild(combo)) {
            delete combo;
            return x;
        }
    }
    combo->name_rc = CRect(x, y, x + 60, y + h);
    combo->value_rc = CRect(x + 60, y, x + 200, y + h);
    return x + 200;
}

namespace
{

// The local date "days" days before today, as "%d-%02d-%02d".
CString LocalDateBefore(int days)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    std::tm date{};
    date.tm_year = now.wYear - 1900;
    date.tm_mon = now.wMonth - 1;
    date.tm_mday = now.wDay - days;
    date.tm_hour = 12; // away from any change of daylight saving time
    std::mktime(&date);
    char text[48];
    std::snprintf(text, sizeof(text), "%d-%02d-%02d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
    return text;
}

int QueryDaySpan()
{
    if (!DialogEnvironment().HasSession())
        return 30;
    const int span = DialogEnvironment().GetQueryTimeRange();
    if (span >= 1)
        return span;
    const CString kind = DialogEnvironment().GetBusinessKind();
    return kind == "warehouse" || kind == "e-commerce" ? 15 : 30;
}

CControlItem* FindOrAddDate(CControlItem* container, const char* itemName, const char* caption, UINT align,
                            const CString& date, bool displayOnly)
{
    if (CControlItem* found = container->FindItemSz(itemName))
        return found;
    auto* item = new CControlItem;
    item->db_type = "string";
    item->type = "date";
    item->name = itemName;
    item->displayname = caption ? caption : "";
    item->namealign = align;
    item->value = date;
    item->default_value = date;
    if (displayOnly)
        item->fmt |= kFmtFramed;
    if (!container->AddChild(item)) {
        delete item;
        return container->FindItemSz(itemName);
    }
    return item;
}

} // namespace

int CMyDialog::AddDateRange(CControlItem* container, const char* caption, int captionWidth, int valueWidth,
                            int x, int y, int h, bool displayOnly)
{
    if (!container)
        return 0;
    // Whatever widths a bar asks for, its captions and its dates show whole at the bar's font:
    // a box too narrow for the day would show a range nobody can read.
    const bool captioned = captionWidth > 0 && caption != nullptr && caption[0] != '\0';
    const int cw = captioned ? std::max(captionWidth, static_cast<int>(MeasureQueryBarText(caption, true).cx))
                             : captionWidth;
    const int vw = FitDateWidth(valueWidth);
    const int untilWidth =
        cw > 0 ? std::max(cw / 4, static_cast<int>(MeasureQueryBarText("到", true).cx)) : 0;
    if (CControlItem* start = FindOrAddDate(container, "rz_start_date", caption, 0x20000000,
                                            LocalDateBefore(QueryDaySpan()), displayOnly)) {
        start->name_rc = CRect(x, y, x + cw, y + h);
        start->value_rc = CRect(x + cw, y, x + cw + vw, y + h);
    }
    if (CControlItem* stop =
            FindOrAddDate(container, "rz_stop_date", "到", 0x40000000, LocalDateBefore(0), displayOnly)) {
        const int left = x + cw + vw;
        stop->name_rc = CRect(left, y, left + untilWidth, y + h);
        stop->value_rc = CRect(left + untilWidth, y, left + untilWidth + vw, y + h);
    }
    return cw + untilWidth + 2 * vw;
}

CString GetChildValueText(const char* itemName, const CControlItem* container)
{
    if (!container || !itemName)
        return {};
    const CControlItem* child = container->FindItemSz(itemName);
    if (!child)
        return {};
    CString value = child->GetValue();
    if (value.IsEmpty())
        value = child->value;
    return CString(platform::Utf8ToGbkString(value.str()).c_str());
}
