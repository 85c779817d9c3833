#include "Tavo/pss/goods/PssGoodsForm.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <initializer_list>
#include <string_view>

namespace
{

constexpr int kLeft = 20;
constexpr int kTop = 10;
constexpr int kCaption = 90;
constexpr int kRow = 27;
constexpr int kColumnGap = 50;

enum class PssWidth { Full, Half, Side, Remark };
enum PssMark : unsigned { kPssPlain = 0, kPssRequired = 1, kPssReadOnly = 2 };

struct PssField {
    const char* name;
    const char* kind;
    PssWidth width;
    unsigned marks = kPssPlain;
};

struct PssRow {
    int offset; // below the top margin
    std::initializer_list<PssField> left;
    std::initializer_list<PssField> right;
};

int PssWidthOf(const PssGoodsWidths& w, PssWidth width)
{
    switch (width) {
    case PssWidth::Full:
        return w.full;
    case PssWidth::Half:
        return w.half;
    case PssWidth::Side:
        return w.side;
    case PssWidth::Remark:
        return w.remark;
    }
    return w.half;
}

CControlItem* PssHiddenId(const char* name)
{
    auto* hidden = new CControlItem;
    hidden->name = name;
    hidden->type = "id";
    hidden->db_type = "id";
    return hidden;
}

// The stock-meter row stands 40 px below the price row, not 27.
const PssRow kPssRows[] = {
    {0, {{"supplier_name", "combo", PssWidth::Full, kPssRequired}}, {}},
    {27, {{"number", "edit", PssWidth::Half}}, {}},
    {54, {{"factory_code", "edit", PssWidth::Half}}, {{"classify_name", "edit", PssWidth::Half}}},
    {81, {{"name", "edit", PssWidth::Full, kPssRequired}}, {}},
    {108, {{"en_name", "edit", PssWidth::Full}}, {}},
    {135, {{"spec", "edit", PssWidth::Half}}, {{"model", "edit", PssWidth::Half}}},
    {162, {{"color", "edit", PssWidth::Half}}, {{"bar_code", "edit", PssWidth::Half}}},
    {189, {{"piece_unit", "edit", PssWidth::Half}}, {{"weight_unit", "combo", PssWidth::Half}}},
    {216, {{"volume_unit", "combo", PssWidth::Half}}, {{"package_unit", "edit", PssWidth::Half}}},
    {243, {{"item_weight", "edit", PssWidth::Half}}, {{"item_volume", "edit", PssWidth::Half}}},
    {270, {{"package_dimension", "edit", PssWidth::Half}}, {{"package_piece", "edit", PssWidth::Half}}},
    {297, {{"package_weight", "edit", PssWidth::Half}}, {{"package_volume", "edit", PssWidth::Half}}},
    {324, {{"l", "edit", PssWidth::Side}, {"w", "edit", PssWidth::Side}, {"h", "edit", PssWidth::Side}}, {}},
    {351, {{"descr", "edit", PssWidth::Full}}, {}},
    {378, {{"p_price", "edit", PssWidth::Half}}, {{"s_price", "edit", PssWidth::Half}}},
    {418,
     {{"stock_meter", "combo", PssWidth::Half, kPssRequired}},
     {{"unit", "edit", PssWidth::Half, kPssReadOnly}}},
    {445, {{"alarm_stock_h", "edit", PssWidth::Half}}, {{"alarm_stock_l", "edit", PssWidth::Half}}},
    {472, {{"expires", "edit", PssWidth::Half}}, {{"safety_stock", "edit", PssWidth::Half, kPssReadOnly}}},
    {499, {{"arrival_days", "edit", PssWidth::Half}}, {{"safety_stock_count_days", "edit", PssWidth::Half}}},
    {526, {{"remark", "edit", PssWidth::Remark}}, {}},
};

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
    const int rightX = kLeft + kCaption + widths.half + kColumnGap;
    const auto place = [&](const PssField& field, int& x, int y) {
        auto* item = new CControlItem;
        item->name = field.name;
        x = dialog.ApplyColumnDef(item, layout, field.kind, x, y, kCaption, PssWidthOf(widths, field.width),
                                  kRow, true);
        if (const CControlItem* column = layout != nullptr ? layout->FindColumn(field.name) : nullptr)
            item->length = column->length;
        if ((field.marks & kPssReadOnly) != 0)
            item->fmt |= kFmtReadOnly;
        if (!form->AddChild(item))
            delete item;
    };
    for (const PssRow& row : kPssRows) {
        const int y = kTop + row.offset;
        int x = kLeft;
        for (const PssField& field : row.left)
            place(field, x, y);
        x = rightX;
        for (const PssField& field : row.right)
            place(field, x, y);
    }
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
    for (const char* name : {"supplier_name", "name", "stock_meter"}) {
        if (CControlItem* item = form->FindItemSz(name))
            SetPssCaptionColour(*item, kPaletteRequiredCaption);
    }
    if (CControlItem* number = form->FindItemSz("number"))
        SetPssCaptionColour(*number, kPaletteMarkedCaption);
    return form;
}
