#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/registry/TableData.h"

// The one builder of table definitions and the one interpreter of UI-table recipes. Every
// definition of the dictionary goes through here, so a column means the same wherever it is
// written down.

namespace
{

// Everything of a column row beyond name, caption, kind, width and length.
void ApplyColumnAttributes(CControlItem* column, const ColumnSpec& def)
{
    column->fmt |= def.fmt;
    column->fmt2 |= def.fmt2;
    if (def.namealign != 0)
        column->namealign = def.namealign;
    if (def.valuealign != 0)
        column->valuealign = def.valuealign;
    if (def.defaultValue != nullptr)
        column->default_value = def.defaultValue;
    if (def.constantType != nullptr)
        SetConstantLookup(column, def.constantType, 0);
    if (def.codeItem != nullptr)
        column->table_code_item_name = def.codeItem;
    if (def.descrItem != nullptr)
        column->table_descr_item_name = def.descrItem;
    if (def.lookupTable != nullptr)
        column->table_name = def.lookupTable;
    if (def.typeItem != nullptr)
        column->table_type_item_name = def.typeItem;
    if (def.typeValue != nullptr)
        column->table_type_item_value = def.typeValue;
    if (def.kind != nullptr)
        column->type = def.kind;
    if (def.secret)
        column->secret = true;
    if (def.alias != nullptr)
        column->alias = def.alias;
    if (def.colors != nullptr) {
        if (def.colors->bk != 0)
            column->bk_color = def.colors->bk;
        if (def.colors->text != 0)
            column->text_color = def.colors->text;
        if (def.colors->frame != 0)
            column->alt_bk_color = def.colors->frame;
    }
}

CControlItem* BuildColumn(const ColumnSpec& def)
{
    auto* column = new CControlItem;
    column->name = def.name;
    column->displayname = def.caption;
    column->db_type = def.dbType;
    column->length = def.length;
    column->name_rc = CRect(0, 0, def.width, def.height);
    ApplyColumnAttributes(column, def);
    return column;
}

void AppendBuiltColumns(CControlItem* table, std::span<const ColumnSpec> columns)
{
    for (const ColumnSpec& columnSpec : columns) {
        CControlItem* column = BuildColumn(columnSpec);
        if (table->AddChild(column) == 0)
            delete column;
    }
}

// The table item goes into its list before its columns are added, as every definition does.
CControlItem* BuildTable(const TableSpec& def, std::vector<CControlItem*>& list)
{
    auto* table = new CControlItem;
    table->EnableNameIndex(def.nameIndex ? TRUE : FALSE);
    table->fmt2 |= def.fmt2;
    table->name = def.name;
    table->db_type = def.dbType;
    table->type = def.type;
    table->alias = def.alias;
    table->displayname = def.caption;
    list.push_back(table);
    AppendBuiltColumns(table, def.columns);
    return table;
}

} // namespace

CControlItem* CTableContainer::RegisterTable(const TableSpec& def)
{
    return BuildTable(def, m_tables);
}

CControlItem* CTableContainer::RegisterLocalTable(const TableSpec& def)
{
    return BuildTable(def, m_localTables);
}

void CTableContainer::AppendColumns(CControlItem* table, std::span<const ColumnSpec> columns)
{
    AppendBuiltColumns(table, columns);
}

UITableDef* CTableContainer::BuildUITable(const UITableRecipe& recipe)
{
    UITableDef* uiTable =
        RegisterUITable(recipe.name, recipe.table, recipe.caption, recipe.kind, recipe.privilegeCode);
    RunUISteps(uiTable, recipe.steps);
    return uiTable;
}

void CTableContainer::RunUISteps(UITableDef* uiTable, std::span<const UIStep> steps)
{
    using Op = UIStep::Op;
    for (const UIStep& step : steps) {
        switch (step.op) {
        case Op::kAllOf:
            AddTableColumns(uiTable, step.table != nullptr ? step.table : uiTable->table);
            break;
        case Op::kColumnOf:
            AddTableColumn(uiTable, step.table, step.column.name);
            break;
        case Op::kOwn:
            // A present name keeps its column as it is, borrowed or not.
            if (!uiTable->HasColumn(step.column.name)) {
                CControlItem* column = uiTable->AddColumn(step.column.name, step.column.caption,
                                                          step.column.dbType, step.column.width);
                // A layout's own column takes no numeric rule; its length is the row's own.
                column->length = step.column.length;
                ApplyColumnAttributes(column, step.column);
            }
            break;
        case Op::kRemove:
            uiTable->RemoveColumn(step.column.name);
            break;
        case Op::kRemoveMoney:
            uiTable->RemoveMoneyColumns();
            break;
        case Op::kStrip:
            StripOrderColumns(uiTable);
            break;
        }
    }
}
