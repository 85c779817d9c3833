// The order-task editor's form and print page: the title, three rows of dispatch fields from the
// order task's layout, the line list under them, in the form the per-line and bottom buttons and
// the freight notice, on the page the signatures.

#include "Tavo/controls/Palette.h"
#include "Tavo/tms/dispatch/RZTMSTOrderTaskDlg.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <algorithm>
#include <string>

namespace
{

// The page's measures: the form's in pixels, the print page's in tenths of a millimetre. The
// print page gives the first row's captions, the making time and the task number room for the
// whole of them.
struct OrderTaskGeometry {
    // Both returns of OrderTaskGeometryOf fill these fields by position, so a new field needs its
    // value at the same place in both.
    int width;
    int height;
    int rowHeight;
    int margin;
    // Where the title starts; it takes two row heights, and the first row of fields follows.
    int top;
    int captionWidth;
    int batchWidth;
    // From the second row on: five cells a row.
    int cellCaption;
    int cellValue;
    // Also sets where the task number starts, as that field is placed back from the right margin.
    int numberWidth;
    int timeWidth;
};

OrderTaskGeometry OrderTaskGeometryOf(bool printMode, int width, int height, int labelWidth)
{
    if (printMode) {
        // A fifth of the sheet between the margins is 1940 / 5 = 388, less a caption of 140 gives
        // 248. With 10 taken off, a cell is 140 + 238 = 378 wide, and five take 1890 of the 1940.
        const int valueWidth = (2100 - 160) / 5 - 140;
        return {2100, 1400, 70, 80, 100, 200, 300, 140, valueWidth - 10, 400, 400};
    }
    // For a width of 1200 and a label of 70 this is 1156 / 5 - 70 = 161, so the batch and the
    // number get 121 each and the making time 35 + 161 + 20 = 216. The later rows are measured
    // apart: 1080 / 5 - 70 = 146, and five cells of 216 fill the 1080 between the margins.
    const int valueWidth = (width - 44) / 5 - labelWidth;
    return {width,
            height,
            30,
            60,
            10,
            labelWidth,
            valueWidth - 40,
            70,
            (width - 120) / 5 - 70,
            valueWidth - 40,
            labelWidth / 2 + valueWidth + 20};
}

// The default columns of the line list.
const CRZTMSDispatchDlg::LineColumn kTaskLineColumns[] = {
    {"order_number", 2},   {"project_name", 2}, {"project_type", 2},       {"supplier", 2},
    {"origin_address", 1}, {"dest_address", 1}, {"goods_name", 2},         {"r_piece", 1},
    {"package_name", 2},   {"r_weight", 1},     {"r_volume", 1},           {"r_mileage", 1},
    {"r_freight", 1},      {"r_other_fee", 1},  {"r_other_fee_remark", 1}, {"r_remark", 2}};

} // namespace

CControlItem* CRZTMSTOrderTaskDlg::LayoutForm(bool printMode)
{
    // The print page has its own fixed measures, so building it leaves the form's requested size
    // alone.
    if (!printMode)
        UseRequestedSizeForLayout();
    const auto [requestedWidth, requestedHeight] = RequestedSizeOr(*this, 1200, 740);
    // The label is offered a third of a cell: at a width of 1200 that is 1156 / 5 = 231, then 77.
    // The print page's measures do not use the result.
    const OrderTaskGeometry page = OrderTaskGeometryOf(printMode, requestedWidth, requestedHeight,
                                                       FitLabelWidth(((requestedWidth - 44) / 5) / 3));
    const int rowHeight = page.rowHeight;
    const int margin = page.margin;
    const int left = page.captionWidth;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_t_order_task");

    m_mainListName = kLines;

    CControlItem* form = NewFormRoot(page.width, page.height);
    if (printMode)
        form->value_rc.SetRect(0, 0, page.width, page.height);
    AddTitle(form, page.width, rowHeight, "【派车单】");
    if (CControlItem* title = form->FindItemSz("title"); title != nullptr && printMode)
        title->name_rc.SetRect(margin, page.top, page.width - margin, page.top + 2 * rowHeight);
    AddHiddenFields(form);
    // The fields begin right under the title: at 10 + 60 = 70 in the form and at 100 + 140 = 240
    // on the page.
    int y = page.top + 2 * rowHeight;
    FormCursor top = FieldCursor(*form, table, rowHeight, margin, y, true);
    (void)top.Place({.name = "making_time", .kind = "datetime"}, left, page.timeWidth);
    (void)top.Place({.name = "batch_number", .fmt = kFmtReadOnly}, left, page.batchWidth);
    if (!printMode) {
        // Placed from where the cursor stands after the batch number, so this has to come before
        // top.x is moved for the task number. A height of 22 in a row of 30 leaves 4 pixels above
        // and below.
        CControlItem* shares = AddButtonItem("small_button", "费用分摊", kCmdShareFees, top.x + 20,
                                             y + (rowHeight - 22) / 2, 70, 22);
        ItemFaceColor(*shares) = kPaletteLightSteelBlueFace;
    }
    // Counts back from the right margin, so the number ends there whatever stands before it. On
    // the page it starts at 2100 - 80 - 400 - 200 = 1420 and ends at 2020.
    top.x = page.width - margin - page.numberWidth - left;
    // A caption that the layout supplies is kept; this one fills in only where Place left it
    // empty.
    if (CControlItem* number = top.Place({.name = "t_number"}, left, page.numberWidth);
        number->displayname.IsEmpty())
        number->displayname = "运输单号:";

    // The business type is chosen for a main-haul dispatch of no leg; a leg's is fixed.
    const bool chosenBusiness = m_legMode == 0 && m_record.GetValue("t_t") == "m";
    // The cursor starts on the first row, and the returned y is the top of the last row, from
    // which the printed lines are measured below.
    y = AddTaskFieldRows(FieldCursor(*form, table, rowHeight, margin, y, false), page.cellCaption,
                         page.cellValue, printMode, chosenBusiness);
    TakeRecordValues(*form, printMode);
    if (CControlItem* business = form->FindItemSz("b_t"); business != nullptr && !chosenBusiness) {
        // Has to follow TakeRecordValues, which could otherwise put the record's type over the
        // fixed one. Any leg mode gives "l"; with leg mode 0 and a leg other than "m", the
        // record's own type stays.
        business->default_value = m_legMode != 0 ? CString("l") : m_record.GetValue("b_t");
        business->value = business->default_value;
    }
    if (CControlItem* total = form->FindItemSz("r_total_fee")) {
        // The two fees become children of the total, which is itself read-only on the form.
        for (const char* addend : {"r_freight", "r_other_fee"})
            (void)total->AddItem(addend, "", "", "money", "", 16);
    }
    FinishFields(form);
    // Only the page gets its lines here; the form's list comes from ShowFormWithLines in
    // BuildForm. The area starts one row below the last field row, ends at 80 + 5 * 378 = 1970 on
    // the right and at 1400 - 100 = 1300 at the bottom.
    if (printMode)
        AddPrintLines(form, kTable, "ui_table_rz_t_order_task",
                      CRect(margin, y + rowHeight, margin + 5 * (page.cellCaption + page.cellValue),
                            page.height - page.top),
                      rowHeight, true);
    return form;
}

int CRZTMSTOrderTaskDlg::AddTaskFieldRows(FormCursor cursor, int cellCaption, int cellValue, bool printMode,
                                          bool chosenBusiness)
{
    const bool driverFirst = DialogEnvironment().GetOrderFormOptions().dispatchType == "driver";
    // The column list goes to whichever of the two is placed first: the driver for dispatch type
    // "driver", otherwise the vehicle. The vehicle number is upper case both ways.
    const ::FormField crew[2] = {
        {.name = "driver_name",
         .kind = "combo",
         .fmt = driverFirst ? kFmtColumnList | kFmtFramed : kFmtFramed},
        {.name = "vehicle_number",
         .kind = "combo",
         .fmt = driverFirst ? kFmtUpperCase | kFmtFramed : kFmtUpperCase | kFmtColumnList | kFmtFramed}};
    // Each row has five places, but the remark is two cells wide, so the second row holds four
    // fields and a null entry that ends it.
    const ::FormField rows[2][5] = {
        {{.name = "supplier", .kind = "combo", .fmt = kFmtFramed | kFmtTransparent},
         {.name = "b_t",
          .kind = chosenBusiness ? "combo" : "edit",
          .fmt = chosenBusiness ? kFmtFramed | kFmtTransparent | kFmtComboSelectFirst
                                : kFmtFramed | kFmtReadOnly | kFmtTransparent},
         driverFirst ? crew[0] : crew[1],
         driverFirst ? crew[1] : crew[0],
         {.name = "driver_phone", .fmt = kFmtFramed}},
        {{.name = "r_freight", .fmt = kFmtFramed},
         {.name = "r_other_fee", .fmt = kFmtFramed},
         {.name = "r_total_fee", .fmt = kFmtFramed | kFmtReadOnly},
         {.name = "remark", .fmt = kFmtFramed},
         {.name = nullptr, .kind = nullptr}}};
    for (const auto& row : rows) {
        // Stepping down before the first row keeps these fields off the row that LayoutForm has
        // already filled.
        cursor.NextRow();
        for (const ::FormField& field : row) {
            // Must come before the name comparisons, as a std::string cannot be built from a null
            // pointer.
            if (field.name == nullptr)
                break;
            // Two cells less the remark's own caption: 70 + 2 * 146 = 362, and with the caption
            // 432, which is twice 216.
            int value = std::string(field.name) == "remark" ? cellCaption + 2 * cellValue : cellValue;
            // On paper the supplier's full name takes room the two-character business type and
            // the short plate number leave.
            if (printMode && std::string(field.name) == "supplier")
                value += 200;
            else if (printMode && std::string(field.name) == "b_t")
                value -= 160;
            else if (printMode && std::string(field.name) == "vehicle_number")
                value -= 40;
            // The three changes for paper cancel out, 200 - 160 - 40 = 0, so the printed row keeps
            // its width of 1890. They have to stay balanced; the business type is already down to
            // 238 - 160 = 78.
            CControlItem* item = cursor.Place(field, cellCaption, value);
            if (std::string(field.name) == "supplier") {
                item->value_color = kPaletteRequiredCaption; // required
                item->table_descr_item_name = "name";
            }
        }
    }
    // The cursor was passed by value, so the caller learns how far the rows reached only from this
    // result.
    return cursor.y;
}

CControlItem* CRZTMSTOrderTaskDlg::BuildPrintLayout(const CString& printType, int /*landscape*/)
{
    // Only the editor's own print type has a page here; another type gets null.
    return printType == m_printType ? LayoutForm(true) : nullptr;
}

void CRZTMSTOrderTaskDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    // The same fallback of 1200 by 740 stands in LayoutForm. The two must agree, or the fields
    // would be measured for another size than the one shown.
    const auto [width, height] = RequestedSizeOr(*this, 1200, 740);
    ShowFormWithLines(LayoutForm(false), kTable, "ui_table_rz_t_order_task", true, 1902, width, height);
}

void CRZTMSTOrderTaskDlg::BuildListColumns(CControlItem* list)
{
    AddLineColumns(list, kTaskLineColumns);
}
