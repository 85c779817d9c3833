// The batch transfer dialog's form: six rows of transfer fields and option boxes over the grid
// of waybills, the bottom buttons, the grid's default columns and its editable cells.

#include "Tavo/tms/batchtransfer/RZTMSTransferOrderBatchDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"

#include <string>

namespace
{

CSession& BatchFormSession()
{
    static CSession empty;
    return theSession != nullptr ? *theSession : empty;
}

constexpr std::pair<const char*, const char*> kBatchShareModes[] = {
    {"manual", "手工输入"}, {"bill", "按票"},   {"r_piece", "件数"},
    {"r_weight", "重量"},   {"r_volume", "体积"}, {"s_total_fee", "运费"}};

constexpr const char* kBatchColumns[] = {
    "s_number",     "consignor_name", "goods_name",  "package_name",     "r_piece",       "r_weight",
    "r_volume",     "s_total_fee",    "real_total_fee", "freight",       "delivery_fee",  "loading_fee",
    "advanced_fee", "deposit",        "total_fee",   "prepay",           "collect",       "receipt_pay",
    "monthly",      "c_collect",      "c_collection_fee", "receipt_type", "number_of_receipt"};

constexpr const char* kBatchMoneyCells[] = {
    "delivery_fee", "freight",  "advanced_fee",    "loading_fee",    "deposit",        "prepay",
    "receipt_pay",  "collect",  "monthly",         "card",           "collect_freight", "collection_fee",
    "pickup_fee",   "forklift_fee", "warehousing_in_fee", "enter_door_fee", "tax_amount"};
constexpr const char* kBatchQuantityCells[] = {"r_piece", "r_weight", "r_volume", "price"};

bool BatchNamed(const CString& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names)
        if (name == candidate)
            return true;
    return false;
}

template <size_t N> bool BatchIn(const CString& name, const char* const (&names)[N])
{
    for (const char* candidate : names)
        if (name == candidate)
            return true;
    return false;
}

} // namespace

void CRZTMSTransferOrderBatchDlg::BuildForm()
{
    const CString outType = m_record.GetValue("out_type");
    const bool handedOut = outType == "outsource" || outType == "self";
    const bool self = outType == "self";
    SetCaptionText((CString("批量") + (outType == "outsource" ? "外包单" : self ? "自营单" : "中转单") + "详情").GetString());
    UpdateCaption();

    const int width = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 720;
    const int m = 10;
    const int t = 10;
    const int Q = (width - 2 * m) / 4 - 120;
    const int S = (width - 2 * m) / 6;
    const int r = 30;
    const UITableDef* columns = theTableContainer.FindUITable(kLayout);

    auto* form = new CControlItem;
    form->name = kTable;
    form->db_type = "table";
    form->SetFontSpec("微软雅黑", 11, 800, FALSE, FALSE);
    form->valuealign = kAlignCenter;
    form->EnableNameIndex(TRUE);
    for (const auto& [name, kind] : {std::pair{"carrier_company_id", "id"}, std::pair{"out_type", "string"}}) {
        CControlItem* hidden = form->AddItem(name, "", "", kind, "", 32);
        hidden->visible = 0;
    }
    if (CControlItem* kind = form->FindItemSz("out_type"))
        kind->value = outType;

    // One field from its UI-table column, caption with a colon; the next free x.
    const auto field = [&](const char* name, const char* kind, int x, int y, int captionWidth, int valueWidth) {
        auto* item = new CControlItem;
        item->name = name;
        const int next = ApplyColumnDef(item, columns, kind, x, y, captionWidth, valueWidth, r, true);
        if (form->AddChild(item) == 0) {
            delete item;
            return std::pair<CControlItem*, int>{form->FindItemSz(name), next};
        }
        return std::pair{item, next};
    };
    const auto box = [&](const char* name, const char* caption, int x, int y, int w, const char* ticked) {
        CControlItem* item = AddCheckBox(name, caption, x, y, w, r);
        const CString start = GetConfigValue(name) == ticked ? "1" : "0";
        item->default_value = start;
        item->value = start;
        return item;
    };

    // Row 1: number, times and the two quantity boxes.
    int y = t;
    int x = m;
    x = field("number", "edit", x, y, 80, Q).second;
    const bool withTime = BatchFormSession().transferHasTime;
    auto [dispatch, afterDispatch] = field("dispatch_time", withTime ? "datetime" : "date", x, y, 80, withTime ? Q + 80 : Q);
    SetDispatchTimeDefault(dispatch);
    x = field("expect_arrived_time", "date", afterDispatch, y, 80, Q).second;
    x += 8;
    box("use_c_carrier", "为合同承运商", x, y, 120, "1");
    box("use_actual_value", "用运单货物实际数量", x + 128, y, Q, "1");

    // Row 2: carrier, phones, remark, tax rate.
    y = t + r;
    auto [carrier, afterCarrier] = field("carrier_name", "combo", m, y, 80, Q);
    carrier->table_code_item_name = "id";
    carrier->table_descr_item_name = "name";
    carrier->fmt |= kFmtComboBadge | kFmtFramed;
    carrier->fmt2 |= kFmt2LookupCombo;
    carrier->value_color = kPaletteRequiredCaption;
    (void)GetOrAddTableContainer(*carrier);
    x = field("carrier_phone", "edit", afterCarrier, y, 80, Q).second;
    x = field("query_phone", "edit", x, y, 80, Q).second;
    CControlItem* remark = form->AddItem("remark", "备　　注:", "", "string", "edit", 128);
    remark->name_rc.SetRect(x, y, x + 80, y + r);
    remark->value_rc.SetRect(x + 80, y, x + 80 + Q, y + r);
    x += 80 + Q;
    (void)field("tax_rate", "combo", x, y, 40, 80);

    // Row 3: stations, and for an own branch the vehicle.
    y = t + 2 * r;
    auto [origin, afterOrigin] = field("dispatch_station_name", "combo", m, y, 80, Q);
    origin->table_descr_item_name = "name";
    origin->fmt |= kFmtComboBadge | kFmtFramed;
    origin->value_color = kPaletteRequiredCaption;
    origin->default_value = handedOut ? CString() : BatchFormSession().departmentName;
    origin->value = origin->default_value;
    (void)GetOrAddTableContainer(*origin);
    auto [dest, afterDest] = field("dest_station_name", "combo", afterOrigin, y, 80, Q);
    dest->db_type = "string";
    dest->table_descr_item_name = "name";
    dest->fmt |= kFmtComboBadge | kFmtFramed | kFmtColumnList;
    dest->value_color = kPaletteRequiredCaption;
    dest->default_value = handedOut ? CString() : CString("dest_station_name|dest_station_phone|dest_station_mobile");
    dest->value = handedOut ? CString() : m_presetDestination;
    (void)GetOrAddTableContainer(*dest);
    x = field("dest_station_phone", "edit", afterDest, y, 80, Q).second;
    if (self) {
        auto [vehicle, afterVehicle] = field("vehicle_number", "edit", x, y, 80, Q - 70);
        vehicle->db_type = "string";
        if (GetConfigValue("use_vehicle_number") == "true")
            vehicle->value_color = kPaletteRequiredCaption;
        box("use_vehicle_number", "车牌必填", afterVehicle, y, 70, "true")->value_color =
            kPaletteMarkedCaption;
    }

    // Row 4: the shipper.
    y = t + 3 * r;
    x = m;
    for (const char* name : {"shipper_name", "shipper_contact", "shipper_phone", "shipper_address"})
        x = field(name, "edit", x, y, 80, Q).second;
    box("use_transport_mode", "运输方式必填", x, y, 120, "true")->value_color = kPaletteMarkedCaption;

    // Row 5: how the totals are shared, the totals, settlement and transport mode.
    y = t + 4 * r;
    CControlItem* mode = form->AddItem("shared_type", "分摊方式:", "", "string", "combo", 32);
    mode->name_rc.SetRect(m, y, m + 80, y + r);
    mode->value_rc.SetRect(m + 80, y, m + S, y + r);
    mode->fmt |= kFmtCoded | kFmtReadOnly | kFmtFramed;
    mode->valuealign = kAlignCenter;
    mode->value_color = kPaletteMarkedCaption;
    for (const auto& [code, caption] : kBatchShareModes)
        (void)mode->AddItem(code, caption, code, "string", "", 32);
    x = m + S;
    for (const char* total : {"pickup_fee", "freight", "delivery_fee"}) {
        auto [item, next] = field(total, "edit", x, y, 80, S - 80);
        item->value_color = kPaletteMarkedCaption;
        x = next;
    }
    auto [settlement, afterSettlement] = field("settlement_type", "combo", x, y, 80, S - 80);
    settlement->fmt |= kFmtCoded | kFmtReadOnly | kFmtFramed;
    settlement->table_type_item_value = "transfer_settlement_type";
    settlement->value_color = kPaletteRequiredCaption;
    settlement->default_value = GetConfigValue("ts_st");
    settlement->value = settlement->default_value;
    auto [transportMode, afterMode] = field("transport_mode", "combo", afterSettlement, y, 80, S - 80);
    (void)afterMode;
    transportMode->fmt |= kFmtReadOnly | kFmtFramed;
    if (GetConfigValue("use_transport_mode") == "true")
        transportMode->value_color = kPaletteRequiredCaption;

    // Row 6: the number of bills and the boxes that take values from each waybill.
    y = t + 155;
    CControlItem* bills = form->AddItem("total_orders", "总票数：", "", "int", "edit", 8);
    bills->name_rc.SetRect(m + 110, y, m + 170, y + 25);
    bills->value_rc.SetRect(m + 170, y, m + 210, y + 25);
    bills->fmt |= kFmtReadOnly | kFmtFramed;
    const struct {
        const char* name;
        const char* caption;
    } fromWaybill[] = {{"use_s_order_address", "从运单提取提货地址"},
                       {"use_s_order_origin", "从运单提取发货网点"},
                       {"use_s_order_dest", "从运单提取目的网点"},
                       {"remark_from_sorder", "从运单获取备注"}};
    int at = m + 240;
    for (const auto& option : fromWaybill) {
        box(option.name, option.caption, at, y, S, "1")->value_color = kPaletteMarkedCaption;
        at += 150;
    }

    // The fields join the dialog whole, so that each gets its control id.
    AddItem(form);

    // The grid of waybills.
    auto* list = new CControlItem;
    list->name = kGrid;
    list->displayname = "中转货物列表:";
    list->type = "list";
    list->db_type = "table";
    list->table_name = kTable;
    list->ui_table = kLayout;
    list->name_rc.SetRect(m, t + 160, m + 200, t + 180);
    list->value_rc.SetRect(m, t + 180, width - m - 3, height - kButtonBand - kCaptionBand);
    list->namealign = kAlignLeft;
    list->name_bk_color = m_listHeaderColor;
    list->grid_color = kPaletteGrey153GridLine;
    list->value_font_size = 10;
    list->value_font_weight = 400;
    list->fmt = kFmtListFilterRow | kFmtListFilterAtOnce | kFmtFramed | kFmtOwnColumns | kFmtListCheckBoxes | kFmtListTotals;
    AddItem(list);
    // Made at once with its columns: the user's layout, else the default set.
    CreateItem(list);
    (void)GetOrAddTableContainer(*list);
    AddLayoutButtons(list, true);
    SetupEditableColumns(list);

    AddButtonRow();

    for (CControlItem* child : form->GetChildren()) {
        if (child->type.IsEmpty())
            continue;
        child->namealign = kAlignRight;
        child->fmt |= kFmtFramed;
        if (child->type != "combo" && child->type != "date" && child->type != "datetime")
            child->fmt |= kFmtTransparent;
    }
}

void CRZTMSTransferOrderBatchDlg::AddButtonRow()
{
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 1200;
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 720;
    const int m = 10;
    const int y = height - kCaptionBand - kButtonBand + 10;
    const struct {
        const char* style;
        const char* caption;
        int id;
        int x;
        int w;
    } buttons[] = {{"add_button", "添加", kCmdAdd, m + 18, 72},
                   {"delete_button", "删除", kCmdDelete, m + 108, 72},
                   {"save_button", "保存", kCmdSave, m + 198, 72},
                   {"save_button", "保存并退出", kCmdSaveAndExit, m + 288, 108},
                   {"exit_button", "退出", kCmdExit, width - m - 90, 72}};
    for (const auto& button : buttons) {
        if (FindItemById(button.id) != nullptr)
            continue;
        CControlItem* item = AddButtonItem(button.style, button.caption, button.id, button.x, y, button.w, 30);
        if (item == nullptr)
            continue;
        if (button.id == kCmdSaveAndExit)
            item->fmt |= kFmtUnscaled;
        else
            ItemFaceColor(*item) = kPaletteButtonFace;
    }
}

void CRZTMSTransferOrderBatchDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(kLayout) : nullptr;
    if (layout == nullptr)
        return;
    for (const char* name : kBatchColumns)
        (void)AddTableItem(list, layout, name);
}

void CRZTMSTransferOrderBatchDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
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
            column->table_name = "RZ_CONSTANT";
            column->table_code_item_name = "code";
            column->table_descr_item_name = "descr";
            column->table_type_item_name = "type";
            column->table_type_item_value = "shipping_order_state";
            column->fmt |= kFmtCoded;
        } else if (name == "is_delivery") {
            column->fmt |= kFmtListCheckBoxes;
        }
    }
}
