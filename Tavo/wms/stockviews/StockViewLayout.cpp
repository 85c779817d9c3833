/*
 * Lays out a stock list page in pixels: the query row on top, then the list, with tools, option
 * boxes and Excel buttons on the caption row between them. A running x goes from one placing
 * function to the next, so a piece that is left out takes no room. Items are looked up before they
 * are made and filled only once, which lets a layout run again without losing choices.
 * LayOutStockView sets the order, which matters because some pieces measure themselves against
 * others already placed. StockSplitsAsked later turns the ticked boxes into a query parameter.
 */
#include "Tavo/wms/stockviews/StockViewLayout.h"

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/framework/lists/captionrow/ButtonRowFit.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

StockBarWidths MeasureStockBar(CMyDialog& page)
{
    const int label = page.FitLabelWidth(80);
    const int value = page.FitDateWidth(100);
    return {label, value};
}

int PlaceStockColumnFields(CMyDialog& page, CControlItem& bar, const UITableDef* layout,
                           std::span<const QueryFieldDef> fields, int x, const StockBarWidths& widths,
                           const char* lookupCombo, int y, int h)
{
    const bool customer = DialogEnvironment().GetUserType() == "custom";
    for (const QueryFieldDef& field : fields) {
        // Skipped before x moves, so the next field closes up to the left.
        if (field.notForCustomers && customer)
            continue;
        CControlItem* item = bar.FindItemSz(field.name);
        if (item == nullptr) {
            item = new CControlItem;
            item->name = field.name;
            // A refused item is still owned here; it is freed and the remaining fields are placed
            // without it.
            if (!bar.AddChild(item)) {
                delete item;
                continue;
            }
        }
        // The layout's column is applied first, so the look-up names and constant type that the
        // field gives below have the last word.
        x = page.ApplyColumnDef(item, layout, field.kind, x, y, QueryFieldCaptionWidth(field, widths.label),
                                QueryFieldValueWidth(field, widths.value, widths.label), h, true);
        if (field.lookup != nullptr)
            item->table_name = field.lookup;
        if (field.lookupKey != nullptr)
            item->table_code_item_name = field.lookupKey;
        if (field.lookupShown != nullptr)
            item->table_descr_item_name = field.lookupShown;
        if (field.constantType != nullptr)
            SetConstantLookup(item, field.constantType, kFmtReadOnly);
        // Noted before MakeItemWindow, which may create the window: only a first window is filled,
        // so a repeated layout does not fill the combo again.
        const bool hadWindow = item->window != nullptr;
        page.MakeItemWindow(item);
        // The null test must come first, because the comparison would otherwise build a
        // string_view from a null pointer.
        const bool filled = field.constantType != nullptr ||
                            (lookupCombo != nullptr && std::string_view(field.name) == lookupCombo);
        if (filled && !hadWindow && item->window != nullptr)
            item_windows::FillComboFromLookup(*item);
    }
    return x;
}

void FillCodeCombo(CControlItem& combo, const char* const (*entries)[2], std::size_t count)
{
    // Entries already there mean an earlier layout filled the combo; returning keeps the present
    // choice and avoids duplicates.
    if (!combo.GetChildren().empty())
        return;
    // Entries chosen by their codes, with no blank entry before them.
    combo.fmt = (combo.fmt & ~(kFmtReadOnly | kFmtComboEmptyEntry | kFmtComboSelectFirst)) | kFmtCoded;
    for (std::size_t n = 0; n < count; ++n)
        (void)combo.AddItem(entries[n][0], entries[n][1], entries[n][0], nullptr, nullptr, 0);
    // The first entry is both value and default, so the combo starts with a choice made; with a
    // count of 0 both are left alone.
    if (count > 0) {
        combo.default_value = entries[0][0];
        combo.value = entries[0][0];
    }
}

void PlaceStockCustomerCombo(CMyDialog& page, CControlItem& bar, int& x, const StockBarWidths& widths, int y,
                             int h)
{
    PlaceQueryFields(page, bar, {&kStockCustomer, 1}, x, widths.label, widths.value, y, h);
}

void PlaceStockWarehouseCombo(CMyDialog& page, CControlItem& bar, int& x, int labelWidth, int valueWidth,
                              bool editable, int y, int h)
{
    // x is left untouched here, so the next piece takes the place the combo would have had.
    if (DialogEnvironment().GetMultiWarehouse() != "multi")
        return;
    // Has to be read before the call below, after which the item exists either way. Entries and
    // flags are set only on the first placing.
    const bool made = bar.FindItemSz("warehouse_id") == nullptr;
    CControlItem* combo =
        PlaceQueryBarItem(page, bar, "warehouse_id", "仓库:", "combo", 16, x, labelWidth, valueWidth, y, h);
    if (combo == nullptr || !made)
        return;
    // The flag for an automatic empty entry is cleared, as a blank one with an empty code is added
    // by hand just after.
    if (!editable)
        combo->fmt = (combo->fmt & ~(kFmtReadOnly | kFmtComboEmptyEntry | kFmtComboSelectFirst)) | kFmtCoded;
    (void)combo->AddItem("", "", "", nullptr, nullptr, 0);
    if (const CAPPParamItem* warehouses = DialogEnvironment().GetWarehouseList()) {
        for (const auto& warehouse : warehouses->children) {
            // The id stays as it came, since it is the code that is sent; only the shown name is
            // converted to GBK.
            const std::string id = warehouse->GetChildValue("id");
            CString name = warehouse->GetChildValue("name").c_str();
            Utf8ToGbk(name);
            (void)combo->AddItem(id.c_str(), name, id.c_str(), nullptr, nullptr, 0);
        }
    }
    // The window can already exist from the placing above, before the entries were added, so it is
    // filled now.
    if (combo->window != nullptr)
        item_windows::FillComboFromLookup(*combo);
}

bool StaffLogin()
{
    // Any type other than "custom" counts as staff, an empty one included.
    return DialogEnvironment().GetUserType() != "custom";
}

int PlaceStockActionButtons(CMyDialog& page, const CControlItem& list, int x,
                            std::span<const ToolButtonDef> buttons, bool halfWider)
{
    // One fixed caption sets the height for the whole row, so the buttons line up whatever their
    // own captions measure.
    int h = 22;
    {
        int w = 60;
        (void)page.MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    }
    h = std::max(h, 22);
    // Centres the buttons in the caption row: with the list at 76 and h at 22, top is 76 - 28 + 3
    // = 51.
    const int top = list.value_rc.top - kStockCaptionRow + (kStockCaptionRow - h) / 2;
    // The buttons are gathered first and placed once the row's room is known.
    std::vector<RowButton> row;
    // Room owed by the buttons passed so far. A hidden button adds its roomAfter but not its gap:
    // after a hidden one with roomAfter 10, a shown one with gap 5 stands 15 px further on.
    int space = 0;
    for (const ToolButtonDef& button : buttons) {
        if (!ToolShown(button)) {
            space += button.roomAfter;
            continue;
        }
        int w = button.minWidth;
        int measuredHeight = h;
        (void)page.MeasureButtonText("small_button", button.sizedBy, w, measuredHeight, nullptr);
        w = std::max(w, button.minWidth);
        // Half of the width before extraWidth is added: 70 measured with 10 extra gives 70 + 10 +
        // 35 = 115 when halfWider.
        w += button.extraWidth + (halfWider ? w / 2 : 0);
        row.push_back({button.id, button.caption, w, space + button.gap});
        space = button.roomAfter;
    }
    // The row ends at the list's right end, short of the layout buttons standing there: on a
    // narrow page it closes up, and a button that still finds no room is hidden rather than
    // drawn under another.
    int right = list.value_rc.right > 0 ? static_cast<int>(list.value_rc.right) : page.GetContentWidth();
    if (const CControlItem* layout = page.FindToolItem("adjust_ui", list.name);
        layout != nullptr && layout->visible)
        right = std::min(right, static_cast<int>(layout->name_rc.left) - 8);
    const int gap = FitButtonRow(page, x, right, 8, row);
    for (const RowButton& button : row) {
        x += button.spaceBefore;
        CControlItem* item = page.FindItemById(button.id);
        // A button from an earlier layout is reused, so its rectangle and window are moved below
        // as well.
        if (item == nullptr)
            item = page.AddButtonItem("small_button", button.caption, button.id, x, top, button.width, h);
        item->name_rc.SetRect(x, top, x + button.width, top + h);
        if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
            item->window->MoveWindow(x, top, button.width, h, TRUE);
        page.MakeItemWindow(item);
        // Visibility is set both ways, so a button hidden on a narrow page comes back once the
        // page is wide enough.
        page.ShowItemById(button.id, x + button.width <= right ? TRUE : FALSE);
        x += button.width + gap;
    }
    // The room after the last button is kept even when that button is hidden.
    return x + space;
}

void PlaceStockOptionBoxes(CMyDialog& page, std::span<const StockOptionBox> boxes, int x, int top)
{
    for (const StockOptionBox& option : boxes) {
        // Read before AddCheckBox, so that the starting tick is set only once and a later layout
        // keeps what the user ticked.
        const bool made = page.FindItem(option.name) == nullptr;
        CControlItem* box = page.AddCheckBox(option.name, option.caption, x, top, option.width, 22);
        box->name_rc.SetRect(x, top, x + option.width, top + 22);
        box->value_rc = box->name_rc;
        if (made) {
            box->value = option.remembered && GetConfigValue(option.name) == "true" ? "1" : "0";
            box->default_value = box->value;
        }
        page.MakeItemWindow(box);
        // A box takes the room its caption needs: the next one stands after that room.
        auto* shown = dynamic_cast<CMyCheckBox*>(box->window);
        // The ideal width can be asked only once the window exists. At x 300 a box given 80 but
        // needing 96 ends at 396, and the next starts at 406.
        const int width = shown != nullptr ? std::max(option.width, shown->GetIdealWidth()) : option.width;
        box->name_rc.right = x + width;
        box->value_rc = box->name_rc;
        x += width + 10;
    }
}

void StockSplitsAsked(CMyDialog& page, std::span<const StockOptionBox> boxes, CAPPParamItem* params)
{
    if (params == nullptr)
        return;
    std::string splits;
    for (const StockOptionBox& box : boxes) {
        const CControlItem* item = page.FindItem(box.name);
        // A box without a split, such as one that only changes the display, adds nothing to the
        // query even when ticked.
        if (box.split == nullptr || item == nullptr || item->GetValue() != "1")
            continue;
        if (!splits.empty())
            splits += "|";
        splits += box.split;
    }
    if (!splits.empty())
        params->SetChildValue("rz_query_type", splits);
}

namespace
{

constexpr int kStockLeft = 4;

StockBarWidths QueryRowWidths(CMyDialog& page, const StockQueryRow& form)
{
    StockBarWidths widths = MeasureStockBar(page);
    if (form.valueByDateText) {
        CSize exact;
        page.MeasureTextExact("2017-07-21", exact);
        // A date text 70 px wide gives 94 and is raised to 100; one of 90 px gives 114.
        widths.value = std::max(100, static_cast<int>(exact.cx) + 24);
    }
    return widths;
}

// Can be called repeatedly with smaller widths: x starts again from the left each time and the
// pieces follow in the same order.
void PlaceQueryRowAt(CMyDialog& page, std::span<const QueryFieldDef> fields, const StockQueryRow& form,
                     const StockBarWidths& widths, bool compact)
{
    const StockRecordRow row = form.row;
    CControlItem* bar = ListQueryBar(page);
    int x = kStockLeft;
    if (form.dateCaption != nullptr)
        PlaceStockDates(page, *bar, form.dateCaption, x, row,
                        form.dateLabel > 0 ? form.dateLabel : widths.label,
                        form.dateValue > 0 ? form.dateValue : widths.value);
    // The first field is placed on its own without the compact flag, so it keeps its full caption
    // width; the span is a local copy, so the caller's fields are not shortened.
    if (compact && !fields.empty()) {
        PlaceQueryFields(page, *bar, fields.first(1), x, widths.label, widths.value, row.y, row.h);
        fields = fields.subspan(1);
    }
    PlaceQueryFields(page, *bar, fields, x, widths.label, widths.value, row.y, row.h, compact);
    if (form.warehouse) {
        const int caption =
            compact ? static_cast<int>(page.MeasureQueryBarText("仓库:", true).cx) + 4 : widths.label / 2;
        PlaceStockWarehouseCombo(page, *bar, x, caption, widths.value + 60, form.editableWarehouse, row.y,
                                 row.h);
    }
    if (form.choice != nullptr)
        (void)PlaceStockCodeChoice(page, *bar, form.choice->name, form.choice->caption, form.choice->entries,
                                   form.choice->count, x, row, widths.label / 2, widths.value);
    // Comes last because the buttons stand after the final x, which makes the clear button the
    // row's right edge for QueryRowOverExcel.
    page.AddQueryButtons(x + 8, row.y, row.h);
}

// How far 清除 and 8 px reach into the Excel buttons; 0 or less where they stand clear (or are absent).
int QueryRowOverExcel(CMyDialog& page)
{
    // Zero means no Excel button found yet, so the first one found sets the value and the others
    // can only lower it. With that edge at 900 and the clear button ending at 910, the result is
    // 910 + 8 - 900 = 18.
    int excelLeft = 0;
    for (const int id : {kCmdExportWorkbook, kCmdImportWorkbook, kCmdImportTemplates})
        if (const CControlItem* button = page.FindItemById(id);
            button != nullptr && button->name_rc.Width() > 0)
            excelLeft = excelLeft == 0 ? button->name_rc.left : std::min(excelLeft, button->name_rc.left);
    const CControlItem* clear = page.FindItemById(kCmdClearQuery);
    return excelLeft > 0 ? (clear != nullptr ? clear->name_rc.right : 0) + 8 - excelLeft : 0;
}

void KeepQueryRowClearOfExcel(CMyDialog& page, std::span<const QueryFieldDef> fields,
                              const StockQueryRow& form)
{
    if (QueryRowOverExcel(page) <= 0)
        return;
    StockBarWidths widths = QueryRowWidths(page, form);
    // Closing up the captions comes first; the boxes are narrowed only if that was not enough.
    PlaceQueryRowAt(page, fields, form, widths, true);
    // Not every box narrows by the whole step (a choice keeps its caption's width until the values
    // are narrower), so the step is taken again while the row still reaches them.
    const int boxes = static_cast<int>(fields.size()) + (form.warehouse ? 1 : 0);
    for (int over = QueryRowOverExcel(page); over > 0 && widths.value > 60; over = QueryRowOverExcel(page)) {
        // The overlap is shared among the boxes and rounded up: 25 px over 4 boxes takes (25 + 3)
        // / 4 = 7 px from the common width. At 60 the loop ends even if the row still reaches the
        // buttons.
        widths.value = std::max(60, widths.value - (over + boxes - 1) / boxes);
        PlaceQueryRowAt(page, fields, form, widths, true);
    }
}

} // namespace

void PlaceStockQueryRow(CMyDialog& page, std::span<const QueryFieldDef> fields, const StockQueryRow& form)
{
    PlaceQueryRowAt(page, fields, form, QueryRowWidths(page, form), false);
}

CControlItem* LayOutStockView(CRZMainClientSubDlg& page, const StockViewForm& form)
{
    // The page must have its def by now, as it is dereferenced at once.
    const ListPageDef& def = *page.Def();
    PlaceStockQueryRow(page, def.queryFields, form.bar);

    CControlItem* list = PlaceQueryList(page, def.mainList, form.listCaption, def.uiTable, form.listFlags,
                                        kStockLeft, form.listTop);
    // The layout buttons first: the action row stops short of them.
    page.AddLayoutButtons(list, true);
    const int captionTop = form.listTop - kStockCaptionRow;
    // Kept as a lambda because the buttons are placed at one of two moments below, with the same
    // arguments.
    const auto placeExcel = [&] {
        // Import is dropped only when the def names a right and the user lacks it; a def without
        // importRight keeps kind 3.
        const int kind =
            form.excelKind == 3 && def.excel.importRight != nullptr && !HasPermission(def.excel.importRight)
                ? 1
                : form.excelKind;
        const int right = def.captionRow.excelAtListRight && list->value_rc.Width() > 0
                              ? static_cast<int>(list->value_rc.right)
                              : 0;
        page.AddExcelButtons(list, kind, captionTop, right, kCmdExportWorkbook, kCmdExportWorkbook,
                             kind == 3 ? kCmdImportWorkbook : 0, page.GetSafeHwnd() != nullptr);
    };
    // A row kept clear of the Excel buttons knows where they stand before the tools are placed.
    const bool excelFirst = form.excelKind != 0 && form.bar.clearOfExcel;
    // The query row can be measured against the Excel buttons only once they are placed, so here
    // they come before the tools.
    if (excelFirst) {
        placeExcel();
        KeepQueryRowClearOfExcel(page, def.queryFields, form.bar);
    }
    int toolsX = list->name_rc.right + 10;
    if (form.showSelectedGap > 0) {
        toolsX = page.AddShowSelectedOnlyCheck(list->name_rc.right + form.showSelectedGap, captionTop + 2);
        page.MakeItemWindow(page.FindItem("show_select_only"));
    }
    // Without tools, toolsX stays where the caption or the selected-only check left it, and the
    // option boxes start from there.
    if (!def.tools.empty())
        toolsX = PlaceStockActionButtons(page, *list, toolsX, def.tools, form.halfWiderTools);
    PlaceStockOptionBoxes(page, form.options, toolsX + form.optionsGap, captionTop + 3);
    // The usual case: the Excel buttons come last, and are not placed a second time if they went
    // first.
    if (form.excelKind != 0 && !excelFirst)
        placeExcel();
    return list;
}
