#include "Tavo/pss/goods/PssGoodsForm.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <span>
#include <string_view>

namespace
{

constexpr int kLeft = 20;
constexpr int kTop = 10;
constexpr int kCaption = 90;
constexpr int kRow = 27;
constexpr int kColumnGap = 50;

// The form's fields up to the package measures: two a row, a half or the whole width wide.
constexpr FormField kPssUpperFields[] = {
    {.name = "supplier_name", .kind = "combo", .span = 2, .colour = FieldColour::Required, .at = {0, 0}},
    {.name = "number", .at = {1, 0}},
    {.name = "factory_code", .at = {2, 0}},
    {.name = "classify_name", .at = {2, 1}},
    {.name = "name", .span = 2, .colour = FieldColour::Required, .at = {3, 0}},
    {.name = "en_name", .span = 2, .at = {4, 0}},
    {.name = "spec", .at = {5, 0}},
    {.name = "model", .at = {5, 1}},
    {.name = "color", .at = {6, 0}},
    {.name = "bar_code", .at = {6, 1}},
    {.name = "piece_unit", .at = {7, 0}},
    {.name = "weight_unit", .kind = "combo", .at = {7, 1}},
    {.name = "volume_unit", .kind = "combo", .at = {8, 0}},
    {.name = "package_unit", .at = {8, 1}},
    {.name = "item_weight", .at = {9, 0}},
    {.name = "item_volume", .at = {9, 1}},
    {.name = "package_dimension", .at = {10, 0}},
    {.name = "package_piece", .at = {10, 1}},
    {.name = "package_weight", .at = {11, 0}},
    {.name = "package_volume", .at = {11, 1}},
};
// The package's length, width and height share row 12, a third of the whole width each.
constexpr FormField kPssMeasureFields[] = {{.name = "l"}, {.name = "w"}, {.name = "h"}};
constexpr int kPssMeasureRow = 12;
// The fields after the measures; the remark, last, under them.
constexpr FormField kPssLowerFields[] = {
    {.name = "descr", .span = 2, .at = {13, 0}},
    {.name = "p_price", .at = {14, 0}},
    {.name = "s_price", .at = {14, 1}},
    {.name = "stock_meter", .kind = "combo", .colour = FieldColour::Required, .at = {15, 0}},
    {.name = "unit", .fmt = kFmtReadOnly, .at = {15, 1}},
    {.name = "alarm_stock_h", .at = {16, 0}},
    {.name = "alarm_stock_l", .at = {16, 1}},
    {.name = "expires", .at = {17, 0}},
    {.name = "safety_stock", .fmt = kFmtReadOnly, .at = {17, 1}},
    {.name = "arrival_days", .at = {18, 0}},
    {.name = "safety_stock_count_days", .at = {18, 1}},
};
constexpr FormField kPssRemarkField = {.name = "remark", .at = {19, 0}};
// Each row's top below the top margin: the stock-meter row stands 40 px below the price row, not 27.
constexpr int kPssRowTops[] = {0,   27,  54,  81,  108, 135, 162, 189, 216, 243,
                               270, 297, 324, 351, 378, 418, 445, 472, 499, 526};

CControlItem* PssHiddenId(const char* name)
{
    auto* hidden = new CControlItem;
    hidden->name = name;
    hidden->type = "id";
    hidden->db_type = "id";
    return hidden;
}

// The field at x on its row, value wide: its text limit the column's (a number's 12).
CControlItem* PlacePssField(CMyDialog& dialog, CControlItem& form, const UITableDef* layout,
                            const FormField& field, int x, int valueWidth)
{
    FormField laid = field;
    if (const CControlItem* column = layout != nullptr ? layout->FindColumn(field.name) : nullptr)
        laid.length = column->length;
    return PlaceFormField(dialog, form, layout, laid,
                          {x, kTop + kPssRowTops[field.at.row], kCaption, valueWidth, kRow});
}

// The fields two a row: the second a column gap to the right; a field of two cells the whole width.
void PlacePssRows(CMyDialog& dialog, CControlItem& form, const UITableDef* layout,
                  const PssGoodsWidths& widths, std::span<const FormField> fields)
{
    const int rightX = kLeft + kCaption + widths.half + kColumnGap;
    for (const FormField& field : fields)
        (void)PlacePssField(dialog, form, layout, field, field.at.column == 1 ? rightX : kLeft,
                            field.span == 2 ? widths.full : widths.half);
}

} // namespace

PssGoodsWidths PssGoodsWidthsFor(int dialogWidth)
{
    const int column = (dialogWidth - 2 * kLeft - 100) / 2;
    return {2 * column - 40, column - 90, (2 * column + 50) / 3 - 90, 2 * column - 90};
}

void SetPssCaptionColour(CControlItem& item, COLORREF colour)
{
    item.text_color = colour;
    item.value_color = colour;
}

CControlItem* BuildPssGoodsForm(CMyDialog& dialog, int dialogWidth, bool newRecord)
{
    const UITableDef* layout = theTableContainer.FindUITable("ui_pss_goods");
    const PssGoodsWidths widths = PssGoodsWidthsFor(dialogWidth);
    auto* form = new CControlItem;
    form->name = "PSS_GOODS";
    form->table_name = "PSS_GOODS";
    form->type = "table";
    form->db_type = "table";
    // Added first, so that the fields get their control ids as they join it.
    dialog.AddItem(form);
    for (const char* name : {"id", "supplier_id", "department_id"}) {
        CControlItem* hidden = PssHiddenId(name);
        if (std::string_view(name) == "department_id") {
            hidden->value = dialog.m_record.GetValue("department_id");
            hidden->default_value = hidden->value;
        }
        if (!form->AddChild(hidden))
            delete hidden;
    }
    PlacePssRows(dialog, *form, layout, widths, kPssUpperFields);
    int x = kLeft;
    for (const FormField& measure : kPssMeasureFields) {
        FormField laid = measure;
        laid.at.row = kPssMeasureRow;
        (void)PlacePssField(dialog, *form, layout, laid, x, widths.side);
        x += kCaption + widths.side;
    }
    PlacePssRows(dialog, *form, layout, widths, kPssLowerFields);
    (void)PlacePssField(dialog, *form, layout, kPssRemarkField, kLeft, widths.remark);
    // 启用: a check box at the right edge of the safety stock's value box, one row high.
    if (const CControlItem* safety = form->FindItemSz("safety_stock")) {
        auto* check = new CControlItem;
        check->name = "is_safety_stock";
        check->displayname = "启用";
        check->db_type = "bool";
        const int x = safety->value_rc.right;
        (void)dialog.ApplyColumnDef(check, nullptr, "checkbox", x, safety->value_rc.top, kCaption, 0, kRow,
                                    false);
        if (!form->AddChild(check))
            delete check;
    }
    if (CControlItem* supplier = form->FindItemSz("supplier_name")) {
        supplier->table_code_item_name = "id";
        supplier->table_descr_item_name = "name";
        supplier->value = dialog.m_record.GetValue("supplier_name");
        (void)dialog.GetOrAddTableContainer(*supplier);
    }
    if (CControlItem* number = form->FindItemSz("number"); number != nullptr && !newRecord)
        number->fmt |= kFmtReadOnly;
    dialog.StyleFormItems(form);
    dialog.StyleInfoItems(form);
    // The fields joined the form after it joined the dialog: they get their ids and owner here.
    dialog.AdoptChildren(form);
    // Caption colours last: the styling gives every caption its normal colour first.
    ColourFormFields(*form, kPssUpperFields);
    ColourFormFields(*form, kPssLowerFields);
    if (CControlItem* number = form->FindItemSz("number"))
        SetPssCaptionColour(*number, kPaletteMarkedCaption);
    return form;
}
