// The info page's items: the order's form rows, the driver and vehicle groups, the cost group,
// the strip above the grid, the loaded-waybill grid with its gauge labels, and the bottom band
// with the totals and the button bar.

#include "Tavo/tms/transportorder/RZTMSTransportOrderInfoSubPage.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"

#include <algorithm>
#include <string>

namespace
{

struct GroupField {
    const char* name;
    const char* kind;
    const char* caption; // null: the UI table's
    unsigned fmt;
    const char* columns; // the drop list's columns, or null
};

// One field of the form from x; the next x.
struct FormPlacer {
    CMyDialog& page;
    CControlItem* form;
    const UITableDef* table;
    int rowHeight;

    CControlItem* Item(const char* name)
    {
        CControlItem* item = form->FindItemSz(name);
        if (item != nullptr)
            return item;
        item = new CControlItem;
        item->name = name;
        if (!form->AddChild(item)) {
            delete item;
            return nullptr;
        }
        return item;
    }

    int Place(const char* name, const char* kind, int x, int y, int captionWidth, int valueWidth,
              const char* caption = nullptr, CControlItem** placed = nullptr)
    {
        CControlItem* item = Item(name);
        if (item == nullptr)
            return x + captionWidth + valueWidth;
        const int next = page.ApplyColumnDef(item, table, kind, x, y, captionWidth, valueWidth, rowHeight, true);
        if (caption != nullptr)
            item->displayname = caption;
        item->namealign = kAlignRight;
        if (placed != nullptr)
            *placed = item;
        return next;
    }
};

void AddCodedOptions(CControlItem* item, std::initializer_list<std::pair<const char*, const char*>> options)
{
    if (item == nullptr || item->GetChildCount() != 0)
        return;
    for (const auto& [code, caption] : options)
        item->AddItem(code, caption, nullptr, nullptr, nullptr, 0);
}

CString NowText()
{
    return GetDateTimeAfter(0, 0).c_str();
}

} // namespace

int CRZTMSTransportOrderInfoSubPage::AddDriverGroup(CControlItem* form, const UITableDef* table, int x, int y,
                                                    int captionWidth, int valueWidth, int rowHeight)
{
    static const GroupField fields[] = {
        {"driver_name", "combo", "司　　机:", 0x40000, "driver_name|vehicle_number"},
        {"driver_idnumber", "edit", "身份证号:", 0, nullptr},
        {"driving_license", "edit", "驾驶证号:", 0, nullptr},
        {"driver_phone", "edit", "司机电话:", 0, nullptr},
        {"driver_number", "edit", nullptr, 0, nullptr},
        {"carrier_name", "combo", "承运商:", 0, nullptr},
        {"carrier_phone", "edit", "承运商电话:", 0, nullptr},
    };
    FormPlacer placer{*this, form, table, rowHeight};
    for (const GroupField& field : fields) {
        CControlItem* item = nullptr;
        x = placer.Place(field.name, field.kind, x, y, captionWidth, valueWidth, field.caption, &item);
        if (item == nullptr)
            continue;
        item->fmt |= field.fmt;
        if (field.columns != nullptr)
            item->default_value = field.columns;
        if (std::string(field.name) == "driver_name") {
            item->table_descr_item_name = "driver_name";
            item->fmt2 |= kFmt2LookupCombo;
        }
        if (std::string(field.kind) == "combo")
            (void)GetOrAddTableContainer(*item);
    }
    return x;
}

int CRZTMSTransportOrderInfoSubPage::AddVehicleGroup(CControlItem* form, const UITableDef* table, int x, int y,
                                                     int captionWidth, int valueWidth, int rowHeight)
{
    static const GroupField fields[] = {
        {"vehicle_number", "combo", "车牌号码:", 0x40000, "vehicle_number|driver_name"},
        {"vehicle_type", "combo", "车辆类型:", 0x40000, "name|spec|max_weight|max_volume"},
        {"veh_color", "combo", nullptr, 0, nullptr},
        {"max_weight", "edit", "载重(吨):", 0x1000, nullptr},
        {"max_volume", "edit", "容积(方):", 0x1000, nullptr},
        {"rear_number", "edit", nullptr, 0, nullptr},
        {"vehicle_source", "combo", nullptr, 0x200, nullptr},
    };
    FormPlacer placer{*this, form, table, rowHeight};
    for (const GroupField& field : fields) {
        CControlItem* item = nullptr;
        x = placer.Place(field.name, field.kind, x, y, captionWidth, valueWidth, field.caption, &item);
        if (item == nullptr)
            continue;
        item->fmt |= field.fmt;
        if (field.columns != nullptr)
            item->default_value = field.columns;
        if (std::string(field.name) == "vehicle_number")
            item->fmt2 |= kFmt2LookupCombo;
        if (std::string(field.kind) == "combo")
            (void)GetOrAddTableContainer(*item);
    }
    return x;
}

void CRZTMSTransportOrderInfoSubPage::BuildLayout()
{
    const CSession& session = SessionOrDefaults();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 1398;
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 738;
    const int left = kLeftMargin;
    const int R = kRowHeight;
    const bool big = session.fontSize == 2;
    const int S = big ? 84 : 80;
    const int V = std::min((W - 2 * left - 4) / 7 - S, 160);
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_transport_order");
    const bool flat = m_flat != 0;
    m_stampPositions[0] = W - left - 80;
    m_stampPositions[1] = kTopMargin - 8;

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
    FormPlacer placer{*this, form, table, R};

    // Row 1.
    int y = kTopMargin;
    int x = placer.Place("number", "edit", left, y, S, V);
    CControlItem* item = nullptr;
    x = placer.Place("batch_number", "edit", x, y, S, V, nullptr, &item);
    item->fmt |= kFmtReadOnly;
    x = placer.Place("transport_type", "edit", x, y, S, V, nullptr, &item);
    item->fmt |= kFmtCoded | kFmtReadOnly;
    AddCodedOptions(item, {{"ltll", "零担"}, {"throuth", "直送"}});
    item->default_value = m_record.GetValue("transport_type");
    item->value = item->default_value;
    for (const char* coded : {"out_type", "goods_type"}) {
        x = placer.Place(coded, "combo", x, y, S, V, nullptr, &item);
        item->fmt |= kFmtCoded | kFmtReadOnly;
    }
    if (flat) {
        x = placer.Place("remark", "edit", x, y, S, V);
        (void)placer.Place("trips", "edit", x, y, S, V);
    } else {
        x = placer.Place("loading_header_name", "edit", x, y, S, V);
        (void)placer.Place("requirement", "edit", x, y, S, V);
    }
    // Rows 2 and 3.
    const bool driverFirst = session.dispatchType == "driver";
    (void)(driverFirst ? AddDriverGroup(form, table, left, y + R, S, V, R)
                       : AddVehicleGroup(form, table, left, y + R, S, V, R));
    (void)(driverFirst ? AddVehicleGroup(form, table, left, y + 2 * R, S, V, R)
                       : AddDriverGroup(form, table, left, y + 2 * R, S, V, R));
    // Row 4.
    y += 3 * R;
    x = placer.Place("dispatch_station_name", "combo", left, y, S, V,
                     flat ? "发货城市:" : "发货网点:", &item);
    item->value_color = kPaletteRequiredCaption;
    item->table_descr_item_name = "name";
    // A station is kept by its name, picked or typed.
    item->fmt &= ~(kFmtReadOnly | kFmtCoded);
    item->table_code_item_name.Empty();
    item->default_value = session.departmentName;
    (void)GetOrAddTableContainer(*item);
    x = placer.Place("dest_station_name", "combo", x, y, S, V, flat ? "目的城市:" : "目的网点:", &item);
    item->value_color = kPaletteRequiredCaption;
    item->table_code_item_name.Empty();
    item->table_descr_item_name = "name";
    item->fmt = (item->fmt & ~(kFmtReadOnly | kFmtCoded)) | kFmtComboBadge;
    (void)GetOrAddTableContainer(*item);
    x = placer.Place("consignee_address", "combo", x, y, S, 2 * V + S, nullptr, &item);
    item->fmt |= kFmtColumnList;
    item->table_descr_item_name = "address";
    (void)GetOrAddTableContainer(*item);
    x = placer.Place("consignee_name", "edit", x, y, S, V);
    x = placer.Place("consignee_phone", "edit", x, y, S, V);
    (void)placer.Place("suppercargo_name", "combo", x, y, S, V, nullptr, &item);
    (void)GetOrAddTableContainer(*item);
    // Row 5.
    y += R;
    const int row5 = y;
    x = placer.Place("dispatch_time", session.dispatchingHasTime ? "datetime" : "date", left, y, S, V + S,
                     nullptr, &item);
    item->default_value = NowText();
    x = placer.Place("expect_arrived_time", session.preTimeHasTime ? "datetime" : "date", x, y, S, V + S, nullptr,
                     &item);
    item->default_value = NowText();
    const auto addRegion = [&](const char* name, int id, int at, int top, int caption, int value) {
        CControlItem* region = nullptr;
        const int after = placer.Place(name, "edit", at, top, caption, value, nullptr, &region);
        region->fmt |= kFmtReadOnly | kFmtFramed;
        CControlItem* button = AddButtonItem("small_button", "...", id, after + 2, top + (R - 20) / 2, 40, 20);
        ItemFaceColor(*button) = kPaletteButtonFace;
        if (id == kCmdConsigneeRegion)
            button->namealign = kAlignMiddle | kAlignCenter;
        return after + 2 + 40;
    };
    if (flat) {
        // After the two wide dates, two cells for the address would carry the row's last fields
        // past the page: the address takes at most what the three fields after it leave.
        const int room = W - left - x - S - 3 * (S + V);
        const int address = session.preTimeHasTime ? V : std::clamp(room, V, 2 * V + S);
        x = placer.Place("consignor_address", "combo", x, y, S, address, nullptr, &item);
        item->fmt |= kFmtColumnList;
        x = placer.Place("consignor_contact", "edit", x, y, S, V);
        x = placer.Place("consignor_phone", "edit", x, y, S, V);
        (void)placer.Place("suppercargo_phone", "edit", x, y, S, V);
    } else {
        x = placer.Place("remark", "edit", x, y, S / 2 + 10, 2 * V + S / 2, "备 注:");
        x = addRegion("consignor_region", kCmdConsignorRegion, x, y, S, V);
        (void)addRegion("consignee_region", kCmdConsigneeRegion, x, y, S, V);
    }

    // The cost group.
    const int S2 = big ? 79 : 69;
    const int V2 = (W - 2 * left) / 9 - (big ? 80 : 70);
    (void)AddGroupItem("fee_group", "费用信息", left, row5 + 34, W - 2 * left, 151 - 34,
                       kPaletteGrey153GroupBar);
    static const char* const kCostRows[4][9] = {
        {"prepay", "receipt_pay", "collect", "monthly", "collect_card", "oil_card_number", "oil_card", "other_fee",
         nullptr},
        {"other_fee_remark", "freight", "advance_pay", "advance_oil", "advance_fee", "delivery_fee", "loading_fee",
         "fuel_fee", "park_fee"},
        {"unloading_fee", "warehouse_in_fee", "forklift_fee", "detention_fee", "landing_fee", "consumable_value",
         "consumable_deposit", "deposit", "is_deposit"},
        {"road_fee", "customs_fee", "repair_fee", "fine", "meals", "hotel_fee", "subsidy", "premium_amount",
         "advanced_fee"},
    };
    int lastCostRow = row5;
    for (int row = 0; row < 4; ++row) {
        const int top = row5 + 42 + row * R;
        lastCostRow = top;
        x = left;
        for (const char* name : kCostRows[row]) {
            if (name == nullptr)
                break;
            const std::string field = name;
            if (field == "is_deposit") {
                x = placer.Place(name, "checkbox", x, top, S2, 0, nullptr, &item);
                continue;
            }
            if (field == "oil_card_number") {
                x = placer.Place(name, "combo", x, top, S2, V2 + S2, nullptr, &item);
                item->fmt |= kFmtColumnList;
                item->default_value = "number|company|balance";
                (void)GetOrAddTableContainer(*item);
                CControlItem* add =
                    AddButtonItem("small_button", "添加油卡", kCmdOilCard, x, top + (R - 22) / 2, 70, 22);
                ItemFaceColor(*add) = kPaletteButtonFace;
                x += 70;
                continue;
            }
            x = placer.Place(name, field == "other_fee_remark" ? "text" : "edit", x, top, S2, V2, nullptr, &item);
            if (field == "freight") {
                item->fmt |= kFmtReadOnly;
                item->value_color = kPaletteRedValueText;
                theTableContainer.AddPaymentColumns(item, TRUE);
            } else if (field == "advance_fee") {
                item->fmt |= kFmtReadOnly;
            }
        }
    }
    StyleFormItems(form);

    // The strip over the grid.
    const int gridTop = lastCostRow + 60;
    const int stripTop = gridTop - 25;
    int bw = 80;
    int bh = 24;
    (void)MeasureButtonText("small_button", "发送短信", bw, bh, nullptr);
    bw = std::max(bw, 80);
    bh = std::max(bh, 24);
    const int by = stripTop + (25 - bh) / 2;
    const int gridLeft = left + m_treeWidth + 8;
    const auto stripButton = [&](const char* caption, int id, int at, int width, int top) {
        CControlItem* button = AddButtonItem("small_button", caption, id, at, top, width, bh);
        ItemFaceColor(*button) = kPaletteButtonFace;
        return button;
    };
    if (!flat)
        (void)stripButton("添加卸货点", kCmdAddPoint, left + (m_treeWidth - bw) / 2, bw, by - 1);
    x = gridLeft;
    (void)stripButton("发送短信", kCmdSendSms, x, bw, by);
    x += bw + 8;
    (void)stripButton("货损", kCmdDamageMenu, x, bw / 2 + 8, by);
    x += bw / 2 + 8 + 4;
    if (flat) {
        const int value = (V + V / 5) / 2 + 20;
        x = addRegion("consignor_region", kCmdConsignorRegion, x, stripTop, S - 10, value);
        x = addRegion("consignee_region", kCmdConsigneeRegion, x, stripTop, S - 10, value);
    }
    CControlItem* byAddress = AddCheckBox("order_by_address", "按收货地址列", x, stripTop, 110, 25);
    byAddress->value = GetConfigValue("order_by_address") == "1" ? "1" : "0";
    x += 114;
    for (const char* sum : {"s_collection", "s_collect"}) {
        x = placer.Place(sum, "edit", x, stripTop, S2, V2, nullptr, &item);
        item->fmt |= kFmtReadOnly | kFmtFramed;
    }
    x = placer.Place("shared_type", "combo", x, stripTop, S2, V2, "费用分摊:", &item);
    item->db_type = "string";
    item->fmt |= kFmtCoded | kFmtReadOnly | kFmtFramed;
    item->value_color = kPaletteMutedCaption;
    item->valuealign = kAlignLeft;
    AddCodedOptions(item, {{"manual", "手工输入"},
                           {"total_fee", "运费"},
                           {"bill", "按票"},
                           {"piece", "件数"},
                           {"weight", "重量"},
                           {"volume", "体积"}});

    // The loaded-waybill grid.
    auto* list = new CControlItem;
    list->name = kGoodsList;
    list->type = "list";
    list->db_type = "table";
    list->table_name = kGoodsList;
    list->ui_table = "uk_table_rz_transport_order_relate_goods";
    list->fmt = kFmtNumeric | kFmtListCheckBoxes | kFmtOwnColumns | kFmtFramed | kFmtColumnList | kFmtListFilterRow | kFmtSequenceName;
    list->namealign = kAlignLeft;
    list->grid_color = kPaletteLightBlueGridLine;
    list->value_font_name = "微软雅黑";
    const int gridRight = W - left - 2 * kGaugeColumn - 3;
    const int gridBottom = height - kBottomBand;
    list->name_rc.SetRect(gridLeft, gridTop, gridLeft, gridTop);
    list->value_rc.SetRect(gridLeft, gridTop, gridRight, gridBottom);
    AddItem(list);
    CreateItem(list);
    (void)GetOrAddTableContainer(*list);
    if (HasPermission("rz_ui_table_mg"))
        AddLayoutButtons(list, true);
    AlignListColumns(list);
    AddExcelButtons(list, 1, 0, 0, kCmdExportWorkbook, kCmdImportWorkbook, 0, true);
    m_gaugePanel.SetRect(W - left - 2 * kGaugeColumn, gridTop, W - left, gridBottom);

    // The gauge labels.
    const auto label = [&](const char* name, const char* caption, int column, int top) {
        CControlItem* text =
            AddTextItem(W - left - (2 - column) * kGaugeColumn, top, kGaugeColumn, 24, name, caption);
        text->namealign = kAlignCenter;
        if (caption[0] == '\0')
            text->text_color = kPaletteVolumeBar;
    };
    label("progress_weight", "重量", 0, gridTop);
    label("percent_weight", "", 0, gridBottom - 24);
    label("progress_volume", "体积", 1, gridTop);
    label("percent_volume", "", 1, gridBottom - 24);

    // The bottom band.
    const int bandTop = height - kBottomBand;
    const int ty = bandTop + (kBottomBand - 22) / 2;
    x = W - 4 * (S2 + V2) - left - 105;
    for (const char* total : {"total_weight", "total_volume", "total_orders"}) {
        CControlItem* field = nullptr;
        x = placer.Place(total, "edit", x, ty, S2, V2, nullptr, &field);
        field->fmt |= kFmtReadOnly | kFmtFramed;
        field->name_rc.bottom = field->name_rc.top + 22;
        field->value_rc.bottom = field->value_rc.top + 22;
    }
    CControlItem* profit = nullptr;
    (void)placer.Place("profit", "edit", x + 10, ty, left + 60, 80, "整车毛利:", &profit);
    profit->db_type = "money";
    profit->fmt |= kFmtReadOnly | kFmtFramed;
    profit->SetFontSpec("微软雅黑", 11, 800, FALSE, FALSE);
    AdoptChildren(form);
    BuildButtonBar();
}

void CRZTMSTransportOrderInfoSubPage::BuildButtonBar()
{
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 1398;
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 738;
    const int left = kLeftMargin;
    const int band = height - kBottomBand;
    const auto make = [&](int id, const char* style, const char* caption, int x, int w, int h) -> CControlItem* {
        if (CControlItem* held = FindItemById(id))
            return held;
        const int y = h == 30 ? band + (kBottomBand - 30) / 2 : band + (kBottomBand - 24) / 2 + 3;
        return AddButtonItem(style, caption, id, x, y, w, h);
    };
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
    make(kCmdOptions, "options_button", "选项设置", x, 76, 24)->fmt |= kFmtUnscaled;
    x += 80;
    make(kCmdInputMemory, "options_button", "记忆维护", x, 76, 24)->fmt |= kFmtUnscaled;
    ItemFaceColor(*make(kCmdExit, "exit_button", "退出", width - left - 84, 76, 30)) = kPaletteButtonFace;
}

void CRZTMSTransportOrderInfoSubPage::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kGoodsList)
        return;
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    if (layout == nullptr)
        return;
    static const char* const kColumns[] = {
        "accept_date",       "number",          "origin_station",    "dest_station",      "goods_name",
        "package_name",      "r_piece",         "r_weight",          "r_volume",          "split_type",
        "r_remark",          "s_total_fee",     "total_fee",         "rebate",            "real_total_fee",
        "receipt_require",   "consignor_name",  "consignee_name",    "consignee_contact", "consignee_phone",
        "consignee_address", "consignor_contact", "consignor_phone", "consignor_address", "remark",
        "settlement_type",   "prepay",          "owed",              "receipt_pay",       "monthly",
        "card",              "collect",         "collection_fee"};
    if (m_flat == 0) {
        for (const char* name : {"dest_station_name", "is_truck_delivery"})
            (void)AddTableItem(list, layout, name);
    }
    for (const char* name : kColumns)
        (void)AddTableItem(list, layout, name);
    // The freight share of each waybill is shown and typed beside its income share.
    (void)AddTableItem(list, layout, "r_cost");
}

void CRZTMSTransportOrderInfoSubPage::AddExportParams(CAPPParamItem* request)
{
    if (request == nullptr)
        return;
    request->SetChildValue("rz_bill_type", "bill_list");
    request->SetChildValue("id", m_record.GetValue("id").str());
}
