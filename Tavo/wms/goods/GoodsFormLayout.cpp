#include "Tavo/wms/goods/GoodsFormLayout.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <initializer_list>

namespace
{

constexpr int kLeft = 20;
constexpr int kTop = 10;
constexpr int kCaption = 100;
constexpr int kRowStep = 28;
constexpr int kHeight = 28;

enum class Width { Full, Half, Third, Quarter, LowerThird, Dimension, Description, Remark, Check };
enum Mark : unsigned { kPlain = 0, kRequired = 1, kReadOnlyField = 2, kNoColon = 4, kBlankFirst = 8 };

struct Field {
    const char* name;
    const char* kind;
    Width width;
    unsigned marks = kPlain;
};

struct Row {
    int extraGap; // beyond the row step, above this row
    std::initializer_list<Field> fields;
};

int WidthOf(const GoodsFormWidths& widths, Width width)
{
    switch (width) {
    case Width::Full:
        return widths.full;
    case Width::Half:
        return widths.half;
    case Width::Third:
        return widths.third;
    case Width::Quarter:
        return widths.quarter;
    case Width::LowerThird:
        return widths.lowerThird;
    case Width::Dimension:
        return 3 * widths.quarter + 200;
    case Width::Description:
        return 3 * widths.lowerThird + 200;
    case Width::Remark:
        return 2 * widths.lowerThird + 100;
    case Width::Check:
        return 80;
    }
    return widths.quarter;
}

// The goods form, row by row.
const Row kGoodsRows[] = {
    {0, {{"customer_name", "combo", Width::Full, kRequired}}},
    {0, {{"number", "edit", Width::Half}, {"bar_code", "edit", Width::Half}}},
    {0, {{"factory_code", "edit", Width::Half}, {"material_type", "edit", Width::Half}}},
    {0, {{"classify_name", "combo", Width::Half}}},
    {0, {{"name", "edit", Width::Full, kRequired}}},
    {0, {{"en_name", "edit", Width::Full}}},
    {0, {{"factory", "edit", Width::Half}, {"brand", "edit", Width::Half}}},
    {0, {{"spec", "edit", Width::Third}, {"model", "edit", Width::Third}, {"color", "edit", Width::Third}}},
    {0,
     {{"piece_unit", "edit", Width::Quarter},
      {"volume_unit", "combo", Width::Quarter, kBlankFirst},
      {"item_piece", "edit", Width::Quarter}}},
    {0,
     {{"item_area", "edit", Width::Quarter},
      {"area_unit", "combo", Width::Quarter, kBlankFirst},
      {"item_length", "edit", Width::Quarter},
      {"length_unit", "combo", Width::Quarter, kBlankFirst}}},
    {0,
     {{"item_weight", "edit", Width::Quarter},
      {"item_gross", "edit", Width::Quarter},
      {"item_tare", "edit", Width::Quarter},
      {"weight_unit", "combo", Width::Quarter, kBlankFirst}}},
    {0,
     {{"l", "edit", Width::Quarter},
      {"w", "edit", Width::Quarter},
      {"h", "edit", Width::Quarter},
      {"item_volume", "edit", Width::Quarter}}},
    {0,
     {{"p_l", "edit", Width::Quarter},
      {"p_w", "edit", Width::Quarter},
      {"p_h", "edit", Width::Quarter},
      {"package_volume", "edit", Width::Quarter}}},
    {0,
     {{"package_piece", "edit", Width::Quarter},
      {"package_weight", "edit", Width::Quarter},
      {"package_tare", "edit", Width::Quarter},
      {"package_unit", "edit", Width::Quarter}}},
    {0, {{"package_dimension", "edit", Width::Dimension}, {"pp_num", "edit", Width::Quarter}}},
    {0, {{"density", "edit", Width::LowerThird}, {"quality_period", "edit", Width::LowerThird}}},
    {0, {{"descr", "edit", Width::Description}}},
    {14,
     {{"stock_meter", "combo", Width::LowerThird, kRequired},
      {"unit", "edit", Width::LowerThird, kReadOnlyField},
      {"min_rp_stock", "edit", Width::LowerThird},
      {"is_auto_rp", "checkbox", Width::Check, kNoColon}}},
    {0,
     {{"alarm_stock_h", "edit", Width::LowerThird},
      {"alarm_stock_l", "edit", Width::LowerThird},
      {"qty_dp", "edit", Width::LowerThird}}},
    {0,
     {{"expires_remind", "combo", Width::LowerThird, kBlankFirst},
      {"expires", "edit", Width::LowerThird},
      {"arrival_days", "edit", Width::LowerThird}}},
    {0,
     {{"safety_stock_count_days", "edit", Width::LowerThird},
      {"warehouse_charge_type", "combo", Width::LowerThird, kBlankFirst},
      {"storage_price", "edit", Width::LowerThird}}},
    {0, {{"remark", "edit", Width::Remark}}},
};

// Places the rows' fields from the top left, each defined by the layout's column of its name.
void PlaceGoodsRows(CMyDialog& dialog, CControlItem& form, const UITableDef* layout,
                    const GoodsFormWidths& widths)
{
    int y = kTop;
    for (const Row& row : kGoodsRows) {
        y += row.extraGap;
        int x = kLeft;
        for (const Field& field : row.fields) {
            auto* item = new CControlItem;
            item->name = field.name;
            const int width = WidthOf(widths, field.width);
            x = dialog.ApplyColumnDef(item, layout, field.kind, x, y, kCaption, width, kHeight,
                                      (field.marks & kNoColon) == 0);
            if (const CControlItem* column = layout != nullptr ? layout->FindColumn(field.name) : nullptr)
                item->length = column->length;
            if ((field.marks & kReadOnlyField) != 0)
                item->fmt |= kFmtReadOnly;
            // The four unit combos, the charge type and the reminder start with an empty entry.
            if ((field.marks & kBlankFirst) != 0)
                item->fmt |= kFmtComboEmptyEntry;
            if (!form.AddChild(item))
                delete item;
        }
        y += kRowStep;
    }
}

} // namespace

void SetGoodsCaptionColour(CControlItem& item, COLORREF colour)
{
    item.text_color = colour;
    item.value_color = colour;
}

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
    for (const char* name : {"id", "customer_id"})
        (void)AddHiddenField(*form, name, CString(), HiddenOnReset::Cleared);
    (void)AddHiddenField(*form, "department_id", dialog.m_record.GetValue("department_id"), HiddenOnReset::KeepsValue);

    PlaceGoodsRows(dialog, *form, layout, widths);

    if (CControlItem* customer = form->FindItemSz("customer_name")) {
        customer->table_code_item_name = "id";
        customer->table_descr_item_name = "name";
        customer->value = dialog.m_record.GetValue("customer_name");
        (void)dialog.GetOrAddTableContainer(*customer);
    }
    if (CControlItem* number = form->FindItemSz("number")) {
        if (!newRecord)
            number->fmt |= kFmtReadOnly;
    }
    if (CControlItem* classify = form->FindItemSz("classify_name")) {
        classify->table_code_item_name = "code";
        classify->table_descr_item_name = "name";
        classify->fmt |= kFmtCoded | kFmtColumnList;
        classify->default_value = "name|code";
        (void)dialog.GetOrAddTableContainer(*classify);
        if (HasPermission("item_classify_mg")) {
            const int x = classify->value_rc.right + 8;
            const int top = classify->value_rc.top + (kHeight - 22) / 2;
            (void)dialog.AddButtonItem("small_button", "分类管理", kCmdClassify, x, top, 70, 22);
        }
    }
    dialog.StyleFormItems(form);
    // The fields joined the form after it joined the dialog: they get their ids and owner here.
    dialog.AdoptChildren(form);
    // Caption colours last: the form's style gives every caption its normal colour first.
    for (const Row& row : kGoodsRows) {
        for (const Field& field : row.fields) {
            if ((field.marks & kRequired) == 0)
                continue;
            if (CControlItem* item = form->FindItemSz(field.name))
                SetGoodsCaptionColour(*item, kPaletteRequiredCaption);
        }
    }
    if (CControlItem* number = form->FindItemSz("number"))
        SetGoodsCaptionColour(*number, kPaletteMarkedCaption);
    return form;
}
