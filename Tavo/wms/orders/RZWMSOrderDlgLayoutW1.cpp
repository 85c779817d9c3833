// The choice of the warehouse order editors' form, and their layout w1: the compact header form without any
// fee field, the handling fees kept on the form as hidden items, the place of the grid sheet and the button
// row.

#include "Tavo/controls/Palette.h"
#include "Tavo/wms/orders/RZWMSOrderInDlg.h"
#include "Tavo/wms/orders/RZWMSOrderOutDlg.h"
#include "Tavo/wms/orders/WmsFormRows.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

#include <ctime>

namespace
{

// The same flag as on a read-only text field, so code that tests fmt cannot tell these combos from
// one.
constexpr UINT kPickOnly = kFmtReadOnly;

// Four fields instead of five, because the stock-in layout starts this row one column further
// right.
constexpr FormField kW1InRow1[] = {{.name = "making_time", .kind = "date"},
                                   {.name = "contract_number"},
                                   {.name = "order_number"},
                                   {.name = "note_number"}};
constexpr FormField kW1InRow2[] = {{.name = "p_op_time", .kind = "datetime"},
                                   {.name = "op_time", .fmt = kFmtReadOnly},
                                   {.name = "warehouse_name", .fmt = kFmtReadOnly},
                                   {.name = "wms_type", .kind = "combo", .fmt = kPickOnly | kFmtCoded},
                                   {.name = "delivery_type", .kind = "combo", .fmt = kPickOnly | kFmtCoded}};
constexpr FormField kW1InRow3[] = {{.name = "box_type", .kind = "combo", .fmt = kFmtComboEmptyEntry},
                                   {.name = "container_no"},
                                   {.name = "seal_no"},
                                   {.name = "gross"},
                                   {.name = "stevedore", .kind = "combo"}};
// The spans add up to the five columns of the grid: 1 + 2 + 2. A wider field here would push the
// row past the form's width.
constexpr FormField kW1InRow4[] = {{.name = "pallet_quantity"},
                                   {.name = "consignee_name", .span = 2},
                                   {.name = "consignee_address", .span = 2}};
// The remark is the one field of the stock-in rows marked as locked for a verified order, which is
// why that layout passes the verified state along with its rows.
constexpr FormField kW1InRow5[] = {
    {.name = "customer_name", .fmt = kFmtReadOnly, .colour = FieldColour::RequiredCaption},
    {.name = "customer_code", .fmt = kFmtReadOnly},
    {.name = "remark", .marks = kFieldLockedWhenVerified},
    {.name = "task_flow",
     .kind = "combo",
     .fmt = kPickOnly | kFmtComboEmptyEntry,
     .colour = FieldColour::FlowCaption},
    {.name = "keeper_name", .kind = "combo"}};

// The count starts at 2 because the first row of the stock-out form is the stations row, which is
// not described by a field table.
constexpr FormField kW1OutRow2[] = {
    {.name = "making_time", .kind = "date"},
    {.name = "p_op_time", .kind = "datetime"},
    {.name = "op_time", .fmt = kFmtReadOnly},
    {.name = "warehouse_name", .fmt = kFmtReadOnly, .colour = FieldColour::RequiredCaption},
    {.name = "delivery_type", .kind = "combo", .fmt = kPickOnly | kFmtCoded}};
// The customer keeps one column, so that the executor still fits the row's five.
constexpr FormField kW1OutRow3[] = {
    {.name = "customer_name", .fmt = kFmtReadOnly, .colour = FieldColour::RequiredCaption},
    {.name = "customer_code", .fmt = kFmtReadOnly},
    {.name = "wms_type", .kind = "combo", .fmt = kPickOnly},
    {.name = "task_flow", .kind = "combo", .fmt = kPickOnly | kFmtComboEmptyEntry, .marks = kFieldNoColon},
    {.name = "keeper_name", .kind = "combo"}};
// BuildLayoutW1 splits this row by position: the first two entries, then the hidden fees, then the
// rest. Adding or moving an entry shifts the point at which the fees enter the form.
constexpr FormField kW1OutRow4[] = {{.name = "remark"}, {.name = "pallet_quantity"}, {.name = "gross"}};

// The hidden fee items, in order; the second value marks those held to 12 characters.
constexpr struct {
    const char* name;
    bool length12;
} kW1Fees[] = {{"r_freight", false},
               {"r_unloading_fee", false},
               {"r_other_fee", false},
               {"r_total_fee", false},
               {"packing_count", false},
               {"packing_fee", false},
               {"w_unloading", false},
               {"w_unloading_rate", false},
               {"v_unloading", false},
               {"v_unloading_rate", false},
               {"unloading_fee", false},
               {"w_forklift", false},
               {"w_forklift_rate", false},
               {"v_forklift", false},
               {"v_forklift_rate", false},
               {"forklift_fee", false},
               {"label_count", false},
               {"labeling_fee", false},
               {"sorting_fee", false},
               {"in_fee", false},
               {"b_40", true},
               {"b_40_rate", true},
               {"b_20", true},
               {"b_20_rate", true},
               {"unstuffing_fee", false},
               {"manage_fee", false},
               {"other_fee", false},
               {"pallet_b", true},
               {"pallet_b_rate", true},
               {"pallet_s", true},
               {"pallet_s_rate", true},
               {"palletizing_fee", false},
               {"total_fee", false},
               {"settlement_type", false},
               {"prepay", false},
               {"monthly", false}};

// Used by both layouts after their rows are placed, since the keeper field has to be on the form
// to be found. A form without it is left alone.
void SetKeeperLookup(CControlItem& form)
{
    if (CControlItem* keeper = form.FindItemSz("keeper_name")) {
        keeper->table_descr_item_name = "name";
        keeper->valuealign = kAlignMiddle | kAlignLeft;
    }
}

} // namespace

// The permission is looked at before the configured layout, so a user with wi_no_fee in use gets
// the form without fee fields even where w3 or w4 is set. A dialog that does not offer w3 or w4
// falls back to Standard for that setting, while w1 needs no offer.
CRZWMSOrderDlg::FormLayout CRZWMSOrderDlg::ChosenLayout(bool offerW3, bool offerW4)
{
    if (const CAPPParamItem* noFee = FindPermission("wi_no_fee");
        noFee && noFee->GetChildValue("is_used") == "1")
        return FormLayout::W1;
    const CString ui = DialogEnvironment().GetWmsOrderUi();
    if (ui == "w1")
        return FormLayout::W1;
    if (offerW3 && ui == "w3")
        return FormLayout::W3;
    return offerW4 && ui == "w4" ? FormLayout::W4 : FormLayout::Standard;
}

// Adds the fee items to a form whose visible rows are already placed. They carry the values the
// fee computation sets, although the user sees no field for them.
void CRZWMSOrderDlg::BuildFeeSectionW1(const UITableDef* uiTable, CControlItem* form)
{
    for (const auto& fee : kW1Fees) {
        // A name the form already has is not added again, so a visible field keeps its place and
        // its settings. This is why the rows before this call have to be placed first.
        if (form->FindItemSz(fee.name) != nullptr)
            continue;
        const bool settlement = std::string(fee.name) == "settlement_type";
        CControlItem* item = form->AddItem(fee.name, "", "", "", "", 0);
        // No rectangles: the item has no window (the settlement combo one of no size), only a
        // value the fee computation fills and the save sends.
        (void)ApplyColumnDef(item, uiTable, settlement ? "combo" : "", 0, 0, 0, 0, 0, true);
        if (fee.length12)
            item->length = 12;
        // The total gets its colour before the info items are styled. That styling runs while the
        // loop is still going, so the fees listed after total_fee are not on the form yet at this
        // point.
        if (std::string(fee.name) == "total_fee") {
            item->fmt |= kFmtReadOnly;
            item->text_color = kPaletteWmsTotalText;
            StyleInfoItems(form);
        }
        if (settlement) {
            item->fmt |= kFmtReadOnly;
            (void)item->AddItem("prepay", "现付", "prepay", nullptr, nullptr, 0);
            (void)item->AddItem("monthly", "月结", "monthly", nullptr, nullptr, 0);
            (void)item->AddItem("prepay_monthly", "现付月结", "prepay_monthly", nullptr, nullptr, 0);
        }
    }
}

// Builds the stock-in form from top to bottom: frame, time button, five field rows, hidden fees,
// then the place of the grid sheet and the buttons. The running y links these steps, so a new row
// must go in before the sheet is placed.
CControlItem* CRZWMSOrderInDlg::BuildLayoutW1()
{
    const bool verified = m_record.GetValue("wms_order_state") == "verified";
    const UITableDef* uiTable = theTableContainer.FindUITable("ui_table_wms_order_in");
    // Five equal columns inside the margins, rounded down. With a width of 1000 and a margin of 10
    // this is (1000 - 20 - 8) / 5 = 194, and the 2 pixels left over stay unused.
    const int columnWidth = (m_requestedWidth - 2 * margin - 8) / 5;
    int y = 0;
    CControlItem* form = BuildFormFrame(y);
    PlaceTimeButton(y);
    (void)PlaceFormRow(*this, *form, uiTable, kW1InRow1, margin + columnWidth, y, rowHeight, columnWidth,
                       verified);
    // The row height is added before each row is placed, so y ends at the top of the last row and
    // not below it.
    for (const auto& row : {std::span<const FormField>(kW1InRow2), std::span<const FormField>(kW1InRow3),
                            std::span<const FormField>(kW1InRow4), std::span<const FormField>(kW1InRow5)}) {
        y += rowHeight;
        (void)PlaceFormRow(*this, *form, uiTable, row, margin, y, rowHeight, columnWidth, verified);
    }
    // The type list comes from the stock-in types, and the record's type is set both as default
    // and as current value, so an existing order opens with its own type.
    if (CControlItem* type = form->FindItemSz("wms_type")) {
        type->table_type_item_value = "wms_in_type";
        type->default_value = m_record.GetValue("wms_type");
        type->value = m_record.GetValue("wms_type");
    }
    // A new order proposes the present time as the planned time; an existing order keeps what it
    // has.
    if (m_editNew) {
        if (CControlItem* planned = form->FindItemSz("p_op_time"))
            planned->default_value = FormatTime(GetWallClockTime()).c_str();
    }
    SetKeeperLookup(*form);
    AddHolderItem("keeper_name");
    BuildFeeSectionW1(uiTable, form);

    // The sheet starts one row below the top of the last row, plus a gap of 4: with y at 100 and
    // rows of 24 that is 128. Its height is what remains above the button row, so sheetY has to be
    // set first.
    sheetX = margin;
    sheetY = y + rowHeight + 4;
    sheetHeight = m_requestedHeight - buttonRowHeight - captionBand - sheetY - 20;
    StyleFormItems(form);
    BuildButtonRow();
    return form;
}

// The stock-out counterpart, with a stations row on top and no verified state passed to its rows.
// It uses the same column width and the same hidden fees as the stock-in form.
CControlItem* CRZWMSOrderOutDlg::BuildLayoutW1()
{
    const UITableDef* uiTable = theTableContainer.FindUITable("ui_table_wms_order_out");
    const int columnWidth = (m_requestedWidth - 2 * margin - 8) / 5;
    int y = 0;
    CControlItem* form = BuildFormFrame(y);
    // The last two widths make up one column together: a column of 194 gives 80 and 114. Changing
    // one 80 without the others would break the alignment with the rows below.
    AddStationsRow(uiTable, form, margin + 80, y, 80, columnWidth - 80, rowHeight);
    for (const auto& row : {std::span<const FormField>(kW1OutRow2), std::span<const FormField>(kW1OutRow3)}) {
        y += rowHeight;
        (void)PlaceFormRow(*this, *form, uiTable, row, margin, y, rowHeight, columnWidth, false);
    }
    y += rowHeight;
    // The hidden fees go in before the gross weight, as the form's field order has them.
    const int x = PlaceFormRow(*this, *form, uiTable, std::span<const FormField>(kW1OutRow4).first(2), margin,
                               y, rowHeight, columnWidth, false);
    // The x returned by the first part of the row is where the gross weight goes on afterwards.
    // The fee items have no rectangles, so adding them in between leaves no gap on the screen.
    BuildFeeSectionW1(uiTable, form);
    (void)PlaceFormRow(*this, *form, uiTable, std::span<const FormField>(kW1OutRow4).subspan(2), x, y,
                       rowHeight, columnWidth, false);
    if (CControlItem* type = form->FindItemSz("wms_type"))
        type->table_type_item_value = "wms_out_type";
    // The record's delivery type is set as default and as current value; the stock-in form does
    // this for the order type instead.
    if (CControlItem* delivery = form->FindItemSz("delivery_type")) {
        delivery->default_value = m_record.GetValue("delivery_type");
        delivery->value = m_record.GetValue("delivery_type");
    }
    if (m_editNew)
        form->FindItemSz("p_op_time")->default_value = FormatTime(GetWallClockTime()).c_str();
    SetKeeperLookup(*form);
    AddHolderItem("keeper_name");

    sheetX = margin;
    sheetY = y + rowHeight + 4;
    // Takes 40 off the remaining height where the stock-in form takes 20, so the two sheets differ
    // in height even in windows of the same size.
    sheetHeight = m_requestedHeight - buttonRowHeight - captionBand - sheetY - 40;
    StyleFormItems(form);
    // Styled again although the fee section has done so once, because the gross weight and the
    // fees after the total were added later.
    StyleInfoItems(form);
    KeepTitleBarCaptionsLeft(*form);
    BuildButtonRow();
    return form;
}
