// The dispatch note's window: the form rows of six fields, the driver and vehicle rows in the
// order of the dispatch type, the trip-expense group, the SMS strip with the taxes, the
// loaded-waybill grid with its two load gauges, the totals and profit, and the button bar.

#include "Tavo/tms/ltldirect/RZTMSTransportOrderLTLDirectDlg.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/dates/DateTime.h"

#include <algorithm>
#include <string>

namespace
{

// One row's field: name, kind, caption (null: the UI table's), fmt, drop-down columns.
struct LtlField {
    const char* name;
    const char* kind;
    const char* caption;
    unsigned fmt;
    const char* columns;
};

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

    void PlaceRow(const LtlField* fields, size_t count, int x, int y, int captionWidth, int valueWidth,
                  int wideValue)
    {
        for (size_t i = 0; i < count; ++i) {
            const LtlField& field = fields[i];
            const bool wide = std::string(field.name) == "vehicle_company";
            CControlItem* item = Place(field.name, field.kind, x, y, captionWidth,
                                       wide ? wideValue : valueWidth, field.caption);
            if (item == nullptr)
                continue;
            item->fmt |= field.fmt;
            if (field.columns != nullptr)
                item->default_value = field.columns;
            if (std::string(field.kind) == "combo")
                (void)dialog.GetOrAddTableContainer(*item);
        }
    }
};

constexpr LtlField kDriverRow[] = {
    {"driver_name", "combo", "司　　机:", 0x40000, "driver_name|vehicle_number"},
    {"driver_idnumber", "edit", "身份证号:", 0, nullptr},
    {"driving_license", "edit", "驾驶证号:", 0, nullptr},
    {"driver_phone", "edit", "司机电话:", 0, nullptr},
    {"driver_number", "edit", nullptr, 0, nullptr},
    {"vehicle_company", "edit", "车辆挂靠公司:", 0, nullptr},
};

constexpr LtlField kVehicleRow[] = {
    {"vehicle_number", "combo", "车牌号码:", 0x40000, "vehicle_number|driver_name"},
    {"vehicle_type", "combo", "车辆类型:", 0x40000, "name|spec|max_weight|max_volume"},
    {"max_weight", "edit", "载重(吨):", 0x1000, nullptr},
    {"max_volume", "edit", "容积(方):", 0x1000, nullptr},
    {"vehicle_license", "edit", "行驶证号:", 0, nullptr},
    {"vehicle_source", "combo", nullptr, 0x200, nullptr},
};

CString LtlNowText()
{
    return GetDateTimeAfter(0, 0).c_str();
}

} // namespace

void CRZTMSTransportOrderLTLDirectDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const CSession& session = SessionOrDefaults();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 1400;
    const int height = (m_requestedHeight > 0 ? m_requestedHeight : 800) - m_captionHeight;
    const int m = m_buttonMargin[0];
    const int t = (width - 2 * m - 4) / 6 - 80;
    const int v = std::min(160, t - t / 8);
    const int S = 80;
    const int feeCaption = 69;
    const int f = (width - 2 * m) / 9 - 70;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_transport_order");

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
    LtlPlacer placer{*this, form, table};

    // Row 1.
    int y = kFirstRowTop;
    int x = m;
    (void)placer.Place("number", "edit", x, y, S, v);
    if (CControlItem* item = placer.Place("batch_number", "edit", x, y, S, v))
        item->fmt |= kFmtReadOnly;
    if (CControlItem* item = placer.Place("transport_type", "edit", x, y, S, v)) {
        item->fmt |= kFmtCoded | kFmtReadOnly;
        if (item->GetChildCount() == 0) {
            item->AddItem("ltll", "零担", nullptr, nullptr, nullptr, 0);
            item->AddItem("throuth", "直送", nullptr, nullptr, nullptr, 0);
        }
        item->default_value = "throuth";
        item->value = item->default_value;
    }
    if (CControlItem* item = placer.Place("out_type", "combo", x, y, S, v)) {
        item->fmt |= kFmtCoded | kFmtReadOnly;
        item->value_color = kPaletteRequiredCaption;
        item->default_value = "self";
        item->value = item->default_value;
    }
    (void)placer.Place("requirement", "edit", x, y, S, v);
    (void)placer.Place("remark", "edit", x, y, S, v, "备　　注:");

    // Rows 2 and 3: the row that leads by the dispatch type comes first.
    const bool driverFirst = session.dispatchType == "driver";
    placer.PlaceRow(driverFirst ? kDriverRow : kVehicleRow, 6, m, y + kRowHeight, S, v, S + v);
    placer.PlaceRow(driverFirst ? kVehicleRow : kDriverRow, 6, m, y + 2 * kRowHeight, S, v, S + v);
    if (CControlItem* driver = form->FindItemSz("driver_name")) {
        driver->table_descr_item_name = "driver_name";
        driver->fmt2 |= kFmt2LookupCombo;
    }
    if (CControlItem* vehicle = form->FindItemSz("vehicle_number"))
        vehicle->fmt2 |= kFmt2LookupCombo;

    // Row 4.
    y += 3 * kRowHeight;
    x = m;
    if (CControlItem* item = placer.Place("dispatch_station_name", "combo", x, y, S, v, "发货城市:")) {
        item->value_color = kPaletteRequiredCaption;
        item->table_descr_item_name = "name";
        // A city is kept by its name, picked or typed.
        item->fmt &= ~(kFmtReadOnly | kFmtCoded);
        item->table_code_item_name.Empty();
        item->default_value = session.departmentName;
        item->value = item->default_value;
        (void)GetOrAddTableContainer(*item);
    }
    if (CControlItem* item = placer.Place("dest_station_name", "combo", x, y, S, v, "目的城市:")) {
        item->value_color = kPaletteRequiredCaption;
        item->table_descr_item_name = "name";
        // The chosen station's id is read from its entry; the field keeps the name.
        item->table_code_item_name.Empty();
        item->fmt = (item->fmt & ~(kFmtReadOnly | kFmtCoded)) | kFmtComboBadge;
        (void)GetOrAddTableContainer(*item);
    }
    if (CControlItem* item = placer.Place("consignee_address", "combo", x, y, S, 2 * v + S, "卸货地点:")) {
        item->table_descr_item_name = "address";
        item->fmt |= kFmtColumnList;
        (void)GetOrAddTableContainer(*item);
    }
    (void)placer.Place("consignee_name", "edit", x, y, S, v, "收货人:");
    (void)placer.Place("consignee_phone", "edit", x, y, S, v, "收货人电话:");

    // Row 5.
    y += kRowHeight;
    const int row5 = y;
    x = m;
    const bool withTime = session.dispatchingHasTime;
    if (CControlItem* item =
            placer.Place("dispatch_time", withTime ? "datetime" : "date", x, y, S, withTime ? v + S : v))
        item->default_value = LtlNowText();
    if (CControlItem* item = placer.Place("expect_arrived_time", "date", x, y, S, v, "预到日期:"))
        item->default_value = LtlNowText();
    if (CControlItem* item = placer.Place("consignor_address", "combo", x, y, S, 2 * v + S, "装货地点:")) {
        item->fmt |= kFmtColumnList;
        (void)GetOrAddTableContainer(*item);
    }
    (void)placer.Place("consignor_contact", "edit", x, y, S, v, "联系人:");
    (void)placer.Place("consignor_phone", "edit", x, y, S, v, "联系电话:");

    // The trip expenses.
    const int groupTop = row5 + 37;
    (void)AddGroupItem("fee_group", "费用信息", m, groupTop, width - 2 * m, 98, kPaletteGrey153GroupBar);
    const int fee1 = groupTop + 9;
    const int fee2 = fee1 + kRowHeight;
    const int fee3 = fee2 + kRowHeight;
    x = m;
    for (const char* name : {"freight", "road_fee", "fuel_fee", "meals", "fine", "repair_fee",
                             "repair_fee_remark", "hotel_fee"}) {
        const bool remark = std::string(name) == "repair_fee_remark";
        CControlItem* item = placer.Place(name, "edit", x, fee1, feeCaption, remark ? 2 * f + feeCaption : f);
        if (item != nullptr && std::string(name) == "freight")
            item->value_color = kPaletteMarkedCaption;
    }
    x = m;
    (void)placer.Place("subsidy", "edit", x, fee2, feeCaption, f);
    (void)placer.Place("other_fee", "edit", x, fee2, feeCaption, f);
    (void)placer.Place("other_fee_remark", "edit", x, fee2, feeCaption, 2 * f + feeCaption);
    if (CControlItem* total = placer.Place("total_fee", "edit", x, fee2, feeCaption, f)) {
        total->fmt |= kFmtReadOnly;
        total->value_color = kPaletteMarkedCaption;
        if (total->GetChildCount() == 0)
            for (const char* part : kTotalFeeParts)
                (void)total->AddItem(part, "", "", "money", "", 16);
    }
    if (CControlItem* item = placer.Place("settlement_type", "combo", x, fee2, feeCaption, f)) {
        item->fmt |= kFmtReadOnly;
        item->value_color = kPaletteRequiredCaption;
        (void)GetOrAddTableContainer(*item);
    }
    if (CControlItem* card =
            placer.Place("oil_card_number", "combo", x, fee2, feeCaption, f + 67, "油卡卡号:")) {
        card->fmt |= kFmtColumnList | kFmtComboEmptyEntry;
        card->default_value = "number|company|balance";
        (void)GetOrAddTableContainer(*card);
    }
    x += 2;
    if (CControlItem* company = placer.Place("oil_company", "combo", x, fee2, 0, f)) {
        company->fmt |= kFmtReadOnly;
        company->displayname.Empty();
    }
    (void)placer.Place("oil_card", "edit", x, fee2, feeCaption, f, "油卡金额:");
    x = m;
    (void)placer.Place("collect_card", "edit", x, fee3, feeCaption, f);
    (void)placer.Place("prepay", "edit", x, fee3, feeCaption, f, "现　　付:");
    (void)placer.Place("receipt_pay", "edit", x, fee3, feeCaption, f, "回　　付:");
    (void)placer.Place("collect", "edit", x, fee3, feeCaption, f, "到　　付:");
    (void)placer.Place("monthly", "edit", x, fee3, feeCaption, f, "月　　结:");
    if (CControlItem* item = placer.Place("advance_pay", "edit", x, fee3, feeCaption, f))
        item->value_color = kPaletteMarkedCaption;

    // The SMS strip with the taxes, 25 px over the grid.
    const int gridTop = fee3 + 65;
    const int stripTop = gridTop - 25;
    int bw = 80;
    int bh = 24;
    (void)MeasureButtonText("small_button", "发送短信", bw, bh, nullptr);
    bh = std::max(bh, 24);
    CControlItem* sms =
        AddButtonItem("small_button", "发送短信", kCmdSendSms, m + 8, stripTop + (25 - bh) / 2, bw, bh);
    ItemFaceColor(*sms) = kPaletteButtonFace;
    x = m + 8 + bw + 24;
    const int taxValue = (v + v / 5) / 2;
    if (CControlItem* rate = placer.Place("tax_rate", "combo", x, stripTop, 60, taxValue, nullptr, 25)) {
        rate->fmt |= kFmtFramed;
        (void)GetOrAddTableContainer(*rate);
    }
    if (CControlItem* amount = placer.Place("tax_amount", "edit", x, stripTop, 60, taxValue, nullptr, 25))
        amount->fmt |= kFmtFramed;

    // The bottom bar's totals and profit; they never run into the buttons before them.
    const int barTop = height - kBottomBar - m_buttonMargin[2];
    const int ty = barTop + (kBottomBar - 24) / 2;
    const bool edits = HasPermission("rz_transport_order_new") || HasPermission("rz_transport_order_update");
    int buttonsEnd = m + 9;
    if (m_dcMode == 0) {
        if (edits)
            buttonsEnd += 72 + 12 + 92 + 12 + 72 + 12 + 72 + 12 + 72;
        if (HasPermission("rz_transport_order_invalid"))
            buttonsEnd += 12 + 72;
        buttonsEnd += 20 + 76;
    }
    x = std::max(width - 4 * v - m - 381, buttonsEnd + 12);
    // Pushed right by the buttons, the totals narrow so that the profit still ends before 退出.
    const int exitLeft = width - m - 84;
    const int profitWidth = 10 + (m + 60) + 80;
    const int totalValue = std::clamp((exitLeft - 8 - x - profitWidth) / 3 - feeCaption, 40, v);
    for (const char* total : {"total_weight", "total_volume", "total_orders"})
        if (CControlItem* field = placer.Place(total, "edit", x, ty, feeCaption, totalValue, nullptr, 24))
            field->fmt |= kFmtReadOnly | kFmtFramed;
    x += 10;
    if (CControlItem* profit = placer.Place("profit", "edit", x, ty, m + 60, 80, "整车毛利:", 24)) {
        profit->db_type = "money";
        profit->length = 12;
        profit->fmt |= kFmtReadOnly | kFmtFramed;
        profit->SetFontSpec("微软雅黑", 11, 800, FALSE, FALSE);
    }
    StyleFormItems(form);
    AdoptChildren(form);

    // The loaded-waybill grid and its two gauge columns.
    auto* list = new CControlItem;
    list->name = kGoodsList;
    list->type = "list";
    list->db_type = "table";
    list->displayname = "货物列表:";
    list->table_name = kGoodsList;
    list->ui_table = "uk_table_rz_transport_order_relate_goods";
    list->fmt = kFmtNumeric | kFmtListCheckBoxes | kFmtOwnColumns | kFmtFramed | kFmtColumnList | kFmtListFilterRow | kFmtSequenceName;
    list->namealign = kAlignLeft;
    list->value_font_name = "微软雅黑";
    const int gridLeft = m + 8;
    const int gridRight = width - 2 * kGaugeColumn - m - 3;
    const int gridBottom = barTop;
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
    m_gaugeArea.SetRect(width - 2 * kGaugeColumn - m, gridTop, width - m, gridBottom);
    const auto label = [&](const char* name, const char* caption, int column, int top, bool percent) {
        CControlItem* text =
            AddTextItem(m_gaugeArea.left + column * kGaugeColumn, top, kGaugeColumn, 24, name, caption);
        text->namealign = kAlignCenter;
        if (percent)
            text->text_color = kPaletteVolumeBar;
    };
    label("progress_weight", "重量", 0, gridTop, false);
    label("percent_weight", "", 0, gridBottom - 24, true);
    label("progress_volume", "体积", 1, gridTop, false);
    label("percent_volume", "", 1, gridBottom - 24, true);
    AddButtonBar();
}

void CRZTMSTransportOrderLTLDirectDlg::AddButtonBar()
{
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 1400;
    const int height = (m_requestedHeight > 0 ? m_requestedHeight : 800) - m_captionHeight;
    const int m = m_buttonMargin[0];
    const int barTop = height - kBottomBar - m_buttonMargin[2];
    const int y = barTop + (kBottomBar - 30) / 2;
    const auto make = [&](int id, const char* style, const char* caption, int x, int top, int w, int h) {
        if (FindItemById(id) != nullptr)
            return;
        CControlItem* button = AddButtonItem(style, caption, id, x, top, w, h);
        ItemFaceColor(*button) = kPaletteButtonFace;
    };
    if (m_dcMode == 0) {
        int x = m + 9;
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
    make(kCmdExit, "exit_button", "退出", W - m - 84, y, m_dcMode != 0 ? 72 : 76, 30);
}

void CRZTMSTransportOrderLTLDirectDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kGoodsList)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    if (layout == nullptr)
        return;
    static const char* const kColumns[] = {"accept_date",
                                           "number",
                                           "origin_station",
                                           "dest_station",
                                           "goods_name",
                                           "package_name",
                                           "r_piece",
                                           "r_weight",
                                           "r_volume",
                                           "split_type",
                                           "s_total_fee",
                                           "total_fee",
                                           "rebate",
                                           "real_total_fee",
                                           "receipt_require",
                                           "consignor_name",
                                           "consignee_name",
                                           "consignee_contact",
                                           "consignee_phone",
                                           "consignee_address",
                                           "consignor_contact",
                                           "consignor_phone",
                                           "consignor_address",
                                           "remark",
                                           "settlement_type",
                                           "prepay",
                                           "owed",
                                           "receipt_pay",
                                           "monthly",
                                           "card",
                                           "collect",
                                           "collection_fee"};
    for (const char* name : kColumns)
        (void)AddTableItem(list, layout, name);
}

void CRZTMSTransportOrderLTLDirectDlg::CreateGauges()
{
    const int width = 24;
    CProgressCtrl* gauges[] = {&m_weightGauge, &m_volumeGauge};
    const COLORREF bars[] = {kPaletteWeightBar, kPaletteVolumeBar};
    for (int column = 0; column < 2; ++column) {
        const int left = m_gaugeArea.left + column * kGaugeColumn + (kGaugeColumn - width) / 2;
        // Items are placed below the caption band; the gauges are windows of the client area.
        const CRect rect(left, m_captionHeight + m_gaugeArea.top + 24, left + width,
                         m_captionHeight + m_gaugeArea.bottom - 24);
        if (!gauges[column]->Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH | PBS_VERTICAL, rect, this,
                                    static_cast<UINT>(m_nextControlId++)))
            continue;
        gauges[column]->SetRange32(0, 100);
        (void)gauges[column]->SetBkColor(kPaletteGrey80Back);
        (void)gauges[column]->SetBarColor(bars[column]);
    }
}
