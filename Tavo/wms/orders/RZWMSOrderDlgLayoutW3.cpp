// Layout w3 of the warehouse order editors: the header rows without fee fields, then one field
// for the chargeable quantity of each receivable fee the company set up for the order type.

#include "Tavo/controls/Palette.h"
#include "Tavo/wms/orders/RZWMSOrderInDlg.h"
#include "Tavo/wms/orders/RZWMSOrderOutDlg.h"
#include "Tavo/wms/orders/WmsFormRows.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

#include <ctime>
#include <string>

namespace
{

// Builds the w3 form of the stock-in and stock-out order editors from constant row tables. Each
// BuildLayoutW3 places its rows from top to bottom, moving y down by one rowHeight per row, and
// then adjusts single items by name. BuildFeeSectionW3 follows the fixed rows because it skips a
// quantity the form already holds. The sheet's position and height are worked out from the y that
// is left, and styling and the button row come last, when the fields are in place.
constexpr int kW3FeesPerRow = 7;

// The stock-in form's fields have a caption box of 90.
constexpr FormField kW3InRow1[] = {{.name = "making_time", .kind = "date"},
                                   {.name = "contract_number"},
                                   {.name = "order_number"},
                                   {.name = "note_number"}};
constexpr FormField kW3InRow2[] = {
    {.name = "p_op_time", .kind = "datetime"},
    {.name = "op_time", .fmt = kFmtReadOnly},
    {.name = "warehouse_name", .fmt = kFmtReadOnly},
    {.name = "wms_type", .kind = "combo", .fmt = kFmtReadOnly | kFmtCoded},
    {.name = "delivery_type", .kind = "combo", .fmt = kFmtReadOnly | kFmtCoded}};
constexpr FormField kW3InRow3[] = {{.name = "box_type", .kind = "combo", .fmt = kFmtComboEmptyEntry},
                                   {.name = "container_no"},
                                   {.name = "seal_no"},
                                   {.name = "consignee_name"},
                                   {.name = "consignee_address"}};
// Used unless dispatch goes by driver: the vehicle is the list to pick from and stands before the
// driver, whose name is a plain field. The combo here has to agree with the holder name
// BuildLayoutW3 picks by the same flag.
constexpr FormField kW3InRow4Vehicle[] = {
    {.name = "carrier_name", .kind = "combo", .colour = FieldColour::RequiredCaption},
    {.name = "vehicle_number", .kind = "combo"},
    {.name = "driver_name"},
    {.name = "driver_mobile"},
    {.name = "stevedore", .kind = "combo"}};
// Counterpart for dispatch by driver: the same five fields, with driver and vehicle swapped in
// place and in kind.
constexpr FormField kW3InRow4Driver[] = {
    {.name = "carrier_name", .kind = "combo", .colour = FieldColour::RequiredCaption},
    {.name = "driver_name", .kind = "combo"},
    {.name = "driver_mobile"},
    {.name = "vehicle_number"},
    {.name = "stevedore", .kind = "combo"}};
// The remark spans two columns, so four fields fill the five columns of the form.
constexpr FormField kW3InRow5[] = {
    {.name = "customer_name", .fmt = kFmtReadOnly, .colour = FieldColour::RequiredCaption},
    {.name = "customer_code", .fmt = kFmtReadOnly},
    {.name = "owner_name"},
    {.name = "remark", .span = 2, .marks = kFieldLockedWhenVerified}};
// Three fields, placed from the third column on so that they end with the fifth.
constexpr FormField kW3InRow6[] = {
    {.name = "pallet_quantity"}, {.name = "keeper_name", .kind = "combo"}, {.name = "gross"}};

constexpr FormField kW3OutRow2[] = {
    {.name = "making_time", .kind = "date"},
    {.name = "p_op_time", .kind = "datetime"},
    {.name = "op_time", .fmt = kFmtReadOnly, .colour = FieldColour::MarkedCaption},
    {.name = "warehouse_name", .fmt = kFmtReadOnly, .colour = FieldColour::RequiredCaption},
    {.name = "container_no", .colour = FieldColour::MarkedCaption}};
constexpr FormField kW3OutRow3[] = {{.name = "consignee_name", .kind = "combo"},
                                    {.name = "consignee_contact", .kind = "combo"},
                                    {.name = "consignee_phone", .kind = "combo"}};
// All names of this row appear in the driver variant too, so code that looks up box_type or
// carrier_name works with either one.
constexpr FormField kW3OutRow4Vehicle[] = {
    {.name = "carrier_name", .kind = "combo", .colour = FieldColour::MarkedCaption},
    {.name = "vehicle_number", .kind = "combo", .colour = FieldColour::MarkedCaption},
    {.name = "driver_name", .kind = "combo"},
    {.name = "driver_mobile"},
    {.name = "box_type", .kind = "combo", .fmt = kFmtComboEmptyEntry, .colour = FieldColour::MarkedCaption}};
constexpr FormField kW3OutRow4Driver[] = {
    {.name = "carrier_name", .kind = "combo", .colour = FieldColour::MarkedCaption},
    {.name = "driver_name", .kind = "combo"},
    {.name = "driver_mobile"},
    {.name = "vehicle_number", .colour = FieldColour::MarkedCaption},
    {.name = "box_type", .kind = "combo", .fmt = kFmtComboEmptyEntry, .colour = FieldColour::MarkedCaption}};
constexpr FormField kW3OutRow5[] = {
    {.name = "customer_name", .fmt = kFmtReadOnly, .colour = FieldColour::RequiredCaption},
    {.name = "customer_code", .fmt = kFmtReadOnly},
    {.name = "wms_type", .kind = "combo", .fmt = kFmtReadOnly},
    {.name = "remark"},
    {.name = "stevedore", .kind = "combo"}};
// Starts at the third column; the two tick boxes built in BuildLayoutW3 take the space before it.
constexpr FormField kW3OutRow6[] = {{.name = "pass_time", .fmt = kFmtReadOnly, .marks = kFieldNoColon},
                                    {.name = "gross"},
                                    {.name = "keeper_name", .kind = "combo"}};
constexpr FormField kW3OutRow7[] = {{.name = "pallet_quantity", .colour = FieldColour::MarkedCaption}};

// A field the layout does not have is passed over, so callers may name fields without checking for
// them first.
void SetLookupDisplay(CControlItem& form, const char* name, const char* display)
{
    if (CControlItem* item = form.FindItemSz(name))
        item->table_descr_item_name = display;
}

// Where the receiver's address goes on its row: from x on the row at y, rowHeight high, in the
// form's columns, the street from streetX.
struct AddressRowPlace {
    int x;
    int y;
    int rowHeight;
    int columnWidth;
    // Start of the street's value box, not of a caption. The stock-out form passes the fifth
    // column's start plus 80, the width its captions take.
    int streetX;
};

// The receiver's address as province, city and county lists before the street, under one caption.
void PlaceConsigneeAddress(CMyDialog& dialog, CControlItem& form, const UITableDef* uiTable,
                           const AddressRowPlace& place)
{
    // The 6 leaves a gap of 2 after each of the three boxes: a column of 246 gives (246 - 6) / 3 =
    // 80 per box. Integer division rounds down, so the boxes do not outgrow the column.
    const int addressPartWidth = (place.columnWidth - 6) / 3;
    const FormField province[] = {
        {.name = "consignee_province", .kind = "combo", .valueWidth = addressPartWidth}};
    // The x returned is where the placed row ended; the city and the county are each set 2 beyond
    // the box before them.
    int x = PlaceFormRow(dialog, form, uiTable, province, place.x, place.y, place.rowHeight,
                         place.columnWidth, false);
    for (const char* name : {"consignee_city", "consignee_county"}) {
        // The row is built inside the loop because name and width are known only at run time,
        // unlike the constant tables above.
        const FormField part[] = {
            {.name = name, .kind = "combo", .valueWidth = addressPartWidth, .marks = kFieldNoCaption}};
        x = PlaceFormRow(dialog, form, uiTable, part, x + 2, place.y, place.rowHeight, place.columnWidth,
                         false);
    }
    const FormField street[] = {{.name = "consignee_address",
                                 .kind = "combo",
                                 .valueWidth = place.columnWidth - 80,
                                 .marks = kFieldNoCaption}};
    (void)PlaceFormRow(dialog, form, uiTable, street, place.streetX, place.y, place.rowHeight,
                       place.columnWidth, false);
    // Captions are overwritten after placing, so that the one on the province speaks for all four
    // boxes. The items are used without a null check and therefore have to be placed above under
    // exactly these names.
    form.FindItemSz("consignee_province")->displayname = "收货地址:";
    for (const char* name : {"consignee_city", "consignee_county", "consignee_address"})
        form.FindItemSz(name)->displayname = "";
}

} // namespace

// Returns how far y moved, not the full height: the row still being filled is left out and the
// callers add it. With 9 accepted fees the seventh moves y down once, two fields stand in the
// second row, and the result is one rowHeight.
int CRZWMSOrderDlg::BuildFeeSectionW3(CControlItem* form, const UITableDef* uiTable,
                                      const CAPPParamItem& settings, int y, int captionWidth, int valueWidth)
{
    const int top = y;
    int x = margin;
    int count = 0;
    for (const auto& row : settings.children) {
        const std::string fee = row->GetChildValue("fee_code");
        const std::string quantity = row->GetChildValue("fee_qty_code");
        std::string selector = row->GetChildValue("c_type");
        // is_deactive counts only where c_type is empty. A row with no c_type and is_deactive "0"
        // is taken, one with c_type "2" is skipped whatever is_deactive says, and one with both
        // empty is skipped as well.
        if (selector.empty())
            selector = row->GetChildValue("is_deactive");
        // A quantity the form shows already is not repeated.
        if (fee.empty() || quantity.empty() || (selector != "7" && selector != "0") ||
            quantity.find("total_") != std::string::npos || form->FindItemSz(quantity.c_str()) != nullptr)
            continue;
        // The new item is found by the FindItemSz test of later rows, so two fees that share a
        // quantity code get one field.
        CControlItem* item = form->AddItem(quantity.c_str(), "", "", "", "edit", 0);
        x = ApplyColumnDef(item, uiTable, "edit", x, y, captionWidth, valueWidth, rowHeight, true);
        // Only accepted fees are counted, so skipped settings leave no holes in the row.
        if (++count % kW3FeesPerRow == 0) {
            x = margin;
            y += rowHeight;
        }
    }
    return y - top;
}

CControlItem* CRZWMSOrderInDlg::BuildLayoutW3()
{
    // Handed to each row of this form; the remark is the field marked to be locked by it. The
    // stock-out form passes false throughout.
    const bool verified = m_record.GetValue("wms_order_state") == "verified";
    const UITableDef* uiTable = theTableContainer.FindUITable("ui_table_wms_order_in");
    const int width = m_requestedWidth;
    // Five equal columns after both margins and a reserve of 8: with a margin of 10 and a width of
    // 1028 a column is 200 wide.
    const int columnWidth = (width - 2 * margin - 8) / 5;
    int y = 0;
    CControlItem* form = BuildFormFrame(y);
    // The time button takes the first column, which is why the four fields of the first row start
    // one column in.
    PlaceTimeButton(y, 90);
    (void)PlaceFormRow(*this, *form, uiTable, kW3InRow1, margin + columnWidth, y, rowHeight, columnWidth,
                       verified, 90);
    // Read once, since it decides both the dispatch row and the holder added further down, and the
    // two must not differ.
    const bool byDriver = DialogEnvironment().GetWmsEditorOptions().dispatchType == "driver";
    const std::span<const FormField> rows[] = {kW3InRow2, kW3InRow3,
                                               byDriver ? std::span<const FormField>(kW3InRow4Driver)
                                                        : std::span<const FormField>(kW3InRow4Vehicle),
                                               kW3InRow5};
    for (const auto& row : rows) {
        // y moves before the row is placed, so after the loop it still points at the last row and
        // the next block has to add a rowHeight of its own.
        y += rowHeight;
        (void)PlaceFormRow(*this, *form, uiTable, row, margin, y, rowHeight, columnWidth, verified, 90);
    }
    y += rowHeight;
    (void)PlaceFormRow(*this, *form, uiTable, kW3InRow6, margin + 2 * columnWidth, y, rowHeight, columnWidth,
                       verified, 90);
    // Both the default and the current value come from the record, so the type shown is the
    // order's own from the start.
    if (CControlItem* type = form->FindItemSz("wms_type")) {
        type->table_type_item_value = "wms_in_type";
        type->default_value = m_record.GetValue("wms_type");
        type->value = m_record.GetValue("wms_type");
    }
    // Only a new order is offered the present time; an existing one keeps what it has. The field
    // is used unchecked, so it must stay in one of the rows above.
    if (m_editNew)
        form->FindItemSz("p_op_time")->default_value = FormatTime(GetWallClockTime()).c_str();
    SetLookupDisplay(*form, "carrier_name", "name");
    SetLookupDisplay(*form, "keeper_name", "name");
    form->FindItemSz("keeper_name")->valuealign = kAlignMiddle | kAlignLeft;
    // The middle name follows the dispatch row: whichever of driver and vehicle is a combo there
    // gets the holder, the plain field gets none.
    for (const char* holder : {"carrier_name", byDriver ? "driver_name" : "vehicle_number", "keeper_name"})
        AddHolderItem(holder);

    y += rowHeight;
    // The divisor 7 has to equal kW3FeesPerRow, or the fields would not fit the row. With 1400
    // between the margins each fee gets 200, 90 for the caption and 110 for the value. Without
    // settings y stays where it is.
    if (const CAPPParamItem* settings = DialogEnvironment().FindOrderRFees("WMS_ORDER_IN");
        settings && !settings->children.empty())
        y += BuildFeeSectionW3(form, uiTable, *settings, y, 90, (width - 2 * margin) / 7 - 90) + rowHeight;
    sheetX = margin;
    sheetY = y + 4;
    // What remains of the requested height below the form goes to the sheet, so a longer fee
    // section makes the sheet shorter.
    sheetHeight = m_requestedHeight - buttonRowHeight - captionBand - sheetY - 20;
    StyleFormItems(form);
    BuildButtonRow();
    return form;
}

CControlItem* CRZWMSOrderOutDlg::BuildLayoutW3()
{
    const UITableDef* uiTable = theTableContainer.FindUITable("ui_table_wms_order_out");
    const int width = m_requestedWidth;
    const int columnWidth = (width - 2 * margin - 8) / 5;
    int y = 0;
    CControlItem* form = BuildFormFrame(y);
    // The stations start 80 in from the margin, with captions of 80 and values that fill the rest
    // of a column; this form uses 80 where stock-in uses 90.
    AddStationsRow(uiTable, form, margin + 80, y, 80, columnWidth - 80, rowHeight);
    y += rowHeight;
    (void)PlaceFormRow(*this, *form, uiTable, kW3OutRow2, margin, y, rowHeight, columnWidth, false);

    // The receiver, with the address as province, city and county lists before the street.
    y += rowHeight;
    // The x after the three receiver fields is where the province begins; the street has its own
    // fixed start in the fifth column.
    const int x = PlaceFormRow(*this, *form, uiTable, kW3OutRow3, margin, y, rowHeight, columnWidth, false);
    PlaceConsigneeAddress(*this, *form, uiTable,
                          {x, y, rowHeight, columnWidth, margin + 4 * columnWidth + 80});

    const bool byDriver = DialogEnvironment().GetWmsEditorOptions().dispatchType == "driver";
    y += rowHeight;
    (void)PlaceFormRow(*this, *form, uiTable,
                       byDriver ? std::span<const FormField>(kW3OutRow4Driver)
                                : std::span<const FormField>(kW3OutRow4Vehicle),
                       margin, y, rowHeight, columnWidth, false);
    y += rowHeight;
    (void)PlaceFormRow(*this, *form, uiTable, kW3OutRow5, margin, y, rowHeight, columnWidth, false);

    // Escort and release ticks, then the release time; the row is full, so the pallets open the next.
    y += rowHeight;
    // The ticks begin 80 in, level with the value boxes of the other rows. is_pass is read-only
    // and so only shows its state.
    const FormField ticks[] = {
        {.name = "is_escort", .kind = "checkbox", .marks = kFieldNoValue | kFieldNoColon},
        {.name = "is_pass", .kind = "checkbox", .fmt = kFmtReadOnly, .marks = kFieldNoValue | kFieldNoColon}};
    (void)PlaceFormRow(*this, *form, uiTable, ticks, margin + 80, y, rowHeight, columnWidth, false);
    (void)PlaceFormRow(*this, *form, uiTable, kW3OutRow6, margin + 2 * columnWidth, y, rowHeight, columnWidth,
                       false);
    y += rowHeight;
    (void)PlaceFormRow(*this, *form, uiTable, kW3OutRow7, margin, y, rowHeight, columnWidth, false);

    // Both items are used unchecked: container_no comes from the second row and box_type from
    // either variant of the dispatch row, so neither may be dropped from the tables alone.
    for (const char* field : {"container_no", "box_type"}) {
        CControlItem* item = form->FindItemSz(field);
        item->default_value = m_record.GetValue(field);
        item->value = m_record.GetValue(field);
    }
    if (CControlItem* type = form->FindItemSz("wms_type"))
        type->table_type_item_value = "wms_out_type";
    // As on the stock-in form, the present time is a default for new orders only.
    if (m_editNew)
        form->FindItemSz("p_op_time")->default_value = FormatTime(GetWallClockTime()).c_str();
    SetLookupDisplay(*form, "carrier_name", "name");
    SetLookupDisplay(*form, "driver_name", "driver_name");
    SetLookupDisplay(*form, "stevedore", "name");
    SetLookupDisplay(*form, "keeper_name", "name");
    form->FindItemSz("keeper_name")->valuealign = kAlignMiddle | kAlignLeft;
    // This form also needs holders for the receiver's name and contact, which are combos here and
    // plain fields or absent on stock-in.
    for (const char* holder : {"consignee_name", "consignee_contact", "carrier_name",
                               byDriver ? "driver_name" : "vehicle_number", "keeper_name"})
        AddHolderItem(holder);

    y += rowHeight;
    // Same sharing of the width by seven as on the stock-in form, with the caption box of 80 taken
    // off.
    if (const CAPPParamItem* settings = DialogEnvironment().FindOrderRFees("WMS_ORDER_OUT");
        settings && !settings->children.empty())
        y += BuildFeeSectionW3(form, uiTable, *settings, y, 80, (width - 2 * margin) / 7 - 80) + rowHeight;
    sheetX = margin;
    sheetY = y + 8;
    // Depends on the final y as well, so it has to stay behind the fee section.
    sheetHeight = m_requestedHeight - buttonRowHeight - sheetY - 40;
    StyleFormItems(form);
    StyleInfoItems(form);
    KeepTitleBarCaptionsLeft(*form);
    BuildButtonRow();
    return form;
}
