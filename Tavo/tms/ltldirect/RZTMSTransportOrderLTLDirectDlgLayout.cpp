// The dispatch note's window: the form rows of six fields, the driver and vehicle rows in the
// order of the dispatch type, the trip-expense group, the SMS strip with the taxes, the
// loaded-waybill grid with its two load gauges, the totals and profit, and the button bar.

#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/ltldirect/RZTMSTransportOrderLTLDirectDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/transportorder/LoadedWaybillList.h"
#include "Tavo/tms/transportorder/TransportGoodsColumns.h"
#include "Tavo/tms/transportorder/TransportOrderFormParts.h"
#include "Tavo/tms/transportorder/TruckPickFields.h"
#include "src/dates/DateTime.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace
{

// The driver's row; the vehicle's company takes a cell more.
std::array<FormField, 6> DriverRow(const FormGrid& grid)
{
    // The row is built for the grid it is given, because the last value is a whole cell wide and
    // that width is known only once the window has been measured.
    return {kDriverPickField,
            FormField{.name = "driver_idnumber", .caption = "身份证号:"},
            FormField{.name = "driving_license", .caption = "驾驶证号:"},
            FormField{.name = "driver_phone", .caption = "司机电话:"},
            FormField{.name = "driver_number"},
            FormField{.name = "vehicle_company", .caption = "车辆挂靠公司:", .valueWidth = grid.CellWidth()}};
}

// One name comes from each of the three fee rows, so BuildTripExpenses colours them by name once
// all three rows are placed.
constexpr const char* kMarkedFees[] = {"freight", "total_fee", "advance_pay"};

// Nothing here depends on the window's width, so the row can be a constant. It has to keep as many
// entries as DriverRow: BuildOrderRows picks between spans of the two, and spans of different
// fixed lengths would not share a type.
constexpr FormField kVehicleRow[] = {
    kTruckPickField,
    kTruckTypePickField,
    {.name = "max_weight", .caption = "载重(吨):", .fmt = kFmtFramed},
    {.name = "max_volume", .caption = "容积(方):", .fmt = kFmtFramed},
    {.name = "vehicle_license", .caption = "行驶证号:"},
    {.name = "vehicle_source", .kind = "combo", .fmt = kFmtReadOnly},
};

CString LtlNowText()
{
    // The text is copied into the CString before the helper's temporary result goes away at the
    // end of the statement.
    return GetDateTimeAfter(0, 0).c_str();
}

} // namespace

// The measures the parts of the window share: its size, the order's grid of six cells a row,
// the expense group's of nine, and the bottom bar's top.
struct CRZTMSTransportOrderLTLDirectDlg::DispatchForm {
    // BuildLayout sets this before it calls the methods that place fields, as they dereference it
    // without a null test.
    CControlItem* form = nullptr;
    const UITableDef* table = nullptr;
    int width = 0;
    // This is also the lower edge of the goods grid, so moving the bar resizes the grid.
    int barTop = 0;
    FormGrid order;
    // Its top is left unset: BuildTripExpenses counts its rows down from the group's top and
    // BuildTotalsBand gives its own y, so RowTop has no use on this grid.
    FormGrid fees;

    // A cursor at (x, y) in the cells of the grid given, its fields as high as a row, or as given.
    [[nodiscard]] FormCursor Cursor(CMyDialog& dialog, const FormGrid& grid, int x, int y,
                                    int height = kRowHeight) const
    {
        // The grid's left margin stays in left while x says where this row starts, so a strip such
        // as the taxes or the totals can begin part of the way across and still take the grid's
        // cell widths.
        return {.dialog = &dialog,
                .form = form,
                .layout = table,
                .left = grid.left,
                .x = x,
                .y = y,
                .rowHeight = height,
                .captionWidth = grid.captionWidth,
                .valueWidth = grid.valueWidth,
                .captionAlign = kAlignRight};
    }
};

// Measures the window first, then creates the form and places its fields from the top down, each
// part's position following from the one above. The goods grid takes what is left between the SMS
// strip and the bottom bar, and the buttons come last.
void CRZTMSTransportOrderLTLDirectDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    DispatchForm layout;
    layout.width = RequestedWidthOr(*this, 1400);
    const int height = RequestedHeightOr(*this, 800) - m_captionHeight;
    // AddButtonBar works out the same position again for itself; the two expressions must agree,
    // or the totals and the buttons will stand at different heights.
    layout.barTop = height - kBottomBar - m_buttonMargin[2];
    const int left = m_buttonMargin[0];
    // For a width of 1400 and a left margin of 8 this is 1380 / 6 - 80 = 150. Taking off an eighth
    // below leaves 132, so six cells of 80 + 132 use 1272 of the 1384 between the margins, and the
    // spare room takes up the one field that is wider than its cell in the driver's row or the
    // dates row.
    const int cellValue = (layout.width - 2 * left - 4) / 6 - 80;
    layout.order = {.left = left,
                    .top = kFirstRowTop,
                    .captionWidth = 80,
                    .valueWidth = std::min(160, cellValue - cellValue / 8),
                    .rowHeight = kRowHeight};
    // With the same 1400 and 8, a value is 1384 / 9 - 70 = 83, and nine cells of 69 + 83 come to
    // 1368.
    layout.fees = {.left = left,
                   .captionWidth = 69,
                   .valueWidth = (layout.width - 2 * left) / 9 - 70,
                   .rowHeight = kRowHeight};
    layout.table = theTableContainer.FindUITable("ui_table_rz_transport_order");

    auto* form = new CControlItem;
    form->name = kTable;
    form->type = "table";
    form->db_type = "table";
    form->EnableNameIndex(TRUE);
    form->value_font_name = "微软雅黑";
    form->value_font_weight = 800;
    AddItem(form);
    form->AddItem("id", "", "", "id", "", 0);
    AddDepartmentItem(form);
    // The form has to be in the layout from here on, since each cursor takes it from there.
    layout.form = form;

    BuildOrderRows(layout);
    const int datesTop = layout.order.RowTop(4);
    BuildDatesRow(layout, datesTop);
    // The call returns the top of the third fee row. The 65 below it holds 40 for that row and the
    // group's lower edge, then the 25 of the SMS strip, which therefore ends exactly where the
    // grid begins.
    const int gridTop = BuildTripExpenses(layout, datesTop + 37) + 65;
    BuildSmsStrip(layout, gridTop - 25);
    // The totals are fields of the form, so they are placed before the form is styled. The buttons
    // do not exist yet, which is why BuildTotalsBand adds up their widths instead of asking for
    // their positions.
    BuildTotalsBand(layout);
    StyleFormItems(form);
    AdoptChildren(form);
    BuildGoodsGrid(layout, gridTop);
    AddButtonBar();
}

// Fills rows 0 to 3 of the order grid: the order, the two crew rows and the destination. Row 4 is
// left to BuildDatesRow.
void CRZTMSTransportOrderLTLDirectDlg::BuildOrderRows(const DispatchForm& layout)
{
    const CSession& session = SessionOrDefaults();
    const FormGrid& grid = layout.order;
    CControlItem& form = *layout.form;
    // The order's own fields.
    constexpr ::FormField orderRow[] = {
        {.name = "number"},
        {.name = "batch_number", .fmt = kFmtReadOnly},
        {.name = "transport_type", .fmt = kFmtCoded | kFmtReadOnly, .defaultValue = "throuth"},
        {.name = "out_type",
         .kind = "combo",
         .fmt = kFmtCoded | kFmtReadOnly,
         .defaultValue = "self",
         .colour = FieldColour::RequiredValue},
        {.name = "requirement"},
        {.name = "remark", .caption = "备　　注:"},
    };
    layout.Cursor(*this, grid, grid.left, grid.RowTop(0)).PlaceAll(orderRow);
    ColourFormFields(form, orderRow);
    // The two choices are added only while the item has none, so choices already there are not
    // doubled. The code "throuth" is spelt as in the row's default value; change one without the
    // other and the default no longer matches a choice.
    if (CControlItem* type = form.FindItemSz("transport_type");
        type != nullptr && type->GetChildCount() == 0) {
        type->AddItem("ltll", "零担", nullptr, nullptr, nullptr, 0);
        type->AddItem("throuth", "直送", nullptr, nullptr, nullptr, 0);
    }

    // The driver's and the vehicle's rows: the one that leads by the dispatch type comes first.
    const bool driverFirst = session.dispatchType == "driver";
    // The array needs a name of its own because the spans in crew point into it until both rows
    // are placed.
    const std::array<::FormField, 6> driverRow = DriverRow(grid);
    // Any dispatch type other than "driver" puts the vehicle's row first.
    const std::span<const ::FormField> crew[] = {driverFirst ? std::span(driverRow) : std::span(kVehicleRow),
                                                 driverFirst ? std::span(kVehicleRow) : std::span(driverRow)};
    for (int row = 0; row < 2; ++row) {
        layout.Cursor(*this, grid, grid.left, grid.RowTop(1 + row)).PlaceAll(crew[row]);
        AddComboLookups(*this, form, crew[row]);
    }
    if (CControlItem* driver = form.FindItemSz("driver_name")) {
        driver->table_descr_item_name = "driver_name";
        driver->fmt2 |= kFmt2LookupCombo;
    }
    if (CControlItem* vehicle = form.FindItemSz("vehicle_number"))
        vehicle->fmt2 |= kFmt2LookupCombo;

    // Where it goes.
    const ::FormField whereRow[] = {
        {.name = "dispatch_station_name",
         .kind = "combo",
         .caption = "发货城市:",
         .defaultValue = session.departmentName.GetString(),
         .colour = FieldColour::RequiredValue},
        {.name = "dest_station_name",
         .kind = "combo",
         .caption = "目的城市:",
         .colour = FieldColour::RequiredValue},
        {.name = "consignee_address",
         .kind = "combo",
         .caption = "卸货地点:",
         .span = 2,
         .fmt = kFmtColumnList},
        {.name = "consignee_name", .caption = "收货人:"},
        {.name = "consignee_phone", .caption = "收货人电话:"},
    };
    layout.Cursor(*this, grid, grid.left, grid.RowTop(3)).PlaceAll(whereRow);
    ColourFormFields(form, whereRow);
    KeepStationsByName(form);
    // These three rows' defaults are copied into the values as well, each field being skipped if
    // the form has no such item.
    for (const char* shown : {"transport_type", "out_type", "dispatch_station_name"})
        if (CControlItem* item = form.FindItemSz(shown))
            item->value = item->default_value;
    if (CControlItem* address = form.FindItemSz("consignee_address"))
        address->table_descr_item_name = "address";
    AddComboLookups(*this, form, whereRow);
}

// Places the fifth row at the height given. With the time shown, the first field is wider by one
// caption, 132 + 80 = 212 in the example of BuildLayout, and the fields after it move right by as
// much.
void CRZTMSTransportOrderLTLDirectDlg::BuildDatesRow(const DispatchForm& layout, int y)
{
    const FormGrid& grid = layout.order;
    const bool withTime = SessionOrDefaults().dispatchingHasTime;
    // The row below holds a pointer into this string, so it must stay alive and unchanged until
    // the fields are placed.
    const CString now = LtlNowText();
    const ::FormField dates[] = {
        {.name = "dispatch_time",
         .kind = withTime ? "datetime" : "date",
         .defaultValue = now.GetString(),
         .valueWidth = withTime ? grid.valueWidth + grid.captionWidth : grid.valueWidth},
        {.name = "expect_arrived_time",
         .kind = "date",
         .caption = "预到日期:",
         .defaultValue = now.GetString()},
        {.name = "consignor_address",
         .kind = "combo",
         .caption = "装货地点:",
         .span = 2,
         .fmt = kFmtColumnList},
        {.name = "consignor_contact", .caption = "联系人:"},
        {.name = "consignor_phone", .caption = "联系电话:"},
    };
    layout.Cursor(*this, grid, grid.left, y).PlaceAll(dates);
    AddComboLookups(*this, *layout.form, dates);
}

// Draws the group and its three rows of nine cells, and returns the top of the third row, from
// which BuildLayout finds the places of the SMS strip and the grid.
int CRZTMSTransportOrderLTLDirectDlg::BuildTripExpenses(const DispatchForm& layout, int groupTop)
{
    const FormGrid& grid = layout.fees;
    CControlItem& form = *layout.form;
    (void)AddGroupItem("fee_group", "费用信息", grid.left, groupTop, layout.width - 2 * grid.left, 98,
                       kPaletteGrey153GroupBar);
    const int firstRow = groupTop + 9;
    constexpr ::FormField firstFees[] = {
        {.name = "freight"},
        {.name = "road_fee"},
        {.name = "fuel_fee"},
        {.name = "meals"},
        {.name = "fine"},
        {.name = "repair_fee"},
        {.name = "repair_fee_remark", .span = 2},
        {.name = "hotel_fee"},
    };
    const ::FormField secondFees[] = {
        {.name = "subsidy"},
        {.name = "other_fee"},
        {.name = "other_fee_remark", .span = 2},
        {.name = "total_fee", .fmt = kFmtReadOnly},
        {.name = "settlement_type",
         .kind = "combo",
         .fmt = kFmtReadOnly,
         .colour = FieldColour::RequiredValue},
        {.name = "oil_card_number",
         .kind = "combo",
         .caption = "油卡卡号:",
         .fmt = kFmtColumnList | kFmtComboEmptyEntry,
         .defaultValue = "number|company|balance",
         .valueWidth = grid.valueWidth + 67},
    };
    constexpr ::FormField thirdFees[] = {
        {.name = "collect_card"},
        {.name = "prepay", .caption = "现　　付:"},
        {.name = "receipt_pay", .caption = "回　　付:"},
        {.name = "collect", .caption = "到　　付:"},
        {.name = "monthly", .caption = "月　　结:"},
        {.name = "advance_pay"},
    };
    layout.Cursor(*this, grid, grid.left, firstRow).PlaceAll(firstFees);
    const int secondRow = firstRow + grid.rowHeight;
    // The cursor is kept, since the oil company and the card amount follow on the same row with
    // widths of their own.
    FormCursor second = layout.Cursor(*this, grid, grid.left, secondRow);
    second.PlaceAll(secondFees);
    // These 2 and the 67 added to the card number's value make 69, the caption width that the oil
    // company goes without. The three oil fields thus fill three ordinary cells: 219 + 2 + 83 +
    // 152 = 456 = 3 * 152 for a value of 83.
    second.x += 2;
    if (CControlItem* company =
            second.Place({.name = "oil_company", .kind = "combo", .fmt = kFmtReadOnly}, 0, grid.valueWidth))
        company->displayname.Empty();
    (void)second.Place({.name = "oil_card", .caption = "油卡金额:"});
    const int thirdRow = secondRow + grid.rowHeight;
    layout.Cursor(*this, grid, grid.left, thirdRow).PlaceAll(thirdFees);
    ColourFormFields(form, secondFees);
    ColourMarkedValues(form, kMarkedFees);
    // The parts of the total become its child items, added only while it has none so that they
    // cannot appear twice.
    if (CControlItem* total = form.FindItemSz("total_fee"); total != nullptr && total->GetChildCount() == 0)
        for (const char* part : kTotalFeeParts)
            (void)total->AddItem(part, "", "", "money", "", 16);
    AddComboLookups(*this, form, secondFees);
    return thirdRow;
}

void CRZTMSTransportOrderLTLDirectDlg::BuildSmsStrip(const DispatchForm& layout, int stripTop)
{
    constexpr int stripHeight = 25;
    const int left = layout.order.left;
    int buttonWidth = 80;
    int buttonHeight = 24;
    (void)MeasureButtonText("small_button", "发送短信", buttonWidth, buttonHeight, nullptr);
    // The measured height may raise the button but not bring it below 24.
    buttonHeight = std::max(buttonHeight, 24);
    // The button is centred on the strip: at a height of 24 it starts at the strip's top, and at
    // 30 it would start 2 above it.
    CControlItem* sms = AddButtonItem("small_button", "发送短信", kCmdSendSms, left + 8,
                                      stripTop + (stripHeight - buttonHeight) / 2, buttonWidth, buttonHeight);
    ItemFaceColor(*sms) = kPaletteButtonFace;
    int x = left + 8 + buttonWidth + 24;
    constexpr int taxCaption = 60;
    const int valueWidth = layout.order.valueWidth;
    // Each tax value gets half of an order value widened by a fifth: for 132 that is (132 + 26) /
    // 2 = 79.
    const int taxValue = (valueWidth + valueWidth / 5) / 2;
    constexpr ::FormField taxes[] = {
        {.name = "tax_rate", .kind = "combo", .fmt = kFmtFramed},
        {.name = "tax_amount", .fmt = kFmtFramed},
    };
    FormCursor cursor = layout.Cursor(*this, layout.order, x, stripTop, stripHeight);
    for (const ::FormField& tax : taxes)
        (void)cursor.Place(tax, taxCaption, taxValue);
    AddComboLookups(*this, *layout.form, taxes);
}

// Places three totals and the profit between the left-hand buttons and 退出, working out where those
// buttons end from the same mode and permissions that AddButtonBar tests. A button added or
// resized there needs the same change in the sums here.
void CRZTMSTransportOrderLTLDirectDlg::BuildTotalsBand(const DispatchForm& layout)
{
    // The bottom bar's totals and profit; they never run into the buttons before them.
    constexpr int fieldHeight = 24;
    const int left = layout.order.left;
    const int valueWidth = layout.order.valueWidth;
    const int captionWidth = layout.fees.captionWidth;
    const int fieldTop = layout.barTop + (kBottomBar - fieldHeight) / 2;
    const bool edits = HasPermission("rz_transport_order_new") || HasPermission("rz_transport_order_update");
    int buttonsEnd = left + 9;
    if (m_dcMode == 0) {
        // Five buttons and the four gaps between them make 428. With the void button's 84 and the
        // insurance button's 96 the end is left + 617, just where AddButtonBar finishes the
        // insurance button.
        if (edits)
            buttonsEnd += 72 + 12 + 92 + 12 + 72 + 12 + 72 + 12 + 72;
        if (HasPermission("rz_transport_order_invalid"))
            buttonsEnd += 12 + 72;
        buttonsEnd += 20 + 76;
    }
    // The place wanted is measured from the right edge, and the buttons' end overrides it. For
    // 1400 wide, a margin of 8 and all the buttons, 483 gives way to 625 + 12 = 637.
    int x = std::max(layout.width - 4 * valueWidth - left - 381, buttonsEnd + 12);
    // Pushed right by the buttons, the totals narrow so that the profit still ends before 退出.
    const int exitLeft = layout.width - left - 84;
    const int profitWidth = 10 + (left + 60) + 80;
    // Continuing that example, (1308 - 8 - 637 - 158) / 3 - 69 = 99 for each total. The three then
    // end at 1141 and the profit at 1299, short of 退出 at 1308.
    const int totalValue = std::clamp((exitLeft - 8 - x - profitWidth) / 3 - captionWidth, 40, valueWidth);
    FormCursor cursor = layout.Cursor(*this, layout.fees, x, fieldTop, fieldHeight);
    for (const char* total : {"total_weight", "total_volume", "total_orders"})
        (void)cursor.Place({.name = total, .fmt = kFmtReadOnly | kFmtFramed}, captionWidth, totalValue);
    cursor.x += 10;
    if (CControlItem* profit = cursor.Place(
            {.name = "profit", .caption = "整车毛利:", .fmt = kFmtReadOnly | kFmtFramed, .length = 12},
            left + 60, 80)) {
        profit->db_type = "money";
        profit->SetFontSpec("微软雅黑", 11, 800, FALSE, FALSE);
    }
}

void CRZTMSTransportOrderLTLDirectDlg::BuildGoodsGrid(const DispatchForm& layout, int gridTop)
{
    const int left = layout.order.left;
    // The rectangle takes edges, not sizes: the grid's right side is the window's width less the
    // margin and its bottom is the bar's top.
    CControlItem* list =
        NewLoadedWaybillList(kGoodsList, CRect(left + 8, gridTop, layout.width - left, layout.barTop));
    list->displayname = "货物列表:";
    // The export button stands over the grid's right end, in the SMS strip.
    ShowLoadedWaybillList(*this, list, m_gauges, gridTop);
}

// Lays the buttons from the left in a running x, leaving out those the user has no permission for
// so that the next ones close up. In a mode other than 0 only 退出 is made.
void CRZTMSTransportOrderLTLDirectDlg::AddButtonBar()
{
    const int width = RequestedWidthOr(*this, 1400);
    const int height = RequestedHeightOr(*this, 800) - m_captionHeight;
    const int left = m_buttonMargin[0];
    const int barTop = height - kBottomBar - m_buttonMargin[2];
    const int y = barTop + (kBottomBar - 30) / 2;
    const auto make = [&](int id, const char* style, const char* caption, int x, int top, int w, int h) {
        // A button whose id is already in the window is left as it is, so a repeated call adds no
        // second one.
        if (FindItemById(id) != nullptr)
            return;
        CControlItem* button = AddButtonItem(style, caption, id, x, top, w, h);
        ItemFaceColor(*button) = kPaletteButtonFace;
    };
    if (m_dcMode == 0) {
        int x = left + 9;
        if (HasPermission("rz_transport_order_new") || HasPermission("rz_transport_order_update")) {
            struct Button {
                int id;
                const char* style;
                const char* caption;
                int width;
            };
            for (const Button& button : {Button{kCmdAdd, "add_button", "添加", 72},
                                         Button{kCmdReturnCargo, "add_button", "加返程货", 92},
                                         Button{kCmdDelete, "delete_button", "删除", 72},
                                         Button{kCmdModify, "alter_button", "修改", 72},
                                         Button{kCmdSave, "save_button", "保存", 72}}) {
                make(button.id, button.style, button.caption, x, y, button.width, 30);
                x += button.width + 12;
            }
        }
        if (HasPermission("rz_transport_order_invalid")) {
            make(kCmdInvalidateForm, "invalid_button", "作废", x, y, 72, 30);
            x += 72 + 12;
        }
        // The running x already includes a gap of 12, which is swapped for one of 20. The button
        // is 24 high against the others' 30, so 3 more at the top keeps it centred with them.
        make(kCmdBuyInsurance, "buy_insurance_button", "购买保险", x - 12 + 20, y + 3, 76, 24);
    }
    // The place is counted from the right edge; BuildTotalsBand uses the same 84 to keep the
    // profit clear of it.
    make(kCmdExit, "exit_button", "退出", width - left - 84, y, m_dcMode != 0 ? 72 : 76, 30);
}

// Gives the goods grid its columns, the load columns first and the fee columns after them, in the
// order of the two name lists. Any other list is left alone, and without a table definition no
// column is added.
void CRZTMSTransportOrderLTLDirectDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kGoodsList)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    if (layout == nullptr)
        return;
    for (const char* name : kTransportGoodsLoadColumns)
        (void)AddTableItem(list, layout, name);
    for (const char* name : kTransportGoodsFeeColumns)
        (void)AddTableItem(list, layout, name);
}
