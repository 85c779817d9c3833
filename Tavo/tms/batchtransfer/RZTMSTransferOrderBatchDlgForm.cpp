// The batch transfer dialog's form: six rows of transfer fields and option boxes over the grid
// of waybills, the bottom buttons, the grid's default columns and its editable cells.

#include "Tavo/tms/batchtransfer/RZTMSTransferOrderBatchDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/FramedField.h"

#include <string>
#include <utility>

namespace
{

// Gives the form a session to read even while theSession is null. The fallback is one
// function-local static, so whatever is written through the returned reference stays for later
// callers; the code here only reads it, for transferHasTime and departmentName.
CSession& BatchFormSession()
{
    static CSession empty;
    return theSession != nullptr ? *theSession : empty;
}

// Pairs of code and caption for the shared_type combo. AddBatchTotalsRow uses the code both as the
// entry's name and as its value, so a changed code changes what the form field holds, while a
// changed caption only alters the text shown.
constexpr std::pair<const char*, const char*> kBatchShareModes[] = {
    {"manual", "手工输入"}, {"bill", "按票"},     {"r_piece", "件数"},
    {"r_weight", "重量"},   {"r_volume", "体积"}, {"s_total_fee", "运费"}};

// The order here is the order in which BuildListColumns adds the default columns. Each name is
// looked up in the kLayout table definition.
constexpr const char* kBatchColumns[] = {
    "s_number",     "consignor_name", "goods_name",       "package_name", "r_piece",          "r_weight",
    "r_volume",     "s_total_fee",    "real_total_fee",   "freight",      "delivery_fee",     "loading_fee",
    "advanced_fee", "deposit",        "total_fee",        "prepay",       "collect",          "receipt_pay",
    "monthly",      "c_collect",      "c_collection_fee", "receipt_type", "number_of_receipt"};

// Used for membership tests alone, so the order is free. A name the grid has no column for does no
// harm, because SetupEditableColumns walks the grid's columns and not this list.
constexpr const char* kBatchMoneyCells[] = {
    "delivery_fee",    "freight",        "advanced_fee", "loading_fee",  "deposit",
    "prepay",          "receipt_pay",    "collect",      "monthly",      "card",
    "collect_freight", "collection_fee", "pickup_fee",   "forklift_fee", "warehousing_in_fee",
    "enter_door_fee",  "tax_amount"};
// "price" sits here and not among the money cells, so it is edited as a float like the three
// quantities.
constexpr const char* kBatchQuantityCells[] = {"r_piece", "r_weight", "r_volume", "price"};

bool BatchNamed(const CString& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names)
        if (name == candidate)
            return true;
    return false;
}

// The array length is deduced from the argument, so a name added to one of the tables above is
// tested with no count to keep in step. BatchNamed does the same for a list written in the call.
template <size_t N> bool BatchIn(const CString& name, const char* const (&names)[N])
{
    for (const char* candidate : names)
        if (name == candidate)
            return true;
    return false;
}

} // namespace

// The measures the rows of the form share: six rows of a quarter's or a sixth's cells.
struct CRZTMSTransferOrderBatchDlg::BatchForm {
    CControlItem* form = nullptr;
    const UITableDef* columns = nullptr;
    int width = 0;
    int height = 0;
    int margin = 10;
    int top = 10;
    int rowHeight = 30;
    // The caption is the fixed part of a cell; quarterValue and sixth are worked out in BuildForm
    // from the dialog's width and stay 0 until then.
    int captionWidth = 80;
    // A quarter's value beside its caption, and a sixth of the row, caption included.
    int quarterValue = 0;
    int sixth = 0;

    // Rows count from 0, so the row commented as row 5 is RowTop(4): 10 + 4 * 30 = 130.
    [[nodiscard]] int RowTop(int row) const { return top + row * rowHeight; }
};

// Creates the field, lets ApplyColumnDef fill it and set its place, then hands it to layout.form.
// The returned x lets the callers chain a row from left to right without adding up widths
// themselves. layout.form must be set before the first call.
std::pair<CControlItem*, int> CRZTMSTransferOrderBatchDlg::PlaceBatchField(const BatchForm& layout,
                                                                           const char* name, const char* kind,
                                                                           int x, int y, int captionWidth,
                                                                           int valueWidth)
{
    auto* item = new CControlItem;
    item->name = name;
    const int next =
        ApplyColumnDef(item, layout.columns, kind, x, y, captionWidth, valueWidth, layout.rowHeight, true);
    // A result of 0 means the form did not take the item, so it is still owned here and has to be
    // deleted. The caller then gets the field the form has under that name, and the x computed for
    // the refused one, so the rest of the row keeps its place.
    if (layout.form->AddChild(item) == 0) {
        delete item;
        return std::pair<CControlItem*, int>{layout.form->FindItemSz(name), next};
    }
    return std::pair{item, next};
}

// The setting is read under the box's own name and compared with ticked, because some settings are
// kept as "1" and others as "true". A stored "true" for use_vehicle_number gives the box the value
// "1"; a setting with other text gives "0". Unlike PlaceBatchField, this does not pass the form
// on, so the box is not added to layout.form here.
CControlItem* CRZTMSTransferOrderBatchDlg::AddBatchBox(const BatchForm& layout, const char* name,
                                                       const char* caption, int x, int y, int width,
                                                       const char* ticked)
{
    CControlItem* item = AddCheckBox(name, caption, x, y, width, layout.rowHeight);
    const CString start = GetConfigValue(name) == ticked ? "1" : "0";
    item->default_value = start;
    item->value = start;
    return item;
}

// Builds the dialog from the top down. m_record must already have its out_type, and
// m_presetDestination its value, since both are read while the rows are made. The form is filled
// completely first and joins the dialog afterwards, followed by the grid and the buttons.
void CRZTMSTransferOrderBatchDlg::BuildForm()
{
    const CString outType = m_record.GetValue("out_type");
    const bool self = outType == "self";
    // "outsource" gives 批量外包单详情 and "self" gives 批量自营单详情; any other out_type, an empty one
    // included, counts as a transfer and gives 批量中转单详情.
    SetCaptionText((CString("批量") +
                    (outType == "outsource" ? "外包单"
                     : self                 ? "自营单"
                                            : "中转单") +
                    "详情")
                       .GetString());
    UpdateCaption();

    BatchForm layout;
    layout.width = RequestedWidthOr(*this, 1200);
    layout.height = RequestedHeightOr(*this, 720);
    // At a width of 1200 the usable 1180 makes quarters of 295 and a value of 175. With its
    // caption of 80 a cell takes 255, so four cells leave 160 at the end of the row, where the
    // narrow tax rate or a 120 wide box goes.
    layout.quarterValue = (layout.width - 2 * layout.margin) / 4 - 120;
    // Integer division: 1180 / 6 gives 196, so six cells take 1176 and stay inside the margins.
    layout.sixth = (layout.width - 2 * layout.margin) / 6;
    layout.columns = theTableContainer.FindUITable(kLayout);

    auto* form = new CControlItem;
    form->name = kTable;
    form->db_type = "table";
    form->SetFontSpec("微软雅黑", 11, 800, FALSE, FALSE);
    form->valuealign = kAlignCenter;
    form->EnableNameIndex(TRUE);
    // These two are fields of the form without being shown: the form holds the carrier's id beside
    // the visible name, and the kind of transfer the dialog was opened for.
    for (const auto& [name, kind] :
         {std::pair{"carrier_company_id", "id"}, std::pair{"out_type", "string"}}) {
        CControlItem* hidden = form->AddItem(name, "", "", kind, "", 32);
        hidden->visible = 0;
    }
    if (CControlItem* kind = form->FindItemSz("out_type"))
        kind->value = outType;
    // From here on the row methods can add fields; PlaceBatchField and the rows that call AddItem
    // themselves all go through this pointer.
    layout.form = form;

    AddBatchTimesRow(layout);
    AddBatchCarrierRow(layout);
    AddBatchStationsRow(layout, outType);
    AddBatchShipperRow(layout);
    AddBatchTotalsRow(layout);
    AddBatchOptionsRow(layout);
    // The fields join the dialog whole, so that each gets its control id.
    AddItem(form);
    AddBatchGrid(layout);
    AddButtonRow();

    // Runs once all rows have put their fields into the form. The two hidden fields were added
    // with an empty type and are passed over, so they get no frame.
    for (CControlItem* child : form->GetChildren()) {
        if (child->type.IsEmpty())
            continue;
        FrameField(*child);
    }
}

void CRZTMSTransferOrderBatchDlg::AddBatchTimesRow(const BatchForm& layout)
{
    // Row 1: number, times and the two quantity boxes.
    const int captionWidth = layout.captionWidth;
    const int quarterValue = layout.quarterValue;
    const int y = layout.RowTop(0);
    int x = PlaceBatchField(layout, "number", "edit", layout.margin, y, captionWidth, quarterValue).second;
    // With a time part the field needs more room, so its value grows by one caption width, from
    // 175 to 255 at the default size, and the fields after it move right through the returned x.
    const bool withTime = BatchFormSession().transferHasTime;
    auto [dispatch, afterDispatch] =
        PlaceBatchField(layout, "dispatch_time", withTime ? "datetime" : "date", x, y, captionWidth,
                        withTime ? quarterValue + captionWidth : quarterValue);
    SetDispatchTimeDefault(dispatch);
    x = PlaceBatchField(layout, "expect_arrived_time", "date", afterDispatch, y, captionWidth, quarterValue)
            .second;
    x += 8;
    AddBatchBox(layout, "use_c_carrier", "为合同承运商", x, y, 120, "1");
    // The offset of 128 is the first box's width of 120 plus a gap of 8.
    AddBatchBox(layout, "use_actual_value", "用运单货物实际数量", x + 128, y, quarterValue, "1");
}

void CRZTMSTransferOrderBatchDlg::AddBatchCarrierRow(const BatchForm& layout)
{
    // Row 2: carrier, phones, remark, tax rate.
    const int captionWidth = layout.captionWidth;
    const int quarterValue = layout.quarterValue;
    const int y = layout.RowTop(1);
    auto [carrier, afterCarrier] =
        PlaceBatchField(layout, "carrier_name", "combo", layout.margin, y, captionWidth, quarterValue);
    // The combo looks up two columns: the id identifies the chosen carrier and the name is what
    // the user reads. The station combos set the name column alone.
    carrier->table_code_item_name = "id";
    carrier->table_descr_item_name = "name";
    carrier->fmt |= kFmtComboBadge | kFmtFramed;
    carrier->fmt2 |= kFmt2LookupCombo;
    carrier->value_color = kPaletteRequiredCaption;
    (void)GetOrAddTableContainer(*carrier);
    int x =
        PlaceBatchField(layout, "carrier_phone", "edit", afterCarrier, y, captionWidth, quarterValue).second;
    x = PlaceBatchField(layout, "query_phone", "edit", x, y, captionWidth, quarterValue).second;
    // Added by hand and not through PlaceBatchField, so both rectangles are set here and x has to
    // be moved on explicitly; without that the tax rate would land on top of the remark.
    CControlItem* remark = layout.form->AddItem("remark", "备　　注:", "", "string", "edit", 128);
    remark->name_rc.SetRect(x, y, x + captionWidth, y + layout.rowHeight);
    remark->value_rc.SetRect(x + captionWidth, y, x + captionWidth + quarterValue, y + layout.rowHeight);
    x += captionWidth + quarterValue;
    (void)PlaceBatchField(layout, "tax_rate", "combo", x, y, 40, 80);
}

void CRZTMSTransferOrderBatchDlg::AddBatchStationsRow(const BatchForm& layout, const CString& outType)
{
    // Row 3: stations, and for an own branch the vehicle.
    const bool handedOut = outType == "outsource" || outType == "self";
    // For "outsource" and "self" both stations start empty. For other kinds the origin starts as
    // the session's department and the destination as m_presetDestination.
    const int captionWidth = layout.captionWidth;
    const int quarterValue = layout.quarterValue;
    const int y = layout.RowTop(2);
    auto [origin, afterOrigin] = PlaceBatchField(layout, "dispatch_station_name", "combo", layout.margin, y,
                                                 captionWidth, quarterValue);
    origin->table_descr_item_name = "name";
    origin->fmt |= kFmtComboBadge | kFmtFramed;
    origin->value_color = kPaletteRequiredCaption;
    origin->default_value = handedOut ? CString() : BatchFormSession().departmentName;
    origin->value = origin->default_value;
    (void)GetOrAddTableContainer(*origin);
    auto [dest, afterDest] =
        PlaceBatchField(layout, "dest_station_name", "combo", afterOrigin, y, captionWidth, quarterValue);
    dest->db_type = "string";
    dest->table_descr_item_name = "name";
    dest->fmt |= kFmtComboBadge | kFmtFramed | kFmtColumnList;
    dest->value_color = kPaletteRequiredCaption;
    // Here default_value holds field names separated by "|", not a text to show. That is why value
    // is set on its own from m_presetDestination and not copied from the default, as is done for
    // the origin.
    dest->default_value =
        handedOut ? CString() : CString("dest_station_name|dest_station_phone|dest_station_mobile");
    dest->value = handedOut ? CString() : m_presetDestination;
    (void)GetOrAddTableContainer(*dest);
    const int x =
        PlaceBatchField(layout, "dest_station_phone", "edit", afterDest, y, captionWidth, quarterValue)
            .second;
    if (outType == "self") {
        auto [vehicle, afterVehicle] =
            PlaceBatchField(layout, "vehicle_number", "edit", x, y, captionWidth, quarterValue - 70);
        // The field gives up 70 of its value width, which is exactly the width of the box beside
        // it, so the pair fills one ordinary cell. One setting decides both the required colour
        // and the tick, so the two agree when the form opens.
        vehicle->db_type = "string";
        if (GetConfigValue("use_vehicle_number") == "true")
            vehicle->value_color = kPaletteRequiredCaption;
        AddBatchBox(layout, "use_vehicle_number", "车牌必填", afterVehicle, y, 70, "true")->value_color =
            kPaletteMarkedCaption;
    }
}

void CRZTMSTransferOrderBatchDlg::AddBatchShipperRow(const BatchForm& layout)
{
    // Row 4: the shipper.
    const int y = layout.RowTop(3);
    int x = layout.margin;
    for (const char* name : {"shipper_name", "shipper_contact", "shipper_phone", "shipper_address"})
        x = PlaceBatchField(layout, name, "edit", x, y, layout.captionWidth, layout.quarterValue).second;
    // The box stands here, but the transport_mode field it concerns is in the next row, where
    // AddBatchTotalsRow reads the same setting for the field's colour.
    AddBatchBox(layout, "use_transport_mode", "运输方式必填", x, y, 120, "true")->value_color =
        kPaletteMarkedCaption;
}

void CRZTMSTransferOrderBatchDlg::AddBatchTotalsRow(const BatchForm& layout)
{
    // Row 5: how the totals are shared, the totals, settlement and transport mode.
    const int margin = layout.margin;
    const int captionWidth = layout.captionWidth;
    // What is left of a sixth beside its caption: 196 - 80 = 116 at the default width. The share
    // mode, three totals, settlement and transport mode make up the six cells.
    const int sixthValue = layout.sixth - captionWidth;
    const int y = layout.RowTop(4);
    CControlItem* mode = layout.form->AddItem("shared_type", "分摊方式:", "", "string", "combo", 32);
    mode->name_rc.SetRect(margin, y, margin + captionWidth, y + layout.rowHeight);
    mode->value_rc.SetRect(margin + captionWidth, y, margin + layout.sixth, y + layout.rowHeight);
    mode->fmt |= kFmtCoded | kFmtReadOnly | kFmtFramed;
    mode->valuealign = kAlignCenter;
    mode->value_color = kPaletteMarkedCaption;
    // The choices are child items of the combo itself, so this field needs no lookup table.
    for (const auto& [code, caption] : kBatchShareModes)
        (void)mode->AddItem(code, caption, code, "string", "", 32);
    int x = margin + layout.sixth;
    for (const char* total : {"pickup_fee", "freight", "delivery_fee"}) {
        auto [item, next] = PlaceBatchField(layout, total, "edit", x, y, captionWidth, sixthValue);
        item->value_color = kPaletteMarkedCaption;
        x = next;
    }
    auto [settlement, afterSettlement] =
        PlaceBatchField(layout, "settlement_type", "combo", x, y, captionWidth, sixthValue);
    settlement->fmt |= kFmtCoded | kFmtReadOnly | kFmtFramed;
    settlement->table_type_item_value = "transfer_settlement_type";
    settlement->value_color = kPaletteRequiredCaption;
    // The starting settlement type comes from the setting "ts_st". It goes into default_value as
    // well as value, so the default and the field's first content are the same.
    settlement->default_value = GetConfigValue("ts_st");
    settlement->value = settlement->default_value;
    auto [transportMode, afterMode] =
        PlaceBatchField(layout, "transport_mode", "combo", afterSettlement, y, captionWidth, sixthValue);
    (void)afterMode;
    transportMode->fmt |= kFmtReadOnly | kFmtFramed;
    if (GetConfigValue("use_transport_mode") == "true")
        transportMode->value_color = kPaletteRequiredCaption;
}

void CRZTMSTransferOrderBatchDlg::AddBatchOptionsRow(const BatchForm& layout)
{
    // Row 6: the number of bills and the boxes that take values from each waybill.
    const int margin = layout.margin;
    // This row does not use RowTop(5), which would be 160. It starts 5 higher, at 165, and the
    // bill count's height of 25 ends it at 190, exactly where AddBatchGrid starts the grid's body.
    // Moving either one means moving the other.
    const int y = layout.top + 155;
    CControlItem* bills = layout.form->AddItem("total_orders", "总票数：", "", "int", "edit", 8);
    bills->name_rc.SetRect(margin + 110, y, margin + 170, y + 25);
    bills->value_rc.SetRect(margin + 170, y, margin + 210, y + 25);
    bills->fmt |= kFmtReadOnly | kFmtFramed;
    const struct {
        const char* name;
        const char* caption;
    } fromWaybill[] = {{"use_s_order_address", "从运单提取提货地址"},
                       {"use_s_order_origin", "从运单提取发货网点"},
                       {"use_s_order_dest", "从运单提取目的网点"},
                       {"remark_from_sorder", "从运单获取备注"}};
    // The boxes start right of the bill count and step by a fixed 150, so they begin at 250, 400,
    // 550 and 700 whatever the dialog's width.
    int at = margin + 240;
    for (const auto& option : fromWaybill) {
        AddBatchBox(layout, option.name, option.caption, at, y, layout.sixth, "1")->value_color =
            kPaletteMarkedCaption;
        at += 150;
    }
}

void CRZTMSTransferOrderBatchDlg::AddBatchGrid(const BatchForm& layout)
{
    const int margin = layout.margin;
    CControlItem* list = NewListItem(kGrid, kTable, kLayout, "中转货物列表:");
    list->name_rc.SetRect(margin, layout.top + 160, margin + 200, layout.top + 180);
    // The bottom leaves room for the window caption and the button band: 720 - 50 - 30 = 640.
    // AddButtonRow puts its buttons 10 below that, at 650.
    list->value_rc.SetRect(margin, layout.top + 180, layout.width - margin - 3,
                           layout.height - kButtonBand - kCaptionBand);
    list->namealign = kAlignLeft;
    list->name_bk_color = m_listHeaderColor;
    list->grid_color = kPaletteGrey153GridLine;
    list->value_font_size = 10;
    list->value_font_weight = 400;
    // An assignment, unlike the |= used for the form fields: flags NewListItem may have set are
    // replaced by this set.
    list->fmt = kFmtListFilterRow | kFmtListFilterAtOnce | kFmtFramed | kFmtOwnColumns | kFmtListCheckBoxes |
                kFmtListTotals;
    AddItem(list);
    // Made at once with its columns: the user's layout, else the default set.
    CreateItem(list);
    (void)GetOrAddTableContainer(*list);
    AddLayoutButtons(list, true);
    // Has to come after CreateItem, since it changes the columns the list already has and adds
    // none.
    SetupEditableColumns(list);
}

void CRZTMSTransferOrderBatchDlg::AddButtonRow()
{
    // Asks for the size again with the same fallbacks as BuildForm, 1200 by 720. The two must stay
    // equal, or the buttons no longer line up with the bottom of the grid.
    const auto [width, height] = RequestedSizeOr(*this, 1200, 720);
    const int margin = 10;
    const int y = height - kCaptionBand - kButtonBand + 10;
    const struct {
        const char* style;
        const char* caption;
        int id;
        int x;
        int width;
    } buttons[] = {{"add_button", "添加", kCmdAdd, margin + 18, 72},
                   {"delete_button", "删除", kCmdDelete, margin + 108, 72},
                   {"save_button", "保存", kCmdSave, margin + 198, 72},
                   {"save_button", "保存并退出", kCmdSaveAndExit, margin + 288, 108},
                   {"exit_button", "退出", kCmdExit, width - margin - 90, 72}};
    for (const auto& button : buttons) {
        // A button whose command id already exists is left as it is, so a repeated call adds no
        // second one.
        if (FindItemById(button.id) != nullptr)
            continue;
        CControlItem* item =
            AddButtonItem(button.style, button.caption, button.id, button.x, y, button.width, 30);
        if (item == nullptr)
            continue;
        if (button.id == kCmdSaveAndExit)
            item->fmt |= kFmtUnscaled;
        else
            ItemFaceColor(*item) = kPaletteButtonFace;
    }
}

// Supplies the default columns. With no list, or no kLayout definition to take the columns from,
// it returns without adding anything.
void CRZTMSTransferOrderBatchDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(kLayout) : nullptr;
    if (layout == nullptr)
        return;
    for (const char* name : kBatchColumns)
        (void)AddTableItem(list, layout, name);
}

// Turns columns into editable cells by name, whichever layout they came from. Columns that match
// no branch keep what their definition gave them, and a second run gives the same types and
// lengths.
void CRZTMSTransferOrderBatchDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        // This is a reference to the column's own name, so the renaming below changes it as well.
        // Code added after that branch would see the new name, not the one that was tested.
        const CString& name = column->name;
        if (BatchIn(name, kBatchMoneyCells)) {
            column->type = "edit";
            column->db_type = "money";
            column->length = 12;
        } else if (BatchIn(name, kBatchQuantityCells)) {
            column->type = "edit";
            column->db_type = "float";
            column->length = 12;
        } else if (name == "remark" || name == "carrier_number") {
            column->type = "edit";
            column->db_type = "string";
            column->length = name == "remark" ? 255 : 32;
        } else if (BatchNamed(name, {"price_type", "tax_rate"})) {
            column->type = "combo";
        } else if (name == "transfer_order_state") {
            // The grid shows the waybill's state where the list shows the order's.
            column->name = "shipping_order_state";
            SetConstantLookup(column, "shipping_order_state", kFmtCoded);
        } else if (name == "is_delivery") {
            column->fmt |= kFmtListCheckBoxes;
        }
    }
}
