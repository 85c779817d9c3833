#include "Tavo/framework/pickers/PickerLists.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/gdi/GdiBitmap.h"

CControlItem* MakePickerList(const char* name, const char* caption, const char* uiTable,
                             const char* tableName, UINT fmt, COLORREF gridColor)
{
    auto* list = NewListItem(name, tableName, uiTable, caption);
    list->fmt |= fmt;
    list->namealign = kAlignLeft;
    list->grid_color = gridColor;
    return list;
}

void AddPickerList(CMyDialog& dialog, CControlItem* list)
{
    dialog.AddItem(list);
    dialog.CreateItem(list);
    dialog.AlignListColumns(list);
    dialog.GetOrAddTableContainer(*list);
}

void AddGoodsPickerColumns(CMyDialog& dialog, CControlItem* list, int width)
{
    const UITableDef* layout = list ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (!layout)
        return;
    const int w = width / 5;
    const struct {
        const char* name;
        int width;
    } columns[] = {{"number", w}, {"name", 2 * w}, {"spec", w}};
    for (const auto& column : columns) {
        if (CControlItem* item = dialog.AddTableItem(list, layout, column.name))
            item->name_rc = CRect(0, 0, column.width, 0);
    }
}

void DeleteListColumn(CControlItem& list, const char* columnName)
{
    CControlItem* column = list.FindItemSz(columnName);
    if (column == nullptr)
        return;
    if (CMyListCtrl* grid = ListGridOf(&list)) {
        for (int index = 0; index < grid->GetColumnCount(); ++index) {
            if (grid->GetColumn(index)->m_item == column) {
                grid->DeleteColumn(index);
                break;
            }
        }
    }
    (void)list.RemoveChild(column);
    delete column;
}

namespace
{

struct MovePictures {
    int command;
    UINT normal, hover, disabled;
};

constexpr MovePictures kMovePictures[] = {{kCmdAdd, 352, 353, 351},
                                          {kCmdAddAll, 776, 771, 775},
                                          {kCmdRemove, 349, 350, 348},
                                          {kCmdRemoveAll, 773, 774, 772}};

} // namespace

SIZE MoveButtonPictureSize()
{
    SIZE size{0, 0};
    CBitmap picture;
    if (picture.LoadBitmap(kMovePictures[0].normal)) {
        BITMAP info{};
        picture.GetBitmap(&info);
        size.cx = info.bmWidth;
        size.cy = info.bmHeight;
    }
    return size;
}

void ShowMoveButtonPictures(CControlItem& button, int command)
{
    for (const MovePictures& move : kMovePictures) {
        if (move.command != command)
            continue;
        const SIZE size = MoveButtonPictureSize();
        button.button_image_cx = size.cx;
        button.button_image_cy = size.cy;
        // Pressed and focused buttons show the normal picture.
        const UINT pictures[6] = {move.normal, move.normal, move.normal, move.disabled, 0, move.hover};
        for (int slot = 0; slot < 6; ++slot)
            button.image_ids[slot] = static_cast<int>(pictures[slot]);
    }
}
