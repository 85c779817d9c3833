// The T-order form a department designed for itself: loaded from its print template, held to
// what the registry knows, and given the goods commands when it carries the goods grid.

#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr const char* kTOrderDesignedType = "t_order_ui";

// A lookup names a table of the registry and columns of that table; anything else would
// send the template's words into the local store's queries, so it is dropped.
bool TOrderLookupKnown(const CControlItem& item)
{
    const std::string table = item.table_name.str();
    const CControlItem* definition = theTableContainer.FindLocalTable(table);
    if (definition == nullptr)
        definition = theTableContainer.FindTable(table);
    if (definition == nullptr)
        return false;
    for (const CString* column :
         {&item.table_code_item_name, &item.table_descr_item_name, &item.table_type_item_name})
        if (!column->IsEmpty() && definition->FindItemSz(column->str().c_str()) == nullptr)
            return false;
    return true;
}

void DropTOrderLookup(CControlItem& item)
{
    item.table_name.Empty();
    item.table_code_item_name.Empty();
    item.table_descr_item_name.Empty();
    item.table_type_item_name.Empty();
    item.table_type_item_value.Empty();
}

} // namespace

CControlItem* CRZTMSTOrderDlg::LoadDesignedForm()
{
    std::unique_ptr<CControlItem> root(LoadPrintTemplate(kTOrderDesignedType));
    // A designed form without items is no form: the built-in one stands.
    if (root == nullptr || root->GetChildCount() == 0)
        return nullptr;
    return root.release();
}

void CRZTMSTOrderDlg::AdaptDesignedForm(CControlItem* root)
{
    root->name = kTable;
    root->table_name = kTable;
    root->db_type = "table";
    root->type = "note";
    root->alias = "s";
    std::vector<CControlItem*> stack{root};
    while (!stack.empty()) {
        CControlItem* item = stack.back();
        stack.pop_back();
        // Ids are the dialog's: a designed one could stand for one of its commands.
        item->id = m_nextControlId++;
        item->owner = this;
        if (item != root && !item->table_name.IsEmpty() && item->name != kGoodsList &&
            !TOrderLookupKnown(*item))
            DropTOrderLookup(*item);
        for (CControlItem* child : item->GetChildren())
            stack.push_back(child);
    }
    // The order's id is the service's: a designed value must not turn a new order into an update.
    if (CControlItem* id = root->FindItemSz("id")) {
        id->value.Empty();
        id->default_value.Empty();
        id->db_type = "id";
    }
    if (CControlItem* grid = root->FindItemSz(kGoodsList)) {
        grid->type = "list";
        grid->db_type = "table";
        grid->table_name = kGoodsList;
        grid->ui_table = "ui_table_rz_t_order_cargo_list";
        GetOrAddTableContainer(*grid);
        SetupEditableColumns(grid);
        if (!m_designMode) {
            AddLayoutButtons(grid, true);
            const int margin = m_sideMargin;
            const int y = grid->value_rc.top - 24;
            AddButtonItem("small_button", "添加商品", kCmdAddGoods, margin + 200, y, 70, 22);
            AddButtonItem("small_button", "删除商品", kCmdDeleteRow, margin + 287, y, 70, 22);
        }
    }
    m_designRect = root->value_rc;
    root->name_font_size = 0;
    root->value_font_size = 0;
    if (const UITableDef* columns = theTableContainer.FindUITable("ui_table_rz_t_order")) {
        for (CControlItem* child : root->GetChildren()) {
            if (const CControlItem* column = columns->FindColumn(child->name.str())) {
                child->length = column->length;
                child->db_type = column->db_type;
            }
        }
    }
}
