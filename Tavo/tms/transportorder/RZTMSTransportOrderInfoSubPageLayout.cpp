// The info page's items: the order's form rows, the driver and vehicle groups, the cost group,
// the strip above the grid, the loaded-waybill grid with its gauge labels, and the bottom band
// with the totals and the button bar.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderInfoSubPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/transportorder/LoadedWaybillList.h"
#include "Tavo/tms/transportorder/TransportGoodsColumns.h"
#include "Tavo/tms/transportorder/TransportOrderFormParts.h"
#include "Tavo/tms/transportorder/TruckPickFields.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace
{

// Fills a combo with code and caption pairs. An item that already has children is left alone, so
// building the page again doesn't double the options. A null item is accepted and ignored.
void AddCodedOptions(CControlItem* item, std::initializer_list<std::pair<const char*, const char*>> options)
{
    if (item == nullptr || item->GetChildCount() != 0)
        return;
    for (const auto& [code, caption] : options)
        item->AddItem(code, caption, nullptr, nullptr, nullptr, 0);
}

// An offset of zero in both arguments gives the present moment.
CString NowText()
{
    return GetDateTimeAfter(0, 0).c_str();
}

// The driver's and the vehicle's rows: the first field of each picks the whole group.
constexpr FormField kDriverGroup[] = {
    kDriverPickField,
    {.name = "driver_idnumber", .caption = "身份证号:"},
    {.name = "driving_license", .caption = "驾驶证号:"},
    {.name = "driver_phone", .caption = "司机电话:"},
    {.name = "driver_number"},
    {.name = "carrier_name", .kind = "combo", .caption = "承运商:"},
    {.name = "carrier_phone", .caption = "承运商电话:"},
};
// Like the driver's group, this one must keep its picker in first place: AddFieldGroup treats the
// first field as the one that fills the rest.
constexpr FormField kVehicleGroup[] = {
    kTruckPickField,
    kTruckTypePickField,
    {.name = "veh_color", .kind = "combo"},
    {.name = "max_weight", .caption = "载重(吨):", .fmt = kFmtFramed},
    {.name = "max_volume", .caption = "容积(方):", .fmt = kFmtFramed},
    {.name = "rear_number"},
    {.name = "vehicle_source", .kind = "combo", .fmt = kFmtReadOnly},
};

// The fees of the cost group, row by row; a row ends early at a null.
constexpr const char* kCostRows[4][9] = {
    {"prepay", "receipt_pay", "collect", "monthly", "collect_card", "oil_card_number", "oil_card",
     "other_fee", nullptr},
    {"other_fee_remark", "freight", "advance_pay", "advance_oil", "advance_fee", "delivery_fee",
     "loading_fee", "fuel_fee", "park_fee"},
    {"unloading_fee", "warehouse_in_fee", "forklift_fee", "detention_fee", "landing_fee", "consumable_value",
     "consumable_deposit", "deposit", "is_deposit"},
    {"road_fee", "customs_fee", "repair_fee", "fine", "meals", "hotel_fee", "subsidy", "premium_amount",
     "advanced_fee"},
};

} // namespace

// The measures the parts of the page share: the page's size, the order's grid of seven cells a
// row and the cost group's of nine, whose cells the strip and the totals take too.
struct CRZTMSTransportOrderInfoSubPage::InfoForm {
    // The order's form, set by PrepareOrderForm before the parts are built. It is borrowed, as is
    // the table description below.
    CControlItem* form = nullptr;
    const UITableDef* table = nullptr;
    int width = 0;
    int height = 0;
    // Taken from m_flat once at the start, so the parts built from this measure agree on which
    // form of the page they lay out.
    bool flat = false;
    FormGrid order;
    // Set up without a top, because the cost group works out its rows from the dates row and the
    // strip and totals pass their own y.
    FormGrid cost;
    // The left edge of the waybill grid, just past the route tree. The strip's buttons start at
    // the same x.
    int gridLeft = 0;

    // A cursor at (x, y) in the cells of the grid given, its fields as high as the order's rows.
    [[nodiscard]] FormCursor Cursor(CMyDialog& page, const FormGrid& grid, int x, int y) const
    {
        // The row height comes from the order's grid even for cost cells, so rows of both kinds
        // are equally high. The starting x is separate from the grid's left, which lets a cursor
        // begin in the middle of a row.
        return {.dialog = &page,
                .form = form,
                .layout = table,
                .left = grid.left,
                .x = x,
                .y = y,
                .rowHeight = order.rowHeight,
                .captionWidth = grid.captionWidth,
                .valueWidth = grid.valueWidth,
                .captionAlign = kAlignRight};
    }
};

// Lays one group of fields out in a row and turns its first field into the picker for the group.
// The span must not be empty, since its front is read. Returns the x after the last field.
int CRZTMSTransportOrderInfoSubPage::AddFieldGroup(const InfoForm& layout, std::span<const FormField> fields,
                                                   int y)
{
    FormCursor cursor = layout.Cursor(*this, layout.order, layout.order.left, y);
    cursor.PlaceAll(fields);
    if (CControlItem* picker = layout.form->FindItemSz(fields.front().name)) {
        if (std::string_view(picker->name.str()) == "driver_name")
            picker->table_descr_item_name = "driver_name";
        // The flag is added to the bits the field already has, so those given by the group's table
        // stay.
        picker->fmt2 |= kFmt2LookupCombo;
    }
    AddComboLookups(*this, *layout.form, fields);
    return cursor.x;
}

// Places a read-only region text and, 2 pixels after it, a "..." button that sends the command.
// Returns the x just past the button, so that a second region or another field can follow
// directly.
int CRZTMSTransportOrderInfoSubPage::AddRegionField(const InfoForm& layout, const char* name, int command,
                                                    int x, int y, int captionWidth, int valueWidth)
{
    FormCursor cursor = layout.Cursor(*this, layout.order, x, y);
    (void)cursor.Place({.name = name, .fmt = kFmtReadOnly | kFmtFramed}, captionWidth, valueWidth);
    const int after = cursor.x;
    constexpr int buttonWidth = 40;
    constexpr int buttonHeight = 20;
    // The button is centred on the row's height: in a row 26 high, say, the 20 pixel button starts
    // 3 pixels down.
    CControlItem* button =
        AddButtonItem("small_button", "...", command, after + 2,
                      y + (layout.order.rowHeight - buttonHeight) / 2, buttonWidth, buttonHeight);
    ItemFaceColor(*button) = kPaletteButtonFace;
    if (command == kCmdConsigneeRegion)
        button->namealign = kAlignMiddle | kAlignCenter;
    return after + 2 + buttonWidth;
}

// Gives back the page's form item, making it on the first call. A form that is already there is
// used again, so items that hold its address stay valid; its fonts and alignment are set either
// way.
CControlItem* CRZTMSTransportOrderInfoSubPage::PrepareOrderForm()
{
    CControlItem* form = FindItem(kTable);
    if (form == nullptr) {
        form = new CControlItem;
        form->name = kTable;
        form->type = "table";
        form->db_type = "table";
        form->EnableNameIndex(TRUE);
        AddItem(form);
    }
    form->value_font_name = "微软雅黑";
    form->value_font_weight = 800;
    form->valuealign = kAlignCenter;
    form->AddItem("id", "", "", "id", "", 0);
    form->AddItem("s_total_fee", "", "", "money", "", 0);
    AddDepartmentItem(form);
    return form;
}

// Builds the page from top to bottom. The rows fix where the dates go, the dates where the cost
// group goes, and the cost group where the grid begins, so these calls can't change places. The
// totals and the button bar are measured from the bottom edge instead.
void CRZTMSTransportOrderInfoSubPage::BuildLayout()
{
    const bool big = SessionOrDefaults().fontSize == 2;
    InfoForm layout;
    layout.width = RequestedWidthOr(*this, 1398);
    layout.height = RequestedHeightOr(*this, 738);
    layout.flat = m_flat != 0;
    layout.table = theTableContainer.FindUITable("ui_table_rz_transport_order");
    const int left = kLeftMargin;
    const int captionWidth = big ? 84 : 80;
    // Seven cells share the width. At 1398 wide with a left margin of 10, say, a cell is (1398 -
    // 20 - 4) / 7 = 196, which leaves 116 for the value beside an 80 wide caption. The larger font
    // takes its 4 extra pixels from the value, and the cap of 160 stops fields from stretching on
    // a wide page.
    layout.order = {.left = left,
                    .top = kTopMargin,
                    .captionWidth = captionWidth,
                    .valueWidth = std::min((layout.width - 2 * left - 4) / 7 - captionWidth, 160),
                    .rowHeight = kRowHeight};
    // Nine cells share the width here. With the same numbers a cell is 1378 / 9 = 153, and 153 -
    // 70 = 83 is left for the value. Taking off one more than the 69 wide caption keeps a pixel
    // per cell spare, so nine cells don't run past the right margin.
    layout.cost = {.left = left,
                   .captionWidth = big ? 79 : 69,
                   .valueWidth = (layout.width - 2 * left) / 9 - (big ? 80 : 70),
                   .rowHeight = kRowHeight};
    layout.gridLeft = left + m_treeWidth + 8;
    m_stampPositions[0] = layout.width - left - 80;
    m_stampPositions[1] = kTopMargin - 8;

    layout.form = PrepareOrderForm();
    BuildOrderRows(layout);
    // Rows 0 to 3 are taken by BuildOrderRows, so the dates go in the fifth.
    const int datesTop = layout.order.RowTop(4);
    BuildDatesRow(layout, datesTop);
    // BuildCostGroup returns the top of its last row. The 60 covers that row and the 25 pixel
    // strip, which therefore starts 35 below the top of the row.
    const int gridTop = BuildCostGroup(layout, datesTop) + 60;
    StyleFormItems(layout.form);
    BuildGridStrip(layout, gridTop - 25);
    BuildGoodsGrid(layout, gridTop);
    BuildTotalsBand(layout);
    // Comes after the strip and the totals, because both still put fields into the form.
    AdoptChildren(layout.form);
    BuildButtonBar();
}

// Fills the first four rows: the order's own fields, the driver and vehicle groups in the order
// the session asks for, and the stations with the consignee. The flat form swaps some names and
// captions but keeps the same number of cells.
void CRZTMSTransportOrderInfoSubPage::BuildOrderRows(const InfoForm& layout)
{
    const CSession& session = SessionOrDefaults();
    const FormGrid& grid = layout.order;
    // The order's own fields.
    const FormField orderRow[] = {
        {.name = "number"},
        {.name = "batch_number", .fmt = kFmtReadOnly},
        {.name = "transport_type", .fmt = kFmtCoded | kFmtReadOnly},
        {.name = "out_type", .kind = "combo", .fmt = kFmtCoded | kFmtReadOnly},
        {.name = "goods_type", .kind = "combo", .fmt = kFmtCoded | kFmtReadOnly},
        {.name = layout.flat ? "remark" : "loading_header_name"},
        {.name = layout.flat ? "trips" : "requirement"},
    };
    layout.Cursor(*this, grid, grid.left, grid.RowTop(0)).PlaceAll(orderRow);
    if (CControlItem* type = layout.form->FindItemSz("transport_type")) {
        // The codes are the stored values and must stay spelled as they are here; ShowRowInForm
        // compares the record's transport_type with "ltll".
        AddCodedOptions(type, {{"ltll", "零担"}, {"throuth", "直送"}});
        // The type is taken from the record as default and as value, since the field is read-only
        // and the user can't choose it here.
        type->default_value = m_record.GetValue("transport_type");
        type->value = type->default_value;
    }
    // The driver and the vehicle, the one the company dispatches by first.
    const bool driverFirst = session.dispatchType == "driver";
    (void)AddFieldGroup(layout, driverFirst ? std::span(kDriverGroup) : std::span(kVehicleGroup),
                        grid.RowTop(1));
    (void)AddFieldGroup(layout, driverFirst ? std::span(kVehicleGroup) : std::span(kDriverGroup),
                        grid.RowTop(2));
    // Where it goes.
    const FormField whereRow[] = {
        {.name = "dispatch_station_name",
         .kind = "combo",
         .caption = layout.flat ? "发货城市:" : "发货网点:",
         .defaultValue = session.departmentName.GetString(),
         .colour = FieldColour::RequiredValue},
        {.name = "dest_station_name",
         .kind = "combo",
         .caption = layout.flat ? "目的城市:" : "目的网点:",
         .colour = FieldColour::RequiredValue},
        {.name = "consignee_address", .kind = "combo", .span = 2, .fmt = kFmtColumnList},
        {.name = "consignee_name"},
        {.name = "consignee_phone"},
        {.name = "suppercargo_name", .kind = "combo"},
    };
    layout.Cursor(*this, grid, grid.left, grid.RowTop(3)).PlaceAll(whereRow);
    // Goes over the same array as the placing above, because the fields' colours are listed there
    // and the items have to exist first.
    ColourFormFields(*layout.form, whereRow);
    KeepStationsByName(*layout.form);
    if (CControlItem* address = layout.form->FindItemSz("consignee_address"))
        address->table_descr_item_name = "address";
    AddComboLookups(*this, *layout.form, whereRow);
}

// Lays out the dispatch and arrival dates and, after them, what the form of the order needs: the
// consignor's fields in the flat form, the remark and the two regions otherwise. The flat form
// gets its regions from BuildGridStrip instead.
void CRZTMSTransportOrderInfoSubPage::BuildDatesRow(const InfoForm& layout, int y)
{
    const CSession& session = SessionOrDefaults();
    const FormGrid& grid = layout.order;
    const int captionWidth = grid.captionWidth;
    const int valueWidth = grid.valueWidth;
    FormCursor cursor = layout.Cursor(*this, grid, grid.left, y);
    // Kept in a local variable because both date fields take a pointer into its text, which has to
    // last until they are placed. It also gives both the same moment.
    const CString now = NowText();
    const FormField dates[] = {
        {.name = "dispatch_time",
         .kind = session.dispatchingHasTime ? "datetime" : "date",
         .defaultValue = now.GetString(),
         .valueWidth = valueWidth + captionWidth},
        {.name = "expect_arrived_time",
         .kind = session.preTimeHasTime ? "datetime" : "date",
         .defaultValue = now.GetString(),
         .valueWidth = valueWidth + captionWidth},
    };
    cursor.PlaceAll(dates);
    if (layout.flat) {
        // After the two wide dates, two cells for the address would carry the row's last fields
        // past the page: the address takes at most what the three fields after it leave.
        const int room = layout.width - grid.left - cursor.x - captionWidth - 3 * grid.CellWidth();
        // The width stays between one cell's value and two cells' value. With 1398 wide, margin
        // 10, caption 80, value 116 and cells of 196, the dates end at 562 and leave 1398 - 10 -
        // 562 - 80 - 588 = 158, which is used as it is. When the arrival date shows a time, the
        // address keeps a single value's width.
        const int address =
            session.preTimeHasTime ? valueWidth : std::clamp(room, valueWidth, grid.ValueWidth(2));
        const FormField consignor[] = {
            {.name = "consignor_address", .kind = "combo", .fmt = kFmtColumnList, .valueWidth = address},
            {.name = "consignor_contact"},
            {.name = "consignor_phone"},
            {.name = "suppercargo_phone"},
        };
        cursor.PlaceAll(consignor);
    } else {
        (void)cursor.Place({.name = "remark", .caption = "备 注:"}, captionWidth / 2 + 10,
                           2 * valueWidth + captionWidth / 2);
        // The second region starts at the x the first one returns, which already counts its
        // button.
        const int x = AddRegionField(layout, "consignor_region", kCmdConsignorRegion, cursor.x, y,
                                     captionWidth, valueWidth);
        (void)AddRegionField(layout, "consignee_region", kCmdConsigneeRegion, x, y, captionWidth, valueWidth);
    }
}

// Places four rows of fees inside a titled box under the dates and returns the top of the last
// row, from which the grid's top is worked out. With rows 26 high, say, that is datesTop + 42 + 3
// * 26, or 120 below the dates.
int CRZTMSTransportOrderInfoSubPage::BuildCostGroup(const InfoForm& layout, int datesTop)
{
    const FormGrid& grid = layout.cost;
    const int captionWidth = grid.captionWidth;
    const int valueWidth = grid.valueWidth;
    const int rowHeight = layout.order.rowHeight;
    (void)AddGroupItem("fee_group", "费用信息", grid.left, datesTop + 34, layout.width - 2 * grid.left,
                       151 - 34, kPaletteGrey153GroupBar);
    int lastRowTop = datesTop;
    for (int row = 0; row < 4; ++row) {
        const int top = datesTop + 42 + row * rowHeight;
        lastRowTop = top;
        FormCursor cursor = layout.Cursor(*this, grid, grid.left, top);
        // A null ends the row early; the first row has eight names because its oil card field
        // takes more than one cell.
        for (const char* name : kCostRows[row]) {
            if (name == nullptr)
                break;
            const std::string field = name;
            if (field == "is_deposit") {
                (void)cursor.Place({.name = name, .kind = "checkbox"}, captionWidth, 0);
                continue;
            }
            // The card's value is wider by a caption, and a button follows it. With a 69 wide
            // caption and an 83 wide value that is 69 + 152 + 70 = 291, less than two cells of
            // 153, so the row still fits with eight names.
            if (field == "oil_card_number") {
                CControlItem* card = cursor.Place({.name = name,
                                                   .kind = "combo",
                                                   .fmt = kFmtColumnList,
                                                   .defaultValue = "number|company|balance"},
                                                  captionWidth, valueWidth + captionWidth);
                (void)GetOrAddTableContainer(*card);
                constexpr int addCardWidth = 70;
                constexpr int addCardHeight = 22;
                CControlItem* add =
                    AddButtonItem("small_button", "添加油卡", kCmdOilCard, cursor.x,
                                  top + (rowHeight - addCardHeight) / 2, addCardWidth, addCardHeight);
                ItemFaceColor(*add) = kPaletteButtonFace;
                // The button isn't placed by the cursor, so the cursor is moved by hand; otherwise
                // the next fee would lie over the button.
                cursor.x += addCardWidth;
                continue;
            }
            // These two can't be typed into. UpdateFeeSums reads the freight from this field when
            // it works out the profit.
            const bool readOnly = field == "freight" || field == "advance_fee";
            CControlItem* item = cursor.Place({.name = name,
                                               .kind = field == "other_fee_remark" ? "text" : "edit",
                                               .fmt = readOnly ? kFmtReadOnly : 0u});
            if (field == "freight") {
                item->value_color = kPaletteRedValueText;
                theTableContainer.AddPaymentColumns(item, TRUE);
            }
        }
    }
    return lastRowTop;
}

// Fills the strip above the grid from left to right: x is carried from one item to the next, so a
// wider item pushes the later ones along. The stop button alone stands apart, over the route tree.
void CRZTMSTransportOrderInfoSubPage::BuildGridStrip(const InfoForm& layout, int stripTop)
{
    constexpr int stripHeight = 25;
    int buttonWidth = 80;
    int buttonHeight = 24;
    (void)MeasureButtonText("small_button", "发送短信", buttonWidth, buttonHeight, nullptr);
    // The measured text may widen the buttons, for instance with a larger font, but they don't
    // shrink below 80 by 24.
    buttonWidth = std::max(buttonWidth, 80);
    buttonHeight = std::max(buttonHeight, 24);
    const int buttonTop = stripTop + (stripHeight - buttonHeight) / 2;
    const auto stripButton = [&](const char* caption, int id, int at, int width, int top) {
        CControlItem* button = AddButtonItem("small_button", caption, id, at, top, width, buttonHeight);
        ItemFaceColor(*button) = kPaletteButtonFace;
        return button;
    };
    const int left = layout.order.left;
    // Stops exist only when the order isn't flat, so the button for adding one is left out
    // otherwise. It is centred over the tree's width.
    if (!layout.flat)
        (void)stripButton("添加卸货点", kCmdAddPoint, left + (m_treeWidth - buttonWidth) / 2, buttonWidth,
                          buttonTop - 1);
    int x = layout.gridLeft;
    (void)stripButton("发送短信", kCmdSendSms, x, buttonWidth, buttonTop);
    x += buttonWidth + 8;
    (void)stripButton("货损", kCmdDamageMenu, x, buttonWidth / 2 + 8, buttonTop);
    // The same width as the button just made, plus a gap of 4: with 80 wide buttons it is 48 wide
    // and the next item starts 52 further on.
    x += buttonWidth / 2 + 8 + 4;
    // The flat form's dates row is full of consignor fields, so its two regions stand here. In the
    // other form BuildDatesRow has already placed them.
    if (layout.flat) {
        const int captionWidth = layout.order.captionWidth - 10;
        const int valueWidth = layout.order.valueWidth;
        // A little over half a value's width plus 20, to fit two regions in the strip: a value of
        // 116 gives (116 + 23) / 2 + 20 = 89.
        const int regionWidth = (valueWidth + valueWidth / 5) / 2 + 20;
        x = AddRegionField(layout, "consignor_region", kCmdConsignorRegion, x, stripTop, captionWidth,
                           regionWidth);
        x = AddRegionField(layout, "consignee_region", kCmdConsigneeRegion, x, stripTop, captionWidth,
                           regionWidth);
    }
    constexpr int byAddressWidth = 110;
    CControlItem* byAddress =
        AddCheckBox("order_by_address", "按收货地址列", x, stripTop, byAddressWidth, stripHeight);
    // A setting other than "1", a missing one included, leaves the box off. OnAdd compares the
    // box's text with "1" to decide whether to sort by address.
    byAddress->value = GetConfigValue("order_by_address") == "1" ? "1" : "0";
    x += byAddressWidth + 4;
    // The rest of the strip uses the cost group's narrower cells, starting where the checkbox ends
    // and not at a column of that grid.
    FormCursor cursor = layout.Cursor(*this, layout.cost, x, stripTop);
    const FormField sums[] = {
        {.name = "s_collection", .fmt = kFmtReadOnly | kFmtFramed},
        {.name = "s_collect", .fmt = kFmtReadOnly | kFmtFramed},
        {.name = "shared_type",
         .kind = "combo",
         .caption = "费用分摊:",
         .fmt = kFmtCoded | kFmtReadOnly | kFmtFramed},
    };
    cursor.PlaceAll(sums);
    CControlItem* shares = layout.form->FindItemSz("shared_type");
    shares->db_type = "string";
    shares->value_color = kPaletteMutedCaption;
    shares->valuealign = kAlignLeft;
    // The first text of a pair is the stored code and the second the caption shown, so a caption
    // can be reworded without touching saved orders, while a code can't.
    AddCodedOptions(shares, {{"manual", "手工输入"},
                             {"total_fee", "运费"},
                             {"bill", "按票"},
                             {"piece", "件数"},
                             {"weight", "重量"},
                             {"volume", "体积"}});
}

// The grid runs from the tree's right side to the right margin and ends where the bottom band
// begins, so it takes up the height the fixed parts leave.
void CRZTMSTransportOrderInfoSubPage::BuildGoodsGrid(const InfoForm& layout, int gridTop)
{
    CControlItem* list =
        NewLoadedWaybillList(kGoodsList, CRect(layout.gridLeft, gridTop, layout.width - layout.order.left,
                                               layout.height - kBottomBand));
    list->grid_color = kPaletteLightBlueGridLine;
    ShowLoadedWaybillList(*this, list, m_gauges, 0);
}

// Places the three read-only totals and the profit in the bottom band. Their position is counted
// from the right edge, which leaves the left side to the button bar.
void CRZTMSTransportOrderInfoSubPage::BuildTotalsBand(const InfoForm& layout)
{
    const FormGrid& grid = layout.cost;
    const int left = grid.left;
    constexpr int fieldHeight = 22;
    const int bandTop = layout.height - kBottomBand;
    const int fieldTop = bandTop + (kBottomBand - fieldHeight) / 2;
    // With 1398 wide, a margin of 10 and cells of 152, the totals start at 1398 - 608 - 10 - 105 =
    // 675.
    FormCursor cursor =
        layout.Cursor(*this, grid, layout.width - 4 * grid.CellWidth() - left - 105, fieldTop);
    const FormField totals[] = {
        {.name = "total_weight", .fmt = kFmtReadOnly | kFmtFramed, .height = fieldHeight},
        {.name = "total_volume", .fmt = kFmtReadOnly | kFmtFramed, .height = fieldHeight},
        {.name = "total_orders", .fmt = kFmtReadOnly | kFmtFramed, .height = fieldHeight},
    };
    cursor.PlaceAll(totals);
    cursor.x += 10;
    // The profit has its own widths in place of a cost cell. Continuing the numbers above, it
    // starts at 675 + 456 + 10 = 1141 and is 70 + 80 wide, so it ends at 1291, short of the exit
    // button at 1398 - 10 - 84 = 1304.
    CControlItem* profit = cursor.Place(
        {.name = "profit", .caption = "整车毛利:", .fmt = kFmtReadOnly | kFmtFramed}, left + 60, 80);
    profit->db_type = "money";
    profit->SetFontSpec("微软雅黑", 11, 800, FALSE, FALSE);
}

// Makes the buttons of the bottom band according to mode and permissions. It works out the page's
// size itself and gets no measures from BuildLayout, with the same fallback of 1398 by 738, so the
// two must be changed together.
void CRZTMSTransportOrderInfoSubPage::BuildButtonBar()
{
    const auto [width, height] = RequestedSizeOr(*this, 1398, 738);
    const int left = kLeftMargin;
    const int band = height - kBottomBand;
    const auto make = [&](int id, const char* style, const char* caption, int x, int w,
                          int h) -> CControlItem* {
        // A button that is already on the page is returned as it is, without being moved. This
        // lets the bar be built again without doubles.
        if (CControlItem* held = FindItemById(id))
            return held;
        // Buttons 30 high are centred in the band. The 24 high ones sit 3 pixels below centre,
        // which puts their bottom edge level with the others: half the band plus 15 in both cases.
        const int y = h == 30 ? band + (kBottomBand - 30) / 2 : band + (kBottomBand - 24) / 2 + 3;
        return AddButtonItem(style, caption, id, x, y, w, h);
    };
    // In dc mode the bar has an exit button and nothing else.
    if (m_dcMode != 0) {
        CControlItem* exit = make(kCmdExit, "exit_button", "退出", width - left - 84, 72, 30);
        ItemFaceColor(*exit) = kPaletteButtonFace;
        return;
    }
    int x = left + 9;
    const bool edits = HasPermission("rz_transport_order_new") || HasPermission("rz_transport_order_update");
    struct Button {
        int id;
        const char* style;
        const char* caption;
    };
    // x moves on only for buttons that are made, so a missing permission leaves no gap. With a
    // margin of 10 the four buttons take x from 19 to 355; without the permission the next button
    // starts at 19.
    if (edits) {
        for (const Button& button :
             {Button{kCmdAdd, "add_button", "添加"}, Button{kCmdDelete, "delete_button", "删除"},
              Button{kCmdModify, "alter_button", "修改"}, Button{kCmdSave, "save_button", "保存"}}) {
            ItemFaceColor(*make(button.id, button.style, button.caption, x, 72, 30)) = kPaletteButtonFace;
            x += 84;
        }
    }
    if (HasPermission("rz_transport_order_invalid")) {
        ItemFaceColor(*make(kCmdInvalidateForm, "invalid_button", "作废", x, 72, 30)) = kPaletteButtonFace;
        x += 84;
    }
    ItemFaceColor(*make(kCmdBuyInsurance, "buy_insurance_button", "购买保险", x, 76, 24)) =
        kPaletteButtonFace;
    x += 80;
    // The flag is added to the button's format bits, so those set when it was made are kept.
    make(kCmdOptions, "options_button", "选项设置", x, 76, 24)->fmt |= kFmtUnscaled;
    x += 80;
    make(kCmdInputMemory, "options_button", "记忆维护", x, 76, 24)->fmt |= kFmtUnscaled;
    ItemFaceColor(*make(kCmdExit, "exit_button", "退出", width - left - 84, 76, 30)) = kPaletteButtonFace;
}

// Adds the loaded-waybill grid's columns, and the order of the calls is the order they are added
// in. Other lists, and a list whose table description isn't found, are left as they are.
void CRZTMSTransportOrderInfoSubPage::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kGoodsList)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    if (layout == nullptr)
        return;
    // The destination stands first in an order with stops, where the waybills may go to different
    // places. The flat form has no stops to tell apart.
    if (m_flat == 0) {
        for (const char* name : {"dest_station_name", "is_truck_delivery"})
            (void)AddTableItem(list, layout, name);
    }
    for (const char* name : kTransportGoodsLoadColumns)
        (void)AddTableItem(list, layout, name);
    (void)AddTableItem(list, layout, "r_remark");
    for (const char* name : kTransportGoodsFeeColumns)
        (void)AddTableItem(list, layout, name);
    // The freight share of each waybill is shown and typed beside its income share.
    (void)AddTableItem(list, layout, "r_cost");
}

// Tells the export which kind of bill it is for and which order. The id is passed as m_record
// holds it, without a check, so an order not yet saved has no positive id to send.
void CRZTMSTransportOrderInfoSubPage::AddExportParams(CAPPParamItem* request)
{
    if (request == nullptr)
        return;
    request->SetChildValue("rz_bill_type", "bill_list");
    request->SetChildValue("id", m_record.GetValue("id").str());
}
