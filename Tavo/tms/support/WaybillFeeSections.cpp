// The write-off and statement sections of the waybill detail view.

#include "Tavo/tms/support/WaybillFeeSections.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <string>
#include <tuple>
#include <vector>

namespace
{

struct WaybillFeeKind {
    const char* kind;
    const char* caption; // none: the kind has no row
    bool copied;         // its amount goes to "s_" + kind
};

const WaybillFeeKind kWaybillFeeKinds[] = {
    {"prepay", "现付", true},
    {"owed", "欠付", true},
    {"collect", "到付", true},
    {"receipt_pay", "回付", true},
    {"monthly", "月结", true},
    {"card", "打卡", true},
    {"rebate", "回扣", true},
    {"info_fee", "信息费", true},
    {"damaged_fee", "货损赔款", true},
    {"transit_fee", "中转费", true},
    {"d_total_fee", "短驳费", true},
    {"r_total_fee", "分流费", true},
    {"collection_fee", "代收货款", true},
    {"increase_fee", "增款", true},
    {"decrease_fee", "减款", true},
    {"oil_card", nullptr, true},
};

// The kinds whose payment types the write-off rows name, in the order they are shown.
constexpr const char* kWaybillPaidKinds[] = {
    "prepay",         "rebate",       "card",         "monthly",
    "receipt_pay",    "collect",      "owed",         "actual_delivery_fee",
    "collection_fee", "increase_fee", "decrease_fee", "damaged_fee"};

CControlItem* AddWaybillBar(CMyDialog& page, const char* caption, int left, int top, int right, COLORREF text)
{
    auto* bar = new CControlItem;
    bar->name = "bar";
    bar->type = "bar";
    bar->displayname = caption;
    bar->name_rc.SetRect(left, top, right, top + 30);
    bar->bk_color = kPaletteBarBack;
    bar->text_color = text;
    bar->namealign = kAlignLeft;
    page.AddItem(bar);
    return bar;
}

} // namespace

int AddWaybillFeeSections(CMyDialog& page, CControlItem& form, int width, int left, int top, COLORREF barText)
{
    const int a = (width - 24 - 2 * left) / 7;
    const int b = a / 3 + 8;
    const int v = a - b - 8;
    AddWaybillBar(page, "运单核销信息", left, top, width - 24 - left, barText);
    int y = top + 37;
    for (const WaybillFeeKind& fee : kWaybillFeeKinds) {
        if (fee.caption == nullptr)
            continue;
        page.AddClosingInfoItems(&form, fee.kind, fee.caption, left, y, v - v / 4, b, v - v / 2, v + v / 8,
                                 v + v / 2 + v / 8, 30);
        y += 30;
    }
    const int q = top + 517;
    AddWaybillBar(page, "运单对账信息", left, q, width - 24 - left, barText);
    auto* statement = new CControlItem;
    statement->name = "RZ_SHIPPING_ORDER_STATEMENT";
    statement->type = "table";
    statement->db_type = "table";
    statement->value_font_size = 12;
    statement->value_font_weight = 600;
    int x = left;
    for (const auto& [name, caption, kind] : {std::tuple{"number", "对账单号:", "string"},
                                              std::tuple{"statement_start_date", "账单周期:", "date"}}) {
        CControlItem* field = statement->AddItem(name, caption, "", kind, "edit", 0);
        if (field == nullptr)
            continue;
        field->fmt |= kFmtReadOnly;
        field->namealign = kAlignRight;
        field->name_rc.SetRect(x, q + 37, x + b + 20, q + 67);
        field->value_rc.SetRect(x + b + 20, q + 37, x + b + 20 + v + v / 8 + 40, q + 67);
        x = field->value_rc.right;
    }
    page.AddItem(statement);
    return q + 97;
}

void CopyWaybillFeeAmounts(CRZTable& record)
{
    for (const WaybillFeeKind& fee : kWaybillFeeKinds)
        if (fee.copied)
            record.SetValue((std::string("s_") + fee.kind).c_str(), record.GetValue(fee.kind));
}

CString WaybillPaymentTypesOf(const CAPPParamItem& verifications, const char* kind)
{
    std::vector<std::string> seen;
    CString text;
    for (const auto& row : verifications.children) {
        if (row->GetChildValue("fee_type") != kind)
            continue;
        const std::string code = row->GetChildValue("payment_type");
        bool known = false;
        for (const std::string& met : seen)
            known = known || met == code;
        if (known)
            continue;
        seen.push_back(code);
        // Codes and descriptions stay in the service's UTF-8, as item values are held.
        const CString descr = DialogEnvironment().GetConstantDescr("payment_type", CString(code.c_str()));
        if (!text.IsEmpty())
            text += ",";
        text += descr;
    }
    return text;
}

void ShowWaybillPaymentTypes(CControlItem& form, const CAPPParamItem& verifications)
{
    for (const char* kind : kWaybillPaidKinds) {
        const CString text = WaybillPaymentTypesOf(verifications, kind);
        CControlItem* item = form.FindItemSz((std::string("pt_") + kind).c_str());
        if (!text.IsEmpty() && item != nullptr)
            item->SetValue(text);
    }
}
