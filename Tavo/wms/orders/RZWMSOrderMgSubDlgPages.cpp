// What the stock-in and stock-out order lists build alike: the query bar and main list, the
// action-button row in the list's caption row and the Excel buttons right of it.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace
{

// The room between the items of the query bar and the gap after each action button.
constexpr int kBarSpacing = 6;
constexpr int kButtonGap = 6;
// The room the list's caption row needs above the list for its buttons.
constexpr int kCaptionRow = 26;

} // namespace

bool TakesAsnOrders()
{
    const CString inOutType = DialogEnvironment().GetWmsInOutType();
    return inOutType == "1" || inOutType == "2";
}

bool TakesDirectOrders()
{
    const CString inOutType = DialogEnvironment().GetWmsInOutType();
    return inOutType == "0" || inOutType == "2" || inOutType.IsEmpty();
}

bool IsCompanyAccount()
{
    return DialogEnvironment().GetUserType() == "company";
}

CControlItem* CRZWMSOrderMgSubDlg::OrderBar(const char* orderType)
{
    CControlItem* bar = FindItem(m_queryContainerName);
    if (!bar) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        if (orderType != nullptr)
            (void)bar->AddItem("order_type", "", orderType, "string", "", 0);
        AddItem(bar);
    }
    return bar;
}

void CRZWMSOrderMgSubDlg::PlaceOrderFields(CControlItem& bar, std::span<const QueryFieldDef> fields, int& x,
                                           int top, int h, int captionWidth, int valueWidth)
{
    const bool customer = DialogEnvironment().GetUserType() == "custom";
    for (const QueryFieldDef& field : fields) {
        if (field.notForCustomers && customer)
            continue;
        CControlItem* item = bar.FindItemSz(field.name);
        if (!item) {
            item = bar.AddItem(field.name, field.caption, "", "string", field.kind, field.length);
            if (field.rightCaption)
                item->namealign = kAlignRight;
        }
        if (field.lookupKey != nullptr) {
            item->table_name = field.lookup != nullptr ? field.lookup : "";
            item->table_code_item_name = field.lookupKey;
            item->table_descr_item_name = field.lookupShown;
        }
        if (field.constantType != nullptr)
            SetConstantLookup(item, field.constantType, 0);
        item->fmt |= field.flags;
        const int caption = QueryFieldCaptionWidth(field, captionWidth);
        const int value = QueryFieldValueWidth(field, valueWidth, captionWidth);
        item->name_rc = CRect(x, top, x + caption, top + h);
        item->value_rc = CRect(x + caption, top, x + caption + value, top + h);
        x = item->value_rc.right + field.roomAfter;
    }
}

CControlItem* CRZWMSOrderMgSubDlg::PlaceOrderList(const char* uiTable, const char* caption, int left, int y)
{
    // The page's def chooses the default columns; the batch actions work on the ticked orders, so
    // the sequence cells carry the check boxes.
    return PlaceListItem(m_mainListName, uiTable, m_tableName, caption, kFmtOwnColumns | kFmtListCheckBoxes,
                         left, y);
}

CControlItem* CRZWMSOrderMgSubDlg::LayoutOrderQueryBar()
{
    const ListPageDef& def = *Def();
    CSize text;
    MeasureText("对账日期从:", text);
    const int w1 = std::max(80, static_cast<int>(text.cx));
    MeasureTextExact("2017-07-21", text);
    const int w2 = std::max(100, static_cast<int>(text.cx) + 24);
    // A larger font needs a wider box for the whole date; the other fields keep their widths.
    const int dateWidth = FitDateWidth(w2);
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int h = m_queryItemHeight - 10;

    // Every list query carries the page's order family as its order type.
    CControlItem* bar = OrderBar(orderKind.str().c_str());
    int x = left;
    CControlItem* timeType = bar->FindItemSz("time_type");
    if (!timeType) {
        timeType = bar->AddItem("time_type", "", def.timeKinds[0], "string", "combo", 0);
        timeType->fmt |= kFmtCoded;
        for (const char* const* kind = def.timeKinds; kind[0] != nullptr; kind += 2)
            (void)timeType->AddItem(kind[0], kind[1], kind[0], nullptr, nullptr, 0);
    }
    const int kindsWidth = QueryChoicesWidth(*this, def.timeKinds, w1 + 24);
    timeType->name_rc = CRect(x, top, x, top + h);
    timeType->value_rc = CRect(x, top, x + kindsWidth, top + h);
    x += kindsWidth;
    // The date choice stands as the start date's caption; "到" keeps a caption box of its own.
    x += AddDateRange(bar, "", 0, dateWidth, x, top, h, false);
    if (CControlItem* stop = bar->FindItemSz("rz_stop_date")) {
        stop->name_rc.right = stop->name_rc.left + 24;
        stop->value_rc = CRect(stop->name_rc.right, top, stop->name_rc.right + dateWidth, top + h);
        x = stop->value_rc.right;
    }
    x += kBarSpacing;
    PlaceOrderFields(*bar, def.queryFields, x, top, h, w1, w2);
    AddQueryButtons(x + 8, top, h);
    return PlaceOrderList(def.uiTable, def.caption, left,
                          top + m_queryItemHeight + kCaptionRow + (m_toolsOwnRow ? kCaptionRow + 4 : 0));
}

void CRZWMSOrderMgSubDlg::AddOrderActionButtons(CControlItem* list, std::span<const ToolButtonDef> buttons)
{
    if (!list)
        return;
    int width = 60;
    int height = 22;
    const int y = MeasureButtonText("small_button", "回单管理", width, height, list);
    const int wide = PadTextWidth(width);
    int x = AddShowSelectedOnlyCheck(list->value_rc.left + 10, y);
    // Where the row of one button size would run past the list's right end (a narrow screen,
    // the buttons a company account adds), each button takes its own caption's width.
    const auto lay = [&](bool place, bool compact) {
        int at = x;
        for (const ToolButtonDef& button : buttons) {
            if (!ToolShown(button)) {
                at += button.roomAfter;
                continue;
            }
            int w = button.padded ? wide : width;
            if (compact) {
                int own = 0;
                int ownHeight = height;
                (void)MeasureButtonText("small_button", button.caption, own, ownHeight, nullptr);
                w = std::min(w, std::max(own, 1));
            }
            if (place)
                (void)AddButtonItem("small_button", button.caption, button.id, at, y, w, height);
            at += w + kButtonGap + button.roomAfter;
        }
        return at;
    };
    const bool compact = list->value_rc.Width() > 0 && lay(false, false) > list->value_rc.right;
    m_actionRowEnd = lay(true, compact) + 8;
}

bool CRZWMSOrderMgSubDlg::PlaceOrderCaptionRow(CControlItem* list, int excelKind, bool excelFirst)
{
    AddLayoutButtons(list, true);
    const auto addExcelButtons = [&] {
        AddExcelButtons(list, excelKind, list->value_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                        excelKind == 3 ? kCmdImportWorkbook : 0, GetSafeHwnd() != nullptr);
    };
    if (excelFirst)
        addExcelButtons();
    AddOrderActionButtons(list, Def()->tools);
    if (!excelFirst)
        addExcelButtons();
    return ShowExcelButtonsPastActionRow(list);
}

namespace
{

// A button moved to (x, top), its window with it.
void MoveButton(CControlItem& item, int x, int top)
{
    item.name_rc.OffsetRect(x - item.name_rc.left, top - item.name_rc.top);
    if (item.window != nullptr && item.window->GetSafeHwnd() != nullptr)
        item.window->MoveWindow(item.name_rc.left, item.name_rc.top, item.name_rc.Width(),
                                item.name_rc.Height(), TRUE);
}

// Their own row: the Excel buttons then the tools, ending at the list's right edge, a row above
// the action buttons, as tall as the tallest of them (the Excel buttons grow with the font
// setting too).
void PlaceOwnButtonRow(std::vector<CControlItem*>& excel, const std::vector<CControlItem*>& tools,
                       const CControlItem& list)
{
    const std::vector<CControlItem*>* const rows[] = {&excel, &tools};
    int height = 0;
    int width = 0;
    for (const std::vector<CControlItem*>* row : rows)
        for (const CControlItem* item : *row) {
            width += item->name_rc.Width() + 4;
            height = std::max(height, static_cast<int>(item->name_rc.Height()));
        }
    int x = list.value_rc.right - width + 4;
    const int top = list.value_rc.top - 2 * (std::max(height, 24) + 1) - 4;
    std::sort(excel.begin(), excel.end(),
              [](const CControlItem* a, const CControlItem* b) { return a->name_rc.left < b->name_rc.left; });
    for (const std::vector<CControlItem*>* row : rows)
        for (CControlItem* item : *row) {
            MoveButton(*item, x, top);
            item_windows::Show(*item, TRUE);
            x += item->name_rc.Width() + 4;
        }
}

// Where the layout tools may stand: right-aligned at right, not left of floor, at top.
struct ToolRoom {
    int right;
    int floor;
    int top;
};

// As many of the tools as find room in the first room that holds them, the first ones first;
// the others hidden. True when every tool found room.
bool PlaceToolsInRoom(const std::vector<CControlItem*>& tools, const std::vector<ToolRoom>& rooms,
                      int toolGap)
{
    for (size_t count = tools.size(); count > 0; --count) {
        int width = toolGap * static_cast<int>(count - 1);
        for (size_t i = 0; i < count; ++i)
            width += tools[i]->name_rc.Width();
        for (const ToolRoom& room : rooms) {
            if (room.right - width < room.floor)
                continue;
            int x = room.right - width;
            for (size_t i = 0; i < tools.size(); ++i) {
                CControlItem* tool = tools[i];
                if (i >= count) {
                    item_windows::Show(*tool, FALSE);
                    continue;
                }
                const int toolWidth = tool->name_rc.Width();
                const int toolHeight = tool->name_rc.Height();
                tool->name_rc = CRect(x, room.top, x + toolWidth, room.top + toolHeight);
                if (tool->window != nullptr && tool->window->GetSafeHwnd() != nullptr)
                    tool->window->MoveWindow(x, room.top, toolWidth, toolHeight, TRUE);
                x += toolWidth + toolGap;
            }
            return count == tools.size();
        }
    }
    for (CControlItem* tool : tools)
        item_windows::Show(*tool, FALSE);
    return false;
}

} // namespace

bool CRZWMSOrderMgSubDlg::ShowExcelButtonsPastActionRow(CControlItem* list)
{
    if (!list)
        return true;
    std::vector<CControlItem*> excel;
    int left = INT_MAX;
    int right = INT_MIN;
    for (CControlItem* item : GetItems()) {
        if (item->table_name != list->name)
            continue;
        if (item->alias != "export_excel" && item->alias != "import_excel" && item->alias != "import_temp")
            continue;
        excel.push_back(item);
        left = std::min(left, static_cast<int>(item->name_rc.left));
        right = std::max(right, static_cast<int>(item->name_rc.right));
    }
    std::vector<CControlItem*> tools;
    for (const char* name : {"adjust_ui", "lock_adjust_ui"}) {
        CControlItem* tool = FindToolItem(name, list->name);
        if (tool != nullptr && tool->visible != 0)
            tools.push_back(tool);
    }
    if (m_toolsOwnRow) {
        PlaceOwnButtonRow(excel, tools, *list);
        return true;
    }
    // On a screen too narrow for both rows, the Excel buttons go up to the query bar's row, at
    // the list's right edge, where there is room right of its query buttons; they are hidden only
    // where there is none, rather than standing over an action button.
    const CControlItem* lastQueryButton = FindItemById(kCmdClearQuery);
    const int movedLeft = list->value_rc.right - (right - left);
    bool onQueryRow = false;
    if (!excel.empty() && left < m_actionRowEnd && lastQueryButton != nullptr &&
        movedLeft >= lastQueryButton->name_rc.right + 16) {
        const int top = lastQueryButton->name_rc.top;
        for (CControlItem* item : excel)
            item->name_rc.OffsetRect(movedLeft - left, top - item->name_rc.top);
        onQueryRow = true;
    }
    bool allShown = true;
    for (CControlItem* item : excel) {
        const bool shows = onQueryRow || item->name_rc.left >= m_actionRowEnd;
        item_windows::Show(*item, shows ? TRUE : FALSE);
        allShown = allShown && shows;
    }

    // The layout tools (调整界面, 锁定界面) stand right of the Excel buttons in the caption row.
    // Once those go up, the tools would stand over the action row: they go up too, left of the
    // leftmost Excel button, or else to the caption row's freed right end. Where only one of
    // them finds room it is 调整界面, whose menu holds the layout commands; one without room
    // anywhere is hidden, never laid over another button.
    if (tools.empty() || tools.front()->name_rc.left >= m_actionRowEnd)
        return allShown;
    const int toolGap = tools.size() > 1 ? tools[1]->name_rc.left - tools[0]->name_rc.right : 4;
    std::vector<ToolRoom> rooms;
    if (onQueryRow)
        rooms.push_back(
            {movedLeft - toolGap, lastQueryButton->name_rc.right + 16, lastQueryButton->name_rc.top});
    rooms.push_back({tools.back()->name_rc.right, m_actionRowEnd, tools.back()->name_rc.top});
    return PlaceToolsInRoom(tools, rooms, toolGap) && allShown;
}
