// Layout t1 of the T-order form: one order with one kind of goods in five titled sections, and
// with the rebate flag one more fee row.

#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/torders/TOrderFormParts.h"
#include "Tavo/tms/torders/TOrderLayout.h"

#include <string>

namespace
{

// The null test lets callers hand over the result of form.Add directly, since that can be null.
// The three names are replaced on each call, while table_type_item_name and its value stay as they
// were, so a filter such as level = 2 has to be set by the caller.
void SetT1Lookup(CControlItem* item, const char* table, const char* key, const char* display)
{
    if (item == nullptr)
        return;
    item->table_name = table;
    item->table_code_item_name = key;
    item->table_descr_item_name = display;
}

// Constants share one table and are told apart by the type pair. For currency the item ends up
// with RZ_CONSTANT, code, descr and the pair type = "currency".
void SetT1Constant(CControlItem* item, const char* type)
{
    // SetT1Lookup has its own null test, but the two assignments after it dereference item
    // directly, so the test is needed here as well.
    if (item == nullptr)
        return;
    SetT1Lookup(item, "RZ_CONSTANT", "code", "descr");
    item->table_type_item_name = "type";
    item->table_type_item_value = type;
}

void UnderlineT1Value(CControlItem* item)
{
    // The flag is or-ed in, so an alignment that is already there survives. A later plain
    // assignment to valuealign would drop the line again, so call this after such an assignment.
    if (item != nullptr)
        item->valuealign |= kAlignUnderline;
}

void AddT1Container(CMyDialog& dialog, CControlItem* item)
{
    // GetOrAddTableContainer takes a reference, so a field that form.Add did not deliver has to be
    // stopped before the dereference.
    if (item != nullptr)
        dialog.GetOrAddTableContainer(*item);
}

// The next row of the writer, from x.
void NextT1Row(torder_form::CFormWriter& form, int x)
{
    // Rows are opened before they are filled: a section calls this first and then writes its title
    // or fields. y therefore stays on the last written row between sections, and the next section
    // must step down itself. x has to be reset because the fields of a row are placed one after
    // another from it.
    form.y += torder_form::kRowHeight;
    form.x = x;
}

// A see-through field with the line under its value.
CControlItem* AddPlainT1Field(torder_form::CFormWriter& form, const char* name, const char* kind,
                              int captionWidth, int valueWidth)
{
    CControlItem* item = form.Add(name, kind, captionWidth, valueWidth);
    if (item != nullptr) {
        item->fmt |= kFmtTransparent;
        UnderlineT1Value(item);
    }
    // The result can be null, so callers test it before they set more properties. Those that need
    // nothing else ignore it.
    return item;
}

} // namespace

// One writer is passed by reference through the five sections, and each starts from the y the one
// before left behind. The order of the calls is therefore the order on the form, and a row added
// in one section pushes down the sections after it. The geometry is worked out once in layout and
// shared as const.
CControlItem* CRZTMSTOrderDlg::BuildLayoutT1(bool rebate)
{
    // The fee block with the narrow margin.
    const TOrderLayout layout = StartCellLayout(torder_form::kRowHeight, 10);
    CControlItem* root = MakeRoot();
    torder_form::CFormWriter form(*this, *root);
    AddT1BaseInfo(form, layout);
    AddT1Contacts(form, layout);
    AddT1Cargo(form, layout);
    AddT1Fees(form, layout, rebate);
    AddT1Remarks(form, layout);
    // The height comes from the layout and not from the writer's last y, so adding a row to a
    // section does not change it by itself.
    root->value_rc.bottom = layout.formHeight;
    return root;
}

void CRZTMSTOrderDlg::AddT1BaseInfo(torder_form::CFormWriter& form, const TOrderLayout& layout)
{
    const int left = layout.grid.left;
    const int captionWidth = layout.grid.captionWidth;
    const int valueWidth = layout.grid.valueWidth;
    // The stations narrow by a third of a caption each.
    const int narrowing = captionWidth / 3;
    // 基础信息: the first row shares the title's row.
    form.y = 30 + torder_form::kRowHeight;
    form.Title("base_info_title", "基础信息", left, layout.width - left);
    // The fields start 80 px in because the title stands at the left of the same row. The narrower
    // stations make up for that: with a caption of 80, narrowing is 80 / 3 = 26, and each station
    // gives up 26 px of caption and 26 px of value, 104 px for the two.
    form.x = left + 80;
    CControlItem* origin =
        form.Add("origin_station", "combo", captionWidth - narrowing, valueWidth - narrowing);
    if (origin != nullptr) {
        // The lookup reads RZ_REGION with level 2 and shows origin_address, whereas dest_station
        // below shows name from the same table and level.
        SetT1Lookup(origin, "RZ_REGION", "id", "origin_address");
        origin->table_type_item_name = "level";
        origin->table_type_item_value = "2";
        // Together with kFmtColumnList, default_value carries two column names joined by a bar
        // here. In order_time and customer_name the same member takes a value from the record, so
        // don't replace one kind by the other.
        origin->default_value = "origin_address|dest_address";
        origin->fmt |= kFmtTransparent | kFmtColumnList;
        origin->fmt2 |= kFmt2OrderCombo;
        UnderlineT1Value(origin);
        origin->value_color = kPaletteMarkedCaption;
        AddT1Container(*this, origin);
    }
    if (CControlItem* dest =
            form.Add("dest_station", "combo", captionWidth - narrowing, valueWidth - narrowing)) {
        SetT1Lookup(dest, "RZ_REGION", "id", "name");
        dest->table_type_item_name = "level";
        dest->table_type_item_value = "2";
        UnderlineT1Value(dest);
        dest->value_color = kPaletteMarkedCaption;
    }
    if (CControlItem* time = form.Add("order_time", "date", captionWidth, valueWidth)) {
        time->fmt |= kFmtTransparent;
        time->default_value = m_record.GetValue("order_time");
    }
    if (CControlItem* number = form.Add("order_number", "edit", captionWidth, valueWidth - 20)) {
        number->fmt |= kFmtTransparent;
        // A plain assignment, so this field has right alignment alone and no underline, unlike the
        // fields in the rows below.
        number->valuealign = kAlignRight;
    }
    // The writer is still on the title's row at this point; the customer rows step down on their
    // own.
    AddT1CustomerRows(form, layout);
}

// Both variants fill two rows, so the contacts start at the same height either way. With projects
// the first row holds project name, project type, customer and customer number, and the second the
// two addresses and the dates. Without them the first row holds customer, customer number and
// in_number, and the second just the dates.
void CRZTMSTOrderDlg::AddT1CustomerRows(torder_form::CFormWriter& form, const TOrderLayout& layout)
{
    const int left = layout.grid.left;
    const int captionWidth = layout.grid.captionWidth;
    const int valueWidth = layout.grid.valueWidth;
    // The customer field stands third in the project variant and first in the other. The lambda
    // keeps its settings in one place while each branch decides when to call it, because the
    // moment of the call fixes the position.
    const auto customer = [&] {
        if (CControlItem* item = AddPlainT1Field(form, "customer_name", "combo", captionWidth, valueWidth)) {
            item->value_color = kPaletteRequiredCaption;
            item->default_value = m_record.GetValue("customer_name");
            AddT1Container(*this, item);
        }
    };
    NextT1Row(form, left);
    if (layout.project) {
        for (const char* name : {"project_name", "project_type"})
            if (CControlItem* item = AddPlainT1Field(form, name, "combo", captionWidth, valueWidth)) {
                // The field name is also the key in the record, so a name added to this list must
                // exist under the same spelling in m_record to get a starting value.
                item->default_value = m_record.GetValue(name);
                AddT1Container(*this, item);
            }
        customer();
        AddPlainT1Field(form, "customer_number", "edit", captionWidth, valueWidth);
        NextT1Row(form, left);
        if (CControlItem* from = form.Add("origin_address", "combo", captionWidth, valueWidth)) {
            from->table_descr_item_name = "origin_address";
            from->default_value = "origin_address|dest_address";
            from->fmt |= kFmtTransparent | kFmtColumnList;
            from->fmt2 |= kFmt2OrderCombo;
            UnderlineT1Value(from);
        }
        if (CControlItem* to = form.Add("dest_address", "combo", captionWidth, valueWidth)) {
            to->table_descr_item_name = "name";
            UnderlineT1Value(to);
        }
    } else {
        customer();
        AddPlainT1Field(form, "customer_number", "edit", captionWidth, valueWidth);
        AddPlainT1Field(form, "in_number", "edit", captionWidth, valueWidth);
        // Opens the row for the dates. The project branch has opened its second row already, and
        // there the dates follow the two addresses.
        NextT1Row(form, left);
    }
    AddPlainT1Field(form, "pickup_date", "date", captionWidth, valueWidth);
    AddPlainT1Field(form, "service_date", "date", captionWidth, valueWidth);
}

void CRZTMSTOrderDlg::AddT1Contacts(torder_form::CFormWriter& form, const TOrderLayout& layout)
{
    const FormGrid& grid = layout.grid;
    // 联系信息: the consignor column first, then the consignee column.
    NextT1Row(form, grid.left);
    form.Title("contact_info_title", "联系信息", grid.left, layout.width - grid.left);
    const char* sides[2][4] = {
        {"consignor_name", "consignor_contact", "consignor_phone", "consignor_address"},
        {"consignee_name", "consignee_contact", "consignee_phone", "consignee_address"}};
    // Both columns start from this y. After the second pass the writer stands four rows below it,
    // as it does after the first, so the cargo section can go on from there.
    const int top = form.y;
    for (int side = 0; side < 2; ++side) {
        form.y = top;
        for (const char* name : sides[side]) {
            // The left edge is set again for each field, so the four fields stand below each
            // other. Side 0 starts at cell 0 and side 1 at cell 2, and each field takes the value
            // width of two cells.
            NextT1Row(form, grid.CellLeft(2 * side));
            CControlItem* item = form.Add(name, "combo", grid.captionWidth, grid.ValueWidth(2));
            // The row was opened before the field was tried, so a missing field leaves a gap and
            // the rows of the two columns stay level.
            if (item == nullptr)
                continue;
            UnderlineT1Value(item);
            // Turned into a std::string so that == compares the text; on two const char pointers
            // it would compare addresses.
            const std::string field = name;
            if (field == "consignee_name" || field == "consignee_phone")
                item->value_color = kPaletteRequiredCaption;
            // Picks the names and contacts of both parties, four of the eight fields. Phones and
            // addresses contain neither part and get no container.
            if (field.find("_name") != std::string::npos || field.find("_contact") != std::string::npos)
                AddT1Container(*this, item);
        }
    }
}

void CRZTMSTOrderDlg::AddT1Cargo(torder_form::CFormWriter& form, const TOrderLayout& layout)
{
    const int left = layout.grid.left;
    const int captionWidth = layout.grid.captionWidth;
    const int valueWidth = layout.grid.valueWidth;
    // 货物信息
    NextT1Row(form, left);
    form.Title("cargo_info_title", "货物信息", left, layout.width - left);
    NextT1Row(form, left);
    if (CControlItem* code = form.Add("goods_code", "combo", captionWidth, valueWidth)) {
        UnderlineT1Value(code);
        AddT1Container(*this, code);
    }
    if (CControlItem* goods = form.Add("goods_name", "combo", captionWidth, valueWidth)) {
        goods->table_name = "RZ_GOODS_NAME";
        UnderlineT1Value(goods);
        goods->value_color = kPaletteMarkedCaption;
        AddT1Container(*this, goods);
    }
    // The result goes straight into the helper, which accepts null, so no test is needed around
    // these two.
    UnderlineT1Value(form.Add("spec", "combo", captionWidth, valueWidth));
    UnderlineT1Value(form.Add("model", "combo", captionWidth, valueWidth));
    NextT1Row(form, left);
    // The count is a short number, so its value gets just the width of a caption. The package name
    // follows without a caption of its own and reads as the unit of the count, with the 4 px below
    // as the gap between them.
    if (CControlItem* piece = form.Add("piece", "edit", captionWidth, captionWidth))
        piece->valuealign |= kAlignUnderline | kAlignRight;
    form.x += 4;
    if (CControlItem* package = form.Add("package_name", "combo", 0, valueWidth + 40)) {
        SetT1Lookup(package, "RZ_PACKAGE_NAME", "id", "name");
        UnderlineT1Value(package);
    }
    // Without a session the units are empty strings and the two unit fields are still created, so
    // the row keeps its shape.
    const CString weightUnit = theSession != nullptr ? theSession->unitOfWeight : CString();
    const CString volumeUnit = theSession != nullptr ? theSession->unitOfVolume : CString();
    // The width goes to the caption and the value gets none, which is why alignment and font size
    // are set on the name side. Weight and its unit then take one and a half captions, for example
    // 80 + 40 = 120 px, and volume takes the same.
    const auto unit = [&form](const char* name, const char* type, UINT align, const CString& value,
                              int width) {
        if (CControlItem* item = form.Add(name, "text", width, 0)) {
            SetT1Constant(item, type);
            item->namealign = align;
            item->name_font_size = 12;
            item->fmt |= kFmtCoded | kFmtReadOnly;
            item->value = value;
        }
    };
    if (CControlItem* weight = form.Add("weight", "edit", 0, captionWidth))
        weight->valuealign |= kAlignUnderline | kAlignRight;
    unit("weight_unit", "weight", 0x10000000, weightUnit, captionWidth / 2);
    if (CControlItem* volume = form.Add("volume", "edit", 0, captionWidth))
        volume->valuealign |= kAlignUnderline | kAlignRight;
    unit("volume_unit", "volume", 0x10100000, volumeUnit, captionWidth / 2);
    if (CControlItem* delivery = form.Add("delivery_type", "combo", captionWidth, valueWidth)) {
        SetT1Constant(delivery, "delivery_type");
        delivery->fmt |= kFmtCoded | kFmtReadOnly;
        // Written to value and not to default_value, as in the unit fields above: the code
        // "delivery" is in the field from the start and does not come from the record.
        delivery->value = "delivery";
    }
}

// Shared by the fee section and the remark section, so both follow the same column widths. The
// result can be null; the underline helper copes with that, and callers test before setting
// anything else.
CControlItem* CRZTMSTOrderDlg::AddT1Fee(torder_form::CFormWriter& form, const TOrderLayout& layout,
                                        const char* name, const char* kind)
{
    CControlItem* item = form.Add(name, kind, layout.fees.captionWidth, layout.fees.valueWidth);
    UnderlineT1Value(item);
    return item;
}

void CRZTMSTOrderDlg::AddT1Fees(torder_form::CFormWriter& form, const TOrderLayout& layout, bool rebate)
{
    const int feesLeft = layout.fees.left;
    // 费用信息: six pairs a row from here on, with the narrow margin.
    NextT1Row(form, layout.grid.left);
    form.Title("fee_info_title", "费用信息", layout.grid.left, layout.width - layout.grid.left);
    // Changed only now, after layout has been worked out and the upper sections are placed. The
    // title above still uses the grid's left edge, while the rows below use the fee block's.
    m_sideMargin = feesLeft;
    const auto fee = [&](const char* name, const char* kind) { return AddT1Fee(form, layout, name, kind); };
    NextT1Row(form, feesLeft);
    // A fee row has six slots, so the calls between two NextT1Row calls must add up to no more
    // than six. This first row takes rate, currency, price type, vehicle, price and freight.
    if (CControlItem* rate = fee("rate_id", "combo")) {
        rate->fmt |= kFmtReadOnly;
        AddT1Container(*this, rate);
    }
    if (CControlItem* currency = fee("currency", "combo")) {
        SetT1Constant(currency, "currency");
        currency->fmt |= kFmtReadOnly;
        const CString last = GetConfigValue("currency");
        // An empty setting, as before any currency was stored, falls back to CNY, so the field
        // starts with a currency in either case.
        currency->default_value = last.IsEmpty() ? CString("CNY") : last;
    }
    if (CControlItem* priceType = fee("price_type", "combo")) {
        SetT1Constant(priceType, "price_type");
        priceType->fmt |= kFmtReadOnly;
    }
    if (CControlItem* vehicle = fee("vehicle_type", "combo")) {
        vehicle->fmt |= kFmtTransparent;
        vehicle->fmt2 |= kFmt2OrderCombo;
        vehicle->table_descr_item_name = "name";
        vehicle->default_value = m_record.GetValue("vehicle_type");
        AddT1Container(*this, vehicle);
    }
    fee("price", "edit");
    fee("freight", "edit");
    NextT1Row(form, feesLeft);
    for (const char* name :
         {"pickup_fee", "delivery_fee", "unloading_fee", "packing_fee", "warehouse_in_fee", "advanced_fee"})
        fee(name, "edit");
    NextT1Row(form, feesLeft);
    if (CControlItem* total = fee("total_fee", "edit")) {
        total->fmt |= kFmtReadOnly;
        // Stays inside the test because total may be null. The field itself is read-only.
        FillFeeContainer(total);
    }
    fee("collect", "edit");
    fee("collection_fee", "edit");
    if (CControlItem* tax = fee("tax_rate", "combo")) {
        SetT1Constant(tax, "tax_rate");
        tax->fmt |= kFmtReadOnly;
    }
    fee("tax_amount", "edit");
    fee("damaged_fee", "edit");
    // The third row is full with total, collect, collection fee, tax rate, tax amount and damaged
    // fee, so the rebate pair needs a row of its own. The remarks start from the writer's y and
    // move down by one row with it.
    if (rebate) {
        NextT1Row(form, feesLeft);
        fee("rebate", "edit");
        if (CControlItem* paid = fee("is_rebate_paid", "combo"))
            paid->fmt |= kFmtReadOnly;
    }
}

void CRZTMSTOrderDlg::AddT1Remarks(torder_form::CFormWriter& form, const TOrderLayout& layout)
{
    const int feesLeft = layout.fees.left;
    // 备注信息
    NextT1Row(form, feesLeft);
    form.Title("remark_info_title", "备注信息", feesLeft, layout.width - feesLeft);
    NextT1Row(form, feesLeft);
    // The row adds up to six fee slots: receipt type, number of receipts, spec request, two for
    // the remark and one for the salesman.
    if (CControlItem* receipt = AddT1Fee(form, layout, "receipt_type", "combo")) {
        SetT1Constant(receipt, "receipt_type");
        receipt->fmt |= kFmtReadOnly;
    }
    AddT1Fee(form, layout, "number_of_receipt", "edit");
    AddT1Fee(form, layout, "spec_request", "edit");
    // Goes to form.Add directly because AddT1Fee knows just the single slot width. The alignment
    // is assigned as a whole, so the underline has to be named again.
    if (CControlItem* remark =
            form.Add("remark", "edit", layout.fees.captionWidth, layout.fees.ValueWidth(2)))
        remark->valuealign = kAlignUnderline | kAlignLeft;
    if (CControlItem* salesman = AddT1Fee(form, layout, "salesman", "combo"))
        salesman->fmt |= kFmtComboEmptyEntry;
}
