/*
 * Builds the goods editor's form from a table of rows, where each row picks a cell width and lists
 * its fields. GoodsWidthsFor turns the dialog's width into the cell widths, PlaceGoodsRows walks
 * the table and creates one item per field, and BuildGoodsForm puts the special behaviour of the
 * customer, number and classification fields on top. The order in BuildGoodsForm matters: the form
 * joins the dialog, the fields are placed and set up, styles and ids follow, and the caption
 * colours come last.
 */
#include "Tavo/wms/goods/GoodsFormLayout.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <initializer_list>
#include <span>
#include <string_view>

namespace
{

constexpr int kGoodsLeft = 20;
constexpr int kTop = 10;
constexpr int kGoodsCaption = 100;
// The step equals the field height, so rows follow each other without a gap unless a row asks for
// an extra one.
constexpr int kRowStep = 28;
constexpr int kHeight = 28;

// The cells a row is laid in: each a caption and a value of the row's width; a field takes one
// cell or spans several.
enum class GoodsCells { Halves, Thirds, Quarters, LowerThirds };

// The tick box's width beside the thirds.
constexpr int kTickWidth = 80;

// The field list only refers to its elements. Their storage lives as long as the constant table
// below, which is why the rows can be walked again for the colours after the form is built.
struct Row {
    int extraGap; // beyond the row step, above this row
    GoodsCells cells;
    std::initializer_list<FormField> fields;
};

// Gives the width of the value part alone; the caption's 100 px come on top in every cell. A value
// outside the enumeration is treated as a quarter.
int CellValueWidth(const GoodsFormWidths& widths, GoodsCells cells)
{
    switch (cells) {
    case GoodsCells::Halves:
        return widths.half;
    case GoodsCells::Thirds:
        return widths.third;
    case GoodsCells::Quarters:
        return widths.quarter;
    case GoodsCells::LowerThirds:
        return widths.lowerThird;
    }
    return widths.quarter;
}

// The goods form, row by row. The four unit combos, the charge type and the reminder start with
// an empty entry.
const Row kGoodsRows[] = {
    {0,
     GoodsCells::Halves,
     {{.name = "customer_name", .kind = "combo", .span = 2, .colour = FieldColour::Required}}},
    {0, GoodsCells::Halves, {{.name = "number"}, {.name = "bar_code"}}},
    {0, GoodsCells::Halves, {{.name = "factory_code"}, {.name = "material_type"}}},
    {0, GoodsCells::Halves, {{.name = "classify_name", .kind = "combo"}}},
    {0, GoodsCells::Halves, {{.name = "name", .span = 2, .colour = FieldColour::Required}}},
    {0, GoodsCells::Halves, {{.name = "en_name", .span = 2}}},
    {0, GoodsCells::Halves, {{.name = "factory"}, {.name = "brand"}}},
    {0, GoodsCells::Thirds, {{.name = "spec"}, {.name = "model"}, {.name = "color"}}},
    {0,
     GoodsCells::Quarters,
     {{.name = "piece_unit"},
      {.name = "volume_unit", .kind = "combo", .fmt = kFmtComboEmptyEntry},
      {.name = "item_piece"}}},
    {0,
     GoodsCells::Quarters,
     {{.name = "item_area"},
      {.name = "area_unit", .kind = "combo", .fmt = kFmtComboEmptyEntry},
      {.name = "item_length"},
      {.name = "length_unit", .kind = "combo", .fmt = kFmtComboEmptyEntry}}},
    {0,
     GoodsCells::Quarters,
     {{.name = "item_weight"},
      {.name = "item_gross"},
      {.name = "item_tare"},
      {.name = "weight_unit", .kind = "combo", .fmt = kFmtComboEmptyEntry}}},
    {0, GoodsCells::Quarters, {{.name = "l"}, {.name = "w"}, {.name = "h"}, {.name = "item_volume"}}},
    {0,
     GoodsCells::Quarters,
     {{.name = "p_l"}, {.name = "p_w"}, {.name = "p_h"}, {.name = "package_volume"}}},
    {0,
     GoodsCells::Quarters,
     {{.name = "package_piece"},
      {.name = "package_weight"},
      {.name = "package_tare"},
      {.name = "package_unit"}}},
    {0, GoodsCells::Quarters, {{.name = "package_dimension", .span = 3}, {.name = "pp_num"}}},
    {0, GoodsCells::LowerThirds, {{.name = "density"}, {.name = "quality_period"}}},
    {0, GoodsCells::LowerThirds, {{.name = "descr", .span = 3}}},
    {14,
     GoodsCells::LowerThirds,
     {{.name = "stock_meter", .kind = "combo", .colour = FieldColour::Required},
      {.name = "unit", .fmt = kFmtReadOnly},
      {.name = "min_rp_stock"},
      {.name = "is_auto_rp", .kind = "checkbox", .valueWidth = kTickWidth}}},
    {0, GoodsCells::LowerThirds, {{.name = "alarm_stock_h"}, {.name = "alarm_stock_l"}, {.name = "qty_dp"}}},
    {0,
     GoodsCells::LowerThirds,
     {{.name = "expires_remind", .kind = "combo", .fmt = kFmtComboEmptyEntry},
      {.name = "expires"},
      {.name = "arrival_days"}}},
    {0,
     GoodsCells::LowerThirds,
     {{.name = "safety_stock_count_days"},
      {.name = "warehouse_charge_type", .kind = "combo", .fmt = kFmtComboEmptyEntry},
      {.name = "storage_price"}}},
    {0, GoodsCells::LowerThirds, {{.name = "remark", .span = 2}}},
};

// Places the rows' fields from the top left, each defined by the layout's column of its name.
void PlaceGoodsRows(CMyDialog& dialog, CControlItem& form, const UITableDef* layout,
                    const GoodsFormWidths& widths)
{
    // The top of a row is the sum of all steps and gaps above it. The stock_meter row is the
    // eighteenth, so it starts at 10 + 17 * 28 + 14 = 500.
    int y = kTop;
    for (const Row& row : kGoodsRows) {
        y += row.extraGap;
        int x = kGoodsLeft;
        const int cell = CellValueWidth(widths, row.cells);
        for (const FormField& field : row.fields) {
            auto* item = new CControlItem;
            item->name = field.name;
            // A spanning field also takes over the captions of the cells it covers, all but its
            // own. With half cells of 400 a span of 2 gives 2 * 500 - 100 = 900, the same as the
            // full width. A field's own valueWidth overrides this.
            const int width =
                field.valueWidth > 0 ? field.valueWidth : field.span * (kGoodsCaption + cell) - kGoodsCaption;
            // A tick box takes its caption without a colon.
            const bool colon = std::string_view(field.kind) != "checkbox";
            // The call returns the x for the next field, so the order in the table is the order on
            // screen.
            x = dialog.ApplyColumnDef(item, layout, field.kind, x, y, kGoodsCaption, width, kHeight, colon);
            if (const CControlItem* column = layout != nullptr ? layout->FindColumn(field.name) : nullptr)
                item->length = column->length;
            // The field's flags are added after the column's definition has been applied, so both
            // sets hold. The form owns the item once AddChild accepts it; a refused one is deleted
            // here.
            item->fmt |= field.fmt;
            if (!form.AddChild(item))
                delete item;
        }
        y += kRowStep;
    }
}

} // namespace

// Colours the value along with the caption, so the whole field stands out.
void SetGoodsCaptionColour(CControlItem& item, COLORREF colour)
{
    item.text_color = colour;
    item.value_color = colour;
}

// Takes the margins off the dialog's width, divides the rest into cells and subtracts each cell's
// caption. At a width of 1060 the half is 400, the full 900, the third 233, the quarter 150 and
// the lower third 216. Fractions are dropped, and nothing guards against a narrow dialog: the
// quarter reaches 0 at a width of 460.
GoodsFormWidths GoodsWidthsFor(int dialogWidth)
{
    GoodsFormWidths widths{};
    widths.half = (dialogWidth - 60) / 2 - 100;
    widths.full = 2 * widths.half + 100;
    widths.third = (dialogWidth - 60) / 3 - 100;
    widths.quarter = (dialogWidth - 60) / 4 - 100;
    widths.lowerThird = (dialogWidth - 110) / 3 - 100;
    return widths;
}

CControlItem* BuildGoodsForm(CMyDialog& dialog, int dialogWidth, bool newRecord)
{
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_wms_goods");
    const GoodsFormWidths widths = GoodsWidthsFor(dialogWidth);
    CControlItem* form = NewFormItem("WMS_GOODS", "table");
    form->alias = "i";
    // Added first, so that the fields get their control ids as they join it.
    dialog.AddItem(form);
    // Both ids are cleared when the form is reset, while the department taken from the dialog's
    // record survives, so the next entry stays in the same department.
    for (const char* name : {"id", "customer_id"})
        (void)AddHiddenField(*form, name, CString(), HiddenOnReset::Cleared);
    (void)AddHiddenField(*form, "department_id", dialog.m_record.GetValue("department_id"),
                         HiddenOnReset::KeepsValue);

    // From here on the fields can be looked up by name. Each lookup below is checked, so a field
    // that did not join the form is passed over.
    PlaceGoodsRows(dialog, *form, layout, widths);

    if (CControlItem* customer = form->FindItemSz("customer_name")) {
        // The combo takes its code from the id column and its text from the name column. The name
        // already in the dialog's record is set before the combo's table is requested.
        customer->table_code_item_name = "id";
        customer->table_descr_item_name = "name";
        customer->value = dialog.m_record.GetValue("customer_name");
        (void)dialog.GetOrAddTableContainer(*customer);
    }
    if (CControlItem* number = form->FindItemSz("number")) {
        // The goods number can be typed only while the record is new.
        if (!newRecord)
            number->fmt |= kFmtReadOnly;
    }
    if (CControlItem* classify = form->FindItemSz("classify_name")) {
        classify->table_code_item_name = "code";
        classify->table_descr_item_name = "name";
        // The coded and column-list formats are added to what the column set, and the default
        // value names the two columns, name before code.
        classify->fmt |= kFmtCoded | kFmtColumnList;
        classify->default_value = "name|code";
        (void)dialog.GetOrAddTableContainer(*classify);
        // The button that opens classification management appears only for holders of that right.
        // It sits 8 px to the right of the box and is centred on it: (28 - 22) / 2 = 3 px down.
        if (HasPermission("item_classify_mg")) {
            const int x = classify->value_rc.right + 8;
            const int top = classify->value_rc.top + (kHeight - 22) / 2;
            (void)dialog.AddButtonItem("small_button", "分类管理", kCmdClassify, x, top, 70, 22);
        }
    }
    // Styling has to precede the colouring below, or it would reset the captions of the required
    // fields.
    dialog.StyleFormItems(form);
    // The fields joined the form after it joined the dialog: they get their ids and owner here.
    dialog.AdoptChildren(form);
    // Caption colours last: the form's style gives every caption its normal colour first.
    for (const Row& row : kGoodsRows)
        ColourFormFields(*form, std::span<const FormField>(row.fields.begin(), row.fields.size()));
    // The number's caption is marked after the table's colours have been applied, so that the loop
    // above cannot replace it.
    if (CControlItem* number = form->FindItemSz("number"))
        SetGoodsCaptionColour(*number, kPaletteMarkedCaption);
    // The returned form has already been added to the dialog; the caller gets it for further
    // setup.
    return form;
}
