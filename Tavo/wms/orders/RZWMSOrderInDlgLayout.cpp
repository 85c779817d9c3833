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

constexpr InField kInRow1[] = {{"making_time", "date"},
                               {"contract_number", "edit", 0, 32},
                               {"order_number", "edit", 0, 32},
                               {"note_number", "edit", 0, 32}};
constexpr InField kInRow2[] = {{"p_op_time", "datetime"},
                               {"op_time", "edit", kFmtReadOnly},
                               {"warehouse_name", "edit", kFmtReadOnly, 32},
                               {"wms_type", "combo", kFmtReadOnly | kCodeValue, 1},
                               {"delivery_type", "combo", kFmtReadOnly | kCodeValue, 16}};
constexpr InField kInRow3[] = {{"box_type", "combo", kEmptyFirst, 16},
                               {"container_no", "edit", 0, 32},
                               {"seal_no", "edit", 0, 32},
                               {"consignee_name", "edit", 0, 64},
                               {"consignee_address", "edit", 0, 128}};
constexpr InField kInRow4Vehicle[] = {{"carrier_name", "combo", 0, 64, 255},
                                      {"vehicle_number", "combo", 0, 16},
                                      {"driver_name", "edit", 0, 16},
                                      {"driver_mobile", "edit", 0, 32},
                                      {"stevedore", "combo"}};
constexpr InField kInRow4Driver[] = {{"carrier_name", "combo", 0, 64, 255},
                                     {"driver_name", "combo", 0, 16},
                                     {"driver_mobile", "edit", 0, 32},
                                     {"vehicle_number", "edit", 0, 16},
                                     {"stevedore", "combo"}};
constexpr InField kInRow5[] = {{"customer_name", "edit", kFmtReadOnly, 64, 255},
                               {"customer_code", "edit", kFmtReadOnly, 16},
                               {"remark", "edit", 0, 128, kNoColour, true, 2},
                               {"gross", "edit"}};
constexpr InField kInRow6[] = {{"task_flow", "combo", kFmtReadOnly | kCodeValue | kEmptyFirst, 0, 0xA0AFE},
                               {"keeper_name", "combo", 0, 16}};
constexpr InField kInRow7[] = {{"r_freight", "edit", 0, 12},
                               {"r_unloading_fee", "edit", 0, 12, kNoColour, true},
                               {"r_other_fee", "edit", 0, 12, kNoColour, true},
                               {"r_total_fee", "edit", kFmtReadOnly, 12, 250},
                               {"pallet_quantity", "edit"}};

// Form w4: the owner after the customer code, and the weight moved up to the payable-fee bar.
constexpr InField kW4InRow5[] = {{"customer_name", "edit", kFmtReadOnly, 64, 255},
                                 {"customer_code", "edit", kFmtReadOnly, 16},
                                 {"owner_name", "edit"},
                                 {"remark", "edit", 0, 128, kNoColour, true, 2}};
constexpr InField kW4InRow6[] = {{"task_flow", "combo", kFmtReadOnly | kCodeValue | kEmptyFirst, 0, 0xA0AFE},
                                 {"keeper_name", "combo", 0, 16},
                                 {"gross", "edit"}};

constexpr InField kSimplePanel[3][7] = {
    {{"packing_fee", "edit"}, {"unloading_fee", "edit", 0, 12}, {"labeling_fee", "edit"},
     {"forklift_fee", "edit", 0, 12}, {"sorting_fee", "edit", 0, 12}, {"enter_door_fee", "edit"}, {"wms_f1", "edit"}},
    {{"in_fee", "edit"}, {"unstuffing_fee", "edit"}, {"manage_fee", "edit"}, {"palletizing_fee", "edit"},
     {"wms_f2", "edit"}, {"wms_f3", "edit"}, {"other_fee", "edit"}},
    {{"total_fee", "edit", kFmtReadOnly, 0, 250}, {"settlement_type", "combo", kFmtReadOnly | kCodeValue, 0, kNoColour, true},
     {"prepay", "edit"}, {"monthly", "edit"}}};

constexpr InField kGoodsPanel[3][7] = {
    {{"packing_fee", "edit", kFmtReadOnly}, {"unloading_fee", "edit", kFmtReadOnly, 12}, {"forklift_fee", "edit", kFmtReadOnly, 12},
     {"labeling_fee", "edit", kFmtReadOnly}, {"sorting_fee", "edit", kFmtReadOnly, 12}, {"unstuffing_fee", "edit", kFmtReadOnly},
     {"palletizing_fee", "edit", kFmtReadOnly}},
    {{"in_fee", "edit", kFmtReadOnly}, {"manage_fee", "edit", kFmtReadOnly}, {"other_fee", "edit", kFmtReadOnly}},
    {{"total_fee", "edit", kFmtReadOnly, 0, 250}, {"prepay", "edit", kFmtReadOnly}, {"monthly", "edit", kFmtReadOnly}}};

constexpr InField kOrderPanel[6][8] = {
    {{"w_unloading", "edit", 0, 12}, {"w_unloading_rate", "edit", 0, 12}, {"v_unloading", "edit", 0, 12},
     {"v_unloading_rate", "edit", 0, 12}, {"unloading_fee", "edit", 0, 12}, {"packing_count", "edit"},
     {"packing_rate", "edit"}, {"packing_fee", "edit"}},
    {{"w_forklift", "edit", 0, 12}, {"w_forklift_rate", "edit", 0, 12}, {"v_forklift", "edit", 0, 12},
     {"v_forklift_rate", "edit", 0, 12}, {"forklift_fee", "edit", 0, 12}, {"label_count", "edit"},
     {"label_rate", "edit"}, {"labeling_fee", "edit"}},
    {{"b_40", "edit", 0, 12}, {"b_40_rate", "edit", 0, 12}, {"b_20", "edit", 0, 12}, {"b_20_rate", "edit", 0, 12},
     {"unstuffing_fee", "edit"}, {"coding_count", "edit"}, {"coding_rate", "edit"}, {"coding_fee", "edit"}},
    {{"pallet_b", "edit", 0, 12}, {"pallet_b_rate", "edit", 0, 12}, {"pallet_s", "edit", 0, 12},
     {"pallet_s_rate", "edit", 0, 12}, {"palletizing_fee", "edit"}, {"tear_count", "edit"}, {"tear_rate", "edit"},
     {"tear_fee", "edit"}},
    {{"daub_count", "edit"}, {"daub_rate", "edit"}, {"daub_fee", "edit"}, {"reinforce_count", "edit"},
     {"reinforce_rate", "edit"}, {"reinforce_fee", "edit"}, {"sorting_fee", "edit", 0, 12}, {"in_fee", "edit"}},
    {{"manage_fee", "edit"}, {"overtime_pay", "edit"}, {"other_fee", "edit"}, {"total_fee", "edit", kFmtReadOnly, 0, 250},
     {"settlement_type", "combo", kFmtReadOnly | kCodeValue}, {"prepay", "edit"}, {"monthly", "edit"}}};

} // namespace

CControlItem* CRZWMSOrderInDlg::BuildFormFrame(int& barY, int lift)
{
    const CDialogEnvironment::WmsEditorOptions options = DialogEnvironment().GetWmsEditorOptions();
    if (!m_record.GetValue("id").IsEmpty())
        m_showStateStamp = 1;
    const int width = m_requestedWidth;
    const int height = m_requestedHeight;

    CControlItem* form = FindItem(m_tableName);
    if (!form) {
        form = NewOrderForm(m_tableName, CRect(0, formTop, width, height));
        for (const auto& [name, kind] : {std::pair{"id", "id"}, std::pair{"customer_id", "id"},
                                         std::pair{"warehouse_id", "id"}, std::pair{"department_id", "id"},
                                         std::pair{"keeper", "string"}, std::pair{"is_batch", "bool"}})
            (void)form->AddItem(name, "", "", kind, "", 0);
        form->FindItemSz("department_id")->value = m_record.GetValue("department_id");
        form->FindItemSz("is_batch")->value = "0";
        AddItem(form);
    }

    const int titleTop = formTop;
    (void)PlaceOrderTitle(*this, "wms_in_order_title", options.formTitle + "【入库单】",
                          CRect(margin, titleTop, width - margin, titleTop + rowHeight));

    barY = titleTop + rowHeight * 3 / 2 - lift;
    AddFormTitleBar(*form, "base_info_title", "基本信息",
                    CRect(margin, barY, width - margin, barY + rowHeight));
    return form;
}

void CRZWMSOrderInDlg::PlaceTimeButton(int y, int captionWidth)
{
    if (!HasPermission("wms_order_in_time_modify"))
        return;
    const int x = margin + (m_requestedWidth - 2 * margin - 8) / 5 - captionWidth;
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
    const int columnWidth = (width - 2 * margin - 8) / 5;
    const int feeColumnWidth = (width - 2 * margin - 8) / 8;
    int y1 = 0;
    CControlItem* form = BuildFormFrame(y1);
    PlaceTimeButton(y1);
    (void)PlaceFormRow(*this, *form, uiTable, kInRow1, margin + columnWidth, y1, rowHeight, columnWidth,
                       verified);
    const bool byDriver = options.dispatchType == "driver";
    const std::span<const InField> rows[] = {kInRow2, kInRow3, byDriver ? std::span<const InField>(kInRow4Driver)
                                                                        : std::span<const InField>(kInRow4Vehicle),
                                             kInRow5};
    int y = y1;
    for (const auto& row : rows) {
        y += rowHeight;
        (void)PlaceFormRow(*this, *form, uiTable, row, margin, y, rowHeight, columnWidth, verified);
    }
    if (CControlItem* type = form->FindItemSz("wms_type")) {
        type->table_type_item_value = "wms_in_type";
        type->default_value = m_record.GetValue("wms_type");
    }
    if (m_editNew) {
        if (CControlItem* planned = form->FindItemSz("p_op_time"))
            planned->default_value = FormatTime(GetWallClockTime()).c_str();
    }
    for (const char* holder : {"carrier_name", "vehicle_number", "driver_name", "keeper_name"})
        AddHolderItem(holder);

    y += rowHeight;
    AddFormTitleBar(*form, "pay_fee_title", "应付费用", CRect(margin, y, width - margin, y + rowHeight));
    (void)PlaceFormRow(*this, *form, uiTable, kInRow6, margin + 3 * columnWidth - 180, y, rowHeight,
                       columnWidth, verified);
    y += rowHeight;
    (void)PlaceFormRow(*this, *form, uiTable, kInRow7, margin, y, rowHeight, columnWidth, verified);

    sheetX = margin;
    sheetY = y + rowHeight + 4;
    const bool thirdParty = options.businessType == "wms_3p";
    const bool shortPanel = options.feeChargeType == "simple" || options.feeChargeType == "goods";
    const int sheetBand = !thirdParty ? height - 50 - sheetY - 20
                                      : height - (shortPanel ? 4 : 6) * rowHeight - 50 - sheetY - 20;
    sheetHeight = sheetBand - captionBand;
    if (thirdParty) {
        const int barY = sheetY + sheetBand - captionBand;
        AddFormTitleBar(*form, "recv_fee_title", "应收费用",
                        CRect(margin, barY, width - margin, barY + rowHeight));
        const int panelY = barY + rowHeight;
        if (options.feeChargeType == "order")
            BuildFeePanelOrder(form, uiTable, panelY, rowHeight, 80, feeColumnWidth - 80);
        else if (options.feeChargeType == "goods")
            BuildFeePanelGoods(form, uiTable, panelY, rowHeight, 80, feeColumnWidth - 80);
        else if (options.feeChargeType == "simple")
            BuildFeePanelSimple(form, uiTable, panelY, rowHeight, 80, feeColumnWidth - 80);
    }
    StyleFormItems(form);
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
    const std::span<const InField> rows[] = {kInRow2, kInRow3,
                                             byDriver ? std::span<const InField>(kInRow4Driver)
                                                      : std::span<const InField>(kInRow4Vehicle),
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
        type->value = m_record.GetValue("wms_type");
    }
    if (m_editNew)
        form->FindItemSz("p_op_time")->default_value = FormatTime(GetWallClockTime()).c_str();
    for (const char* name : {"carrier_name", "keeper_name"})
        form->FindItemSz(name)->table_descr_item_name = "name";
    for (const char* holder : {"carrier_name", byDriver ? "driver_name" : "vehicle_number", "keeper_name"})
        AddHolderItem(holder);

    // One group of lines per fee item the company set up, measured first to size the sheet. The
    // bar above them is made before, so the lines measured are the lines built.
    const int sheetTop = y + rowHeight + 4;
    const bool thirdParty = options.businessType == "wms_3p";
    if (thirdParty)
        (void)AddFormTitleBar(*form, "recv_fee_title", "应收费用", CRect());
    const CAPPParamItem* feeItems = ChargedFeeItems("WMS_ORDER_IN");
    const int feeHeight =
        feeItems ? BuildFeeSectionW4(form, uiTable, *feeItems, sheetTop, 80, columnWidth - 80, true) : 0;
    sheetX = margin;
    sheetY = sheetTop;
    const int bottom = height - buttonRowHeight - (thirdParty ? feeHeight + rowHeight : 0);
    sheetHeight = bottom - sheetTop - captionBand;
    if (thirdParty) {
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
            item->state &= ~0x4u;
    }
    // The fees come from the goods lines: paid in both ways.
    if (!form->FindItemSz("settlement_type")) {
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
        if (verified) {
            for (const InField& field : row) {
                if (CControlItem* item = field.name ? form->FindItemSz(field.name) : nullptr)
                    item->state &= ~0x4u;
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
    const int buttonTop = m_requestedHeight - captionBand - buttonRowHeight + (buttonRowHeight - 30) / 2;
    int x = margin + 8;
    const bool mayEdit = HasPermission("wms_order_in_insert") || HasPermission("wms_order_in_update");
    const CString inOutType = DialogEnvironment().GetWmsInOutType();
    if (mayEdit && m_record.GetValue("is_batch") != "1" &&
        (inOutType == "0" || inOutType.IsEmpty() || m_record.GetValue("bill_type") == "D")) {
        (void)AddButtonItem("add_button", "添加", kCmdAdd, x, buttonTop, 72, 30);
        x = margin + 89;
    }
    if (mayEdit) {
        (void)AddButtonItem("alter_button", "修改", kCmdModify, x, buttonTop, 72, 30);
        (void)AddButtonItem("save_button", "保存", kCmdSave, x + 81, buttonTop, 72, 30);
        x += 202;
    }
    (void)AddButtonItem("print_button", "打印收货单", kCmdPrintReceivingNote, x, buttonTop, 108, 30);
    (void)AddButtonItem("print_button", "打印入库单", kCmdPrint, x + 116, buttonTop, 108, 30);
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
    for (CControlItem* item : GetItems()) {
        if (item->name == "note_number" && item->type == "code_128")
            code = item;
    }
    if (!code) {
        code = new CControlItem;
        code->name = "note_number";
        code->type = "code_128";
        code->db_type = "string";
        AddItem(code);
    }
    code->name_rc = CRect(next, buttonTop, next, buttonTop + 30);
    code->value_rc = CRect(next, buttonTop, next + 200, buttonTop + 30);
    CControlItem* sync = FindItem("wms_in_list_unit_save_as_order");
    if (!sync) {
        sync = AddCheckBox("wms_in_list_unit_save_as_order", "明细单位与单据同步", next + 200, buttonTop, 140,
                           30);
        sync->value = GetConfigValue("wms_in_list_unit_save_as_order");
    }
    sync->name_rc = CRect(next + 200, buttonTop, next + 340, buttonTop + 30);
    (void)AddButtonItem("exit_button", "退出", kCmdExit, m_requestedWidth - margin - 81, buttonTop, 72, 30);
}
