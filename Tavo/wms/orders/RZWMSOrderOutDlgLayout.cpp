// The stock-out order's standard form: the stations and numbers on the first title bar, five
// columns of fields defined by the stock-out UI table, the place of the grid sheet, the
// receivable-fee panel of the company's charging mode and the button row.

#include "Tavo/controls/Palette.h"
#include "Tavo/wms/orders/RZWMSOrderOutDlg.h"
#include "Tavo/wms/orders/WmsFormRows.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"

#include <ctime>
#include <span>
#include <string>

namespace
{

constexpr FormField kOutRow2[] = {
    {.name = "making_time", .kind = "date"},
    {.name = "p_op_time", .kind = "datetime"},
    {.name = "op_time", .fmt = kFmtReadOnly, .colour = FieldColour::MarkedCaption},
    {.name = "warehouse_name", .fmt = kFmtReadOnly, .colour = FieldColour::RequiredCaption, .length = 32},
    {.name = "container_no", .colour = FieldColour::MarkedCaption, .length = 32}};
constexpr FormField kOutRow3[] = {{.name = "box_type",
                                   .kind = "combo",
                                   .fmt = kFmtComboEmptyEntry,
                                   .colour = FieldColour::MarkedCaption,
                                   .length = 16},
                                  {.name = "consignee_name", .kind = "combo", .length = 64},
                                  {.name = "consignee_contact", .kind = "combo", .length = 32},
                                  {.name = "consignee_phone", .kind = "combo", .length = 32},
                                  {.name = "consignee_address", .kind = "combo", .length = 128}};
constexpr FormField kOutRow4Vehicle[] = {
    {.name = "carrier_name", .kind = "combo", .colour = FieldColour::MarkedCaption, .length = 64},
    {.name = "vehicle_number", .kind = "combo", .colour = FieldColour::MarkedCaption, .length = 16},
    {.name = "driver_name", .kind = "combo", .length = 16},
    {.name = "driver_mobile", .length = 32},
    {.name = "gross"}};
constexpr FormField kOutRow4Driver[] = {
    {.name = "carrier_name", .kind = "combo", .colour = FieldColour::MarkedCaption, .length = 64},
    {.name = "driver_name", .kind = "combo", .length = 16},
    {.name = "driver_mobile", .length = 32},
    {.name = "vehicle_number", .colour = FieldColour::MarkedCaption, .length = 16},
    {.name = "gross"}};
constexpr FormField kOutRow5[] = {
    {.name = "customer_name", .fmt = kFmtReadOnly, .colour = FieldColour::RequiredCaption, .length = 64},
    {.name = "customer_code", .fmt = kFmtReadOnly, .length = 16},
    {.name = "wms_type", .kind = "combo", .fmt = kFmtReadOnly | kFmtCoded, .length = 1},
    {.name = "remark", .length = 128},
    {.name = "stevedore", .kind = "combo"}};
constexpr FormField kOutRow6[] = {
    {.name = "is_escort", .kind = "checkbox", .captionWidth = 90, .marks = kFieldNoValue | kFieldNoColon},
    {.name = "is_pass",
     .kind = "checkbox",
     .fmt = kFmtReadOnly,
     .captionWidth = 90,
     .marks = kFieldNoValue | kFieldNoColon},
    {.name = "pass_time", .fmt = kFmtReadOnly, .marks = kFieldNoColon},
    {.name = "task_flow",
     .kind = "combo",
     .fmt = kFmtReadOnly | kFmtCoded | kFmtComboEmptyEntry,
     .marks = kFieldNoColon},
    {.name = "keeper_name", .kind = "combo", .length = 16, .marks = kFieldNoColon}};
constexpr FormField kOutRow7[] = {{.name = "r_freight", .length = 12},
                                  {.name = "r_unloading_fee"},
                                  {.name = "r_other_fee"},
                                  {.name = "r_total_fee", .fmt = kFmtReadOnly},
                                  {.name = "pallet_quantity", .colour = FieldColour::MarkedCaption}};

constexpr FormField kOutSimplePanel[3][7] = {
    {{.name = "packing_fee"},
     {.name = "unloading_fee", .length = 12},
     {.name = "labeling_fee"},
     {.name = "forklift_fee", .length = 12},
     {.name = "sorting_fee", .length = 12},
     {.name = "enter_door_fee", .length = 12},
     {.name = "wms_f4"}},
    {{.name = "out_fee"},
     {.name = "manage_fee"},
     {.name = "palletizing_fee"},
     {.name = "express_fee"},
     {.name = "unstuffing_fee"},
     {.name = "precooling_fee"},
     {.name = "wms_f5"}},
    {{.name = "coding_fee"},
     {.name = "other_fee"},
     {.name = "total_fee", .fmt = kFmtReadOnly, .colour = FieldColour::TotalCaption},
     {.name = "settlement_type", .kind = "combo", .fmt = kFmtReadOnly},
     {.name = "prepay"},
     {.name = "monthly"}}};

constexpr FormField kOutGoodsPanel[3][6] = {
    {{.name = "packing_fee", .fmt = kFmtReadOnly},
     {.name = "unloading_fee", .fmt = kFmtReadOnly, .length = 12},
     {.name = "forklift_fee", .fmt = kFmtReadOnly, .length = 12},
     {.name = "labeling_fee", .fmt = kFmtReadOnly},
     {.name = "sorting_fee", .fmt = kFmtReadOnly, .length = 12},
     {.name = "enter_door_fee", .length = 12}},
    {{.name = "out_fee", .fmt = kFmtReadOnly},
     {.name = "manage_fee", .fmt = kFmtReadOnly},
     {.name = "palletizing_fee", .fmt = kFmtReadOnly},
     {.name = "express_fee"},
     {.name = "other_fee", .fmt = kFmtReadOnly}},
    {{.name = "total_fee", .fmt = kFmtReadOnly, .colour = FieldColour::TotalCaption},
     {.name = "prepay", .fmt = kFmtReadOnly},
     {.name = "monthly", .fmt = kFmtReadOnly}}};

// The order panel; fields marked locked are disabled when the order is verified.
constexpr FormField kOutOrderPanel[6][8] = {
    {{.name = "w_unloading", .length = 12, .marks = kFieldLockedWhenVerified},
     {.name = "w_unloading_rate", .length = 12, .marks = kFieldLockedWhenVerified},
     {.name = "v_unloading", .length = 12, .marks = kFieldLockedWhenVerified},
     {.name = "v_unloading_rate", .length = 12, .marks = kFieldLockedWhenVerified},
     {.name = "unloading_fee", .length = 12, .marks = kFieldLockedWhenVerified},
     {.name = "packing_count"},
     {.name = "packing_rate"},
     {.name = "packing_fee"}},
    {{.name = "w_forklift", .length = 12, .marks = kFieldLockedWhenVerified},
     {.name = "w_forklift_rate", .length = 12, .marks = kFieldLockedWhenVerified},
     {.name = "v_forklift", .length = 12, .marks = kFieldLockedWhenVerified},
     {.name = "v_forklift_rate", .length = 12, .marks = kFieldLockedWhenVerified},
     {.name = "forklift_fee", .length = 12, .marks = kFieldLockedWhenVerified},
     {.name = "label_count", .marks = kFieldLockedWhenVerified},
     {.name = "label_rate", .marks = kFieldLockedWhenVerified},
     {.name = "labeling_fee", .marks = kFieldLockedWhenVerified}},
    {{.name = "pallet_b",
      .colour = FieldColour::MarkedCaption,
      .length = 12,
      .marks = kFieldLockedWhenVerified},
     {.name = "pallet_b_rate", .length = 12, .marks = kFieldLockedWhenVerified},
     {.name = "pallet_s", .length = 12, .marks = kFieldLockedWhenVerified},
     {.name = "pallet_s_rate", .length = 12, .marks = kFieldLockedWhenVerified},
     {.name = "palletizing_fee", .marks = kFieldLockedWhenVerified},
     {.name = "coding_count", .marks = kFieldLockedWhenVerified},
     {.name = "coding_rate", .marks = kFieldLockedWhenVerified},
     {.name = "coding_fee", .marks = kFieldLockedWhenVerified}},
    {{.name = "tear_count", .marks = kFieldLockedWhenVerified},
     {.name = "tear_rate", .marks = kFieldLockedWhenVerified},
     {.name = "tear_fee", .marks = kFieldLockedWhenVerified},
     {.name = "daub_count", .marks = kFieldLockedWhenVerified},
     {.name = "daub_rate", .marks = kFieldLockedWhenVerified},
     {.name = "daub_fee", .marks = kFieldLockedWhenVerified},
     {.name = "reinforce_count", .marks = kFieldLockedWhenVerified},
     {.name = "reinforce_rate", .marks = kFieldLockedWhenVerified}},
    {{.name = "reinforce_fee", .marks = kFieldLockedWhenVerified},
     {.name = "unstuffing_fee", .length = 12, .marks = kFieldLockedWhenVerified},
     {.name = "sorting_fee"},
     {.name = "out_fee", .colour = FieldColour::MarkedCaption},
     {.name = "freight"},
     {.name = "express_fee"},
     {.name = "enter_door_fee", .colour = FieldColour::MarkedCaption, .length = 12},
     {.name = "advanced_fee"}},
    {{.name = "other_fee"},
     {.name = "total_fee", .fmt = kFmtReadOnly, .colour = FieldColour::TotalCaption},
     {.name = "settlement_type",
      .kind = "combo",
      .fmt = kFmtReadOnly,
      .colour = FieldColour::MarkedCaption,
      .marks = kFieldLockedWhenVerified},
     {.name = "prepay", .marks = kFieldLockedWhenVerified},
     {.name = "monthly", .marks = kFieldLockedWhenVerified}}};

} // namespace

void CRZWMSOrderOutDlg::AddStationsRow(const UITableDef* columns, CControlItem* form, int x, int y,
                                       int captionWidth, int valueWidth, int h)
{
    if (!form)
        return;
    struct StationsField {
        const char* name;
        int caption;
        int value;
    };
    StationsField fields[] = {{"origin_station", captionWidth - 20, valueWidth - 70},
                              {"dest_station", captionWidth - 20, valueWidth - 70},
                              {"contract_number", captionWidth - 12, valueWidth - 40},
                              {"order_number", captionWidth - 12, valueWidth - 40},
                              {"tracking_number", captionWidth - 12, valueWidth - 40},
                              {"note_number", captionWidth - 22, valueWidth + 10}};
    x += 8;
    // The number closes the row at the fifth column's right edge. Its start moves with four
    // columns, the five fields before it grow with five values: on a wide editor (a larger font
    // widens it) they would run 快递单号's box over the number's caption, so there they give up
    // the overrun between them.
    const int numberX = margin + 4 * (captionWidth + valueWidth) + 12;
    constexpr int kFieldsBeforeNumber = 5;
    int end = x;
    for (int i = 0; i < kFieldsBeforeNumber; ++i)
        end += fields[i].caption + fields[i].value;
    if (const int overrun = end - numberX; overrun > 0)
        for (int i = 0; i < kFieldsBeforeNumber; ++i)
            fields[i].value -= overrun / kFieldsBeforeNumber + (i < overrun % kFieldsBeforeNumber ? 1 : 0);
    for (const StationsField& field : fields) {
        if (std::string(field.name) == "note_number")
            x = numberX;
        CControlItem* item = form->FindItemSz(field.name);
        if (!item)
            item = form->AddItem(field.name, "", "", "", "edit", 0);
        x = ApplyColumnDef(item, columns, "edit", x, y - 2, field.caption, field.value, h - 4, true);
        item->namealign = kAlignRight;
    }
}

CControlItem* CRZWMSOrderOutDlg::BuildFormFrame(int& barY)
{
    const CDialogEnvironment::WmsEditorOptions options = DialogEnvironment().GetWmsEditorOptions();
    if (!m_record.GetValue("id").IsEmpty())
        m_showStateStamp = 1;
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;

    CControlItem* form = FindItem(m_tableName);
    if (!form) {
        form = NewOrderForm(m_tableName, CRect(0, 0, width, height));
        const struct {
            const char* name;
            const char* kind;
            const char* caption;
        } hidden[] = {{"warehouse_id", "id", ""},
                      {"id", "id", ""},
                      {"customer_id", "id", ""},
                      {"department_id", "id", ""},
                      {"vat", "int", "大桶"},
                      {"keg", "int", "小桶"},
                      {"consignor_address", "string", "发货地址"},
                      {"keeper", "string", ""},
                      {"is_batch", "bool", ""}};
        for (const auto& field : hidden)
            (void)form->AddItem(field.name, field.caption, "", field.kind, "", 0);
        form->FindItemSz("warehouse_id")->value = m_record.GetValue("warehouse_id");
        form->FindItemSz("department_id")->value = m_record.GetValue("department_id");
        form->FindItemSz("is_batch")->value = "0";
        AddItem(form);
    }
    CControlItem* title = PlaceOrderTitle(*this, "wms_out_order_title", options.formTitle + "【出库单】",
                                          CRect(margin, formTop, width - margin, formTop + rowHeight));
    title->fmt |= kFmtTransparent;
    title->length = 12;

    barY = formTop + rowHeight * 3 / 2;
    AddFormTitleBar(*form, "base_info_title", "基本信息",
                    CRect(margin, barY, width - margin, barY + rowHeight));
    return form;
}

CControlItem* CRZWMSOrderOutDlg::BuildLayoutW4()
{
    const CDialogEnvironment::WmsEditorOptions options = DialogEnvironment().GetWmsEditorOptions();
    const UITableDef* uiTable = theTableContainer.FindUITable("ui_table_wms_order_out");
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    const int feeColumnWidth = (width - 2 * margin - 8) / 8;
    int y = 0;
    CControlItem* form = BuildFormFrame(y);
    y = PlaceStandardRows(form, uiTable, y);

    // One group of lines per fee item the company set up, measured first to size the sheet. The
    // bar above them is made before, so the lines measured are the lines built.
    const int sheetTop = y + rowHeight + 4;
    (void)AddFormTitleBar(*form, "recv_fee_title", "应收费用", CRect());
    const CAPPParamItem* feeItems = ChargedFeeItems("WMS_ORDER_OUT");
    const int feeHeight =
        feeItems ? BuildFeeSectionW4(form, uiTable, *feeItems, sheetTop, 80, feeColumnWidth - 80, true) : 0;
    sheetX = margin;
    sheetY = sheetTop;
    const int sheetBottom = height - (rowHeight + feeHeight + 40) - buttonRowHeight;
    sheetHeight = sheetBottom - sheetTop;
    AddFormTitleBar(*form, "recv_fee_title", "应收费用",
                    CRect(margin, sheetBottom + 4, width - margin, sheetBottom + 4 + rowHeight));
    if (feeItems)
        (void)BuildFeeSectionW4(form, uiTable, *feeItems, sheetBottom + 4 + rowHeight, 80,
                                feeColumnWidth - 80, false);
    StyleFormItems(form);
    StyleInfoItems(form);
    KeepTitleBarCaptionsLeft(*form);
    BuildButtonRow();
    return form;
}

int CRZWMSOrderOutDlg::PlaceStandardRows(CControlItem* form, const UITableDef* uiTable, int y)
{
    const CDialogEnvironment::WmsEditorOptions options = DialogEnvironment().GetWmsEditorOptions();
    const int width = m_requestedWidth;
    const int columnWidth = (width - 2 * margin - 8) / 5;
    AddStationsRow(uiTable, form, margin + 80, y, 80, columnWidth - 80, rowHeight);
    const bool byDriver = options.dispatchType == "driver";
    const std::span<const FormField> rows[] = {kOutRow2, kOutRow3,
                                               byDriver ? std::span<const FormField>(kOutRow4Driver)
                                                        : std::span<const FormField>(kOutRow4Vehicle),
                                               kOutRow5};
    for (const auto& row : rows) {
        y += rowHeight;
        (void)PlaceFormRow(*this, *form, uiTable, row, margin, y, rowHeight, columnWidth, false);
    }
    for (const char* field : {"container_no", "box_type"}) {
        CControlItem* item = form->FindItemSz(field);
        item->default_value = m_record.GetValue(field);
        item->value = m_record.GetValue(field);
    }
    if (CControlItem* type = form->FindItemSz("wms_type"))
        type->table_type_item_value = "wms_out_type";
    if (m_editNew)
        form->FindItemSz("p_op_time")->default_value = FormatTime(GetWallClockTime()).c_str();
    for (const char* holder : {"consignee_name", "consignee_contact", "carrier_name", "vehicle_number",
                               "driver_name", "keeper_name"})
        AddHolderItem(holder);

    y += rowHeight;
    AddFormTitleBar(*form, "pay_fee_title", "应付费用", CRect(margin, y, width - margin, y + rowHeight));
    (void)PlaceFormRow(*this, *form, uiTable, kOutRow6, margin + 2 * columnWidth - 270, y, rowHeight,
                       columnWidth, false);
    y += rowHeight;
    (void)PlaceFormRow(*this, *form, uiTable, kOutRow7, margin, y, rowHeight, columnWidth, false);
    return y;
}

CControlItem* CRZWMSOrderOutDlg::BuildLayoutStandard()
{
    const CDialogEnvironment::WmsEditorOptions options = DialogEnvironment().GetWmsEditorOptions();
    const UITableDef* uiTable = theTableContainer.FindUITable("ui_table_wms_order_out");
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;
    const int feeColumnWidth = (width - 2 * margin - 8) / 8;
    int y = 0;
    CControlItem* form = BuildFormFrame(y);
    y = PlaceStandardRows(form, uiTable, y);

    sheetX = margin;
    sheetY = y + rowHeight + 4;
    const bool shortPanel = options.feeChargeType == "simple" || options.feeChargeType == "goods";
    sheetHeight = height - 40 - (shortPanel ? 4 : 6) * rowHeight - buttonRowHeight - captionBand - sheetY;
    const int feeY = sheetY + sheetHeight + 4;
    AddFormTitleBar(*form, "recv_fee_title", "应收费用",
                    CRect(margin, feeY, width - margin, feeY + rowHeight));
    if (options.feeChargeType == "order")
        BuildFeePanelOrder(form, uiTable, feeY + rowHeight, rowHeight, 80, feeColumnWidth - 80);
    else if (options.feeChargeType == "goods")
        BuildFeePanelGoods(form, uiTable, feeY + rowHeight, rowHeight, 80, feeColumnWidth - 80);
    else if (options.feeChargeType == "simple")
        BuildFeePanelSimple(form, uiTable, feeY + rowHeight, rowHeight, 80, feeColumnWidth - 80);
    StyleFormItems(form);
    StyleInfoItems(form);
    KeepTitleBarCaptionsLeft(*form);
    BuildButtonRow();
    return form;
}

void CRZWMSOrderOutDlg::BuildFeePanelSimple(CControlItem* form, const UITableDef* uiTable, int y, int /*h*/,
                                            int captionWidth, int valueWidth)
{
    for (const auto& row : kOutSimplePanel) {
        (void)PlaceFormRow(*this, *form, uiTable, row, margin, y, rowHeight, captionWidth + valueWidth,
                           false);
        y += rowHeight;
    }
    AddSettlementOptions(*form->FindItemSz("settlement_type"));
    StyleInfoItems(form);
}

void CRZWMSOrderOutDlg::BuildFeePanelGoods(CControlItem* form, const UITableDef* uiTable, int y, int /*h*/,
                                           int captionWidth, int valueWidth)
{
    for (const auto& row : kOutGoodsPanel) {
        (void)PlaceFormRow(*this, *form, uiTable, row, margin, y, rowHeight, captionWidth + valueWidth,
                           false);
        y += rowHeight;
    }
    for (const char* name : {"out_fee", "manage_fee", "palletizing_fee"})
        form->FindItemSz(name)->state &= ~kStateEnabled;
    if (!form->FindItemSz("settlement_type")) {
        CControlItem* settlement = form->AddItem("settlement_type", "", "prepay_monthly", "string", "", 0);
        settlement->default_value = "monthly";
    }
    StyleInfoItems(form);
}

void CRZWMSOrderOutDlg::BuildFeePanelOrder(CControlItem* form, const UITableDef* uiTable, int y, int /*h*/,
                                           int captionWidth, int valueWidth)
{
    const bool verified = m_record.GetValue("wms_order_state") == "verified";
    for (const auto& row : kOutOrderPanel) {
        (void)PlaceFormRow(*this, *form, uiTable, row, margin, y, rowHeight, captionWidth + valueWidth,
                           verified);
        y += rowHeight;
    }
    form->FindItemSz("unstuffing_fee")->displayname = "装箱费:";
    AddSettlementOptions(*form->FindItemSz("settlement_type"));
}

void CRZWMSOrderOutDlg::BuildButtonRow()
{
    const int buttonTop = m_requestedHeight - captionBand - buttonRowHeight + (buttonRowHeight - 30) / 2;
    int x = margin + 8;
    const bool mayEdit = HasPermission("wms_order_out_insert") || HasPermission("wms_order_out_update");
    const CString inOutType = DialogEnvironment().GetWmsInOutType();
    const bool fromTOrders = m_record.GetValue("is_batch") == "1" || m_record.GetValue("bill_type") == "O";
    if (mayEdit && !fromTOrders &&
        (inOutType == "0" || inOutType.IsEmpty() || m_record.GetValue("bill_type") == "D")) {
        (void)AddButtonItem("add_button", "添加", kCmdAdd, x, buttonTop, 72, 30);
        x += 81;
    }
    if (mayEdit) {
        (void)AddButtonItem("alter_button", "修改", kCmdModify, x, buttonTop, 72, 30);
        (void)AddButtonItem("save_button", "保存", kCmdSave, x + 81, buttonTop, 72, 30);
        x += 202;
    }
    if (HasPermission("wms_order_out")) {
        (void)AddButtonItem("warehouse_out_button", "出库", kCmdStockOut, x, buttonTop, 72, 30);
        x += 81;
    }
    (void)AddButtonItem("print_button", "打印出库单", kCmdPrint, x + 40, buttonTop, 108, 30);
    (void)AddButtonItem("print_button", "打印送货单", kCmdPrintDeliveryNote, x + 156, buttonTop, 108, 30);
    (void)AddButtonItem("print_button", "打印托运单", kCmdPrintWaybill, x + 272, buttonTop, 108, 30);
    const struct {
        const char* name;
        const char* caption;
        int left;
        int width;
    } boxes[] = {{"merge_out_goods_and_wlc", "合并同品同库位", x + 408, 120},
                 {"wms_out_list_unit_save_as_order", "明细单位与单据同步", x + 528, 140}};
    for (const auto& box : boxes) {
        CControlItem* item = FindItem(box.name);
        if (!item) {
            item = AddCheckBox(box.name, box.caption, box.left, buttonTop, box.width, 30);
            item->value = GetConfigValue(box.name);
        }
        item->name_rc = CRect(box.left, buttonTop, box.left + box.width, buttonTop + 30);
    }
    (void)AddButtonItem("exit_button", "退出", kCmdExit, m_requestedWidth - margin - 81, buttonTop, 72, 30);
}
