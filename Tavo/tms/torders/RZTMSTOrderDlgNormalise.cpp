// The normalisation every T-order form gets, built in or designed: the hidden fields the save
// and the pricing read, the lookups of the coded fields, the defaults of the account, the goods
// grid's unit captions, the title and the bottom bar.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/torders/TOrderFormParts.h"
#include "platform/base/CodePage.h"
#include "src/text/StrUtil.h"

#include <utility>

namespace
{

CString TOrderSessionText(CString CSession::*field)
{
    return theSession != nullptr ? theSession->*field : CString();
}

void SetTOrderLookup(CControlItem* item, const char* table, const char* key, const char* display)
{
    item->table_name = table;
    item->table_code_item_name = key;
    item->table_descr_item_name = display;
}

void SetTOrderConstant(CControlItem* item, const char* type)
{
    SetTOrderLookup(item, "RZ_CONSTANT", "code", "descr");
    item->table_type_item_name = "type";
    item->table_type_item_value = type;
}

void ClearTOrderLookup(CControlItem* item)
{
    item->table_name.Empty();
    item->table_code_item_name.Empty();
    item->table_descr_item_name.Empty();
    item->table_type_item_name.Empty();
    item->table_type_item_value.Empty();
}

// A single-choice field: the multiple-selection bit off, the given bits on.
void SingleChoice(CControlItem* item, UINT bits)
{
    item->fmt = (item->fmt & ~kFmtComboSelectFirst) | bits;
}

// "重量(千克)" and the like: the unit's shown name after the caption.
void CaptionWithUnit(CControlItem* column, const char* plain, const char* type, const CString& unit)
{
    const CString descr = theSession != nullptr ? theSession->GetConstantDescr(type, unit) : CString();
    const CString text = platform::Utf8ToGbkString(descr.str()).c_str();
    column->displayname =
        (column->displayname.IsEmpty() ? CString(plain) : column->displayname) + "(" + text + ")";
}

} // namespace

void CRZTMSTOrderDlg::NormaliseGoodsColumns(CControlItem* list, size_t firstColumn)
{
    // A stored order keeps the units it was entered in; a new one takes the company's.
    const bool stored = IsPositiveIntString(m_record.GetValue("id").str());
    const auto unit = [&](const char* field, CString CSession::*fallback) {
        const CString own = m_record.GetValue(field);
        return stored && !own.IsEmpty() ? own : TOrderSessionText(fallback);
    };
    const std::vector<CControlItem*>& columns = list->GetChildren();
    for (size_t i = firstColumn; i < columns.size(); ++i) {
        CControlItem* column = columns[i];
        const CString name = column->name;
        if (name == "weight" || name == "volume") {
            const bool weight = name == "weight";
            if (!weight)
                column->type = "edit";
            CaptionWithUnit(column, weight ? "重量" : "体积", weight ? "weight" : "volume",
                            weight ? unit("unit_of_weight", &CSession::unitOfWeight)
                                   : unit("unit_of_volume", &CSession::unitOfVolume));
            column->fmt |= kFmtNumeric;
            column->db_type = "float";
            column->length = 12;
        } else if (name == "unit_of_piece") {
            column->length = 16;
            SetTOrderConstant(column, "piece");
            column->fmt |= kFmtCoded;
        } else if (name == "piece") {
            if (column->displayname.IsEmpty())
                column->displayname = "件数";
            column->fmt |= kFmtNumeric;
            column->db_type = "int";
            column->length = 12;
        } else if (name == "freight" || name == "cost_of_goods" || name == "insurance" ||
                   name == "pickup_fee" || name == "delivery_fee" || name == "unloading_fee") {
            column->fmt |= kFmtNumeric;
        } else if (name == "price_type" && column->type == ControlKind::Combo) {
            SingleChoice(column, 0x208);
        } else if (name == "goods_name") {
            column->length = 128;
        }
    }
}

void CRZTMSTOrderDlg::NormaliseForm(CControlItem* root)
{
    const bool stored = IsPositiveIntString(m_record.GetValue("id").str());
    const bool customer = TOrderSessionText(&CSession::accountType) == "custom";
    const auto field = [root](const char* name) { return root->FindItemSz(name); };
    NormaliseKeys(root);
    NormaliseTerms(root, stored);
    NormaliseSigners(root, customer, stored);
    NormaliseParties(root, customer);
    NormaliseOrderNumbers(root);
    if (CControlItem* payment = field("prepay_payment_type")) {
        payment->DeleteChildren();
        payment->type = "combo";
        SetTOrderConstant(payment, "payment_type");
        payment->fmt |= kFmtCoded | kFmtReadOnly | kFmtFramed;
        payment->namealign = kAlignCenter;
        payment->valuealign = kAlignCenter;
    }
    if (CControlItem* goods = field(kGoodsList))
        NormaliseGoodsColumns(goods, 0);
    if (CControlItem* insurance = field("is_self_insurance")) {
        insurance->default_value = "1";
        insurance->value = "1";
    }
    if (CControlItem* lot = field("lot_number")) {
        lot->db_type = "string";
        lot->fmt &= ~kFmtReadOnly;
        lot->length = 32;
    }
    NormaliseHiddenFields(root);
    AddBottomBar(root);
    for (CControlItem* child : root->GetChildren()) {
        if ((child->valuealign & kAlignRequired) != 0)
            child->value_color = kPaletteRequiredCaption;
        if (child->type == ControlKind::TitleBar)
            child->line_color = kPaletteGrey160Line;
        child->fmt2 &= ~kFmt2OrderFormField;
    }
}

void CRZTMSTOrderDlg::NormaliseKeys(CControlItem* root)
{
    const auto field = [root](const char* name) { return root->FindItemSz(name); };
    if (CControlItem* department = FieldOrAdded(*root, "department_id", "id");
        department != nullptr && department->value.IsEmpty())
        department->value = m_record.GetValue("department_id");
    (void)FieldOrAdded(*root, "id", "id");
    AddDepartmentItem(root);
    for (const auto& [name, type] :
         {std::pair{"custom_classify", "string"}, std::pair{"origin_order_id", "id"},
          std::pair{"origin_order_type", "string"}, std::pair{"price_type", "string"},
          std::pair{"price", "float"}, std::pair{"split_type", "string"},
          std::pair{"receipt_descr", "string"}, std::pair{"op", "string"}})
        (void)FieldOrAdded(*root, name, type);
    if (CControlItem* classify = field("custom_classify"))
        classify->default_value = "temp";
    for (const char* name : {"receipt_descr", "op"})
        if (CControlItem* item = field(name))
            item->db_type = "string";
    if (CControlItem* op = field("op"))
        op->default_value = DialogEnvironment().GetLoginName();
    if (CControlItem* paid = field("is_rebate_paid");
        paid != nullptr && paid->type == ControlKind::Combo && paid->GetChildCount() == 0) {
        paid->AddItem("0", "", nullptr, nullptr, nullptr, 0);
        paid->AddItem("1", "已付", nullptr, nullptr, nullptr, 0);
        paid->AddItem("2", "未付", nullptr, nullptr, nullptr, 0);
    }
}

void CRZTMSTOrderDlg::NormaliseTerms(CControlItem* root, bool stored)
{
    const auto field = [root](const char* name) { return root->FindItemSz(name); };
    if (CControlItem* settlement = field("settlement_type")) {
        settlement->type = "combo";
        SetTOrderConstant(settlement, "settlement_type");
        SingleChoice(settlement, 0x20a);
        settlement->default_value.Empty();
        settlement->value_color = kPaletteRequiredCaption;
    }
    if (CControlItem* infoFee = field("is_info_fee_paid")) {
        SingleChoice(infoFee, 0xa);
        infoFee->default_value.Empty();
    }
    if (CControlItem* transport = field("transport_type")) {
        transport->default_value.Empty();
        SingleChoice(transport, 0x8);
    }
    if (CControlItem* receipt = field("receipt_type")) {
        receipt->type = "combo";
        SetTOrderConstant(receipt, "receipt_type");
        receipt->default_value.Empty();
        SingleChoice(receipt, 0x20a);
    }
    if (CControlItem* invoice = field("need_invoice"); invoice != nullptr && invoice->default_value.IsEmpty())
        SingleChoice(invoice, 0x8);
    if (CControlItem* taxRate = field("tax_rate"))
        SetTOrderConstant(taxRate, "tax_rate");
    if (CControlItem* make = field("make_invoice"); make != nullptr && make->default_value.IsEmpty())
        make->default_value = "1";
    if (CControlItem* settlement = field("settlement_type");
        settlement != nullptr && settlement->type == ControlKind::Combo) {
        SetTOrderConstant(settlement, "settlement_type");
        settlement->fmt |= kFmtCoded | kFmtReadOnly;
    }
    if (CControlItem* transport = field("transport_type")) {
        if (transport->type == ControlKind::Combo) {
            SetTOrderConstant(transport, "transport_type");
            transport->fmt |= kFmtCoded | kFmtReadOnly;
        } else {
            ClearTOrderLookup(transport);
            transport->fmt = kFmtFramed;
        }
    }
    if (CControlItem* delivery = field("delivery_type")) {
        delivery->db_type = "string";
        SetTOrderConstant(delivery, "delivery_type");
        const CString state = m_record.GetValue("tos");
        // At the destination, an order out for delivery or arrived keeps how it is delivered.
        if (stored && m_record.GetValue("site_type") == "dest" &&
            (state == "delivery" || state == "arrived")) {
            delivery->type = "edit";
            delivery->fmt |= kFmtReadOnly;
        } else if (delivery->type == ControlKind::Combo) {
            delivery->default_value.Empty();
            SingleChoice(delivery, 0x208);
        }
        delivery->fmt |= kFmtCoded;
    }
    for (const char* name : {"is_closed", "is_rebate_closed"})
        (void)FieldOrAdded(*root, name, "bool");
}

void CRZTMSTOrderDlg::NormaliseSigners(CControlItem* root, bool customer, bool stored)
{
    const auto field = [root](const char* name) { return root->FindItemSz(name); };
    if (CControlItem* signer = field(customer ? "consignor_siger" : "carrier_siger"))
        signer->default_value = TOrderSessionText(&CSession::employeeName);
    if (customer && !stored) {
        for (const auto& [name, value] : {std::pair{"consignor_name", &CSession::customerName},
                                          std::pair{"consignor_contact", &CSession::customerContact},
                                          std::pair{"consignor_phone", &CSession::customerPhone}})
            if (CControlItem* item = field(name))
                item->default_value = TOrderSessionText(value);
    }
    if (!customer) {
        if (CControlItem* op = FieldOrAdded(*root, "op_name", "string"))
            op->default_value = TOrderSessionText(&CSession::employeeName);
    }
    (void)FieldOrAdded(*root, "global_number", "string");
}

void CRZTMSTOrderDlg::NormaliseHiddenFields(CControlItem* root)
{
    const auto field = [root](const char* name) { return root->FindItemSz(name); };
    NormaliseTitle(root);
    for (const char* name : {"global_number", "goods_name", "package_name"})
        (void)FieldOrAdded(*root, name, "string");
    for (const char* name : {"c_weight", "c_volume"})
        (void)FieldOrAdded(*root, name, "float");
    (void)FieldOrAdded(*root, "is_invalid", "bool");
    (void)FieldOrAdded(*root, "tos", "string", "null");
    CControlItem* total = FieldOrAdded(*root, "total_fee", "money", "null");
    if (total != nullptr)
        FillFeeContainer(total);
    (void)FieldOrAdded(*root, "batch_count", "int", "null");
    if (CControlItem* insurance = field("need_insurance"))
        insurance->fmt |= kFmtCoded;
    else
        (void)FieldOrAdded(*root, "need_insurance", "bool");
    (void)FieldOrAdded(*root, "policy_bill_id", "int");
    for (const char* name : {"op_name", "param1", "param2"})
        if (CControlItem* item = field(name))
            item->db_type = "string";
    if (CControlItem* pickup = field("need_pickup"))
        pickup->value_color = kPaletteRequiredCaption;
    if (total != nullptr) {
        total->fmt |= kFmtReadOnly;
        total->value_color = kPaletteEmphasisCaption;
    }
}

void CRZTMSTOrderDlg::AddBottomBar(CControlItem* root)
{
    const int width = FormWidth();
    const int height = DialogHeight();
    if (CControlItem* bar = FieldOrAdded(*root, "bottom_bar", "string", "bar")) {
        bar->type = "bar";
        bar->bk_color = kPaletteGrey219Back;
        const int barTop = (kBottomBarHeight - 30) / 2 + height - kCaptionBandHeight - kBottomBarHeight;
        bar->name_rc = CRect(2, barTop - 8, width - 2, barTop + 38);
    }
}

void CRZTMSTOrderDlg::NormaliseParties(CControlItem* root, bool customer)
{
    const auto field = [root](const char* name) { return root->FindItemSz(name); };
    if (CControlItem* origin = FieldOrAdded(*root, "origin_station", "string")) {
        if (origin->type == ControlKind::Combo)
            SetTOrderLookup(origin, "RZ_ORIGIN_STATION", "id", "name");
        origin->default_value = m_record.GetValue("origin_station");
    }
    if (CControlItem* dest = field("dest_station")) {
        SetTOrderLookup(dest, "RZ_DEST_STATION", "id", "name");
        dest->type = "combo";
    }
    if (theSession != nullptr && theSession->tOrderWithProvinceCityCounty) {
        for (const char* name : {"consignor_province", "consignor_city", "consignor_county"})
            if (CControlItem* item = field(name))
                item->default_value = m_record.GetValue(name);
    }
    if (CControlItem* salesman = field("salesman")) {
        salesman->type = "combo";
        salesman->fmt |= kFmtReadOnly;
        salesman->table_code_item_name = "id";
        salesman->table_descr_item_name = "name";
        salesman->default_value =
            theLogisticsDB.GetUserConfig(TOrderSessionText(&CSession::userName), "salesman");
    }
    if (CControlItem* consignor = field("consignor_name")) {
        // A customer enters its own orders: its name is given, not chosen.
        if (customer) {
            consignor->type = "edit";
            consignor->fmt |= kFmtReadOnly;
            consignor->value_color = kPaletteRequiredCaption;
        } else {
            consignor->fmt |= kFmtComboUp;
            consignor->fmt2 |= kFmt2LookupCombo;
            consignor->type = "combo";
        }
        consignor->table_code_item_name = "id";
        consignor->table_descr_item_name = "consignor_name";
        GetOrAddTableContainer(*consignor);
    }
    if (CControlItem* consignee = field("consignee_name")) {
        consignee->type = "combo";
        consignee->table_type_item_name.Empty();
        consignee->table_code_item_name = "id";
        consignee->table_descr_item_name = "consignee_name";
        consignee->fmt |= kFmtComboUp;
        GetOrAddTableContainer(*consignee);
    }
    if (CControlItem* contact = field("consignor_contact")) {
        contact->type = "combo";
        contact->fmt |= kFmtColumnList;
        contact->table_descr_item_name = "consignor_contact";
        GetOrAddTableContainer(*contact);
    }
    if (CControlItem* contact = field("consignee_contact")) {
        contact->type = "combo";
        contact->fmt |= kFmtColumnList;
        GetOrAddTableContainer(*contact);
    }
    for (const char* name : {"consignor_phone", "consignee_phone", "consignor_address", "consignee_address"})
        if (CControlItem* item = field(name))
            item->type = "combo";
    if (CControlItem* remark = field("remark")) {
        remark->type = "combo";
        remark->table_descr_item_name = "remark";
    }
}

void CRZTMSTOrderDlg::NormaliseOrderNumbers(CControlItem* root)
{
    CControlItem* numbers = root->FindItemSz("order_numbers");
    if (numbers == nullptr)
        return;
    numbers->fmt |= kFmtAltValueRect;
    if (FindItemById(kCmdOrderNumbers) != nullptr)
        return;
    numbers->alt_value_rc = numbers->value_rc;
    numbers->alt_value_rc.right -= 74;
    // The designer edits the field; the button belongs to the dialog that shows it.
    if (m_designMode)
        return;
    const CRect& value = numbers->value_rc;
    (void)AddButtonItem("small_button", "更新单号", kCmdOrderNumbers, value.right - 72,
                        value.top + (value.Height() - 22) / 2, 70, 22);
}

void CRZTMSTOrderDlg::NormaliseTitle(CControlItem* root)
{
    const int width = FormWidth();
    root->displayname.Empty();
    // The title: the department's own, before the kind of document. The designer keeps it in
    // the form; the dialog shows it in its own item list.
    CControlItem* title = root->FindItemSz("title");
    if (!m_designMode && title != nullptr) {
        (void)root->RemoveChild(title);
        title->tab_order = -1;
        AddItem(title);
    }
    if (!m_designMode)
        title = FindItem("title");
    if (title == nullptr && m_designMode) {
        title = new CControlItem;
        title->name = "title";
        title->type = "text";
        title->name_rc = CRect(0, 0, width, 0);
        if (!root->AddChild(title)) {
            delete title;
            title = nullptr;
        }
    } else if (title == nullptr) {
        title = AddTextItem(0, 0, width, 0, "title", "");
    }
    if (title != nullptr && title->displayname.IsEmpty()) {
        const std::string text =
            platform::Utf8ToGbkString(TOrderSessionText(&CSession::departmentTitle).str()) + "运输委托单";
        title->displayname = text.c_str();
        title->value = platform::GbkToUtf8String(text).c_str();
    }
}
