// The stock-in order's standard form: five columns of fields defined by the stock-in UI table,
// the place of the grid sheet, the receivable-fee panel of the company's charging mode and the
// button row.

#include "Tavo/wms/orders/RZWMSOrderInDlg.h"
#include "Tavo/wms/orders/WmsFormRows.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"

#include <span>
#include <string>

namespace
{

// Four fields, not five: this row shares the line of the basic-information bar and starts one
// column in, leaving the first column to the bar's caption and the time button.
constexpr FormField kInRow1[] = {{.name = "making_time", .kind = "date"},
                                 {.name = "contract_number", .length = 32},
                                 {.name = "order_number", .length = 32},
                                 {.name = "note_number", .length = 32}};
constexpr FormField kInRow2[] = {
    {.name = "p_op_time", .kind = "datetime"},
    {.name = "op_time", .fmt = kFmtReadOnly},
    {.name = "warehouse_name", .fmt = kFmtReadOnly, .length = 32},
    {.name = "wms_type", .kind = "combo", .fmt = kFmtReadOnly | kFmtCoded, .length = 1},
    {.name = "delivery_type", .kind = "combo", .fmt = kFmtReadOnly | kFmtCoded, .length = 16}};
constexpr FormField kInRow3[] = {
    {.name = "box_type", .kind = "combo", .fmt = kFmtComboEmptyEntry, .length = 16},
    {.name = "container_no", .length = 32},
    {.name = "seal_no", .length = 32},
    {.name = "consignee_name", .length = 64},
    {.name = "consignee_address", .length = 128}};
// The two variants hold the same five fields. After the carrier comes the one picked from a combo,
// the vehicle here and the driver in kInRow4Driver; the other of the two is a plain field.
constexpr FormField kInRow4Vehicle[] = {
    {.name = "carrier_name", .kind = "combo", .colour = FieldColour::RequiredCaption, .length = 64},
    {.name = "vehicle_number", .kind = "combo", .length = 16},
    {.name = "driver_name", .length = 16},
    {.name = "driver_mobile", .length = 32},
    {.name = "stevedore", .kind = "combo"}};
constexpr FormField kInRow4Driver[] = {
    {.name = "carrier_name", .kind = "combo", .colour = FieldColour::RequiredCaption, .length = 64},
    {.name = "driver_name", .kind = "combo", .length = 16},
    {.name = "driver_mobile", .length = 32},
    {.name = "vehicle_number", .length = 16},
    {.name = "stevedore", .kind = "combo"}};
// The remark spans two columns, so four entries fill the five: 1 + 1 + 2 + 1.
constexpr FormField kInRow5[] = {
    {.name = "customer_name", .fmt = kFmtReadOnly, .colour = FieldColour::RequiredCaption, .length = 64},
    {.name = "customer_code", .fmt = kFmtReadOnly, .length = 16},
    {.name = "remark", .span = 2, .length = 128, .marks = kFieldLockedWhenVerified},
    {.name = "gross"}};
constexpr FormField kInRow6[] = {{.name = "task_flow",
                                  .kind = "combo",
                                  .fmt = kFmtReadOnly | kFmtCoded | kFmtComboEmptyEntry,
                                  .colour = FieldColour::FlowCaption},
                                 {.name = "keeper_name", .kind = "combo", .length = 16}};
constexpr FormField kInRow7[] = {
    {.name = "r_freight", .length = 12},
    {.name = "r_unloading_fee", .length = 12, .marks = kFieldLockedWhenVerified},
    {.name = "r_other_fee", .length = 12, .marks = kFieldLockedWhenVerified},
    {.name = "r_total_fee", .fmt = kFmtReadOnly, .colour = FieldColour::TotalCaption, .length = 12},
    {.name = "pallet_quantity"}};

// Form w4: the owner after the customer code, and the weight moved up to the payable-fee bar.
constexpr FormField kW4InRow5[] = {
    {.name = "customer_name", .fmt = kFmtReadOnly, .colour = FieldColour::RequiredCaption, .length = 64},
    {.name = "customer_code", .fmt = kFmtReadOnly, .length = 16},
    {.name = "owner_name"},
    {.name = "remark", .span = 2, .length = 128, .marks = kFieldLockedWhenVerified}};
// Three fields starting two columns in, so the row ends on the same right edge as the five-column
// rows.
constexpr FormField kW4InRow6[] = {{.name = "task_flow",
                                    .kind = "combo",
                                    .fmt = kFmtReadOnly | kFmtCoded | kFmtComboEmptyEntry,
                                    .colour = FieldColour::FlowCaption},
                                   {.name = "keeper_name", .kind = "combo", .length = 16},
                                   {.name = "gross"}};

// The rows share one array type, so a short row such as the last ends in entries with FormField's
// default name and no field of their own.
constexpr FormField kSimplePanel[3][7] = {
    {{.name = "packing_fee"},
     {.name = "unloading_fee", .length = 12},
     {.name = "labeling_fee"},
     {.name = "forklift_fee", .length = 12},
     {.name = "sorting_fee", .length = 12},
     {.name = "enter_door_fee"},
     {.name = "wms_f1"}},
    {{.name = "in_fee"},
     {.name = "unstuffing_fee"},
     {.name = "manage_fee"},
     {.name = "palletizing_fee"},
     {.name = "wms_f2"},
     {.name = "wms_f3"},
     {.name = "other_fee"}},
    {{.name = "total_fee", .fmt = kFmtReadOnly, .colour = FieldColour::TotalCaption},
     {.name = "settlement_type",
      .kind = "combo",
      .fmt = kFmtReadOnly | kFmtCoded,
      .marks = kFieldLockedWhenVerified},
     {.name = "prepay"},
     {.name = "monthly"}}};

constexpr FormField kGoodsPanel[3][7] = {
    {{.name = "packing_fee", .fmt = kFmtReadOnly},
     {.name = "unloading_fee", .fmt = kFmtReadOnly, .length = 12},
     {.name = "forklift_fee", .fmt = kFmtReadOnly, .length = 12},
     {.name = "labeling_fee", .fmt = kFmtReadOnly},
     {.name = "sorting_fee", .fmt = kFmtReadOnly, .length = 12},
     {.name = "unstuffing_fee", .fmt = kFmtReadOnly},
     {.name = "palletizing_fee", .fmt = kFmtReadOnly}},
    {{.name = "in_fee", .fmt = kFmtReadOnly},
     {.name = "manage_fee", .fmt = kFmtReadOnly},
     {.name = "other_fee", .fmt = kFmtReadOnly}},
    {{.name = "total_fee", .fmt = kFmtReadOnly, .colour = FieldColour::TotalCaption},
     {.name = "prepay", .fmt = kFmtReadOnly},
     {.name = "monthly", .fmt = kFmtReadOnly}}};

// Where a fee has counts and rates, they stand before it: five cells from w_unloading to
// unloading_fee and three from packing_count to packing_fee make the eight columns that
// feeColumnWidth divides the form into.
constexpr FormField kOrderPanel[6][8] = {
    {{.name = "w_unloading", .length = 12},
     {.name = "w_unloading_rate", .length = 12},
     {.name = "v_unloading", .length = 12},
     {.name = "v_unloading_rate", .length = 12},
     {.name = "unloading_fee", .length = 12},
     {.name = "packing_count"},
     {.name = "packing_rate"},
     {.name = "packing_fee"}},
    {{.name = "w_forklift", .length = 12},
     {.name = "w_forklift_rate", .length = 12},
     {.name = "v_forklift", .length = 12},
     {.name = "v_forklift_rate", .length = 12},
     {.name = "forklift_fee", .length = 12},
     {.name = "label_count"},
     {.name = "label_rate"},
     {.name = "labeling_fee"}},
    {{.name = "b_40", .length = 12},
     {.name = "b_40_rate", .length = 12},
     {.name = "b_20", .length = 12},
     {.name = "b_20_rate", .length = 12},
     {.name = "unstuffing_fee"},
     {.name = "coding_count"},
     {.name = "coding_rate"},
     {.name = "coding_fee"}},
    {{.name = "pallet_b", .length = 12},
     {.name = "pallet_b_rate", .length = 12},
     {.name = "pallet_s", .length = 12},
     {.name = "pallet_s_rate", .length = 12},
     {.name = "palletizing_fee"},
     {.name = "tear_count"},
     {.name = "tear_rate"},
     {.name = "tear_fee"}},
    {{.name = "daub_count"},
     {.name = "daub_rate"},
     {.name = "daub_fee"},
     {.name = "reinforce_count"},
     {.name = "reinforce_rate"},
     {.name = "reinforce_fee"},
     {.name = "sorting_fee", .length = 12},
     {.name = "in_fee"}},
    {{.name = "manage_fee"},
     {.name = "overtime_pay"},
     {.name = "other_fee"},
     {.name = "total_fee", .fmt = kFmtReadOnly, .colour = FieldColour::TotalCaption},
     {.name = "settlement_type", .kind = "combo", .fmt = kFmtReadOnly | kFmtCoded},
     {.name = "prepay"},
     {.name = "monthly"}}};

} // namespace

CControlItem* CRZWMSOrderInDlg::BuildFormFrame(int& barY, int lift)
{
    const CDialogEnvironment::WmsEditorOptions options = DialogEnvironment().GetWmsEditorOptions();
    // A record with an id is a stored order, and only then is the stamp flag raised; it is not
    // lowered here.
    if (!m_record.GetValue("id").IsEmpty())
        m_showStateStamp = 1;
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;

    // A form found by name is reused, so a further run moves the title and bar but adds no second
    // set of hidden items and does not overwrite their values.
    CControlItem* form = FindItem(m_tableName);
    if (!form) {
        form = NewOrderForm(m_tableName, CRect(0, formTop, width, height));
        for (const auto& [name, kind] :
             {std::pair{"id", "id"}, std::pair{"customer_id", "id"}, std::pair{"warehouse_id", "id"},
              std::pair{"department_id", "id"}, std::pair{"keeper", "string"}, std::pair{"is_batch", "bool"}})
            (void)form->AddItem(name, "", "", kind, "", 0);
        // The items were added just above, so the lookups find them. Both values are set at
        // creation only: a department or batch flag changed later is not put back.
        form->FindItemSz("department_id")->value = m_record.GetValue("department_id");
        form->FindItemSz("is_batch")->value = "0";
        AddItem(form);
    }

    const int titleTop = formTop;
    (void)PlaceOrderTitle(*this, "wms_in_order_title", options.formTitle + "【入库单】",
                          CRect(margin, titleTop, width - margin, titleTop + rowHeight));

    // The bar starts one and a half rows below the title's top. The product comes before the
    // division, so a row height of 25 gives 37 and not 25; with a lift of 8 it is 29.
    barY = titleTop + rowHeight * 3 / 2 - lift;
    AddFormTitleBar(*form, "base_info_title", "基本信息",
                    CRect(margin, barY, width - margin, barY + rowHeight));
    return form;
}

void CRZWMSOrderInDlg::PlaceTimeButton(int y, int captionWidth)
{
    if (!HasPermission("wms_order_in_time_modify"))
        return;
    // Left edge of the second column less the caption width. With width 1000, margin 8 and caption
    // 80: (1000 - 16 - 8) / 5 = 195, so x is 8 + 195 - 80 = 123 and the 80-pixel button ends at
    // 203, where the first row of fields starts.
    const int x = margin + (m_requestedWidth - 2 * margin - 8) / 5 - captionWidth;
    // A button made by an earlier run is moved, not added again; only its rectangles change, so
    // whether it is shown stays as it was.
    if (CControlItem* button = FindItemById(kCmdChangeStockInTime)) {
        button->name_rc = CRect(x, y, x + 80, y + 24);
        button->value_rc = button->name_rc;
        return;
    }
    (void)AddButtonItem("small_button", "改入库时间", kCmdChangeStockInTime, x, y, 80, 24);
}

CControlItem* CRZWMSOrderInDlg::BuildLayoutStandard()
{
    const CDialogEnvironment& session = DialogEnvironment();
    const CDialogEnvironment::WmsEditorOptions options = session.GetWmsEditorOptions();
    const bool verified = m_record.GetValue("wms_order_state") == "verified";
    const UITableDef* uiTable = theTableContainer.FindUITable("ui_table_wms_order_in");
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    // Eight pixels are kept back before dividing, and integer division drops the rest. With width
    // 1000 and margin 8 the five form columns are 195 wide and the eight fee columns 122.
    const int columnWidth = (width - 2 * margin - 8) / 5;
    const int feeColumnWidth = (width - 2 * margin - 8) / 8;
    int y1 = 0;
    CControlItem* form = BuildFormFrame(y1);
    PlaceTimeButton(y1);
    (void)PlaceFormRow(*this, *form, uiTable, kInRow1, margin + columnWidth, y1, rowHeight, columnWidth,
                       verified);
    const bool byDriver = options.dispatchType == "driver";
    const std::span<const FormField> rows[] = {kInRow2, kInRow3,
                                               byDriver ? std::span<const FormField>(kInRow4Driver)
                                                        : std::span<const FormField>(kInRow4Vehicle),
                                               kInRow5};
    int y = y1;
    for (const auto& row : rows) {
        // Moved on before the row is placed, since the first row already stands at y1; after the
        // loop y is y1 + 4 * rowHeight.
        y += rowHeight;
        (void)PlaceFormRow(*this, *form, uiTable, row, margin, y, rowHeight, columnWidth, verified);
    }
    if (CControlItem* type = form->FindItemSz("wms_type")) {
        type->table_type_item_value = "wms_in_type";
        type->default_value = m_record.GetValue("wms_type");
    }
    // A new order proposes the present time as its planned time; a stored order gets no such
    // default.
    if (m_editNew) {
        if (CControlItem* planned = form->FindItemSz("p_op_time"))
            planned->default_value = FormatTime(GetWallClockTime()).c_str();
    }
    for (const char* holder : {"carrier_name", "vehicle_number", "driver_name", "keeper_name"})
        AddHolderItem(holder);

    y += rowHeight;
    // The bar and the task row share one y. From 3 columns minus 180 pixels the two fields end 180
    // pixels short of the last column's edge; with width 1000 and margin 8 they run from 413 to
    // 803.
    AddFormTitleBar(*form, "pay_fee_title", "应付费用", CRect(margin, y, width - margin, y + rowHeight));
    (void)PlaceFormRow(*this, *form, uiTable, kInRow6, margin + 3 * columnWidth - 180, y, rowHeight,
                       columnWidth, verified);
    y += rowHeight;
    (void)PlaceFormRow(*this, *form, uiTable, kInRow7, margin, y, rowHeight, columnWidth, verified);

    sheetX = margin;
    sheetY = y + rowHeight + 4;
    const bool thirdParty = options.businessType == "wms_3p";
    const bool shortPanel = options.feeChargeType == "simple" || options.feeChargeType == "goods";
    // The band between the payable fees and the foot of the form. A short panel takes four rows,
    // its bar and the three rows of kSimplePanel or kGoodsPanel. With height 800, sheetY 300 and
    // rows of 24: 800 - 50 - 300 - 20 = 430 without fees, 334 with a short panel.
    const int sheetBand = !thirdParty ? height - 50 - sheetY - 20
                                      : height - (shortPanel ? 4 : 6) * rowHeight - 50 - sheetY - 20;
    sheetHeight = sheetBand - captionBand;
    if (thirdParty) {
        // This equals sheetY + sheetHeight, so the fee bar begins where the sheet ends; a change
        // to one of the two sums needs the same change in the other.
        const int barY = sheetY + sheetBand - captionBand;
        AddFormTitleBar(*form, "recv_fee_title", "应收费用",
                        CRect(margin, barY, width - margin, barY + rowHeight));
        const int panelY = barY + rowHeight;
        // The caption takes 80 pixels and the value the rest of a fee column; the panels add them
        // up again. A mode that is none of the three leaves the bar without a panel.
        if (options.feeChargeType == "order")
            BuildFeePanelOrder(form, uiTable, panelY, rowHeight, 80, feeColumnWidth - 80);
        else if (options.feeChargeType == "goods")
            BuildFeePanelGoods(form, uiTable, panelY, rowHeight, 80, feeColumnWidth - 80);
        else if (options.feeChargeType == "simple")
            BuildFeePanelSimple(form, uiTable, panelY, rowHeight, 80, feeColumnWidth - 80);
    }
    StyleFormItems(form);
    // The title bar captions are set after the general styling, so that the styling cannot
    // override them.
    KeepTitleBarCaptionsLeft(*form);
    BuildButtonRow();
    return form;
}

CControlItem* CRZWMSOrderInDlg::BuildLayoutW4()
{
    const CDialogEnvironment::WmsEditorOptions options = DialogEnvironment().GetWmsEditorOptions();
    const bool verified = m_record.GetValue("wms_order_state") == "verified";
    const UITableDef* uiTable = theTableContainer.FindUITable("ui_table_wms_order_in");
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    const int columnWidth = (width - 2 * margin - 8) / 5;
    const int feeColumnWidth = (width - 2 * margin - 8) / 8;
    int y = 0;
    CControlItem* form = BuildFormFrame(y, 8);
    PlaceTimeButton(y);
    (void)PlaceFormRow(*this, *form, uiTable, kInRow1, margin + columnWidth, y, rowHeight, columnWidth,
                       verified);
    const bool byDriver = options.dispatchType == "driver";
    const std::span<const FormField> rows[] = {kInRow2, kInRow3,
                                               byDriver ? std::span<const FormField>(kInRow4Driver)
                                                        : std::span<const FormField>(kInRow4Vehicle),
                                               kW4InRow5};
    for (const auto& row : rows) {
        y += rowHeight;
        (void)PlaceFormRow(*this, *form, uiTable, row, margin, y, rowHeight, columnWidth, verified);
    }
    y += rowHeight;
    AddFormTitleBar(*form, "pay_fee_title", "应付费用", CRect(margin, y, width - margin, y + rowHeight));
    (void)PlaceFormRow(*this, *form, uiTable, kW4InRow6, margin + 2 * columnWidth, y, rowHeight, columnWidth,
                       verified);
    y += rowHeight;
    (void)PlaceFormRow(*this, *form, uiTable, kInRow7, margin, y, rowHeight, columnWidth, verified);
    if (CControlItem* type = form->FindItemSz("wms_type")) {
        type->table_type_item_value = "wms_in_type";
        type->default_value = m_record.GetValue("wms_type");
        // Unlike the standard form, this one writes the value as well as the default, so the field
        // carries the record's type at once.
        type->value = m_record.GetValue("wms_type");
    }
    if (m_editNew)
        form->FindItemSz("p_op_time")->default_value = FormatTime(GetWallClockTime()).c_str();
    for (const char* name : {"carrier_name", "keeper_name"})
        form->FindItemSz(name)->table_descr_item_name = "name";
    // One holder for each name picked from a combo: kInRow4Driver has the driver as combo and
    // kInRow4Vehicle the vehicle, so the list follows byDriver.
    for (const char* holder : {"carrier_name", byDriver ? "driver_name" : "vehicle_number", "keeper_name"})
        AddHolderItem(holder);

    // One group of lines per fee item the company set up, measured first to size the sheet. The
    // bar above them is made before, so the lines measured are the lines built.
    const int sheetTop = y + rowHeight + 4;
    const bool thirdParty = options.businessType == "wms_3p";
    if (thirdParty)
        (void)AddFormTitleBar(*form, "recv_fee_title", "应收费用", CRect());
    // The result may be null, in which case the height is 0 and no fee lines are built.
    const CAPPParamItem* feeItems = ChargedFeeItems("WMS_ORDER_IN");
    const int feeHeight =
        feeItems ? BuildFeeSectionW4(form, uiTable, *feeItems, sheetTop, 80, columnWidth - 80, true) : 0;
    sheetX = margin;
    sheetY = sheetTop;
    // The fee lines and their bar take room only for wms_3p. With height 800, a button row of 40,
    // 72 pixels of fee lines and rows of 24, bottom is 800 - 40 - 96 = 664; without fees it is
    // 760.
    const int bottom = height - buttonRowHeight - (thirdParty ? feeHeight + rowHeight : 0);
    sheetHeight = bottom - sheetTop - captionBand;
    if (thirdParty) {
        // The same as sheetTop + sheetHeight, so the bar follows the sheet directly.
        const int barY = bottom - captionBand;
        AddFormTitleBar(*form, "recv_fee_title", "应收费用",
                        CRect(margin, barY, width - margin, barY + rowHeight));
        if (feeItems)
            (void)BuildFeeSectionW4(form, uiTable, *feeItems, barY + rowHeight, 80, feeColumnWidth - 80,
                                    false);
    }
    StyleFormItems(form);
    KeepTitleBarCaptionsLeft(*form);
    BuildButtonRow();
    return form;
}

void CRZWMSOrderInDlg::BuildFeePanelSimple(CControlItem* form, const UITableDef* uiTable, int y, int h,
                                           int captionWidth, int valueWidth)
{
    // Passed on to each row, where it matters for the settlement type, the one field of
    // kSimplePanel marked kFieldLockedWhenVerified.
    const bool verified = m_record.GetValue("wms_order_state") == "verified";
    for (const auto& row : kSimplePanel) {
        (void)PlaceFormRow(*this, *form, uiTable, row, margin, y, h, captionWidth + valueWidth, verified);
        y += h;
    }
    if (CControlItem* settlement = form->FindItemSz("settlement_type"))
        AddSettlementOptions(*settlement);
    StyleInfoItems(form);
}

void CRZWMSOrderInDlg::BuildFeePanelGoods(CControlItem* form, const UITableDef* uiTable, int y, int h,
                                          int captionWidth, int valueWidth)
{
    for (const auto& row : kGoodsPanel) {
        (void)PlaceFormRow(*this, *form, uiTable, row, margin, y, h, captionWidth + valueWidth, false);
        y += h;
    }
    if (CControlItem* unstuffing = form->FindItemSz("unstuffing_fee"))
        unstuffing->displayname = "掏箱费:";
    for (const char* name : {"unstuffing_fee", "palletizing_fee", "in_fee", "manage_fee"}) {
        if (CControlItem* item = form->FindItemSz(name))
            item->state &= ~kStateEnabled;
    }
    // The fees come from the goods lines: paid in both ways.
    if (!form->FindItemSz("settlement_type")) {
        // Needed because kGoodsPanel has no settlement_type cell. The lookup before it keeps a
        // second run from adding another, and AddItem gets no caption, like the hidden items of
        // BuildFormFrame.
        CControlItem* settlement = form->AddItem("settlement_type", "", "prepay_monthly", "string", "", 0);
        settlement->default_value = "prepay_monthly";
    }
    StyleInfoItems(form);
}

void CRZWMSOrderInDlg::BuildFeePanelOrder(CControlItem* form, const UITableDef* uiTable, int y, int h,
                                          int captionWidth, int valueWidth)
{
    const bool verified = m_record.GetValue("wms_order_state") == "verified";
    for (const auto& row : kOrderPanel) {
        (void)PlaceFormRow(*this, *form, uiTable, row, margin, y, h, captionWidth + valueWidth, false);
        // kOrderPanel carries no lock marks and its rows are placed with false, so a verified
        // order is locked here, counts and rates included.
        if (verified) {
            for (const FormField& field : row) {
                // The last row names seven of its eight cells, and a cell without a name must not
                // reach FindItemSz.
                if (CControlItem* item = field.name ? form->FindItemSz(field.name) : nullptr)
                    item->state &= ~kStateEnabled;
            }
        }
        y += h;
    }
    if (CControlItem* unstuffing = form->FindItemSz("unstuffing_fee"))
        unstuffing->displayname = "掏箱费:";
    if (CControlItem* settlement = form->FindItemSz("settlement_type"))
        AddSettlementOptions(*settlement);
    StyleInfoItems(form);
}

void CRZWMSOrderInDlg::BuildButtonRow()
{
    // Centres a 30-pixel button in the button row above the caption band. With height 800, a
    // caption band of 30 and a row of 50: 800 - 30 - 50 + 10 = 730.
    const int buttonTop = m_requestedHeight - captionBand - buttonRowHeight + (buttonRowHeight - 30) / 2;
    int x = margin + 8;
    const bool mayEdit = HasPermission("wms_order_in_insert") || HasPermission("wms_order_in_update");
    const CString inOutType = DialogEnvironment().GetWmsInOutType();
    // A batch order never gets the add button, bill type "D" or not. Otherwise the in-out type
    // must be "0" or empty, unless the bill type is "D".
    if (mayEdit && m_record.GetValue("is_batch") != "1" &&
        (inOutType == "0" || inOutType.IsEmpty() || m_record.GetValue("bill_type") == "D")) {
        (void)AddButtonItem("add_button", "添加", kCmdAdd, x, buttonTop, 72, 30);
        // 8 pixels of indent, 72 of button and 9 of gap make 89; without the button x stays at
        // margin + 8 and the next ones close up.
        x = margin + 89;
    }
    if (mayEdit) {
        (void)AddButtonItem("alter_button", "修改", kCmdModify, x, buttonTop, 72, 30);
        (void)AddButtonItem("save_button", "保存", kCmdSave, x + 81, buttonTop, 72, 30);
        // Save starts 81 after modify and ends at 153, so 49 pixels separate the editing buttons
        // from the print buttons.
        x += 202;
    }
    (void)AddButtonItem("print_button", "打印收货单", kCmdPrintReceivingNote, x, buttonTop, 108, 30);
    (void)AddButtonItem("print_button", "打印入库单", kCmdPrint, x + 116, buttonTop, 108, 30);
    // Two print buttons of 108 with 8 pixels after each give 232; the stock-in button adds 72 and
    // 9, which makes the 313 below.
    int next = x + 232;
    if (HasPermission("wms_order_in")) {
        (void)AddButtonItem("warehouse_in_button", "入库", kCmdStockIn, x + 232, buttonTop, 72, 30);
        next = x + 313;
    }
    if (!FindItemById(kCmdPrintWaybill)) {
        (void)AddButtonItem("print_button", "打印托运单", kCmdPrintWaybill, next, buttonTop, 108, 30);
        next += 116;
    }
    CControlItem* code = nullptr;
    // note_number is also a text field in kInRow1, so the name alone is not enough; the barcode is
    // told apart by its type.
    for (CControlItem* item : GetItems()) {
        if (item->name == "note_number" && item->type == ControlKind::Code128)
            code = item;
    }
    if (!code) {
        code = new CControlItem;
        code->name = "note_number";
        code->type = "code_128";
        code->db_type = "string";
        AddItem(code);
    }
    // The caption rectangle has no width, so the barcode takes the 200 pixels from next on and the
    // checkbox starts right behind it.
    code->name_rc = CRect(next, buttonTop, next, buttonTop + 30);
    code->value_rc = CRect(next, buttonTop, next + 200, buttonTop + 30);
    CControlItem* sync = FindItem("wms_in_list_unit_save_as_order");
    if (!sync) {
        sync = AddCheckBox("wms_in_list_unit_save_as_order", "明细单位与单据同步", next + 200, buttonTop, 140,
                           30);
        // The stored setting is read when the box is made; a later run moves the box and leaves
        // the user's tick.
        sync->value = GetConfigValue("wms_in_list_unit_save_as_order");
    }
    sync->name_rc = CRect(next + 200, buttonTop, next + 340, buttonTop + 30);
    (void)AddButtonItem("exit_button", "退出", kCmdExit, m_requestedWidth - margin - 81, buttonTop, 72, 30);
}
