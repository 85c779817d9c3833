#include "Tavo/framework/lists/GoodsCatalogue.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/lists/ActingRowsPost.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

void PostGoodsFlagAction(CMyDialog& page, std::span<const GoodsFlagAction> actions, int command)
{
    for (const GoodsFlagAction& action : actions)
        if (action.command == command)
            (void)AskAndPostActingRows(page, action.path, page.m_mainListName.GetString(), action.question,
                                       [&action](const CRZTable& row, bool /*current*/) {
                                           return row.GetValue(action.flag) == action.required;
                                       });
}

void ColourGoodsByFlags(CMyListCtrl& grid, int rowId, const CRZTable& record)
{
    if (record.GetValue("is_off") == "1") {
        grid.SetRowTextColor(rowId, kPaletteGrey128RowText);
        grid.SetRowBkColor(rowId, kPaletteGrey250RowBack);
    } else if (record.GetValue("is_hold") == "1") {
        grid.SetRowTextColor(rowId, kPaletteText);
        grid.SetRowBkColor(rowId, kPalettePinkRowBack);
    } else {
        grid.SetRowTextColor(rowId, kPaletteText);
        grid.SetRowBkColor(rowId, 0);
    }
    const struct {
        const char* column;
        COLORREF background;
    } flagCells[] = {{"is_off", kPaletteLightPinkCell}, {"is_hold", kPaletteDarkSeaGreenCell}};
    for (const auto& cell : flagCells) {
        if (const ColumnInfo* column = grid.FindColumnByName(cell.column)) {
            grid.SetItemTextColor(rowId, column->m_index, kPaletteText);
            grid.SetItemBkColor(rowId, column->m_index, cell.background);
        }
    }
}

void AddGoodsImportColumns(CMyDialog& page, std::span<const GoodsImportColumn> columns)
{
    if (page.FindItem(page.m_tableName) != nullptr)
        return;
    auto* container = new CControlItem;
    container->name = page.m_tableName;
    container->table_name = page.m_tableName;
    container->type = "table";
    container->db_type = "table";
    // "temp": a data-change event refreshes the main list, not a form of this name.
    container->alias = "temp";
    container->visible = 0;
    for (const GoodsImportColumn& column : columns)
        (void)container->AddColumn(column.name, column.caption, "string", 20, 20);
    page.AddItem(container);
}

void EnableGoodsRowTools(CMyDialog& page, CControlItem* list)
{
    bool acting = false;
    (void)ForEachActingRow(page, list, [&acting](const CRZTable&, bool) { acting = true; });
    SetToolStates(page, {{kCmdBom, acting}, {kCmdPrintGoodsLabels, acting}});
}

void OpenGoodsBillOfMaterials(CMyDialog& page, const CRZTable& goods, const char* dialogClass)
{
    DialogOpenArgs args;
    args.owner = &page;
    for (const auto& [name, value] : goods.Fields())
        args.SetField(name.c_str(), value);
    const CSize size = page.FitSizeToScreen(800, 500);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal(dialogClass, args);
}
