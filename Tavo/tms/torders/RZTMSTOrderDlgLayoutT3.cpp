// Layout t3 of the T-order form: base data, the two parties side by side, a grid of goods
// lines, a fee block of six fields a row and a remark row; "t3r" adds the rebate fields.

#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/torders/TOrderFormParts.h"
#include "Tavo/tms/torders/TOrderLayout.h"
#include "src/params/ParamItem.h"

#include <string>
#include <vector>

namespace
{

// Serves both as the step from row to row and as the height given to the writer. The two must
// match, or fields would overlap or leave gaps.
constexpr int kT3RowHeight = 28;

void AddT3Container(CMyDialog& dialog, CControlItem* item)
{
    // Lets callers pass a field that may not have been created; the dereference would fail on
    // null.
    if (item != nullptr)
        dialog.GetOrAddTableContainer(*item);
}

// Every field below the first row shows the line under its value.
CControlItem* AddT3Field(torder_form::CFormWriter& form, const char* name, const char* kind, int captionWidth,
                         int valueWidth)
{
    // The alignment is assigned and not or-ed, so whatever the item brought along is replaced. A
    // caller that wants another alignment has to set it after this call.
    CControlItem* item = form.Add(name, kind, captionWidth, valueWidth);
    if (item != nullptr)
        item->valuealign = kAlignUnderline | kAlignLeft;
    return item;
}

// The next row of the writer, from the left.
void NextT3Row(torder_form::CFormWriter& form, int left)
{
    // Steps by 28, so it fits every row but the first, which is 32 high and is left by its own
    // step in AddT3BaseInfo.
    form.y += kT3RowHeight;
    form.x = left;
}

} // namespace

// The sections run from top to bottom over one shared writer, each taking up y where the last one
// stopped. The goods section also needs the root, because it builds its grid item by hand and adds
// it as a child itself instead of going through form.Add. The fee section must come after it, as
// it starts right at the grid's lower edge.
CControlItem* CRZTMSTOrderDlg::BuildLayoutT3(bool rebate)
{
    // The fee block from 20 px.
    const TOrderLayout layout = StartCellLayout(kT3RowHeight, 20);
    CControlItem* root = MakeRoot();
    torder_form::CFormWriter form(*this, *root);
    AddT3BaseInfo(form, layout);
    AddT3Contacts(form, layout);
    AddT3Goods(form, layout, *root);
    AddT3Fees(form, layout, rebate);
    AddT3Remarks(form, layout);
    root->value_rc.bottom = layout.formHeight;
    return root;
}

void CRZTMSTOrderDlg::AddT3BaseInfo(torder_form::CFormWriter& form, const TOrderLayout& layout)
{
    const FormGrid& grid = layout.grid;
    const int captionWidth = grid.captionWidth;
    const int valueWidth = grid.valueWidth;
    // 基础信息: the first row is 32 high, the others 28.
    form.y = 30 + kT3RowHeight;
    // Height and step are set apart for the first row. It starts at 30 + 28 = 58, and the step of
    // 32 at the end of this method puts the customer row at 90. The row after that, reached with
    // NextT3Row, is at 118.
    form.height = torder_form::kRowHeight;
    form.Title("base_info_title", "基础信息", grid.left, layout.width - grid.left);
    form.x = grid.left + 80;
    // The stations narrow by a third of a caption each.
    const int narrowing = captionWidth / 3;
    if (CControlItem* origin =
            form.Add("origin_station", "combo", captionWidth - narrowing, valueWidth - narrowing)) {
        // Neither station sets a lookup table here; just the column to show is named,
        // origin_address for this one and name for the other.
        origin->fmt |= kFmtTransparent;
        origin->value_color = kPaletteMarkedCaption;
        origin->table_descr_item_name = "origin_address";
    }
    if (CControlItem* dest =
            form.Add("dest_station", "combo", captionWidth - narrowing, valueWidth - narrowing)) {
        dest->fmt |= kFmtTransparent;
        dest->value_color = kPaletteMarkedCaption;
        dest->table_descr_item_name = "name";
    }
    // Places the time and the number against the right edge, whatever the stations took. With a
    // width of 1000, a left edge of 20 and cells of 240, x is 1000 - 20 - 480 = 500, and two cells
    // end at 980.
    form.x = layout.width - grid.left - 2 * grid.CellWidth();
    if (CControlItem* time = form.Add("order_time", "date", captionWidth, valueWidth)) {
        time->fmt |= kFmtTransparent;
        time->default_value = m_record.GetValue("order_time");
    }
    if (CControlItem* number = form.Add("order_number", "edit", captionWidth, valueWidth)) {
        number->fmt |= kFmtTransparent;
        // Left alignment without the underline; the fields made by AddT3Field further down have
        // both.
        number->valuealign = kAlignLeft;
    }
    form.y += torder_form::kRowHeight;
    // Must be back at 28 before the customer rows are written, since they use the writer's height
    // as it stands.
    form.height = kT3RowHeight;
    AddT3CustomerRows(form, layout);
}

void CRZTMSTOrderDlg::AddT3CustomerRows(torder_form::CFormWriter& form, const TOrderLayout& layout)
{
    const FormGrid& grid = layout.grid;
    const int captionWidth = grid.captionWidth;
    const int valueWidth = grid.valueWidth;
    // Adds the transparent look to what AddT3Field sets and passes the pointer on, so the caller
    // can still change the item or ignore it.
    const auto marked = [&](const char* name, const char* kind) {
        CControlItem* item = AddT3Field(form, name, kind, captionWidth, valueWidth);
        if (item != nullptr)
            item->fmt |= kFmtTransparent;
        return item;
    };
    const auto fromRecord = [&](const char* name) {
        if (CControlItem* item = marked(name, "combo")) {
            item->default_value = m_record.GetValue(name);
            AddT3Container(*this, item);
            return item;
        }
        // The cast is needed because a lambda without a stated return type must return the same
        // type everywhere, and a bare nullptr has a type of its own.
        return static_cast<CControlItem*>(nullptr);
    };
    // Only x is set: AddT3BaseInfo has moved y down already, and another NextT3Row would leave an
    // empty row.
    form.x = grid.left;
    if (layout.project) {
        fromRecord("project_name");
        fromRecord("project_type");
    }
    // The returned pointer is used to add the colour, which the two project fields don't get.
    if (CControlItem* customer = fromRecord("customer_name"))
        customer->value_color = kPaletteRequiredCaption;
    marked("customer_number", "edit");
    // in_number appears just in the form without projects, where it makes three fields in the row;
    // with projects the two project fields bring the row to four.
    if (!layout.project)
        marked("in_number", "edit");
    NextT3Row(form, grid.left);
    if (layout.project) {
        if (CControlItem* from = AddT3Field(form, "origin_address", "combo", captionWidth, valueWidth)) {
            from->fmt |= kFmtTransparent | kFmtColumnList;
            from->fmt2 |= kFmt2OrderCombo;
            from->table_descr_item_name = "origin_address";
            from->default_value = "origin_address|dest_address";
            AddT3Container(*this, from);
        }
        if (CControlItem* to = AddT3Field(form, "dest_address", "combo", captionWidth, valueWidth))
            to->table_descr_item_name = "name";
    }
    // The dates follow the two addresses in the project variant and start the row in the other.
    marked("pickup_date", "date");
    marked("service_date", "date");
}

void CRZTMSTOrderDlg::AddT3Contacts(torder_form::CFormWriter& form, const TOrderLayout& layout)
{
    const FormGrid& grid = layout.grid;
    // 联系信息: the consignor column first, then the consignee column.
    NextT3Row(form, grid.left);
    form.Title("contact_info_title", "联系信息", grid.left, layout.width - grid.left);
    const char* sides[2][4] = {
        {"consignor_name", "consignor_contact", "consignor_phone", "consignor_address"},
        {"consignee_name", "consignee_contact", "consignee_phone", "consignee_address"}};
    // Kept so the second column starts level with the first. Each pass moves y down four rows, 4 *
    // 28 = 112, and the writer ends there for the section that follows.
    const int top = form.y;
    for (int side = 0; side < 2; ++side) {
        form.y = top;
        for (const char* name : sides[side]) {
            form.y += kT3RowHeight;
            // Side 0 uses cell 0 and side 1 cell 2. x is set for each field because the writer
            // fills rows, while this block is filled column by column.
            form.x = grid.CellLeft(2 * side);
            CControlItem* item = AddT3Field(form, name, "combo", grid.captionWidth, grid.ValueWidth(2));
            // y has moved on by now, so a missing field leaves its row empty and does not shift
            // the others.
            if (item == nullptr)
                continue;
            const std::string text = name;
            if (text == "consignee_name" || text == "consignee_phone")
                item->value_color = kPaletteRequiredCaption;
            // The one party field whose length is set here; the other seven keep what they came
            // with.
            if (text == "consignee_contact")
                item->length = 32;
            if (text.find("_name") != std::string::npos || text.find("_contact") != std::string::npos)
                AddT3Container(*this, item);
        }
    }
}

void CRZTMSTOrderDlg::AddT3Goods(torder_form::CFormWriter& form, const TOrderLayout& layout,
                                 CControlItem& root)
{
    const int left = layout.grid.left;
    // 货物信息: the goods grid.
    NextT3Row(form, left);
    form.Title("cargo_info_title", "货物信息", left, layout.width - left);
    // From here y is the top of the grid, one row below the title.
    form.y += kT3RowHeight;
    // The goods grid is taller where the company keeps the fees off the form.
    const int gridHeight = (FeesHidden() ? 2 : 1) * (layout.project ? 140 : 168);
    CControlItem* grid = NewListItem(kGoodsList, kGoodsList, "ui_table_rz_t_order_cargo_list", "");
    grid->alias = "l";
    // Top and bottom are equal, so the grid's caption has no height and the list can start right
    // at y.
    grid->name_rc = CRect(left, form.y, left + layout.grid.captionWidth, form.y);
    // The height is 168, or 140 with projects, which is one row less. With the fees hidden it
    // doubles to 336 or 280.
    grid->value_rc = CRect(left, form.y, layout.width - left, form.y + gridHeight);
    grid->grid_color = kPaletteGridLine;
    grid->fmt |= kFmtNumeric | kFmtOwnColumns | kFmtListNoSorting | kFmtNoSequence;
    grid->name_font_weight = 500;
    grid->value_font_weight = 600;
    // A grid that was added belongs to the root from then on. If the root refuses it, nobody else
    // holds the pointer, hence the delete in the other branch. Container, columns and buttons are
    // therefore set up just for a grid that is part of the form.
    if (root.AddChild(grid)) {
        AddT3Container(*this, grid);
        SetupEditableColumns(grid);
        // The designer's copy of the form has no layout buttons of the dialog's own.
        if (!m_designMode)
            AddLayoutButtons(grid, true);
    } else {
        delete grid;
    }
    // Moves down by the full height even if the grid was refused, so the fee block keeps its
    // place.
    form.y += gridHeight;
}

void CRZTMSTOrderDlg::AddT3Fees(torder_form::CFormWriter& form, const TOrderLayout& layout, bool rebate)
{
    // 费用信息: six slots a row from 20 px.
    form.x = layout.grid.left;
    // The title goes on the line right below the grid. No row step comes first, because the goods
    // section has already moved y past the grid.
    form.Title("fee_info_title", "费用信息", layout.grid.left, layout.width - layout.grid.left);
    const int feesLeft = layout.fees.left;
    // Set after layout was computed, so the sections above keep the edges they were placed with.
    m_sideMargin = feesLeft;
    const auto fee = [&](const char* name, const char* kind) {
        return AddT3Field(form, name, kind, layout.fees.captionWidth, layout.fees.valueWidth);
    };
    NextT3Row(form, feesLeft);
    // Takes its starting value from the record, as the vehicle type does. With currency, price
    // type, vehicle, price and freight this fills the six slots of the first row.
    if (CControlItem* delivery = fee("delivery_type", "combo")) {
        delivery->fmt |= kFmtTransparent;
        delivery->fmt2 |= kFmt2OrderCombo;
        delivery->default_value = m_record.GetValue("delivery_type");
    }
    if (CControlItem* currency = fee("currency", "combo")) {
        currency->fmt |= kFmtReadOnly;
        const CString last = GetConfigValue("currency");
        // Falls back to CNY when no currency is stored in the settings.
        currency->default_value = last.IsEmpty() ? CString("CNY") : last;
    }
    if (CControlItem* priceType = fee("price_type", "combo"))
        priceType->fmt |= kFmtReadOnly;
    if (CControlItem* vehicle = fee("vehicle_type", "combo")) {
        vehicle->fmt |= kFmtTransparent;
        vehicle->fmt2 |= kFmt2OrderCombo;
        vehicle->default_value = m_record.GetValue("vehicle_type");
        vehicle->table_descr_item_name = "name";
    }
    fee("price", "edit");
    fee("freight", "edit");
    NextT3Row(form, feesLeft);
    for (const char* name : {"pickup_fee", "delivery_fee", "unloading_fee", "packing_fee", "upstairs_fee"})
        fee(name, "edit");
    // Sixth in the row after the five fees of the loop, so a fee added to that list would push the
    // total beyond the sixth slot.
    if (CControlItem* total = fee("total_fee", "edit")) {
        total->fmt |= kFmtReadOnly;
        FillFeeContainer(total);
    }
    NextT3Row(form, feesLeft);
    fee("collect", "edit");
    fee("collection_fee", "edit");
    if (CControlItem* tax = fee("tax_rate", "combo"))
        tax->fmt |= kFmtReadOnly;
    fee("tax_amount", "edit");
    // The row holds four fields up to here, so the rebate pair fills slots five and six. No row is
    // opened, and the remarks stay at the same height with and without the rebate.
    if (rebate) {
        fee("rebate", "edit");
        if (CControlItem* paid = fee("is_rebate_paid", "combo"))
            paid->fmt |= kFmtReadOnly;
    }
}

void CRZTMSTOrderDlg::AddT3Remarks(torder_form::CFormWriter& form, const TOrderLayout& layout)
{
    const FormGrid& fees = layout.fees;
    const auto fee = [&](const char* name, const char* kind) {
        return AddT3Field(form, name, kind, fees.captionWidth, fees.valueWidth);
    };
    // 备注信息: remark spans two slots and the salesman takes the sixth, as in layout t1.
    NextT3Row(form, fees.left);
    form.Title("remark_info_title", "备注信息", fees.left, layout.width - fees.left);
    NextT3Row(form, fees.left);
    if (CControlItem* receipt = fee("receipt_type", "combo"))
        receipt->fmt |= kFmtReadOnly;
    fee("number_of_receipt", "edit");
    fee("spec_request", "edit");
    // Calls AddT3Field itself because the lambda has the width of a single slot built in.
    AddT3Field(form, "remark", "edit", fees.captionWidth, fees.ValueWidth(2));
    if (CControlItem* salesman = fee("salesman", "combo"))
        salesman->fmt |= kFmtComboEmptyEntry;
}

// Gives the goods grid the columns that belong to the form's layout code. Any other list is left
// alone, and so is a grid whose ui_table has no definition. Names and widths are collected first
// and then looked up one by one in the table definition.
void CRZTMSTOrderDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kGoodsList)
        return;
    const UITableDef* table = theTableContainer.FindUITable(list->ui_table.str());
    if (table == nullptr)
        return;
    const CString ui = TOrderUi();
    // Widths are counted in units of a thirteenth of the grid after 20 px are set aside. A grid of
    // 1060 px gives 1040 / 13 = 80 for a unit and 120 for a wide column. The t3 set then takes ten
    // units, 800 px, and the t4 set eight and a half, 680 px. Both divisions round down.
    const int u = (list->value_rc.Width() - 20) / 13;
    const int wide = u + u / 2;
    // Holds just the pointer to the name. That is enough here because the names are string
    // literals, which outlive the vector.
    struct Column {
        const char* name;
        int width;
    };
    std::vector<Column> columns;
    if (ui == "t2") {
        columns = {
            {"goods_code", wide}, {"goods_name", 2 * u}, {"spec", wide}, {"model", wide}, {"batch", wide}};
        // These follow the five wider columns in the order of this list, one unit each.
        for (const char* name : {"quantity", "piece", "unit", "weight", "volume", "factory", "order_line",
                                 "batch_line", "goods_quantity", "goods_unit", "goods_remark"})
            columns.push_back({name, u});
    } else if (ui == "t4") {
        columns = {{"goods_name", 2 * u}, {"package_name", wide}, {"piece", u},
                   {"weight", u},         {"volume", u},          {"goods_remark", 2 * u}};
    } else {
        // t3, and the forms that build no columns of their own (t3r, t6, the default form): a
        // goods grid without columns would hide every line the order holds.
        columns = {{"goods_code", wide}, {"goods_name", 2 * u}, {"package_name", wide}, {"piece", u},
                   {"weight", u},        {"volume", u},         {"goods_remark", 2 * u}};
    }
    // Taken before the loop, so it is the index of the first column added below: with two columns
    // present it is 2. The call at the end needs it to start at the new columns.
    const size_t first = static_cast<size_t>(list->GetChildCount());
    // A name the table definition doesn't know is skipped without a message, and the other columns
    // keep their order and width.
    for (const Column& column : columns)
        if (const CControlItem* definition = table->FindColumn(column.name))
            (void)AddItemFromColumn(list, definition, column.width);
    // The built-in columns come after the form was normalised; they get what a designed grid's
    // columns got there.
    NormaliseGoodsColumns(list, first);
}

// Decides by column name how a cell is edited. Only children the list has at the time of the call
// are reached; a column added later is not changed by it.
void CRZTMSTOrderDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        column->namealign = kAlignCenter;
        const CString name = column->name;
        // These two become combos that look up id and name in a table of their own. They are also
        // the two whose values are centred here; for the others just the caption is.
        if (name == "package_name" || name == "goods_name") {
            column->type = "combo";
            column->table_name = name == "package_name" ? "RZ_PACKAGE_NAME" : "RZ_GOODS_NAME";
            column->table_code_item_name = "id";
            column->table_descr_item_name = "name";
            column->valuealign = kAlignCenter;
        } else if (name == "price_type") {
            // Only the type is set; the lookup table is left as the column has it.
            column->type = "combo";
        } else {
            // Overwrites any other type the column came with, so a new column that needs a list
            // has to get its own branch above.
            column->type = "edit";
        }
    }
}
