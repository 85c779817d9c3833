// Layout t1 of the T-order form: one order with one kind of goods in five titled sections, and
// with the rebate flag one more fee row.

#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/torders/TOrderFormParts.h"

#include <string>

namespace
{

void SetT1Lookup(CControlItem* item, const char* table, const char* key, const char* display)
{
    if (item == nullptr)
        return;
    item->table_name = table;
    item->table_code_item_name = key;
    item->table_descr_item_name = display;
}

void SetT1Constant(CControlItem* item, const char* type)
{
    if (item == nullptr)
        return;
    SetT1Lookup(item, "RZ_CONSTANT", "code", "descr");
    item->table_type_item_name = "type";
    item->table_type_item_value = type;
}

void UnderlineT1Value(CControlItem* item)
{
    if (item != nullptr)
        item->valuealign |= kAlignUnderline;
}

} // namespace

CControlItem* CRZTMSTOrderDlg::BuildLayoutT1(bool rebate)
{
    const int width = FormWidth();
    const int Hf = FormHeight();
    m_designRect = CRect(0, 0, width, Hf);
    const int M = m_sideMargin;
    const int A = FitLabelWidth(80);
    const int Q = (width - 2 * M) / 4 - A;
    const int D = A / 3;
    CControlItem* root = MakeRoot();
    torder_form::CFormWriter form(*this, *root);
    const bool project = DialogEnvironment().IsProjectEnabled();
    const auto next = [&form](int x) {
        form.y += torder_form::kRowHeight;
        form.x = x;
    };
    const auto container = [this](CControlItem* item) {
        if (item != nullptr)
            GetOrAddTableContainer(*item);
    };

    // 基础信息: the first row shares the title's row.
    form.y = 30 + torder_form::kRowHeight;
    form.Title("base_info_title", "基础信息", M, width - M);
    form.x = M + 80;
    CControlItem* origin = form.Add("origin_station", "combo", A - D, Q - D);
    if (origin != nullptr) {
        SetT1Lookup(origin, "RZ_REGION", "id", "origin_address");
        origin->table_type_item_name = "level";
        origin->table_type_item_value = "2";
        origin->default_value = "origin_address|dest_address";
        origin->fmt |= kFmtTransparent | kFmtColumnList;
        origin->fmt2 |= kFmt2OrderCombo;
        UnderlineT1Value(origin);
        origin->value_color = kPaletteMarkedCaption;
        container(origin);
    }
    if (CControlItem* dest = form.Add("dest_station", "combo", A - D, Q - D)) {
        SetT1Lookup(dest, "RZ_REGION", "id", "name");
        dest->table_type_item_name = "level";
        dest->table_type_item_value = "2";
        UnderlineT1Value(dest);
        dest->value_color = kPaletteMarkedCaption;
    }
    if (CControlItem* time = form.Add("order_time", "date", A, Q)) {
        time->fmt |= kFmtTransparent;
        time->default_value = m_record.GetValue("order_time");
    }
    if (CControlItem* number = form.Add("order_number", "edit", A, Q - 20)) {
        number->fmt |= kFmtTransparent;
        number->valuealign = kAlignRight;
    }
    const auto plain = [&form](const char* name, const char* kind, int lw, int fw) {
        CControlItem* item = form.Add(name, kind, lw, fw);
        if (item != nullptr) {
            item->fmt |= kFmtTransparent;
            UnderlineT1Value(item);
        }
        return item;
    };
    const auto customer = [&] {
        if (CControlItem* item = plain("customer_name", "combo", A, Q)) {
            item->value_color = kPaletteRequiredCaption;
            item->default_value = m_record.GetValue("customer_name");
            container(item);
        }
    };
    next(M);
    if (project) {
        for (const char* name : {"project_name", "project_type"})
            if (CControlItem* item = plain(name, "combo", A, Q)) {
                item->default_value = m_record.GetValue(name);
                container(item);
            }
        customer();
        plain("customer_number", "edit", A, Q);
        next(M);
        if (CControlItem* from = form.Add("origin_address", "combo", A, Q)) {
            from->table_descr_item_name = "origin_address";
            from->default_value = "origin_address|dest_address";
            from->fmt |= kFmtTransparent | kFmtColumnList;
            from->fmt2 |= kFmt2OrderCombo;
            UnderlineT1Value(from);
        }
        if (CControlItem* to = form.Add("dest_address", "combo", A, Q)) {
            to->table_descr_item_name = "name";
            UnderlineT1Value(to);
        }
    } else {
        customer();
        plain("customer_number", "edit", A, Q);
        plain("in_number", "edit", A, Q);
        next(M);
    }
    plain("pickup_date", "date", A, Q);
    plain("service_date", "date", A, Q);

    // 联系信息: the consignor column first, then the consignee column.
    next(M);
    form.Title("contact_info_title", "联系信息", M, width - M);
    const char* sides[2][4] = {{"consignor_name", "consignor_contact", "consignor_phone", "consignor_address"},
                               {"consignee_name", "consignee_contact", "consignee_phone", "consignee_address"}};
    const int top = form.y;
    for (int side = 0; side < 2; ++side) {
        form.y = top;
        for (const char* name : sides[side]) {
            next(side == 0 ? M : M + 2 * (A + Q));
            CControlItem* item = form.Add(name, "combo", A, 2 * Q + A);
            if (item == nullptr)
                continue;
            UnderlineT1Value(item);
            const std::string field = name;
            if (field == "consignee_name" || field == "consignee_phone")
                item->value_color = kPaletteRequiredCaption;
            if (field.find("_name") != std::string::npos || field.find("_contact") != std::string::npos)
                container(item);
        }
    }

    // 货物信息
    next(M);
    form.Title("cargo_info_title", "货物信息", M, width - M);
    next(M);
    if (CControlItem* code = form.Add("goods_code", "combo", A, Q)) {
        UnderlineT1Value(code);
        container(code);
    }
    if (CControlItem* goods = form.Add("goods_name", "combo", A, Q)) {
        goods->table_name = "RZ_GOODS_NAME";
        UnderlineT1Value(goods);
        goods->value_color = kPaletteMarkedCaption;
        container(goods);
    }
    UnderlineT1Value(form.Add("spec", "combo", A, Q));
    UnderlineT1Value(form.Add("model", "combo", A, Q));
    next(M);
    if (CControlItem* piece = form.Add("piece", "edit", A, A))
        piece->valuealign |= kAlignUnderline | kAlignRight;
    form.x += 4;
    if (CControlItem* package = form.Add("package_name", "combo", 0, Q + 40)) {
        SetT1Lookup(package, "RZ_PACKAGE_NAME", "id", "name");
        UnderlineT1Value(package);
    }
    const CString weightUnit = theSession != nullptr ? theSession->unitOfWeight : CString();
    const CString volumeUnit = theSession != nullptr ? theSession->unitOfVolume : CString();
    const auto unit = [&form](const char* name, const char* type, UINT align, const CString& value, int lw) {
        if (CControlItem* item = form.Add(name, "text", lw, 0)) {
            SetT1Constant(item, type);
            item->namealign = align;
            item->name_font_size = 12;
            item->fmt |= kFmtCoded | kFmtReadOnly;
            item->value = value;
        }
    };
    if (CControlItem* weight = form.Add("weight", "edit", 0, A))
        weight->valuealign |= kAlignUnderline | kAlignRight;
    unit("weight_unit", "weight", 0x10000000, weightUnit, A / 2);
    if (CControlItem* volume = form.Add("volume", "edit", 0, A))
        volume->valuealign |= kAlignUnderline | kAlignRight;
    unit("volume_unit", "volume", 0x10100000, volumeUnit, A / 2);
    if (CControlItem* delivery = form.Add("delivery_type", "combo", A, Q)) {
        SetT1Constant(delivery, "delivery_type");
        delivery->fmt |= kFmtCoded | kFmtReadOnly;
        delivery->value = "delivery";
    }

    // 费用信息: six pairs a row from here on, with the narrow margin.
    next(M);
    form.Title("fee_info_title", "费用信息", M, width - M);
    m_sideMargin = 10;
    const int lw = A - 10;
    const int F = (width - 20) / 6 - lw;
    const auto fee = [&](const char* name, const char* kind) {
        CControlItem* item = form.Add(name, kind, lw, F);
        UnderlineT1Value(item);
        return item;
    };
    next(10);
    if (CControlItem* rate = fee("rate_id", "combo")) {
        rate->fmt |= kFmtReadOnly;
        container(rate);
    }
    if (CControlItem* currency = fee("currency", "combo")) {
        SetT1Constant(currency, "currency");
        currency->fmt |= kFmtReadOnly;
        const CString last = GetConfigValue("currency");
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
        container(vehicle);
    }
    fee("price", "edit");
    fee("freight", "edit");
    next(10);
    for (const char* name :
         {"pickup_fee", "delivery_fee", "unloading_fee", "packing_fee", "warehouse_in_fee", "advanced_fee"})
        fee(name, "edit");
    next(10);
    if (CControlItem* total = fee("total_fee", "edit")) {
        total->fmt |= kFmtReadOnly;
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
    if (rebate) {
        next(10);
        fee("rebate", "edit");
        if (CControlItem* paid = fee("is_rebate_paid", "combo"))
            paid->fmt |= kFmtReadOnly;
    }

    // 备注信息
    next(10);
    form.Title("remark_info_title", "备注信息", 10, width - 10);
    next(10);
    if (CControlItem* receipt = fee("receipt_type", "combo")) {
        SetT1Constant(receipt, "receipt_type");
        receipt->fmt |= kFmtReadOnly;
    }
    fee("number_of_receipt", "edit");
    fee("spec_request", "edit");
    if (CControlItem* remark = form.Add("remark", "edit", lw, 2 * F + lw))
        remark->valuealign = kAlignUnderline | kAlignLeft;
    if (CControlItem* salesman = fee("salesman", "combo"))
        salesman->fmt |= kFmtComboEmptyEntry;
    root->value_rc.bottom = Hf;
    return root;
}
