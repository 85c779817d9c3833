// The transport editor's form and print page: the title, five rows of dispatch fields from the
// transport's layout, the line list under them, and in the form the per-line and bottom buttons.

#include "Tavo/tms/dispatch/RZTMSTransportDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The page's measures: the form's in pixels, the print page's in tenths of a millimetre.
struct TransportGeometry {
    // TransportGeometryOf fills the fields by position in both of its returns, so their order here
    // has to match both.
    int width;
    int height;
    int rowHeight;
    int frameMargin; // the form's frame and title from the page's edges
    int margin;      // the fields' from the page's edges
    // Top of the title and, in the form, of the frame; the list on the print page also stays this
    // far from the bottom edge.
    int top;
    int captionWidth;
    int valueWidth; // a fifth of the row less its caption
};

TransportGeometry TransportGeometryOf(bool printMode, int width, int height, int labelWidth)
{
    // The value width is 1940 / 5 - 140 = 248.
    if (printMode)
        return {2100, 1400, 70, 80, 80, 100, 140, (2100 - 160) / 5 - 140};
    // With a width of 1200 and a label of 70 the value width is 1156 / 5 - 70 = 161.
    return {width, height, 30, 20, 60, 10, labelWidth, (width - 44) / 5 - labelWidth};
}

// The rows from the second on, five fields a row; the first two in the order of the dispatch type.
std::vector<std::vector<FormField>> TransportRows(bool driverFirst)
{
    std::vector<std::vector<FormField>> rows;
    // Both branches hold the same ten fields. The driver and the vehicle type change places around
    // the vehicle number, so a field added to one branch has to be added to the other as well.
    if (driverFirst)
        rows = {{{.name = "supplier", .kind = "combo"},
                 {.name = "supplier_phone"},
                 {.name = "supplier_number"},
                 {.name = "driver_name", .kind = "combo"},
                 {.name = "vehicle_number", .kind = "combo"}},
                {{.name = "vehicle_type", .kind = "combo"},
                 {.name = "driver_phone"},
                 {.name = "r_freight"},
                 {.name = "r_pickup_fee"},
                 {.name = "r_delivery_fee"}}};
    else
        rows = {{{.name = "supplier", .kind = "combo"},
                 {.name = "supplier_phone"},
                 {.name = "supplier_number"},
                 {.name = "vehicle_number", .kind = "combo"},
                 {.name = "vehicle_type", .kind = "combo"}},
                {{.name = "driver_name", .kind = "combo"},
                 {.name = "driver_phone"},
                 {.name = "r_freight"},
                 {.name = "r_pickup_fee"},
                 {.name = "r_delivery_fee"}}};
    rows.push_back({{.name = "r_other_fee"},
                    {.name = "r_other_fee_remark"},
                    {.name = "r_warehouse_in_fee"},
                    {.name = "r_advanced_fee"},
                    {.name = "r_total_fee"}});
    // The remark stands alone because LayoutForm stretches it over the whole row.
    rows.push_back({{.name = "remark"}});
    return rows;
}

// The default columns of the line list.
const CRZTMSDispatchDlg::LineColumn kRunLineColumns[] = {
    {"serial", 2},         {"project_name", 2}, {"project_type", 2},       {"supplier", 2},
    {"origin_address", 1}, {"dest_address", 1}, {"goods_code", 2},         {"goods_name", 2},
    {"r_piece", 1},        {"package_name", 2}, {"r_weight", 1},           {"r_volume", 1},
    {"r_freight", 1},      {"r_other_fee", 1},  {"r_other_fee_remark", 1}, {"r_remark", 2},
    {"r_total_fee", 1}};

} // namespace

CControlItem* CRZTMSTransportDlg::LayoutForm(bool printMode)
{
    // Left out for the print page, whose measures are fixed and do not depend on the requested
    // size.
    if (!printMode)
        UseRequestedSizeForLayout();
    const auto [requestedWidth, requestedHeight] = RequestedSizeOr(*this, 1200, 740);
    const TransportGeometry page =
        TransportGeometryOf(printMode, requestedWidth, requestedHeight, printMode ? 140 : FitLabelWidth(70));
    const int rowHeight = page.rowHeight;
    const int margin = page.margin;
    const int left = page.captionWidth;
    const int valueWidth = page.valueWidth;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_transport");
    // From here on the main list goes by the name that QueryFirstLine queries for and that
    // BuildForm passes on with the form.
    m_mainListName = kLines;

    CControlItem* form = NewFormRoot(page.width, page.height);
    // At 1200 by 740 the frame runs from 20, 10 to 1180, 650 and leaves 90 pixels free beneath it.
    // The print page replaces it with the whole sheet just below.
    form->value_rc.SetRect(page.frameMargin, page.top, page.width - page.frameMargin, page.height - 90);
    if (printMode)
        form->value_rc.SetRect(0, 0, page.width, page.height);
    AddTitle(form, page.width, rowHeight, "【运输节点】");
    // The title is two rows high, 10 to 70 in the form and 100 to 240 on the page; the first field
    // row starts where it ends.
    if (CControlItem* title = form->FindItemSz("title"))
        title->name_rc.SetRect(page.frameMargin, page.top, page.width - page.frameMargin,
                               page.top + 2 * rowHeight);
    AddHiddenFields(form);

    int y = page.top + 2 * rowHeight;
    // The batch's and the number's width; the stations take 20 more from their captions.
    const int shortValue = printMode ? valueWidth - 10 : valueWidth - 50;
    // The entries stand in their order from left to right. With a label of 70 and a value width of
    // 161, the making time gets 35 + 161 + 10 = 206 and the batch number 111.
    const ::FormField firstRow[] = {
        {.name = "making_time",
         .kind = "datetime",
         .valueWidth = left / 2 + valueWidth + 10,
         .captionWidth = left},
        {.name = "batch_number", .valueWidth = shortValue, .captionWidth = left},
        {.name = "dispatch_station_name",
         .kind = "combo",
         .valueWidth = shortValue + 20,
         .captionWidth = left - 20},
        {.name = "dest_station_name",
         .kind = "combo",
         .valueWidth = shortValue + 20,
         .captionWidth = left - 20},
    };
    FormCursor top = FieldCursor(*form, table, rowHeight, margin, y, true);
    for (const ::FormField& field : firstRow)
        (void)top.Place(field, field.captionWidth, field.valueWidth);
    if (!printMode) {
        // Takes its place from the cursor after the last station, so it has to be made before
        // top.x is set anew for the number.
        CControlItem* shares = AddButtonItem("small_button", "费用分摊", kCmdShareFees, top.x + 20,
                                             y + (rowHeight - 22) / 2, 70, 22);
        ItemFaceColor(*shares) = kPaletteButtonFace;
    }
    // Counted back from the right margin, so that the number ends on it: at 1140 in a form 1200
    // wide and at 2020 on the page.
    top.x = page.width - margin - shortValue - left;
    (void)top.Place({.name = "t_number"}, left, shortValue);

    // From row 2 on five fields fill a row; the print page keeps its caption and last width.
    const int cellCaption = printMode ? left : 70;
    // In a form 1200 wide this is 1080 / 5 - 70 = 146, so five cells of 216 fill the row exactly.
    // On the page a cell is 140 + 238 = 378, and five take 1890.
    const int cellValue = printMode ? shortValue : (page.width - 2 * margin) / 5 - 70;
    const bool driverFirst = DialogEnvironment().GetOrderFormOptions().dispatchType == "driver";
    FormCursor rows = FieldCursor(*form, table, rowHeight, margin, y, false);
    for (const auto& row : TransportRows(driverFirst)) {
        // The cursor starts on the first row, already filled, so it steps down before anything is
        // placed.
        rows.NextRow();
        for (const ::FormField& field : row) {
            // Five cells less the remark's own caption: 4 * 70 + 5 * 146 = 1010, which with the
            // caption makes the full 1080. On the page it is 560 + 1190 = 1750.
            const int value =
                std::string(field.name) == "remark" ? 4 * cellCaption + 5 * cellValue : cellValue;
            (void)rows.Place(field, cellCaption, value);
        }
    }
    y = rows.y;
    // Comes after the last Place call, since the record's values can only go into fields that are
    // already on the form.
    TakeRecordValues(*form, printMode);
    if (CControlItem* supplier = form->FindItemSz("supplier"))
        supplier->value_color = kPaletteRequiredCaption; // required
    if (CControlItem* total = form->FindItemSz("r_total_fee")) {
        total->fmt |= kFmtReadOnly;
        // These six are the fee fields that TransportRows places. A fee added there needs an entry
        // here too, or it is not among the total's addends.
        for (const char* addend : {"r_freight", "r_pickup_fee", "r_delivery_fee", "r_warehouse_in_fee",
                                   "r_advanced_fee", "r_other_fee"})
            (void)total->AddItem(addend, "", "", "money", "", 16);
    }
    FinishFields(form);
    // The form gets its line list later, from ShowFormWithLines; only the print page goes on to
    // add lines here.
    if (!printMode)
        return form;

    // The lines start one row below the remark. They are as wide as the five cells above them,
    // from 80 to 80 + 1890 = 1970, and end at 1300, the top margin's 100 short of the sheet's
    // edge.
    AddPrintLines(
        form, kLines, "ui_table_transport_relate_order",
        CRect(margin, y + rowHeight, margin + 5 * (cellCaption + cellValue), page.height - page.top),
        rowHeight);
    return form;
}

CControlItem* CRZTMSTransportDlg::BuildPrintLayout(const CString& printType, int /*landscape*/)
{
    // The page is tied to this fixed type name, while the order task compares with its current
    // print type.
    return printType == "transport" ? LayoutForm(true) : nullptr;
}

void CRZTMSTransportDlg::BuildForm()
{
    // LayoutForm falls back on the same 1200 by 740. The two pairs have to stay equal, so that the
    // fields are measured for the size passed on here.
    const auto [width, height] = RequestedSizeOr(*this, 1200, 740);
    ShowFormWithLines(LayoutForm(false), kLines, "ui_table_transport_relate_order", false, 1998, width,
                      height);
}

void CRZTMSTransportDlg::BuildListColumns(CControlItem* list)
{
    AddLineColumns(list, kRunLineColumns);
}
