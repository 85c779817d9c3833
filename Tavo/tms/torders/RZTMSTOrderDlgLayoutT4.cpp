// Layout t4 of the T-order form: stations and dates, the two parties, the goods grid, seven fee
// fields a row and, on a new order, the carrier who moves it with what the carrier is paid.

#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/torders/TOrderFormParts.h"
#include "Tavo/tms/torders/TOrderLayout.h"

#include <algorithm>

using namespace torder_form;

namespace
{

// Used for the grid, the fee block, the carrier rows and the height reserve below, so a change
// here moves them together.
constexpr int kT4Row = 26;
// From the goods grid's top to the end of the carrier's last row, without the grid itself, and
// the height of the print options' row above the command bar.
constexpr int kT4CarrierReach = 30 + 9 * kT4Row + 12 * kT4Row;
// The reach above comes to 30 + 21 * 26 = 576 px: nine rows down to the goods grid and twelve from
// its end to the end of the carrier's last row. With these 28 px, 604 px are reserved next to the
// grid.
constexpr int kT4OptionsRow = 28;

// The currency last used here, else yuan.
CString LastCurrency()
{
    const CString last = GetConfigValue("currency");
    return last.IsEmpty() ? CString("CNY") : last;
}

} // namespace

CControlItem* CRZTMSTOrderDlg::BuildLayoutT4()
{
    TOrderLayout layout;
    layout.width = FormWidth();
    const int width = layout.width;
    m_designRect = CRect(0, 0, width, FormHeight());
    // Copied before AddT4FeesAndRemarks overwrites m_sideMargin, so the upper sections and the
    // grid keep this value throughout.
    const int margin = m_sideMargin;
    constexpr int top = 30;
    // Four equal cells between the margins: with a width of 1000 and a margin of 20, 960 / 4 - 80
    // leaves 160 px for a value.
    layout.grid = {.left = margin,
                   .top = top + kT4Row,
                   .captionWidth = 80,
                   .valueWidth = (width - 2 * margin) / 4 - 80,
                   .rowHeight = kT4Row};
    // Seven fee fields a row from 10 px.
    layout.fees = {.left = 10, .captionWidth = 68, .valueWidth = (width - 496) / 7, .rowHeight = kT4Row};
    const FormGrid& grid = layout.grid;
    const int valueWidth = grid.valueWidth;
    // Decides both the height of the goods grid and whether the carrier section is built, so the
    // two always agree.
    const bool fresh = m_editNew != 0;
    CControlItem* root = MakeRoot();
    CFormWriter form(*this, *root);
    // Given to the writer before any field is placed, because some of the fields below are marked
    // kFromRecord.
    form.record = &m_record;

    // 基础信息, its first fields on the title's row.
    form.y = grid.RowTop(0);
    form.height = kT4Row;
    form.Title("base_info_title", "基础信息", margin, width - margin);
    form.x = margin + 80;
    // The title takes a full row of 26, while the fields beside it are 22 high. The height goes
    // back to 26 before the second row.
    form.height = 22;
    // Placed, styled and appended in separate steps, so the extra properties are on the item
    // before it joins the form. After that the pointer returned by Append is used, not origin.
    if (CControlItem* origin = form.Place("origin_station", "combo", 60, valueWidth - 20)) {
        form.Apply(origin, kTransparent | kRed);
        origin->fmt |= kFmtColumnList;
        origin->default_value = "origin_address|dest_address";
        origin->table_descr_item_name = "origin_address";
        form.AddList(form.Append(origin));
    }
    if (CControlItem* dest = form.Place("dest_station", "combo", 60, valueWidth - 20)) {
        form.Apply(dest, kRed);
        dest->table_descr_item_name = "name";
        (void)form.Append(dest);
    }
    form.Field("order_time", "date", 80, valueWidth, kTransparent | kFromRecord);
    form.Field("order_number", "edit", 80, valueWidth - 20, kValueLeft | kTransparent);
    // Rows are addressed by number instead of stepping y, so the lower fields of the first row
    // don't affect where this one starts.
    form.y = grid.RowTop(1);
    form.x = margin;
    form.height = kT4Row;
    form.Field("customer_name", "combo", 80, valueWidth,
               kRequired | kTransparent | kFromRecord | kUnderlined | kList);
    form.Field("customer_number", "edit", 80, valueWidth, kTransparent | kUnderlined);
    form.Field("pickup_date", "date", 80, valueWidth, kTransparent | kUnderlined);
    form.Field("service_date", "date", 80, valueWidth, kTransparent | kUnderlined);

    // 联系信息 and 货物信息.
    form.y = grid.RowTop(2);
    form.Title("contact_info_title", "联系信息", margin, width - margin);
    AddContactBlock(form, 80, kT4Row, true);
    // Row 2 holds the contact title and rows 3 to 6 are left for the contact block. The fixed
    // number keeps this title in place wherever the block leaves the writer.
    form.y = grid.RowTop(7);
    form.height = kT4Row;
    form.Title("cargo_info_title", "货物信息", margin, width - margin);
    // A new order's carrier rows end above the print options under the form: on a short dialog
    // the goods grid gives up the height they need, down to two lines.
    const int listHeight = fresh ? std::clamp(FormHeight() - kT4CarrierReach - kT4OptionsRow, 60, 130) : 156;
    (void)AddGoodsListItem(root, grid.RowTop(8), listHeight, 0x10004110);
    // For a new order the grid takes what is left of the form, between 60 and 130 px. A form
    // height of 700 gives 700 - 604 = 96, a height of 800 is cut to 130 and one of 640 raised to
    // 60. At 700 the fees start at 264 + 96 = 360, the carrier rows end at 360 + 312 = 672, and
    // the 28 px for the options reach exactly 700.
    const int feesTop = grid.RowTop(8) + listHeight;
    AddT4FeesAndRemarks(form, layout, feesTop);

    // Seven rows lie between: the fee title, four fee rows, the remark title and the remark row.
    // Another row in that section needs this factor and kT4CarrierReach raised as well.
    if (fresh)
        BuildCarrierSection(root, feesTop + 7 * kT4Row);
    root->value_rc.bottom = FormHeight();
    return root;
}

void CRZTMSTOrderDlg::AddT4FeesAndRemarks(CFormWriter& form, const TOrderLayout& layout, int feesTop)
{
    const int width = layout.width;
    const int margin = layout.grid.left;
    // Seven slots with captions of 68 take 476 px, and 10 px on both sides make the 496 taken off
    // the width. A width of 1000 leaves 504 / 7 = 72 px for a value.
    const FormGrid& fees = layout.fees;
    // 费用信息.
    form.y = feesTop;
    form.Title("fee_info_title", "费用信息", margin, width - margin);
    m_sideMargin = fees.left;
    // Sets both coordinates, since the fields before have moved x along the row.
    const auto row = [&form, &fees](int y) {
        form.y = y;
        form.x = fees.left;
    };
    const auto fee = [&](const char* name, const char* kind, unsigned words) {
        return form.Field(name, kind, fees.captionWidth, fees.valueWidth, words | kUnderlined);
    };
    // Seven fields fill each of the first three rows, counting those in the loops, and the tax
    // pair stands alone in the fourth. A field added to a full row would run past the last slot.
    row(feesTop + kT4Row);
    fee("delivery_type", "combo", kTransparent | kFromRecord);
    if (CControlItem* currency = fee("currency", "combo", kPickOnly))
        currency->default_value = LastCurrency();
    fee("price_type", "combo", kPickOnly);
    for (const char* name : {"price", "freight", "pickup_fee", "delivery_fee"})
        fee(name, "edit", 0);
    row(feesTop + 2 * kT4Row);
    for (const char* name : {"unloading_fee", "packing_fee", "upstairs_fee", "advanced_fee", "rebate"})
        fee(name, "edit", 0);
    if (CControlItem* total = fee("total_fee", "edit", kReadOnly))
        FillFeeContainer(total);
    fee("settlement_type", "combo", 0);
    row(feesTop + 3 * kT4Row);
    fee("prepay_type", "combo", 0);
    for (const char* name : {"prepay", "receipt_pay", "collect", "monthly", "oil_card", "collection_fee"})
        fee(name, "edit", 0);
    row(feesTop + 4 * kT4Row);
    fee("tax_rate", "combo", kPickOnly);
    fee("tax_amount", "edit", 0);

    // 备注信息.
    form.y = feesTop + 5 * kT4Row;
    form.Title("remark_info_title", "备注信息", fees.left, width - fees.left);
    row(feesTop + 6 * kT4Row);
    // The remark row has a split of its own. With a width of 1000 the unit is 610 / 5 = 122, and
    // the remark takes two units plus 10 px.
    const int remarkValue = (width - 390) / 5;
    form.Field("receipt_type", "combo", 74, remarkValue, kPickOnly | kUnderlined);
    form.Field("number_of_receipt", "edit", 74, remarkValue, kUnderlined);
    form.Field("spec_request", "edit", 74, remarkValue, kUnderlined);
    form.Field("remark", "edit", 64, 2 * remarkValue + 10, kRemarkStyle);
}

// Builds a small tree below the root: the transport item holds the carrier's fields, and a second
// table item inside it holds the costs. Each level has its own writer, but positions are still
// counted from the form's top.
void CRZTMSTOrderDlg::BuildCarrierSection(CControlItem* root, int top)
{
    const int width = FormWidth();
    CFormWriter form(*this, *root);
    form.y = top;
    form.height = kT4Row;
    form.Title("carrier_info_title", "运输费用", 10, width - 10);
    m_sideMargin = 10;
    // An existing transport item is used again, so a second one with the same name is not added.
    CControlItem* transport = FindItem(kTransportTable);
    if (transport == nullptr) {
        transport = new CControlItem;
        transport->name = kTransportTable;
        transport->table_name = kTransportTable;
        transport->db_type = "table";
        transport->type = "table";
        // The carrier's fields tell the dialog of their edits: they take ids of the form's owner.
        transport->owner = root->owner;
        // Until the root accepts it, the new item belongs to this method. On refusal it is deleted
        // and the section ends with just its title.
        if (!root->AddChild(transport)) {
            delete transport;
            return;
        }
    }
    CFormWriter carrier(*this, *transport, "ui_table_transport");
    carrier.y = top + kT4Row;
    carrier.x = 10;
    carrier.height = kT4Row;
    // Six captions of 68 and 20 px of margins make 428. A width of 1000 gives 572 / 6 = 95,
    // rounded down, and the row ends at 988.
    const int w6 = (width - 428) / 6;
    carrier.Field("supplier_number", "edit", 68, w6, kUnderlined);
    carrier.Field("supplier", "combo", 68, w6, kUnderlined);
    // The vehicle and the driver: captions without a colon, plates in capitals.
    carrier.colon = false;
    if (CControlItem* vehicle = carrier.Place("vehicle_number", "combo", 68, w6)) {
        carrier.Apply(vehicle, kUnderlined | kUpperCase);
        vehicle->fmt |= kFmtColumnList;
        vehicle->default_value = "vehicle_number|driver_name";
        carrier.AddList(carrier.Append(vehicle));
    }
    carrier.Field("vehicle_type", "combo", 68, w6, kUnderlined | kUpperCase | kList);
    carrier.Field("driver_name", "combo", 68, w6, kUnderlined | kList);
    carrier.Field("driver_phone", "edit", 68, w6, kUnderlined);

    CControlItem* relate = transport->AddItem(kTransportOrderTable, nullptr, nullptr, nullptr, nullptr, 0);
    // Without this item there is no parent for the costs, so the carrier's fields stay and the
    // cost rows are left out.
    if (relate == nullptr)
        return;
    // Passed down from the transport item so the cost fields are under the same owner as the
    // carrier's fields.
    relate->owner = transport->owner;
    relate->table_name = kTransportOrderTable;
    relate->type = "table";
    relate->db_type = "table";
    CFormWriter costs(*this, *relate, "ui_table_rz_t_order_expense");
    costs.height = kT4Row;
    const int w7 = (width - 496) / 7;
    const auto row = [&costs](int y) {
        costs.y = y;
        costs.x = 10;
    };
    // The list is used twice, for the fields and for the children of r_total_fee, so a cost added
    // here reaches both. Six costs and the total fill the seven slots of the row.
    const char* parts[] = {"r_freight",          "r_pickup_fee",   "r_delivery_fee",
                           "r_warehouse_in_fee", "r_advanced_fee", "r_other_fee"};
    row(top + 2 * kT4Row);
    for (const char* name : parts)
        costs.Field(name, "edit", 68, w7, kUnderlined);
    if (CControlItem* total = costs.Field("r_total_fee", "edit", 68, w7, kReadOnly | kUnderlined)) {
        for (const char* name : parts)
            (void)total->AddItem(name, nullptr, nullptr, nullptr, nullptr, 0);
    }
    row(top + 3 * kT4Row);
    costs.Field("r_settlement_type", "combo", 68, w7, kUnderlined);
    costs.Field("r_prepay_type", "combo", 68, w7, kUnderlined);
    for (const char* name : {"r_prepay", "r_receipt_pay", "r_collect", "r_monthly", "r_oil_card"})
        costs.Field(name, "edit", 68, w7, kUnderlined);
    // Last carrier row. It ends five rows below top, and kT4CarrierReach counts on that.
    row(top + 4 * kT4Row);
    costs.Field("r_rebate", "edit", 68, w7, kUnderlined);
}

void CRZTMSTOrderDlg::ShowCarrierSection(bool show)
{
    // For any other layout root stays null, so a call there changes nothing.
    CControlItem* root = TOrderUi() == "t4" ? FindItem(kTable) : nullptr;
    if (root == nullptr)
        return;
    const auto showItem = [show](CControlItem* item) {
        if (item == nullptr)
            return;
        // The flag is set even while the item has no window, and ShowWindow is called just where a
        // window handle exists.
        item->visible = show ? 1 : 0;
        if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
            item->window->ShowWindow(show ? SW_SHOW : SW_HIDE);
    };
    showItem(root->FindItemSz("carrier_info_title"));
    if (CControlItem* transport = root->FindItemSz(kTransportTable)) {
        // The carrier's fields are direct children of the transport item, and the costs lie one
        // level deeper, so they need a loop of their own. The parts below r_total_fee are not
        // touched.
        for (CControlItem* item : transport->GetChildren()) {
            showItem(item);
            if (item->name == kTransportOrderTable)
                for (CControlItem* cost : item->GetChildren())
                    showItem(cost);
        }
    }
    // Items without a window get no ShowWindow call, so the dialog has to repaint to show or clear
    // them.
    Invalidate();
}
