#include "Tavo/tms/orders/OrderForm.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/orders/OrderFees.h"
#include "Tavo/tms/orders/OrderSettings.h"
#include "platform/base/CodePage.h"

#include <string>

namespace
{

constexpr int kOrderRow = 28;
constexpr int kOrderLeft = 50;
constexpr int kOrderCaption = 80;
constexpr int kOrderUnitWidth = 40;

// Combos whose entries carry whole records, read when one is chosen.
constexpr const char* kRecordCombos[] = {"customer_name",     "origin_warehouse",  "consignee_name",
                                         "consignor_contact", "consignee_contact", "goods_name",
                                         "project_name"};
// Items that start with the record's value when they are made.
constexpr const char* kRecordInitials[] = {"order_type",      "po_time",       "contract_number",
                                           "customer_number", "business_type", "storehouse",
                                           "origin_station",  "project_name"};

CString DefaultCurrency(const char* name)
{
    const CString chosen = OrderSettingCode(name, "currency");
    return chosen.IsEmpty() ? CString("CNY") : chosen;
}

} // namespace

COrderForm::COrderForm(CMyDialog& dialog, const CRZTable& record, bool view, int& made)
    : m_dialog(dialog), m_record(record), m_view(view), m_made(made)
{
}

CControlItem* COrderForm::Place(const char* name, const char* kind, int x, int y, int captionWidth,
                                int valueWidth, int height, bool shown)
{
    CControlItem* form = m_dialog.FindItem(kTable);
    if (form == nullptr)
        return nullptr;
    CControlItem* item = form->FindItemSz(name);
    if (item == nullptr) {
        item = new CControlItem;
        item->name = name;
        (void)m_dialog.ApplyColumnDef(item, theTableContainer.FindUITable(kUITable), kind, x, y, captionWidth,
                                      valueWidth, height, true);
        item->namealign = kAlignRight;
        // Typed and chosen values sit in white boxes, as on every entry form.
        if (item->type == ControlKind::Edit || item->type == ControlKind::Combo ||
            item->type == ControlKind::Date || item->type == ControlKind::DateTime)
            item->fmt |= kFmtFramed;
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
        ++m_made;
        for (const char* combo : kRecordCombos)
            if (item->name == combo)
                m_dialog.GetOrAddTableContainer(*item);
        if (m_dialog.GetSafeHwnd() != nullptr)
            m_dialog.CreateItem(item);
    }
    item->name_rc.SetRect(x, y, x + captionWidth, y + height);
    item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + height);
    item->visible = shown ? 1 : 0;
    if (item->window != nullptr)
        item_windows::Show(*item, shown ? TRUE : FALSE);
    return item;
}

CControlItem* COrderForm::PlaceTitle(const char* name, const char* caption, int x, int y, int width,
                                     int height)
{
    CControlItem* form = m_dialog.FindItem(kTable);
    if (form == nullptr)
        return nullptr;
    CControlItem* title = form->FindItemSz(name);
    if (title == nullptr) {
        title = MakeTitleBar(name, caption, x, y, width, height);
        if (!form->AddChild(title)) {
            delete title;
            return nullptr;
        }
        ++m_made;
        if (m_dialog.GetSafeHwnd() != nullptr)
            m_dialog.CreateItem(title);
    }
    title->name_rc.SetRect(x, y, x + width, y + height);
    title->value_rc = title->name_rc;
    return title;
}

CControlItem* COrderForm::Container(int width, int height)
{
    CControlItem* form = m_dialog.FindItem(kTable);
    if (form == nullptr) {
        form = new CControlItem;
        form->name = kTable;
        form->table_name = kTable;
        form->db_type = "table";
        form->type = "note";
        form->name_font_name = "微软雅黑";
        form->value_font_name = "微软雅黑";
        form->name_rc = CRect(0, 0, width, 0);
        form->SetOwner(&m_dialog);
        form->EnableNameIndex(TRUE);
        m_dialog.ApplyItemColors(form);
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
        m_dialog.AddItem(form);
    }
    form->value_rc = CRect(0, 0, width, height);
    return form;
}

// The measures every section of the form shares, and what the order's type shows.
struct COrderForm::Measures {
    CControlItem* form = nullptr;
    int width = 0;
    // A quarter of the row, its value width and a caption with the value.
    int cell = 0;
    int valueWidth = 0;
    int cellWidth = 0;
    int doubleCell = 0;
    bool purchase = false;
    bool sales = false;
    bool goodsOrder = false;
    bool shipRows = false;
    CString business;
};

CControlItem* COrderForm::Layout(int width, int height)
{
    Measures layout;
    layout.form = Container(width, height);
    layout.width = width;
    layout.cell = (width - 100) / 4;
    layout.valueWidth = layout.cell - 80;
    m_cell = layout.cell;
    layout.cellWidth = kOrderCaption + layout.valueWidth;
    layout.doubleCell = kOrderCaption + 2 * layout.valueWidth + kOrderCaption;
    const CControlItem* typeItem = layout.form->FindItemSz("order_type");
    const CString type = typeItem != nullptr ? typeItem->GetValue() : m_record.GetValue("order_type");
    layout.purchase = type == "purchase";
    layout.sales = type == "sales";
    layout.goodsOrder = layout.purchase || layout.sales;
    // The editor shows the ship cells for sales and transport orders, the view for sales only.
    layout.shipRows = m_view ? layout.sales : (layout.sales || type == "transport");
    const CControlItem* businessItem = layout.form->FindItemSz("s_business_type");
    layout.business = businessItem != nullptr ? businessItem->GetValue() : CString();

    int y = PlaceBaseRows(layout);
    y = PlaceStationRows(layout, y);
    y = PlaceParties(layout, y);
    y = PlaceCargo(layout, y);
    y = PlaceFees(layout, y);
    PlaceRemarks(layout, y);

    // 10. The container reaches the dialog's foot.
    layout.form->value_rc.bottom = height;
    RefreshUnitTexts(m_dialog);
    return layout.form;
}

int COrderForm::PlaceBaseRows(const Measures& layout)
{
    // 1. The base section: its first row lies on the title bar.
    PlaceTitle("base_info_title", "基础信息", kOrderLeft, 36, layout.width - 2 * kOrderLeft, 28);
    Place("order_type", "combo", 130, 36, kOrderCaption, layout.valueWidth + 170 - 210, 24, true);
    Place("s_business_type", "combo", layout.valueWidth + 170, 36, kOrderCaption, layout.valueWidth - 20, 24,
          !m_view || layout.goodsOrder);
    const int poX = layout.width - 2 * layout.cell - 50;
    Place("po_time", "date", poX, 36, kOrderCaption, layout.valueWidth, 24, true);
    Place("number", "edit", poX + kOrderCaption + layout.valueWidth, 36, kOrderCaption,
          layout.valueWidth - 20, 24, true);

    // 2. The customer and the purchase or ship cells.
    int y = 64;
    int x = kOrderLeft;
    Place("customer_name", "combo", x, y, kOrderCaption, 2 * layout.valueWidth + kOrderCaption, kOrderRow,
          true);
    x += layout.doubleCell;
    Place("lading_number", "edit", x, y, kOrderCaption, layout.valueWidth, kOrderRow, layout.purchase);
    if (layout.purchase)
        x += layout.cellWidth;
    Place("GP40", "edit", x, y, layout.cell / 4, layout.cell / 4, kOrderRow, layout.purchase);
    if (layout.purchase)
        x += layout.cell / 2;
    Place("GP20", "edit", x, y, layout.cell / 4, layout.cell / 4, kOrderRow, layout.purchase);
    if (layout.purchase)
        x += layout.cell / 2;
    Place("ship_name", "edit", x, y, kOrderCaption, layout.valueWidth, kOrderRow, layout.shipRows);
    if (layout.shipRows)
        x += layout.cellWidth;
    CControlItem* trade =
        Place("trade_type", "combo", x, y, kOrderCaption, layout.valueWidth, kOrderRow, layout.shipRows);
    if (trade != nullptr && trade->GetChildCount() == 0) {
        (void)trade->AddItem("in", "内贸轮", "in", nullptr, nullptr, 0);
        (void)trade->AddItem("out", "外贸轮", "out", nullptr, nullptr, 0);
    }
    // 3. The ship row; on the view, other orders have their project here.
    x = kOrderLeft;
    if (layout.shipRows)
        y += kOrderRow;
    CControlItem* classify = Place("business_classify", "combo", x, y, kOrderCaption, layout.valueWidth,
                                   kOrderRow, layout.shipRows);
    if (classify != nullptr && classify->GetChildCount() == 0) {
        (void)classify->AddItem("DD", "DD", "DD", nullptr, nullptr, 0);
        (void)classify->AddItem("SS", "SS", "SS", nullptr, nullptr, 0);
    }
    for (const char* name : {"ship_agent", "tech_contact", "tech_phone"}) {
        x += layout.cellWidth;
        Place(name, "edit", x, y, kOrderCaption, layout.valueWidth, kOrderRow, layout.shipRows);
    }
    if (m_view) {
        const bool project = !layout.goodsOrder;
        int px = layout.doubleCell + kOrderLeft;
        Place("project_name", "combo", px, 64, kOrderCaption, layout.valueWidth, kOrderRow, project);
        px += layout.cellWidth;
        Place("project_code", "edit", px, 64, kOrderCaption, layout.valueWidth, kOrderRow, project);
    }
    return y;
}

int COrderForm::PlaceStationRows(const Measures& layout, int y)
{
    // 4. The contract row.
    y += kOrderRow;
    int x = kOrderLeft;
    for (const char* name : {"contract_number", "customer_number"}) {
        Place(name, "edit", x, y, kOrderCaption, layout.valueWidth, kOrderRow, true);
        x += layout.cellWidth;
    }
    Place("business_type", "combo", x, y, kOrderCaption, layout.valueWidth, kOrderRow, true);
    x += layout.cellWidth;
    Place("storehouse", "combo", x, y, kOrderCaption, layout.valueWidth, kOrderRow, layout.purchase);
    // 5. The stations, pickup and service dates; the captions follow the business type (on the
    // view, the order type).
    y += kOrderRow;
    x = kOrderLeft;
    const bool abroad =
        m_view ? layout.purchase : (layout.business == "i_ship_import" || layout.business == "i_air_import");
    CControlItem* origin =
        Place("origin_station", "combo", x, y, kOrderCaption, layout.valueWidth, kOrderRow, true);
    x += layout.cellWidth;
    CControlItem* dest =
        Place("dest_station", "combo", x, y, kOrderCaption, layout.valueWidth, kOrderRow, true);
    const UITableDef* ui = theTableContainer.FindUITable(kUITable);
    const auto caption = [ui](CControlItem* item, const char* fixed) {
        if (item == nullptr)
            return;
        if (fixed != nullptr)
            item->displayname = fixed;
        else if (const CControlItem* column = ui != nullptr ? ui->FindColumn(item->name.str()) : nullptr)
            item->displayname = column->displayname + ":";
    };
    caption(origin, abroad ? "起运国:" : nullptr);
    caption(dest, abroad ? "目的港:" : nullptr);
    x += layout.cellWidth;
    Place("pickup_date", "datetime", x, y, kOrderCaption, 2 * layout.valueWidth + kOrderCaption, kOrderRow,
          true);
    y += kOrderRow;
    Place("service_date", "datetime", x, y, kOrderCaption, 2 * layout.valueWidth + kOrderCaption, kOrderRow,
          true);
    return y;
}

int COrderForm::PlaceParties(const Measures& layout, int y)
{
    // 6. The parties, consignor column first in the tab order.
    y += kOrderRow;
    PlaceTitle("contact_info_title", "联系信息", kOrderLeft, y, layout.width - 2 * kOrderLeft, kOrderRow);
    const char* const parties[4][2] = {{"origin_warehouse", "consignee_name"},
                                       {"consignor_contact", "consignee_contact"},
                                       {"consignor_phone", "consignee_phone"},
                                       {"consignor_address", "consignee_address"}};
    for (int side = 0; side < 2; ++side) {
        int rowY = y;
        for (const auto& pair : parties) {
            rowY += kOrderRow;
            Place(pair[side], "combo", side == 0 ? kOrderLeft : 2 * layout.valueWidth + 210, rowY,
                  kOrderCaption, 2 * layout.valueWidth + kOrderCaption, kOrderRow, true);
        }
    }
    y += 4 * kOrderRow;
    return y;
}

int COrderForm::PlaceCargo(const Measures& layout, int y)
{
    // 7. The cargo.
    y += kOrderRow;
    PlaceTitle("cargo_info_title", "货物信息", kOrderLeft, y, layout.width - 2 * kOrderLeft, kOrderRow);
    y += kOrderRow;
    int x = kOrderLeft;
    for (const char* name : {"goods_name", "specification", "model", "material"}) {
        Place(name, "combo", x, y, kOrderCaption, layout.valueWidth, kOrderRow, true);
        x += layout.cellWidth;
    }
    y += kOrderRow;
    x = kOrderLeft;
    const bool drums = !m_view || layout.goodsOrder;
    const auto strip = [&](const char* name, const char* kind, int captionWidth, int valueWidth, bool shown) {
        Place(name, kind, x, y, captionWidth, valueWidth, kOrderRow, shown);
        if (shown)
            x += captionWidth + valueWidth;
    };
    // A unit is a text: its words are drawn in its caption's place, left beside the quantity.
    const auto unit = [&](const char* name, bool shown) {
        if (CControlItem* text = Place(name, "text", x, y, kOrderUnitWidth, 0, kOrderRow, shown))
            text->namealign = kAlignLeft;
        if (shown)
            x += kOrderUnitWidth;
    };
    strip("package_name", "combo", 40, layout.valueWidth, true);
    if (m_view) {
        // The view runs pieces first, then the drums, volume, gross and net weight.
        strip("piece", "edit", 0, 76, true);
        unit("piece_unit", true);
        strip("vat", "edit", 40, 80, drums);
        strip("keg", "edit", 40, 80, drums);
        strip("volume", "edit", 0, 76, true);
        unit("unit_of_volume", true);
        strip("weight", "edit", 0, 76, true);
        unit("unit_of_weight", true);
        strip("net_weight", "edit", 40, 80, drums);
        unit("unit_of_net_weight", drums);
        for (const char* name : {"length", "width", "height"})
            strip(name, "edit", 40, 80, !layout.goodsOrder);
    } else {
        strip("vat", "edit", 40, 80, true);
        strip("keg", "edit", 40, 80, true);
        x += 4;
        strip("piece", "edit", 0, 76, true);
        unit("piece_unit", true);
        strip("volume", "edit", 0, 76, true);
        unit("unit_of_volume", true);
        strip("net_weight", "edit", 40, 80, true);
        unit("unit_of_net_weight", true);
        strip("weight", "edit", 40, 76, true);
        unit("unit_of_weight", true);
    }
    if (CControlItem* unit = layout.form->FindItemSz("piece_unit"))
        unit->displayname = "件";
    y += kOrderRow;
    Place("thinner", "edit", 50, y, 80, 80, kOrderRow, drums);
    Place("cargo_value", "edit", 210, y, 80, 80, kOrderRow, !m_view || layout.goodsOrder);
    Place("cargo_currency", "combo", 370, y, 80, 80, kOrderRow, !m_view || layout.goodsOrder);
    Place("replenishment_remark", "edit", 530, y, 80, 2 * layout.cell + 530 - 610, kOrderRow,
          m_view ? layout.sales : layout.shipRows);
    return y;
}

int COrderForm::PlaceFees(const Measures& layout, int y)
{
    // 8. The fee grid: six cells of 160 a row, whatever the width.
    y += kOrderRow;
    PlaceTitle("fee_info_title", "费用信息", kOrderLeft, y, layout.width - 2 * kOrderLeft, kOrderRow);
    const char* const feeRows[6][6] = {
        {"currency", "price_type", "price", "freight", "pickup_fee", "delivery_fee"},
        {"loading_fee", "package_fee", "upstairs_fee", "tax_rate", nullptr, nullptr},
        {"agent_fee", "customs_fee", "manage_fee", "ferry_fee", "port_fee", "labor_fee"},
        {"storage_fee", "lift_fee", "point_fee", "terminal_fee", "lighterage", "check_fee"},
        {"sign_fee", "forklift_fee", "delay_fee", "fuel_fee", "bridge_fee", "driver_subsidy"},
        {"hotel_fee", "fixed_fee", "subsidy", "total_fee", nullptr, nullptr}};
    for (const auto& row : feeRows) {
        y += kOrderRow;
        int x = kOrderLeft;
        for (const char* name : row) {
            if (name == nullptr)
                break;
            const std::string field = name;
            const bool combo = field == "currency" || field == "price_type" || field == "tax_rate";
            const bool made = layout.form->FindItemSz(name) == nullptr;
            CControlItem* item =
                Place(name, combo ? "combo" : "edit", x, y, kOrderCaption, 80, kOrderRow, true);
            // The view's total is a plain field: it sums nothing.
            if (made && item != nullptr && field == "total_fee" && !m_view)
                BuildOrderFeeColumns(item);
            x += 160;
        }
    }
    return y;
}

void COrderForm::PlaceRemarks(const Measures& layout, int y)
{
    // 9. The remarks.
    y += kOrderRow;
    PlaceTitle("remark_info_title", "备注信息", kOrderLeft, y, layout.width - 2 * kOrderLeft, kOrderRow);
    y += kOrderRow;
    Place("receipt_type", "combo", 50, y, 80, layout.valueWidth, kOrderRow, true);
    Place("spec_request", "edit", layout.cell + 50, y, 80, layout.valueWidth, kOrderRow, true);
    Place("remark", "edit", 2 * layout.cell + 50, y, 80, 4 * layout.cell + 54 - (2 * layout.cell + 130),
          kOrderRow, true);
    m_remarkBottom = y + 56;
}

void COrderForm::RefreshUnitTexts(CMyDialog& dialog)
{
    const struct {
        const char* name;
        const char* type;
    } units[] = {
        {"unit_of_weight", "weight"}, {"unit_of_net_weight", "weight"}, {"unit_of_volume", "volume"}};
    for (const auto& unit : units) {
        CControlItem* text = dialog.FindItemIn(kTable, unit.name);
        if (text == nullptr || theSession == nullptr)
            continue;
        // The unit's name as the service describes it; the code itself when it has none.
        const CString code = text->GetValue().IsEmpty() ? text->value : text->GetValue();
        const CString descr = OrderConstantDescr(unit.type, code);
        text->displayname = descr.IsEmpty() ? code : CString(platform::Utf8ToGbkString(descr.str()).c_str());
    }
}

void BuildOrderFeeColumns(CControlItem* total)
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
