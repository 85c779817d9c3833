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
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/transportorder/TransportGoodsColumns.h"
#include "Tavo/tms/transportorder/TruckPickFields.h"
#include "src/dates/DateTime.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace
{

// Places the form's fields one after another from x.
struct LtlPlacer {
    CMyDialog& dialog;
    CControlItem* form;
    const UITableDef* table;

    CControlItem* Place(const char* name, const char* kind, int& x, int y, int captionWidth, int valueWidth,
                        const char* caption = nullptr,
                        int height = CRZTMSTransportOrderLTLDirectDlg::kRowHeight)
    {
        CControlItem* item = form->FindItemSz(name);
        if (item == nullptr) {
            item = new CControlItem;
            item->name = name;
            if (!form->AddChild(item)) {
                delete item;
                x += captionWidth + valueWidth;
                return nullptr;
            }
        }
        x = dialog.ApplyColumnDef(item, table, kind, x, y, captionWidth, valueWidth, height, true);
        if (caption != nullptr)
            item->displayname = caption;
        item->namealign = kAlignRight;
        return item;
    }

    // A row of the grid's cells from its left; the vehicle's company takes a cell more.
    void PlaceRow(std::span<const FormField> fields, const FormGrid& grid, int y)
    {
        int x = grid.left;
        for (const FormField& field : fields) {
            const bool wide = std::string_view(field.name) == "vehicle_company";
            CControlItem* item = Place(field.name, field.kind, x, y, grid.captionWidth,
                                       wide ? grid.CellWidth() : grid.valueWidth, field.caption);
            if (item == nullptr)
                continue;
            item->fmt |= field.fmt;
            if (field.defaultValue != nullptr)
                item->default_value = field.defaultValue;
            if (std::string_view(field.kind) == "combo")
                (void)dialog.GetOrAddTableContainer(*item);
        }
    }
};

constexpr FormField kDriverRow[] = {
    kDriverPickField,
    {.name = "driver_idnumber", .caption = "身份证号:"},
    {.name = "driving_license", .caption = "驾驶证号:"},
    {.name = "driver_phone", .caption = "司机电话:"},
    {.name = "driver_number"},
    {.name = "vehicle_company", .caption = "车辆挂靠公司:"},
};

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
    return GetDateTimeAfter(0, 0).c_str();
}

} // namespace

// The measures the parts of the window share: its size, the order's grid of six cells a row,
// the expense group's of nine, and the bottom bar's top.
struct CRZTMSTransportOrderLTLDirectDlg::DispatchForm {
    CControlItem* form = nullptr;
    const UITableDef* table = nullptr;
    int width = 0;
    int barTop = 0;
    FormGrid order;
    FormGrid fees;
};

void CRZTMSTransportOrderLTLDirectDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    DispatchForm layout;
    layout.width = m_requestedWidth > 0 ? m_requestedWidth : 1400;
    const int height = (m_requestedHeight > 0 ? m_requestedHeight : 800) - m_captionHeight;
    layout.barTop = height - kBottomBar - m_buttonMargin[2];
    const int left = m_buttonMargin[0];
    const int cellValue = (layout.width - 2 * left - 4) / 6 - 80;
    layout.order = {.left = left,
                    .top = kFirstRowTop,
                    .captionWidth = 80,
                    .valueWidth = std::min(160, cellValue - cellValue / 8),
                    .rowHeight = kRowHeight};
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
    layout.form = form;

    BuildOrderRows(layout);
    const int datesTop = layout.order.RowTop(4);
    BuildDatesRow(layout, datesTop);
    const int gridTop = BuildTripExpenses(layout, datesTop + 37) + 65;
    BuildSmsStrip(layout, gridTop - 25);
    BuildTotalsBand(layout);
    StyleFormItems(form);
    AdoptChildren(form);
    BuildGoodsGrid(layout, gridTop);
    AddButtonBar();
}

void CRZTMSTransportOrderLTLDirectDlg::BuildOrderRows(const DispatchForm& layout)
{
    const CSession& session = SessionOrDefaults();
    const FormGrid& grid = layout.order;
    const int captionWidth = grid.captionWidth;
    const int valueWidth = grid.valueWidth;
    LtlPlacer placer{*this, layout.form, layout.table};
    // The order's own fields.
    int y = grid.RowTop(0);
    int x = grid.left;
    (void)placer.Place("number", "edit", x, y, captionWidth, valueWidth);
    if (CControlItem* item = placer.Place("batch_number", "edit", x, y, captionWidth, valueWidth))
        item->fmt |= kFmtReadOnly;
    if (CControlItem* item = placer.Place("transport_type", "edit", x, y, captionWidth, valueWidth)) {
        item->fmt |= kFmtCoded | kFmtReadOnly;
        if (item->GetChildCount() == 0) {
            item->AddItem("ltll", "零担", nullptr, nullptr, nullptr, 0);
            item->AddItem("throuth", "直送", nullptr, nullptr, nullptr, 0);
        }
        item->default_value = "throuth";
        item->value = item->default_value;
    }
    if (CControlItem* item = placer.Place("out_type", "combo", x, y, captionWidth, valueWidth)) {
        item->fmt |= kFmtCoded | kFmtReadOnly;
        item->value_color = kPaletteRequiredCaption;
        item->default_value = "self";
        item->value = item->default_value;
    }
    (void)placer.Place("requirement", "edit", x, y, captionWidth, valueWidth);
    (void)placer.Place("remark", "edit", x, y, captionWidth, valueWidth, "备　　注:");

    // The driver's and the vehicle's rows: the one that leads by the dispatch type comes first.
    const bool driverFirst = session.dispatchType == "driver";
    placer.PlaceRow(driverFirst ? std::span(kDriverRow) : std::span(kVehicleRow), grid, grid.RowTop(1));
    placer.PlaceRow(driverFirst ? std::span(kVehicleRow) : std::span(kDriverRow), grid, grid.RowTop(2));
    if (CControlItem* driver = layout.form->FindItemSz("driver_name")) {
        driver->table_descr_item_name = "driver_name";
        driver->fmt2 |= kFmt2LookupCombo;
    }
    if (CControlItem* vehicle = layout.form->FindItemSz("vehicle_number"))
        vehicle->fmt2 |= kFmt2LookupCombo;

    // Where it goes.
    y = grid.RowTop(3);
    x = grid.left;
    if (CControlItem* item =
            placer.Place("dispatch_station_name", "combo", x, y, captionWidth, valueWidth, "发货城市:")) {
        item->value_color = kPaletteRequiredCaption;
        item->table_descr_item_name = "name";
        // A city is kept by its name, picked or typed.
        item->fmt &= ~(kFmtReadOnly | kFmtCoded);
        item->table_code_item_name.Empty();
        item->default_value = session.departmentName;
        item->value = item->default_value;
        (void)GetOrAddTableContainer(*item);
    }
    if (CControlItem* item =
            placer.Place("dest_station_name", "combo", x, y, captionWidth, valueWidth, "目的城市:")) {
        item->value_color = kPaletteRequiredCaption;
        item->table_descr_item_name = "name";
        // The chosen station's id is read from its entry; the field keeps the name.
        item->table_code_item_name.Empty();
        item->fmt = (item->fmt & ~(kFmtReadOnly | kFmtCoded)) | kFmtComboBadge;
        (void)GetOrAddTableContainer(*item);
    }
    if (CControlItem* item =
            placer.Place("consignee_address", "combo", x, y, captionWidth, grid.ValueWidth(2), "卸货地点:")) {
        item->table_descr_item_name = "address";
        item->fmt |= kFmtColumnList;
        (void)GetOrAddTableContainer(*item);
    }
    (void)placer.Place("consignee_name", "edit", x, y, captionWidth, valueWidth, "收货人:");
    (void)placer.Place("consignee_phone", "edit", x, y, captionWidth, valueWidth, "收货人电话:");
}

void CRZTMSTransportOrderLTLDirectDlg::BuildDatesRow(const DispatchForm& layout, int y)
{
    const FormGrid& grid = layout.order;
    const int captionWidth = grid.captionWidth;
    const int valueWidth = grid.valueWidth;
    LtlPlacer placer{*this, layout.form, layout.table};
    int x = grid.left;
    const bool withTime = SessionOrDefaults().dispatchingHasTime;
    if (CControlItem* item = placer.Place("dispatch_time", withTime ? "datetime" : "date", x, y, captionWidth,
                                          withTime ? valueWidth + captionWidth : valueWidth))
        item->default_value = LtlNowText();
    if (CControlItem* item =
            placer.Place("expect_arrived_time", "date", x, y, captionWidth, valueWidth, "预到日期:"))
        item->default_value = LtlNowText();
    if (CControlItem* item =
            placer.Place("consignor_address", "combo", x, y, captionWidth, grid.ValueWidth(2), "装货地点:")) {
        item->fmt |= kFmtColumnList;
        (void)GetOrAddTableContainer(*item);
    }
    (void)placer.Place("consignor_contact", "edit", x, y, captionWidth, valueWidth, "联系人:");
    (void)placer.Place("consignor_phone", "edit", x, y, captionWidth, valueWidth, "联系电话:");
}

int CRZTMSTransportOrderLTLDirectDlg::BuildTripExpenses(const DispatchForm& layout, int groupTop)
{
    const FormGrid& grid = layout.fees;
    const int captionWidth = grid.captionWidth;
    const int valueWidth = grid.valueWidth;
    (void)AddGroupItem("fee_group", "费用信息", grid.left, groupTop, layout.width - 2 * grid.left, 98,
                       kPaletteGrey153GroupBar);
    LtlPlacer placer{*this, layout.form, layout.table};
    const int firstRow = groupTop + 9;
    const int secondRow = firstRow + grid.rowHeight;
    const int thirdRow = secondRow + grid.rowHeight;
    int x = grid.left;
    for (const char* name : {"freight", "road_fee", "fuel_fee", "meals", "fine", "repair_fee",
                             "repair_fee_remark", "hotel_fee"}) {
        const bool remark = std::string(name) == "repair_fee_remark";
        CControlItem* item =
            placer.Place(name, "edit", x, firstRow, captionWidth, remark ? grid.ValueWidth(2) : valueWidth);
        if (item != nullptr && std::string(name) == "freight")
            item->value_color = kPaletteMarkedCaption;
    }
    x = grid.left;
    (void)placer.Place("subsidy", "edit", x, secondRow, captionWidth, valueWidth);
    (void)placer.Place("other_fee", "edit", x, secondRow, captionWidth, valueWidth);
    (void)placer.Place("other_fee_remark", "edit", x, secondRow, captionWidth, grid.ValueWidth(2));
    if (CControlItem* total = placer.Place("total_fee", "edit", x, secondRow, captionWidth, valueWidth)) {
        total->fmt |= kFmtReadOnly;
        total->value_color = kPaletteMarkedCaption;
        if (total->GetChildCount() == 0)
            for (const char* part : kTotalFeeParts)
                (void)total->AddItem(part, "", "", "money", "", 16);
    }
    if (CControlItem* item =
            placer.Place("settlement_type", "combo", x, secondRow, captionWidth, valueWidth)) {
        item->fmt |= kFmtReadOnly;
        item->value_color = kPaletteRequiredCaption;
        (void)GetOrAddTableContainer(*item);
    }
    if (CControlItem* card = placer.Place("oil_card_number", "combo", x, secondRow, captionWidth,
                                          valueWidth + 67, "油卡卡号:")) {
        card->fmt |= kFmtColumnList | kFmtComboEmptyEntry;
        card->default_value = "number|company|balance";
        (void)GetOrAddTableContainer(*card);
    }
    x += 2;
    if (CControlItem* company = placer.Place("oil_company", "combo", x, secondRow, 0, valueWidth)) {
        company->fmt |= kFmtReadOnly;
        company->displayname.Empty();
    }
    (void)placer.Place("oil_card", "edit", x, secondRow, captionWidth, valueWidth, "油卡金额:");
    x = grid.left;
    (void)placer.Place("collect_card", "edit", x, thirdRow, captionWidth, valueWidth);
    (void)placer.Place("prepay", "edit", x, thirdRow, captionWidth, valueWidth, "现　　付:");
    (void)placer.Place("receipt_pay", "edit", x, thirdRow, captionWidth, valueWidth, "回　　付:");
    (void)placer.Place("collect", "edit", x, thirdRow, captionWidth, valueWidth, "到　　付:");
    (void)placer.Place("monthly", "edit", x, thirdRow, captionWidth, valueWidth, "月　　结:");
    if (CControlItem* item = placer.Place("advance_pay", "edit", x, thirdRow, captionWidth, valueWidth))
        item->value_color = kPaletteMarkedCaption;
    return thirdRow;
}

void CRZTMSTransportOrderLTLDirectDlg::BuildSmsStrip(const DispatchForm& layout, int stripTop)
{
    constexpr int stripHeight = 25;
    const int left = layout.order.left;
    int buttonWidth = 80;
    int buttonHeight = 24;
    (void)MeasureButtonText("small_button", "发送短信", buttonWidth, buttonHeight, nullptr);
    buttonHeight = std::max(buttonHeight, 24);
    CControlItem* sms = AddButtonItem("small_button", "发送短信", kCmdSendSms, left + 8,
                                      stripTop + (stripHeight - buttonHeight) / 2, buttonWidth, buttonHeight);
    ItemFaceColor(*sms) = kPaletteButtonFace;
    int x = left + 8 + buttonWidth + 24;
    constexpr int taxCaption = 60;
    const int valueWidth = layout.order.valueWidth;
    const int taxValue = (valueWidth + valueWidth / 5) / 2;
    LtlPlacer placer{*this, layout.form, layout.table};
    if (CControlItem* rate =
            placer.Place("tax_rate", "combo", x, stripTop, taxCaption, taxValue, nullptr, stripHeight)) {
        rate->fmt |= kFmtFramed;
        (void)GetOrAddTableContainer(*rate);
    }
    if (CControlItem* amount =
            placer.Place("tax_amount", "edit", x, stripTop, taxCaption, taxValue, nullptr, stripHeight))
        amount->fmt |= kFmtFramed;
}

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
        if (edits)
            buttonsEnd += 72 + 12 + 92 + 12 + 72 + 12 + 72 + 12 + 72;
        if (HasPermission("rz_transport_order_invalid"))
            buttonsEnd += 12 + 72;
        buttonsEnd += 20 + 76;
    }
    int x = std::max(layout.width - 4 * valueWidth - left - 381, buttonsEnd + 12);
    // Pushed right by the buttons, the totals narrow so that the profit still ends before 退出.
    const int exitLeft = layout.width - left - 84;
    const int profitWidth = 10 + (left + 60) + 80;
    const int totalValue = std::clamp((exitLeft - 8 - x - profitWidth) / 3 - captionWidth, 40, valueWidth);
    LtlPlacer placer{*this, layout.form, layout.table};
    for (const char* total : {"total_weight", "total_volume", "total_orders"})
        if (CControlItem* field =
                placer.Place(total, "edit", x, fieldTop, captionWidth, totalValue, nullptr, fieldHeight))
            field->fmt |= kFmtReadOnly | kFmtFramed;
    x += 10;
    if (CControlItem* profit =
            placer.Place("profit", "edit", x, fieldTop, left + 60, 80, "整车毛利:", fieldHeight)) {
        profit->db_type = "money";
        profit->length = 12;
        profit->fmt |= kFmtReadOnly | kFmtFramed;
        profit->SetFontSpec("微软雅黑", 11, 800, FALSE, FALSE);
    }
}

void CRZTMSTransportOrderLTLDirectDlg::BuildGoodsGrid(const DispatchForm& layout, int gridTop)
{
    const int width = layout.width;
    const int left = layout.order.left;
    auto* list = new CControlItem;
    list->name = kGoodsList;
    list->type = "list";
    list->db_type = "table";
    list->displayname = "货物列表:";
    list->table_name = kGoodsList;
    list->ui_table = "uk_table_rz_transport_order_relate_goods";
    list->fmt = kFmtNumeric | kFmtListCheckBoxes | kFmtOwnColumns | kFmtFramed | kFmtColumnList |
                kFmtListFilterRow | kFmtSequenceName;
    list->namealign = kAlignLeft;
    list->value_font_name = "微软雅黑";
    const int gridLeft = left + 8;
    const int gridRight = width - 2 * LoadGauges::kColumn - left - 3;
    const int gridBottom = layout.barTop;
    list->name_rc.SetRect(gridLeft, gridTop, gridLeft, gridTop);
    list->value_rc.SetRect(gridLeft, gridTop, gridRight, gridBottom);
    AddItem(list);
    CreateItem(list);
    (void)GetOrAddTableContainer(*list);
    if (HasPermission("rz_ui_table_mg"))
        AddLayoutButtons(list, true);
    AlignListColumns(list);
    // The export button stands over the grid's right end, in the SMS strip.
    AddExcelButtons(list, 1, gridTop, 0, kCmdExportWorkbook, kCmdImportWorkbook, 0, true);
    m_gauges.AddLabels(*this,
                       CRect(width - 2 * LoadGauges::kColumn - left, gridTop, width - left, gridBottom));
}

void CRZTMSTransportOrderLTLDirectDlg::AddButtonBar()
{
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 1400;
    const int height = (m_requestedHeight > 0 ? m_requestedHeight : 800) - m_captionHeight;
    const int left = m_buttonMargin[0];
    const int barTop = height - kBottomBar - m_buttonMargin[2];
    const int y = barTop + (kBottomBar - 30) / 2;
    const auto make = [&](int id, const char* style, const char* caption, int x, int top, int w, int h) {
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
        make(kCmdBuyInsurance, "buy_insurance_button", "购买保险", x - 12 + 20, y + 3, 76, 24);
    }
    make(kCmdExit, "exit_button", "退出", width - left - 84, y, m_dcMode != 0 ? 72 : 76, 30);
}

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
