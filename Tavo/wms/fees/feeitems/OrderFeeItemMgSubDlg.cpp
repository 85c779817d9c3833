// The fee-item page: the two lists, the order type's items loaded whole, the up and down
// moves, the save numbered in the shown order and the editor of one item.

#include "Tavo/wms/fees/feeitems/OrderFeeItemMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/gdi/GdiBitmap.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{

constexpr const char* kFeeItemsUITable = "ui_order_fee_item";

// One column of the item list, described here and not taken from the stored layout.
struct FeeItemColumn {
    const char* name;
    const char* caption;
    // True makes the column a bool with a tick box, false a plain text.
    bool flag;
    int width;
};
// The price flags take the list's width, as they always have (0: that width).
constexpr FeeItemColumn kFeeItemColumns[] = {
    {"is_deactive", "停用", true, 80},           {"fee_name", "费用ID", false, 120},
    {"fee_descr", "费用描述", false, 120},       {"has_quantity", "包含数量", true, 80},
    {"fee_quantity_name", "数量ID", false, 120}, {"fee_quantity_descr", "数量描述", false, 120},
    {"has_price", "包含单价", true, 0},          {"has_w_price", "重量单价", true, 0},
    {"has_v_price", "体积单价", true, 0},        {"use_pallet", "按托计费", true, 0},
    {"fee_price_name", "单价ID", false, 120},    {"fee_price_descr", "单价描述", false, 120},
};

// 保存 and 修改 change the items: they need the right.
const ToolButtonDef kFeeItemTools[] = {
    {.id = kCmdQuery, .caption = "刷新", .sizedBy = "刷新"},
    {.id = kCmdSave, .caption = "保存", .right = "order_fee_item_update", .sizedBy = "刷新"},
    {.id = kCmdModify,
     .caption = "修改",
     .right = "order_fee_item_update",
     .handler = PageCommand(&COrderFeeItemMgSubDlg::OpenFeeItemEditor),
     .sizedBy = "刷新"},
};

// The page's main query brings the order types; their fee items come from the path in
// QueryFeeItems, and the update path saves those items.
const ApiPathDef kFeeItemPaths[] = {{kPathMainQuery, "/api/queryOrderName"},
                                    {kPathUpdate, "/api/updateOrderFeeItem"}};

// The layout is the page's own because it shows two lists side by side; OnLayout places both.
const ListPageDef kFeeItemPage{
    .table = "ORDER_FEE_ITEM",
    .mainList = COrderFeeItemMgSubDlg::kTypes,
    .uiTable = "ui_order_name",
    .paths = kFeeItemPaths,
    .tools = kFeeItemTools,
    .layout = ListLayout::Own,
    .flatGrid = false,
    .baseButtonRules = true,
};

// The up and down pictures are the two-list pickers' move pictures, whose size is their own: a
// button the size of another picture would show the space beside its picture as a dark bar.
// The button takes its picture's size, centred in its cell; the cell's bottom (the list's top)
// stays clear of it.
CControlItem* FitToPicture(CControlItem* button, const CRect& cell)
{
    CBitmap picture;
    BITMAP info{};
    // If the picture cannot be loaded or measured, the button keeps the rectangle it was made
    // with.
    if (button == nullptr || !picture.LoadBitmap(static_cast<UINT>(button->image_ids[0])) ||
        !picture.GetBitmap(&info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return button;
    const int left = cell.left + (cell.Width() - info.bmWidth) / 2;
    // The second term counts only for a picture taller than its cell: in a cell 26 px high, a 30
    // px picture would be centred at 2 px above the top and reach 2 px below the bottom, so it
    // starts 4 px above instead. A 20 px one is simply centred, 3 px down.
    const int top = std::min(cell.top + (cell.Height() - info.bmHeight) / 2, cell.bottom - info.bmHeight);
    // value_rc holds the picture's size from 0,0, and name_rc the button's place on the page.
    button->value_rc.SetRect(0, 0, info.bmWidth, info.bmHeight);
    button->name_rc.SetRect(left, top, left + info.bmWidth, top + info.bmHeight);
    return button;
}

} // namespace

COrderFeeItemMgSubDlg::COrderFeeItemMgSubDlg(CWnd* parent) : CRZMainClientSubDlg(parent, kFeeItemPage)
{
    m_captionText = "费用项维护";
}

void COrderFeeItemMgSubDlg::OnLayout()
{
    const int x = m_buttonMargin[0];
    const int y = m_buttonMargin[1] + 40;
    CRect area = m_designRect;
    // Before the window exists, the design size stands in for the client area.
    if (GetSafeHwnd())
        GetClientRect(&area);
    // The lists end above the page bar when there is one, and above the bottom margin.
    const int bottom = area.Height() - (m_pageBar.GetSafeHwnd() ? m_pageBarHeight : 0) - m_buttonMargin[2];
    const struct {
        const char* name;
        const char* caption;
        const char* uiTable;
        const char* table;
        int left;
        int right;
    } lists[] = {{kTypes, "表单列表:", "ui_order_name", "ORDER_NAME", x, x + 200},
                 {kItems, "费用项列表:", kFeeItemsUITable, "ORDER_FEE_ITEM", x + 220,
                  area.Width() - m_buttonMargin[0] - 4}};
    // Each caption takes the 20 px above its list; the item list starts 20 px right of the type
    // list's end and takes the rest of the width.
    for (const auto& entry : lists) {
        CControlItem* list = PlaceListItem(entry.name, entry.uiTable, entry.table, entry.caption,
                                           kFmtOwnColumns, entry.left, y + 20);
        list->name_rc.SetRect(entry.left, y, entry.left + 200, y + 20);
        list->value_rc.SetRect(entry.left, y + 20, entry.right, bottom);
    }
    CControlItem* items = FindItem(kItems);
    AddLayoutButtons(items, true);
    // The two cells lie side by side in the item list's caption row, 26 px high, and end exactly
    // at the list's top (y + 20).
    const CRect upCell(x + 220 + 250, y - 6, x + 220 + 330, y + 20);
    const CRect downCell(x + 220 + 330, y - 6, x + 220 + 410, y + 20);
    // The button is fitted before its window is made, so that the window gets the picture's size.
    MakeItemWindow(
        FitToPicture(AddUpButton(upCell.left, upCell.top, upCell.Width(), upCell.Height()), upCell));
    MakeItemWindow(FitToPicture(
        AddDownButton(downCell.left, downCell.top, downCell.Width(), downCell.Height()), downCell));

    (void)PlaceToolButtons(*this, x + 18, 4, kFeeItemTools, 22, 8);
    CRZMainClientSubDlg::OnLayout();
}

void COrderFeeItemMgSubDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    if (list->name == kTypes) {
        // The type list shows a single column, 192 px of the list's 200.
        if (CControlItem* column = AddTableItem(list, layout, "order_descr"))
            column->name_rc = CRect(0, 0, 192, 0);
        return;
    }
    // Columns with width 0 take this value; 800 serves while the list has no width yet.
    const int listWidth = list->value_rc.Width() > 0 ? list->value_rc.Width() : 800;
    for (const FeeItemColumn& entry : kFeeItemColumns) {
        CControlItem column;
        column.name = entry.name;
        column.displayname = entry.caption;
        column.db_type = entry.flag ? "bool" : "string";
        // Flags are tick boxes the user toggles in place.
        if (entry.flag)
            column.fmt |= kFmtListCheckBoxes;
        (void)AddItemFromColumn(list, &column, entry.width > 0 ? entry.width : listWidth);
    }
}

// Null until the list's window has been made, so callers check it. The cast relies on that window
// being a grid.
CMyListCtrl* COrderFeeItemMgSubDlg::ItemsGrid() const
{
    CControlItem* list = FindItem(kItems);
    return list && list->window ? static_cast<CMyListCtrl*>(list->window) : nullptr;
}

// Handles both lists: a change in the item list only refreshes the buttons, while a new order type
// drops the shown items and starts loading its own.
void COrderFeeItemMgSubDlg::OnItemChanged(int code, int id)
{
    CControlItem* types = FindItem(kTypes);
    if (types == nullptr || types->id != id) {
        CRZMainClientSubDlg::OnItemChanged(code, id);
        // A new current item moves the up and down buttons' states.
        UpdateButtons();
        return;
    }
    // The same current type is no new choice: its items, moved or not, stay.
    const CRZTable* current = GetCurrentRecord(types);
    // A reload here would throw away moves and ticks not yet saved. An empty m_typeId never counts
    // as the same type, so the first choice always loads.
    if (current != nullptr && !m_typeId.IsEmpty() && current->GetValue("id") == m_typeId)
        return;
    m_typeId.Empty();
    // The new number goes out with the queries that follow, and OnQueryData drops answers that
    // carry an older one. It has to change before QueryFeeItems runs.
    ++m_feeSeq;
    // Blocks the save until the last chunk of the new type is in.
    m_feesComplete = false;
    if (CMyListCtrl* grid = ItemsGrid())
        grid->DeleteAllItems();
    // The fresh list counts as unchanged, so the save stays off until the user moves or ticks
    // something.
    if (CControlItem* items = FindItem(kItems))
        items->SetModified(FALSE);
    // Without a current type nothing is asked for: the list stays empty and the save stays
    // blocked.
    if (const CRZTable* type = GetCurrentRecord(types)) {
        m_typeId = type->GetValue("id");
        QueryFeeItems(0);
    }
    UpdateButtons();
}

// Asks for one chunk of the chosen type's items; OnQueryData calls it again with the next offset
// until a chunk comes back short.
void COrderFeeItemMgSubDlg::QueryFeeItems(int offset)
{
    CAPPParamItem params;
    params.AddChild("order_name_id", m_typeId.str());
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)PostRequest(m_feeSeq, "/api/queryOrderFeeItem", kItems, kFlagQuiet, &params, offset, m_pageSize);
}

// Passes the order types' answers to the base and gathers the items chunk by chunk. With a page
// size of 50, 120 items come as 50, 50 and 20, and the short third chunk ends the loading; 100
// items need a third, empty answer to show that the list is whole.
void COrderFeeItemMgSubDlg::OnQueryData(CAPPParamItem* reply)
{
    if (GetParamValue(reply, "tag") != kItems) {
        CRZMainClientSubDlg::OnQueryData(reply);
        return;
    }
    // An answer for the order type chosen before this one lists nothing.
    if (std::atoi(GetParamValue(reply, "q_seq").c_str()) != m_feeSeq)
        return;
    const int offset = GetReplyOffset(reply);
    const int rows = GetReplyRows(reply);
    // An empty chunk past the first only says the list is whole.
    if (rows > 0 || offset == 0) {
        // The page pages its order types; one type's items are one list, chunk after chunk.
        const int paging = m_pagingMode;
        // Switched off just for this call and put back right after, since the type list still
        // needs the page's own mode.
        m_pagingMode = 0;
        CRZMainClientSubDlg::OnQueryData(reply);
        m_pagingMode = paging;
    }
    // The test for rows above 0 stops the loop if the page size is 0; otherwise an empty answer
    // would ask for the same offset again and again.
    if (rows >= m_pageSize && rows > 0)
        QueryFeeItems(offset + rows);
    else
        m_feesComplete = true;
    UpdateButtons();
}

void COrderFeeItemMgSubDlg::UpdateButtons()
{
    // The base goes first, so that the states set below are the ones that stand.
    CRZMainClientSubDlg::UpdateButtons();
    CControlItem* items = FindItem(kItems);
    CMyListCtrl* grid = ItemsGrid();
    const int current = grid ? grid->GetSelectedItem() : 0;
    // The place in the shown order, not the row id; -1 stands for no current item. Of five rows,
    // position 0 can only go down, position 4 only up.
    const int position = current ? grid->GetRowIndex(current) : -1;
    EnableItemById(kCmdModify, current != 0 ? TRUE : FALSE);
    // An incomplete list must not be saved, because SaveForm numbers the rows it finds from 1.
    EnableItemById(kCmdSave, items && items->modified != 0 && m_feesComplete ? TRUE : FALSE);
    if (CControlItem* up = FindItem("up"))
        EnableItemById(up->id, position > 0 ? TRUE : FALSE);
    // A missing grid leaves position at -1, so the first test fails and the grid is not touched.
    if (CControlItem* down = FindItem("down"))
        EnableItemById(down->id, position >= 0 && position < grid->GetItemCount() - 1 ? TRUE : FALSE);
    EnableItemById(kCmdQuery, TRUE);
}

void COrderFeeItemMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    // The editor takes the item list's current row and does nothing when there is none.
    OpenFeeItemEditor();
}

void COrderFeeItemMgSubDlg::OnListCellClicked(WPARAM listId, LPARAM lParam)
{
    // The base handles the click first, so that a tick it changes already counts when the buttons
    // are set.
    CRZMainClientSubDlg::OnListCellClicked(listId, lParam);
    UpdateButtons();
}

int COrderFeeItemMgSubDlg::OnCommandId(int code, int id)
{
    // The right is checked before anything runs; a refused command counts as handled and goes no
    // further.
    if (ToolRefused(kFeeItemTools, id))
        return 1;
    CControlItem* up = FindItem("up");
    CControlItem* down = FindItem("down");
    // The move buttons' ids are known only at run time, so they are compared here and not in the
    // switch below.
    if ((up && id == up->id) || (down && id == down->id)) {
        CControlItem* items = FindItem(kItems);
        if (up && id == up->id)
            MoveRowUp(items);
        else
            MoveRowDown(items);
        // A move changes only the order on the screen; this mark lets UpdateButtons offer the save
        // that sends it.
        if (items)
            items->SetModified(TRUE);
        UpdateButtons();
        return 1;
    }
    switch (id) {
    case kCmdQuery:
        OnQuery(code, id);
        return 1;
    case kCmdSave:
        SaveForm(code, id);
        return 1;
    default:
        // 修改 comes through here as well: its handler is named in the tool row.
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

// Sends the item list in one request under "items", with each row's place written in.
void COrderFeeItemMgSubDlg::SaveForm(int /*code*/, int /*id*/)
{
    CControlItem* types = FindItem(kTypes);
    CControlItem* items = FindItem(kItems);
    // Checked here too, so that a save not started from the button obeys the same rule about a
    // complete list.
    if (types == nullptr || items == nullptr || GetCurrentRecord(types) == nullptr || !m_feesComplete)
        return;
    CAPPParamItem request;
    CAPPParamItem* rows = request.AddChild("items", "");
    // A list that cannot be collected, or gives no rows, sends nothing.
    if (!ControlItemContext().CollectListRows(*items, rows, TRUE) || rows->children.empty())
        return;
    // Numbers run from 1 without gaps in the order of the collected rows: with C moved to the top
    // of A, B, C, the save sends C 1, A 2, B 3. Each save numbers the rows anew, whatever iseq
    // they had.
    int position = 0;
    for (const auto& row : rows->children)
        row->SetChildValue("iseq", std::to_string(++position));
    // The parameters, not the signed request, go to the log.
    theLog.Write(kLogError, "%s", request.ToJson().c_str());
    (void)PostSave(m_apiPaths[kPathUpdate], kItems, &request, 0);
}

void COrderFeeItemMgSubDlg::OpenFeeItemEditor()
{
    CControlItem* items = FindItem(kItems);
    const CRZTable* item = items ? GetCurrentRecord(items) : nullptr;
    // Reached from the tool button and from a list activation, so a missing current item is normal
    // and opens nothing.
    if (item == nullptr)
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 400, 500);
    args.SetField("order_name", item->GetValue("order_name"));
    // The editor loads and saves by this id; it puts it into its form's id field.
    args.SetField("id", item->GetValue("id"));
    (void)OpenDialogModal("COrderFeeItemDlg", args);
}

template <>
const PageRegistration kPageRegistration<COrderFeeItemMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 167,
                                       .keys = "order_fee_mg",
                                       .title = "费用项维护",
                                       .width = 100,
                                       .className = "COrderFeeItemMgSubDlg",
                                       .tile = {.icon = 389, .iconColor = kPaletteDodgerBlue2Tile}};
    // The entry is static, so it outlives this call even if the registry keeps a reference to it.
    RegisterPage<COrderFeeItemMgSubDlg>(kRow);
}};
