// The customer order form: the "RZ_ORDER" container and its sections built in code, items found
// by name and made only when missing, placed again and shown by the order type on every layout;
// the fee table under the total, and the button bar with the two unit choices.

#include "Tavo/tms/orders/RZTMSOrderDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/orders/OrderFees.h"
#include "Tavo/tms/orders/OrderSettings.h"
#include "platform/CodePage.h"

#include <string>

namespace
{

constexpr int kOrderRow = 28;
constexpr int kOrderLeft = 50;
constexpr int kOrderCaption = 80;
constexpr UINT kOrderCaptionRight = 0x20000000;

// Combos whose entries carry whole records, read when one is chosen.
constexpr const char* kRecordCombos[] = {"customer_name",     "origin_warehouse", "consignee_name",
                                         "consignor_contact", "consignee_contact", "goods_name"};
// Items that start with the record's value when they are made.
constexpr const char* kRecordInitials[] = {"order_type",   "po_time",  "contract_number", "customer_number",
                                           "business_type", "storehouse", "origin_station"};

bool IsSalesOrTransport(const CString& type)
{
    return type == "sales" || type == "transport";
}

CString DefaultCurrency(const char* name)
{
    const CString chosen = OrderSettingCode(name, "currency");
    return chosen.IsEmpty() ? CString("CNY") : chosen;
}

} // namespace

CControlItem* CRZTMSOrderDlg::Place(const char* name, const char* kind, int x, int y, int captionWidth,
                                    int valueWidth, int height, bool shown)
{
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return nullptr;
    CControlItem* item = form->FindItemSz(name);
    if (item == nullptr) {
        item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, theTableContainer.FindUITable(kUITable), kind, x, y, captionWidth, valueWidth,
                             height, true);
        item->namealign = kOrderCaptionRight;
        // Typed and chosen values sit in white boxes, as on every entry form.
        if (item->type == "edit" || item->type == "combo" || item->type == "date" || item->type == "datetime")
            item->fmt |= 0x1000;
        for (const char* field : kRecordInitials)
            if (item->name == field)
                item->value = m_record.GetValue(field);
        if (item->name == "currency" || item->name == "cargo_currency")
            item->value = DefaultCurrency(name);
        if (item->name == "unit_of_volume")
            item->value = theSession != nullptr ? theSession->unitOfVolume : CString();
        else if (item->name == "unit_of_weight" || item->name == "unit_of_net_weight")
            item->value = theSession != nullptr ? theSession->unitOfWeight : CString();
        item->default_value = item->value;
        if (!form->AddChild(item)) {
            delete item;
            return nullptr;
        }
        ++m_itemsCreated;
        for (const char* combo : kRecordCombos)
            if (item->name == combo)
                GetOrAddTableContainer(*item);
        if (GetSafeHwnd() != nullptr)
            CreateItem(item);
    }
    item->name_rc.SetRect(x, y, x + captionWidth, y + height);
    item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + height);
    item->visible = shown ? 1 : 0;
    if (item->window != nullptr)
        item_windows::Show(*item, shown ? TRUE : FALSE);
    return item;
}

CControlItem* CRZTMSOrderDlg::PlaceTitle(const char* name, const char* caption, int x, int y, int width, int height)
{
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return nullptr;
    CControlItem* title = form->FindItemSz(name);
    if (title == nullptr) {
        title = MakeTitleBar(name, caption, x, y, width, height);
        if (!form->AddChild(title)) {
            delete title;
            return nullptr;
        }
        ++m_itemsCreated;
        if (GetSafeHwnd() != nullptr)
            CreateItem(title);
    }
    title->name_rc.SetRect(x, y, x + width, y + height);
    title->value_rc = title->name_rc;
    return title;
}

void CRZTMSOrderDlg::OnLayout()
{
    if (FindItem(kTable) == nullptr) {
        if (m_editNew)
            ApplyCreateDefaults();
        LayoutForm();
        AddButtonBar();
    } else {
        LayoutForm();
    }
    CRZBaseDlg::OnLayout();
}

void CRZTMSOrderDlg::LayoutForm()
{
    const int W = FormWidth();
    const int H = DialogHeight() - kButtonBar - kCaptionBand;
    CControlItem* form = FindItem(kTable);
    if (form == nullptr) {
        form = new CControlItem;
        form->name = kTable;
        form->table_name = kTable;
        form->db_type = "table";
        form->type = "note";
        form->name_font_name = "微软雅黑";
        form->value_font_name = "微软雅黑";
        form->name_rc = CRect(0, 0, W, 0);
        form->SetOwner(this);
        form->EnableNameIndex(TRUE);
        ApplyItemColors(form);
        const struct {
            const char* name;
            const char* kind;
            CString value;
        } hidden[] = {{"id", "id", CString()},
                      {"receipt_descr", "string", CString()},
                      {"department_id", "id", m_record.GetValue("department_id")}};
        for (const auto& field : hidden) {
            auto* item = new CControlItem;
            item->name = field.name;
            item->db_type = field.kind;
            item->value = field.value;
            if (!form->AddChild(item))
                delete item;
        }
        AddItem(form);
    }
    form->value_rc = CRect(0, 0, W, H);
    const int c = (W - 100) / 4;
    const int v = c - 80;
    const int cell = kOrderCaption + v;
    const int doubleCell = kOrderCaption + 2 * v + kOrderCaption;
    const CControlItem* typeItem = form->FindItemSz("order_type");
    const CString type = typeItem != nullptr ? typeItem->GetValue() : m_record.GetValue("order_type");
    const bool purchase = type == "purchase";
    const bool shipRows = IsSalesOrTransport(type);
    const CControlItem* businessItem = form->FindItemSz("s_business_type");
    const CString business = businessItem != nullptr ? businessItem->GetValue() : CString();

    // 1. The base section: its first row lies on the title bar.
    PlaceTitle("base_info_title", "基础信息", kOrderLeft, 36, W - 2 * kOrderLeft, 28);
    Place("order_type", "combo", 130, 36, kOrderCaption, v + 170 - 210, 24, true);
    Place("s_business_type", "combo", v + 170, 36, kOrderCaption, v - 20, 24, true);
    const int poX = W - 2 * c - 50;
    Place("po_time", "date", poX, 36, kOrderCaption, v, 24, true);
    Place("number", "edit", poX + kOrderCaption + v, 36, kOrderCaption, v - 20, 24, true);

    // 2. The customer and the purchase or ship cells.
    int y = 64;
    int x = kOrderLeft;
    Place("customer_name", "combo", x, y, kOrderCaption, 2 * v + kOrderCaption, kOrderRow, true);
    x += doubleCell;
    Place("lading_number", "edit", x, y, kOrderCaption, v, kOrderRow, purchase);
    if (purchase)
        x += cell;
    Place("GP40", "edit", x, y, c / 4, c / 4, kOrderRow, purchase);
    if (purchase)
        x += c / 2;
    Place("GP20", "edit", x, y, c / 4, c / 4, kOrderRow, purchase);
    if (purchase)
        x += c / 2;
    Place("ship_name", "edit", x, y, kOrderCaption, v, kOrderRow, shipRows);
    if (shipRows)
        x += cell;
    CControlItem* trade = Place("trade_type", "combo", x, y, kOrderCaption, v, kOrderRow, shipRows);
    if (trade != nullptr && trade->GetChildCount() == 0) {
        (void)trade->AddItem("in", "内贸轮", "in", nullptr, nullptr, 0);
        (void)trade->AddItem("out", "外贸轮", "out", nullptr, nullptr, 0);
    }
    // 3. The ship row of sales and transport orders.
    x = kOrderLeft;
    if (shipRows)
        y += kOrderRow;
    CControlItem* classify = Place("business_classify", "combo", x, y, kOrderCaption, v, kOrderRow, shipRows);
    if (classify != nullptr && classify->GetChildCount() == 0) {
        (void)classify->AddItem("DD", "DD", "DD", nullptr, nullptr, 0);
        (void)classify->AddItem("SS", "SS", "SS", nullptr, nullptr, 0);
    }
    for (const char* name : {"ship_agent", "tech_contact", "tech_phone"}) {
        x += cell;
        Place(name, "edit", x, y, kOrderCaption, v, kOrderRow, shipRows);
    }
    // 4. The contract row.
    y += kOrderRow;
    x = kOrderLeft;
    for (const char* name : {"contract_number", "customer_number"}) {
        Place(name, "edit", x, y, kOrderCaption, v, kOrderRow, true);
        x += cell;
    }
    Place("business_type", "combo", x, y, kOrderCaption, v, kOrderRow, true);
    x += cell;
    Place("storehouse", "combo", x, y, kOrderCaption, v, kOrderRow, purchase);
    // 5. The stations, pickup and service dates; the captions follow the business type.
    y += kOrderRow;
    x = kOrderLeft;
    const bool import = business == "i_ship_import" || business == "i_air_import";
    CControlItem* origin = Place("origin_station", "combo", x, y, kOrderCaption, v, kOrderRow, true);
    x += cell;
    CControlItem* dest = Place("dest_station", "combo", x, y, kOrderCaption, v, kOrderRow, true);
    const UITableDef* ui = theTableContainer.FindUITable(kUITable);
    const auto caption = [ui](CControlItem* item, const char* fixed) {
        if (item == nullptr)
            return;
        if (fixed != nullptr) {
            item->displayname = fixed;
        } else if (const CControlItem* column = ui != nullptr ? ui->FindColumn(item->name.str()) : nullptr) {
            item->displayname = column->displayname + ":";
        }
    };
    caption(origin, import ? "起运国:" : nullptr);
    caption(dest, import ? "目的港:" : nullptr);
    x += cell;
    Place("pickup_date", "datetime", x, y, kOrderCaption, 2 * v + kOrderCaption, kOrderRow, true);
    y += kOrderRow;
    Place("service_date", "datetime", x, y, kOrderCaption, 2 * v + kOrderCaption, kOrderRow, true);

    // 6. The parties, consignor column first in the tab order.
    y += kOrderRow;
    PlaceTitle("contact_info_title", "联系信息", kOrderLeft, y, W - 2 * kOrderLeft, kOrderRow);
    const char* const parties[4][2] = {{"origin_warehouse", "consignee_name"},
                                       {"consignor_contact", "consignee_contact"},
                                       {"consignor_phone", "consignee_phone"},
                                       {"consignor_address", "consignee_address"}};
    for (int side = 0; side < 2; ++side) {
        int rowY = y;
        for (const auto& pair : parties) {
            rowY += kOrderRow;
            Place(pair[side], "combo", side == 0 ? kOrderLeft : 2 * v + 210, rowY, kOrderCaption,
                  2 * v + kOrderCaption, kOrderRow, true);
        }
    }
    y += 4 * kOrderRow;

    // 7. The cargo.
    y += kOrderRow;
    PlaceTitle("cargo_info_title", "货物信息", kOrderLeft, y, W - 2 * kOrderLeft, kOrderRow);
    y += kOrderRow;
    x = kOrderLeft;
    for (const char* name : {"goods_name", "specification", "model", "material"}) {
        Place(name, "combo", x, y, kOrderCaption, v, kOrderRow, true);
        x += cell;
    }
    y += kOrderRow;
    x = kOrderLeft;
    Place("package_name", "combo", x, y, 40, v, kOrderRow, true);
    x += 40 + v;
    for (const char* name : {"vat", "keg"}) {
        Place(name, "edit", x, y, 40, 80, kOrderRow, true);
        x += 120;
    }
    x += 4;
    Place("piece", "edit", x, y, 0, 76, kOrderRow, true);
    x += 76;
    if (CControlItem* unit = Place("piece_unit", "text", x, y, 0, 40, kOrderRow, true); unit != nullptr && unit->value.IsEmpty()) {
        unit->displayname = "件";
    }
    x += 40;
    Place("volume", "edit", x, y, 0, 76, kOrderRow, true);
    x += 76;
    Place("unit_of_volume", "text", x, y, 0, 40, kOrderRow, true);
    x += 40;
    Place("net_weight", "edit", x, y, 40, 80, kOrderRow, true);
    x += 120;
    Place("unit_of_net_weight", "text", x, y, 0, 40, kOrderRow, true);
    x += 40;
    Place("weight", "edit", x, y, 40, 76, kOrderRow, true);
    x += 116;
    Place("unit_of_weight", "text", x, y, 0, 40, kOrderRow, true);
    y += kOrderRow;
    Place("thinner", "edit", 50, y, 80, 80, kOrderRow, true);
    Place("cargo_value", "edit", 210, y, 80, 80, kOrderRow, true);
    Place("cargo_currency", "combo", 370, y, 80, 80, kOrderRow, true);
    Place("replenishment_remark", "edit", 530, y, 80, 2 * c + 530 - 610, kOrderRow, shipRows);

    // 8. The fee grid: six cells of 160 a row, whatever the width.
    y += kOrderRow;
    PlaceTitle("fee_info_title", "费用信息", kOrderLeft, y, W - 2 * kOrderLeft, kOrderRow);
    const char* const feeRows[6][6] = {
        {"currency", "price_type", "price", "freight", "pickup_fee", "delivery_fee"},
        {"loading_fee", "package_fee", "upstairs_fee", "tax_rate", nullptr, nullptr},
        {"agent_fee", "customs_fee", "manage_fee", "ferry_fee", "port_fee", "labor_fee"},
        {"storage_fee", "lift_fee", "point_fee", "terminal_fee", "lighterage", "check_fee"},
        {"sign_fee", "forklift_fee", "delay_fee", "fuel_fee", "bridge_fee", "driver_subsidy"},
        {"hotel_fee", "fixed_fee", "subsidy", "total_fee", nullptr, nullptr}};
    for (const auto& row : feeRows) {
        y += kOrderRow;
        x = kOrderLeft;
        for (const char* name : row) {
            if (name == nullptr)
                break;
            const std::string field = name;
            const bool combo = field == "currency" || field == "price_type" || field == "tax_rate";
            const bool made = form->FindItemSz(name) == nullptr;
            CControlItem* item = Place(name, combo ? "combo" : "edit", x, y, kOrderCaption, 80, kOrderRow, true);
            if (made && item != nullptr && field == "total_fee")
                BuildFeeColumns(item);
            x += 160;
        }
    }

    // 9. The remarks.
    y += kOrderRow;
    PlaceTitle("remark_info_title", "备注信息", kOrderLeft, y, W - 2 * kOrderLeft, kOrderRow);
    y += kOrderRow;
    Place("receipt_type", "combo", 50, y, 80, v, kOrderRow, true);
    Place("spec_request", "edit", c + 50, y, 80, v, kOrderRow, true);
    Place("remark", "edit", 2 * c + 50, y, 80, 4 * c + 54 - (2 * c + 130), kOrderRow, true);

    // 10. The container reaches the dialog's foot.
    form->value_rc.bottom = DialogHeight();
    RefreshUnitTexts();
}

void CRZTMSOrderDlg::RefreshUnitTexts()
{
    const struct {
        const char* name;
        const char* type;
    } units[] = {{"unit_of_weight", "weight"}, {"unit_of_net_weight", "weight"}, {"unit_of_volume", "volume"}};
    for (const auto& unit : units) {
        CControlItem* text = FindItemIn(kTable, unit.name);
        if (text == nullptr || theSession == nullptr)
            continue;
        // The unit's name as the service describes it; the code itself when it has none.
        const CString code = text->GetValue().IsEmpty() ? text->value : text->GetValue();
        const CString descr = theSession->GetConstantDescr(unit.type, code);
        text->displayname = descr.IsEmpty() ? code : CString(platform::Utf8ToGbkString(descr.str()).c_str());
    }
}

void CRZTMSOrderDlg::BuildFeeColumns(CControlItem* total)
{
    if (total == nullptr)
        return;
    total->DeleteChildren();
    for (const OrderFee& fee : kOrderFees) {
        CControlItem* column = total->AddItem(fee.name, fee.caption, nullptr, nullptr, nullptr, 0);
        if (column != nullptr) {
            column->db_type = "money";
            column->preset_width = 80;
        }
    }
}

void CRZTMSOrderDlg::AddButtonBar()
{
    const int W = FormWidth();
    const int m = 10;
    const int top = DialogHeight() - kCaptionBand - kButtonBar + (kButtonBar - 30) / 2;
    const auto button = [&](const char* style, const char* caption, int id, int x, int width) {
        if (CControlItem* item = AddButtonItem(style, caption, id, x, top, width, 30))
            item->fmt |= 0x2000000;
    };
    const bool canNew = HasPermission("rz_order_new");
    const bool canUpdate = HasPermission("rz_order_update");
    int x = m + 9;
    if (canNew) {
        button("new_button", "新建", 1900, m + 9, 72);
        button("new_copy_button", "复制新建", 1557, m + 90, 80);
        x = m + 179;
    }
    if (canUpdate) {
        button("alter_button", "修改", 1938, x, 72);
        x += 81;
    }
    if (canNew || canUpdate) {
        button("save_button", "保存", 1901, x, 72);
        button("cancel_button", "取消", 1905, x + 81, 72);
        x += 162;
    }
    if (HasPermission("rz_order_invalid")) {
        button("invalid_button", "作废", 1937, x, 72);
        x += 81;
    }
    if (HasPermission("rz_order_translate"))
        button("direct_button", "转运单", 1909, x, 72);
    button("exit_button", "退出", 1936, W - m - 90, 72);

    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return;
    const struct {
        const char* name;
        const char* caption;
        const char* kind;
        int left;
        CString unit;
    } units[] = {{"weight_unit", "重量:", "weight", W - 240, theSession != nullptr ? theSession->unitOfWeight : CString()},
                 {"volume_unit", "体积:", "volume", W - 140, theSession != nullptr ? theSession->unitOfVolume : CString()}};
    for (const auto& unit : units) {
        if (form->FindItemSz(unit.name) != nullptr)
            continue;
        auto* item = new CControlItem;
        item->name = unit.name;
        item->displayname = unit.caption;
        item->db_type = "string";
        item->type = "combo";
        item->table_name = "RZ_CONSTANT";
        item->table_code_item_name = "code";
        item->table_descr_item_name = "descr";
        item->table_type_item_name = "type";
        item->table_type_item_value = unit.kind;
        item->value = unit.unit;
        item->default_value = unit.unit;
        item->namealign = kOrderCaptionRight;
        item->name_rc.SetRect(unit.left, 2, unit.left + 40, 34);
        item->value_rc.SetRect(unit.left + 40, 2, unit.left + 100, 34);
        if (!form->AddChild(item))
            delete item;
    }
}
