// The rows of the warehouse order forms.

#include "Tavo/wms/orders/WmsFormRows.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

// Returns the x after the placed fields, so a caller can go on along the same line. The caption
// takes its share out of columnWidth: 240 with the default caption of 80 leaves 160 for the value.
int PlaceFormRow(CMyDialog& dialog, CControlItem& form, const UITableDef* uiTable,
                 std::span<const FormField> fields, int x, int y, int h, int columnWidth, bool verified,
                 int captionWidth)
{
    const FormGrid grid{
        .captionWidth = captionWidth, .valueWidth = columnWidth - captionWidth, .rowHeight = h};
    // A row may come from a fixed-size array with unused entries. With names a, b, null, c only a
    // and b are placed; without a null the whole span is.
    const auto unnamed = std::ranges::find(fields, nullptr, &FormField::name);
    const std::span<const FormField> row = fields.first(static_cast<size_t>(unnamed - fields.begin()));
    x = PlaceFormFieldsAlong(dialog, form, uiTable, grid, row, x, y);
    // Colouring and locking work on fields already in the form, so they follow the placing and use
    // the same shortened row.
    ColourFormFields(form, row);
    if (verified)
        LockVerifiedFields(form, row);
    return x;
}

CControlItem* NewOrderForm(const CString& tableName, const CRect& area)
{
    auto* form = new CControlItem;
    form->name = tableName;
    form->table_name = "WMS_ORDER";
    form->db_type = "table";
    form->type = "table";
    form->alias = "o";
    UseDocumentFormFonts(*form);
    form->namealign = kAlignCenter;
    form->valuealign = kAlignCenter;
    form->name_rc = CRect(area.left, area.top, area.right, 0);
    form->value_rc = area;
    return form;
}

CControlItem* PlaceOrderTitle(CMyDialog& dialog, const char* name, const CString& caption, const CRect& place)
{
    CControlItem* title = dialog.FindItem(name);
    if (!title) {
        title = new CControlItem;
        title->name = name;
        title->type = "title";
        title->displayname = caption;
        title->namealign = kAlignMiddle | kAlignCenter;
        title->name_font_size = 14;
        title->name_font_weight = 800;
        dialog.AddItem(title);
    }
    title->name_rc = place;
    return title;
}

// Caption and value share one rectangle. An existing bar is restyled and moved, but keeps its
// caption.
CControlItem* AddFormTitleBar(CControlItem& form, const char* name, const char* caption, const CRect& area)
{
    CControlItem* bar = form.FindItemSz(name);
    if (!bar)
        bar = form.AddItem(name, caption, "", "string", "title_bar", 12);
    bar->fmt |= kFmtTransparent;
    bar->namealign = kAlignBottom | kAlignLeft;
    bar->bk_color = kPaletteGrey200Back;
    bar->name_rc = area;
    bar->value_rc = area;
    return bar;
}

void KeepTitleBarCaptionsLeft(CControlItem& form)
{
    for (CControlItem* item : form.GetChildren()) {
        if (item->type == ControlKind::TitleBar)
            item->namealign = kAlignBottom | kAlignLeft;
    }
}

void AddSettlementOptions(CControlItem& combo)
{
    // The old choices go first, so a repeated call does not list the three twice.
    combo.RemoveAllChildren();
    (void)combo.AddItem("prepay", "现付", "prepay", nullptr, nullptr, 0);
    (void)combo.AddItem("monthly", "月结", "monthly", nullptr, nullptr, 0);
    (void)combo.AddItem("prepay_monthly", "现付月结", "prepay_monthly", nullptr, nullptr, 0);
    // The current value is overwritten as well as the default, so a value set before this call is
    // lost.
    combo.value = "monthly";
    combo.default_value = "monthly";
}

bool IsServiceFieldName(const std::string& name)
{
    if (name.empty() || name == "id" || name == "wms_order_state" || name.rfind("is_", 0) == 0)
        return false;
    // The length test guards the subtraction, which would wrap for shorter names. "customer_id" is
    // refused here, while "paid" passes.
    if (name.size() >= 3 && name.compare(name.size() - 3, 3, "_id") == 0)
        return false;
    for (const char c : name) {
        // One capital, space or dot refuses the whole name: "r_freight" passes, "o.freight" does
        // not.
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}
