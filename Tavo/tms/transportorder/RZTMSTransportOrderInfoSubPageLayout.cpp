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
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/transportorder/TransportGoodsColumns.h"
#include "Tavo/tms/transportorder/TruckPickFields.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace
{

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
        const int next =
            page.ApplyColumnDef(item, table, kind, x, y, captionWidth, valueWidth, rowHeight, true);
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
    CControlItem* form = nullptr;
    const UITableDef* table = nullptr;
    int width = 0;
    int height = 0;
    bool flat = false;
    FormGrid order;
    FormGrid cost;
    int gridLeft = 0;

    [[nodiscard]] FormPlacer Placer(CMyDialog& page) const { return {page, form, table, order.rowHeight}; }
};

int CRZTMSTransportOrderInfoSubPage::AddFieldGroup(const InfoForm& layout, std::span<const FormField> fields,
                                                   int y)
{
    FormPlacer placer = layout.Placer(*this);
    int x = layout.order.left;
    for (const FormField& field : fields) {
        CControlItem* item = nullptr;
        x = placer.Place(field.name, field.kind, x, y, layout.order.captionWidth, layout.order.valueWidth,
                         field.caption, &item);
        if (item == nullptr)
            continue;
        item->fmt |= field.fmt;
        if (field.defaultValue != nullptr)
            item->default_value = field.defaultValue;
        if (&field == &fields.front()) {
            if (std::string_view(field.name) == "driver_name")
                item->table_descr_item_name = "driver_name";
            item->fmt2 |= kFmt2LookupCombo;
        }
        if (std::string_view(field.kind) == "combo")
            (void)GetOrAddTableContainer(*item);
    }
    return x;
}

int CRZTMSTransportOrderInfoSubPage::AddRegionField(const InfoForm& layout, const char* name, int command,
                                                    int x, int y, int captionWidth, int valueWidth)
{
    CControlItem* region = nullptr;
    const int after =
        layout.Placer(*this).Place(name, "edit", x, y, captionWidth, valueWidth, nullptr, &region);
    region->fmt |= kFmtReadOnly | kFmtFramed;
    constexpr int buttonWidth = 40;
    constexpr int buttonHeight = 20;
    CControlItem* button =
        AddButtonItem("small_button", "...", command, after + 2,
                      y + (layout.order.rowHeight - buttonHeight) / 2, buttonWidth, buttonHeight);
    ItemFaceColor(*button) = kPaletteButtonFace;
    if (command == kCmdConsigneeRegion)
        button->namealign = kAlignMiddle | kAlignCenter;
    return after + 2 + buttonWidth;
}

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

void CRZTMSTransportOrderInfoSubPage::BuildLayout()
{
    const bool big = SessionOrDefaults().fontSize == 2;
    InfoForm layout;
    layout.width = m_requestedWidth > 0 ? m_requestedWidth : 1398;
    layout.height = m_requestedHeight > 0 ? m_requestedHeight : 738;
    layout.flat = m_flat != 0;
    layout.table = theTableContainer.FindUITable("ui_table_rz_transport_order");
    const int left = kLeftMargin;
    const int captionWidth = big ? 84 : 80;
    layout.order = {.left = left,
                    .top = kTopMargin,
                    .captionWidth = captionWidth,
                    .valueWidth = std::min((layout.width - 2 * left - 4) / 7 - captionWidth, 160),
                    .rowHeight = kRowHeight};
    layout.cost = {.left = left,
                   .captionWidth = big ? 79 : 69,
                   .valueWidth = (layout.width - 2 * left) / 9 - (big ? 80 : 70),
                   .rowHeight = kRowHeight};
    layout.gridLeft = left + m_treeWidth + 8;
    m_stampPositions[0] = layout.width - left - 80;
    m_stampPositions[1] = kTopMargin - 8;

    layout.form = PrepareOrderForm();
    BuildOrderRows(layout);
    const int datesTop = layout.order.RowTop(4);
    BuildDatesRow(layout, datesTop);
    const int gridTop = BuildCostGroup(layout, datesTop) + 60;
    StyleFormItems(layout.form);
    BuildGridStrip(layout, gridTop - 25);
    BuildGoodsGrid(layout, gridTop);
    BuildTotalsBand(layout);
    AdoptChildren(layout.form);
    BuildButtonBar();
}

void CRZTMSTransportOrderInfoSubPage::BuildOrderRows(const InfoForm& layout)
{
    const CSession& session = SessionOrDefaults();
    const FormGrid& grid = layout.order;
    const int captionWidth = grid.captionWidth;
    const int valueWidth = grid.valueWidth;
    FormPlacer placer = layout.Placer(*this);
    // The order's own fields.
    int y = grid.RowTop(0);
    int x = placer.Place("number", "edit", grid.left, y, captionWidth, valueWidth);
    CControlItem* item = nullptr;
    x = placer.Place("batch_number", "edit", x, y, captionWidth, valueWidth, nullptr, &item);
    item->fmt |= kFmtReadOnly;
    x = placer.Place("transport_type", "edit", x, y, captionWidth, valueWidth, nullptr, &item);
    item->fmt |= kFmtCoded | kFmtReadOnly;
    AddCodedOptions(item, {{"ltll", "零担"}, {"throuth", "直送"}});
    item->default_value = m_record.GetValue("transport_type");
    item->value = item->default_value;
    for (const char* coded : {"out_type", "goods_type"}) {
        x = placer.Place(coded, "combo", x, y, captionWidth, valueWidth, nullptr, &item);
        item->fmt |= kFmtCoded | kFmtReadOnly;
    }
    if (layout.flat) {
        x = placer.Place("remark", "edit", x, y, captionWidth, valueWidth);
        (void)placer.Place("trips", "edit", x, y, captionWidth, valueWidth);
    } else {
        x = placer.Place("loading_header_name", "edit", x, y, captionWidth, valueWidth);
        (void)placer.Place("requirement", "edit", x, y, captionWidth, valueWidth);
    }
    // The driver and the vehicle, the one the company dispatches by first.
    const bool driverFirst = session.dispatchType == "driver";
    (void)AddFieldGroup(layout, driverFirst ? std::span(kDriverGroup) : std::span(kVehicleGroup),
                        grid.RowTop(1));
    (void)AddFieldGroup(layout, driverFirst ? std::span(kVehicleGroup) : std::span(kDriverGroup),
                        grid.RowTop(2));
    // Where it goes.
    y = grid.RowTop(3);
    x = placer.Place("dispatch_station_name", "combo", grid.left, y, captionWidth, valueWidth,
                     layout.flat ? "发货城市:" : "发货网点:", &item);
    item->value_color = kPaletteRequiredCaption;
    item->table_descr_item_name = "name";
    // A station is kept by its name, picked or typed.
    item->fmt &= ~(kFmtReadOnly | kFmtCoded);
    item->table_code_item_name.Empty();
    item->default_value = session.departmentName;
    (void)GetOrAddTableContainer(*item);
    x = placer.Place("dest_station_name", "combo", x, y, captionWidth, valueWidth,
                     layout.flat ? "目的城市:" : "目的网点:", &item);
    item->value_color = kPaletteRequiredCaption;
    item->table_code_item_name.Empty();
    item->table_descr_item_name = "name";
    item->fmt = (item->fmt & ~(kFmtReadOnly | kFmtCoded)) | kFmtComboBadge;
    (void)GetOrAddTableContainer(*item);
    x = placer.Place("consignee_address", "combo", x, y, captionWidth, grid.ValueWidth(2), nullptr, &item);
    item->fmt |= kFmtColumnList;
    item->table_descr_item_name = "address";
    (void)GetOrAddTableContainer(*item);
    x = placer.Place("consignee_name", "edit", x, y, captionWidth, valueWidth);
    x = placer.Place("consignee_phone", "edit", x, y, captionWidth, valueWidth);
    (void)placer.Place("suppercargo_name", "combo", x, y, captionWidth, valueWidth, nullptr, &item);
    (void)GetOrAddTableContainer(*item);
}

void CRZTMSTransportOrderInfoSubPage::BuildDatesRow(const InfoForm& layout, int y)
{
    const CSession& session = SessionOrDefaults();
    const FormGrid& grid = layout.order;
    const int captionWidth = grid.captionWidth;
    const int valueWidth = grid.valueWidth;
    FormPlacer placer = layout.Placer(*this);
    CControlItem* item = nullptr;
    int x = placer.Place("dispatch_time", session.dispatchingHasTime ? "datetime" : "date", grid.left, y,
                         captionWidth, valueWidth + captionWidth, nullptr, &item);
    item->default_value = NowText();
    x = placer.Place("expect_arrived_time", session.preTimeHasTime ? "datetime" : "date", x, y, captionWidth,
                     valueWidth + captionWidth, nullptr, &item);
    item->default_value = NowText();
    if (layout.flat) {
        // After the two wide dates, two cells for the address would carry the row's last fields
        // past the page: the address takes at most what the three fields after it leave.
        const int room = layout.width - grid.left - x - captionWidth - 3 * grid.CellWidth();
        const int address =
            session.preTimeHasTime ? valueWidth : std::clamp(room, valueWidth, grid.ValueWidth(2));
        x = placer.Place("consignor_address", "combo", x, y, captionWidth, address, nullptr, &item);
        item->fmt |= kFmtColumnList;
        x = placer.Place("consignor_contact", "edit", x, y, captionWidth, valueWidth);
        x = placer.Place("consignor_phone", "edit", x, y, captionWidth, valueWidth);
        (void)placer.Place("suppercargo_phone", "edit", x, y, captionWidth, valueWidth);
    } else {
        x = placer.Place("remark", "edit", x, y, captionWidth / 2 + 10, 2 * valueWidth + captionWidth / 2,
                         "备 注:");
        x = AddRegionField(layout, "consignor_region", kCmdConsignorRegion, x, y, captionWidth, valueWidth);
        (void)AddRegionField(layout, "consignee_region", kCmdConsigneeRegion, x, y, captionWidth, valueWidth);
    }
}

int CRZTMSTransportOrderInfoSubPage::BuildCostGroup(const InfoForm& layout, int datesTop)
{
    const FormGrid& grid = layout.cost;
    const int captionWidth = grid.captionWidth;
    const int valueWidth = grid.valueWidth;
    const int rowHeight = layout.order.rowHeight;
    (void)AddGroupItem("fee_group", "费用信息", grid.left, datesTop + 34, layout.width - 2 * grid.left,
                       151 - 34, kPaletteGrey153GroupBar);
    FormPlacer placer = layout.Placer(*this);
    CControlItem* item = nullptr;
    int lastRowTop = datesTop;
    for (int row = 0; row < 4; ++row) {
        const int top = datesTop + 42 + row * rowHeight;
        lastRowTop = top;
        int x = grid.left;
        for (const char* name : kCostRows[row]) {
            if (name == nullptr)
                break;
            const std::string field = name;
            if (field == "is_deposit") {
                x = placer.Place(name, "checkbox", x, top, captionWidth, 0, nullptr, &item);
                continue;
            }
            if (field == "oil_card_number") {
                x = placer.Place(name, "combo", x, top, captionWidth, valueWidth + captionWidth, nullptr,
                                 &item);
                item->fmt |= kFmtColumnList;
                item->default_value = "number|company|balance";
                (void)GetOrAddTableContainer(*item);
                constexpr int addCardWidth = 70;
                constexpr int addCardHeight = 22;
                CControlItem* add =
                    AddButtonItem("small_button", "添加油卡", kCmdOilCard, x,
                                  top + (rowHeight - addCardHeight) / 2, addCardWidth, addCardHeight);
                ItemFaceColor(*add) = kPaletteButtonFace;
                x += addCardWidth;
                continue;
            }
            x = placer.Place(name, field == "other_fee_remark" ? "text" : "edit", x, top, captionWidth,
                             valueWidth, nullptr, &item);
            if (field == "freight") {
                item->fmt |= kFmtReadOnly;
                item->value_color = kPaletteRedValueText;
                theTableContainer.AddPaymentColumns(item, TRUE);
            } else if (field == "advance_fee") {
                item->fmt |= kFmtReadOnly;
            }
        }
    }
    return lastRowTop;
}

void CRZTMSTransportOrderInfoSubPage::BuildGridStrip(const InfoForm& layout, int stripTop)
{
    constexpr int stripHeight = 25;
    int buttonWidth = 80;
    int buttonHeight = 24;
    (void)MeasureButtonText("small_button", "发送短信", buttonWidth, buttonHeight, nullptr);
    buttonWidth = std::max(buttonWidth, 80);
    buttonHeight = std::max(buttonHeight, 24);
    const int buttonTop = stripTop + (stripHeight - buttonHeight) / 2;
    const auto stripButton = [&](const char* caption, int id, int at, int width, int top) {
        CControlItem* button = AddButtonItem("small_button", caption, id, at, top, width, buttonHeight);
        ItemFaceColor(*button) = kPaletteButtonFace;
        return button;
    };
    const int left = layout.order.left;
    if (!layout.flat)
        (void)stripButton("添加卸货点", kCmdAddPoint, left + (m_treeWidth - buttonWidth) / 2, buttonWidth,
                          buttonTop - 1);
    int x = layout.gridLeft;
    (void)stripButton("发送短信", kCmdSendSms, x, buttonWidth, buttonTop);
    x += buttonWidth + 8;
    (void)stripButton("货损", kCmdDamageMenu, x, buttonWidth / 2 + 8, buttonTop);
    x += buttonWidth / 2 + 8 + 4;
    if (layout.flat) {
        const int captionWidth = layout.order.captionWidth - 10;
        const int valueWidth = layout.order.valueWidth;
        const int regionWidth = (valueWidth + valueWidth / 5) / 2 + 20;
        x = AddRegionField(layout, "consignor_region", kCmdConsignorRegion, x, stripTop, captionWidth,
                           regionWidth);
        x = AddRegionField(layout, "consignee_region", kCmdConsigneeRegion, x, stripTop, captionWidth,
                           regionWidth);
    }
    constexpr int byAddressWidth = 110;
    CControlItem* byAddress =
        AddCheckBox("order_by_address", "按收货地址列", x, stripTop, byAddressWidth, stripHeight);
    byAddress->value = GetConfigValue("order_by_address") == "1" ? "1" : "0";
    x += byAddressWidth + 4;
    FormPlacer placer = layout.Placer(*this);
    const FormGrid& grid = layout.cost;
    CControlItem* item = nullptr;
    for (const char* sum : {"s_collection", "s_collect"}) {
        x = placer.Place(sum, "edit", x, stripTop, grid.captionWidth, grid.valueWidth, nullptr, &item);
        item->fmt |= kFmtReadOnly | kFmtFramed;
    }
    x = placer.Place("shared_type", "combo", x, stripTop, grid.captionWidth, grid.valueWidth,
                     "费用分摊:", &item);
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
}

void CRZTMSTransportOrderInfoSubPage::BuildGoodsGrid(const InfoForm& layout, int gridTop)
{
    const int width = layout.width;
    const int left = layout.order.left;
    const int gridLeft = layout.gridLeft;
    auto* list = new CControlItem;
    list->name = kGoodsList;
    list->type = "list";
    list->db_type = "table";
    list->table_name = kGoodsList;
    list->ui_table = "uk_table_rz_transport_order_relate_goods";
    list->fmt = kFmtNumeric | kFmtListCheckBoxes | kFmtOwnColumns | kFmtFramed | kFmtColumnList |
                kFmtListFilterRow | kFmtSequenceName;
    list->namealign = kAlignLeft;
    list->grid_color = kPaletteLightBlueGridLine;
    list->value_font_name = "微软雅黑";
    const int gridRight = width - left - 2 * LoadGauges::kColumn - 3;
    const int gridBottom = layout.height - kBottomBand;
    list->name_rc.SetRect(gridLeft, gridTop, gridLeft, gridTop);
    list->value_rc.SetRect(gridLeft, gridTop, gridRight, gridBottom);
    AddItem(list);
    CreateItem(list);
    (void)GetOrAddTableContainer(*list);
    if (HasPermission("rz_ui_table_mg"))
        AddLayoutButtons(list, true);
    AlignListColumns(list);
    AddExcelButtons(list, 1, 0, 0, kCmdExportWorkbook, kCmdImportWorkbook, 0, true);
    m_gauges.AddLabels(*this,
                       CRect(width - left - 2 * LoadGauges::kColumn, gridTop, width - left, gridBottom));
}

void CRZTMSTransportOrderInfoSubPage::BuildTotalsBand(const InfoForm& layout)
{
    const FormGrid& grid = layout.cost;
    const int left = grid.left;
    constexpr int fieldHeight = 22;
    const int bandTop = layout.height - kBottomBand;
    const int fieldTop = bandTop + (kBottomBand - fieldHeight) / 2;
    FormPlacer placer = layout.Placer(*this);
    int x = layout.width - 4 * grid.CellWidth() - left - 105;
    for (const char* total : {"total_weight", "total_volume", "total_orders"}) {
        CControlItem* field = nullptr;
        x = placer.Place(total, "edit", x, fieldTop, grid.captionWidth, grid.valueWidth, nullptr, &field);
        field->fmt |= kFmtReadOnly | kFmtFramed;
        field->name_rc.bottom = field->name_rc.top + fieldHeight;
        field->value_rc.bottom = field->value_rc.top + fieldHeight;
    }
    CControlItem* profit = nullptr;
    (void)placer.Place("profit", "edit", x + 10, fieldTop, left + 60, 80, "整车毛利:", &profit);
    profit->db_type = "money";
    profit->fmt |= kFmtReadOnly | kFmtFramed;
    profit->SetFontSpec("微软雅黑", 11, 800, FALSE, FALSE);
}

void CRZTMSTransportOrderInfoSubPage::BuildButtonBar()
{
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 1398;
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 738;
    const int left = kLeftMargin;
    const int band = height - kBottomBand;
    const auto make = [&](int id, const char* style, const char* caption, int x, int w,
                          int h) -> CControlItem* {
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

void CRZTMSTransportOrderInfoSubPage::AddExportParams(CAPPParamItem* request)
{
    if (request == nullptr)
        return;
    request->SetChildValue("rz_bill_type", "bill_list");
    request->SetChildValue("id", m_record.GetValue("id").str());
}
