// The policy form follows the user's choices: the service account decides between goods and
// liability insurance, a goods plan sets the insurer's scheme, the route combos cascade over the
// insurer's regions, and the premium follows the amount, the freight and the rate.

#include "Tavo/tms/support/PolicyBillDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/support/PolicyPremium.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/Encoding.h"
#include "src/text/Utf8Literal.h"

#include <string>
#include <vector>

namespace
{

constexpr int kRuleCodeTyped = 25;

struct RuleRoutePick {
    const char* combo;
    const char* next;     // the combo the pick fills
    const char* codeItem; // the hidden code field
};
// Each name appears once, since OnRoutePicked stops at the first match. Counties end the cascade,
// so their next is null and only their code is stored.
const RuleRoutePick kRuleRoutePicks[] = {
    {"origin_province", "origin_city", "origin_province_code"},
    {"origin_city", "origin_county", "origin_city_code"},
    {"via_province", "via_city", "via_province_code"},
    {"via_city", "via_county", "via_city_code"},
    {"dest_province", "dest_city", "dest_province_code"},
    {"dest_city", "dest_county", "dest_city_code"},
    {"origin_county", nullptr, "origin_county_code"},
    {"via_county", nullptr, "via_county_code"},
    {"dest_county", nullptr, "dest_county_code"},
};

// Gives an empty text when there is no live combo, nothing is selected or the entry carries no
// code, so callers need one check only.
CString RuleSelectedCode(CMyComboBox* box)
{
    const int index = box != nullptr ? box->GetCurSel() : -1;
    const char* code = index >= 0 ? box->GetItemCode(index) : nullptr;
    return code != nullptr ? CString(code) : CString();
}

} // namespace

void CPolicyBillDlg::OnItemModified(int code, int id)
{
    if (code == kRuleCodeTyped) {
        if (const CControlItem* item = FindItemById(id)) {
            if (item->name == "insured_amount") {
                ForgetTrial();
                CalcGoodsPremium();
            } else if (item->name == "freight" || item->name == "rate") {
                ForgetTrial();
                // CalcLiabilityPremium returns early while the freight field is hidden, so a rate
                // typed for a goods policy changes no premium here.
                CalcLiabilityPremium();
            }
        }
    }
    CRZBaseDlg::OnItemModified(code, id);
}

// Sends a changed field to its rule. Unless the policy is being edited, the event goes to
// CMyDialog and no rule runs, so fields changed outside editing do not overwrite the terms.
void CPolicyBillDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr || !IsEditing()) {
        CMyDialog::OnItemChanged(code, id);
        return;
    }
    const CString& name = item->name;
    if (name == "name") {
        OnAccountChosen();
    } else if (name == "goods_type") {
        OnPlanChosen();
    } else if (name == "rate") {
        ForgetTrial();
        CalcGoodsPremium();
    } else {
        OnRoutePicked(item);
    }
    UpdateButtons();
}

// Applies the chosen account: its terms go to the form, its type sets the mode, and then liability
// is priced at once while goods must first query the insurer's plans. Without a selected record
// nothing changes.
void CPolicyBillDlg::OnAccountChosen()
{
    CControlItem* account = Field("name");
    CRZTable* row = account != nullptr ? item_windows::GetSelectedRecord(*account) : nullptr;
    if (row == nullptr)
        return;
    // A premium priced on another product does not hold for this one.
    ForgetTrial();
    m_serviceType = row->GetValue("service_type");
    if (const CString notice = row->GetValue("notice_url"); !notice.IsEmpty())
        m_pictureUrl = notice;
    // Must come before the copy: terms loses id below, so this is the name under which the
    // account's id reaches the form.
    row->SetValue("service_account_id", row->GetValue("id"));
    // Only the account's id and product reach the log: its other fields may name people.
    theLog.Write(kLogDebug, "service account %s product %s", row->GetValue("id").GetString(),
                 row->GetValue("product_code").GetString());
    // The account's own id and company fields are not the policy's: copied, they would make
    // the new policy look stored and be bought as an update of another record.
    CRZTable terms;
    terms.CopyFrom(*row);
    for (const char* own : {"id", "company_id", "department_id"})
        terms.RemoveValue(own);
    if (CControlItem* form = FindItem(kTable))
        item_windows::SetValuesFromRecord(*form, &terms);
    // Emptied first so that a form without min_coverage does not keep the minimum of the account
    // chosen before.
    m_minPremium.Empty();
    if (CControlItem* coverage = FindItem("min_coverage")) {
        m_minPremium = row->GetValue("min_premiums");
        std::string shown = m_minPremium.str().substr(0, 24);
        // TrimNumberZeros edits the digits in place, hence a writable copy with its own
        // terminator; the text is cut to 24 bytes beforehand.
        std::vector<char> buffer(shown.begin(), shown.end());
        buffer.push_back('\0');
        TrimNumberZeros(buffer.data());
        CString text = buffer.data();
        Utf8ToGbk(text);
        coverage->displayname = "最低保费：" + text + "元";
    }
    if (m_serviceType == "LIABILITY") {
        SetLiabilityMode(TRUE);
        row->SetValue("premium_amount", row->GetValue("price"));
        // A zero rate means the fixed price applies, so the freight would not affect the premium
        // and cannot be entered.
        if (CControlItem* freight = Field("freight"))
            item_windows::Enable(*freight,
                                 ParseFixedPoint(row->GetValue("rate").str(), 6) != 0 ? TRUE : FALSE);
        // Runs after SetLiabilityMode, which shows the freight field; the calculation gives up
        // while that field is hidden.
        CalcLiabilityPremium();
    } else {
        SetLiabilityMode(FALSE);
        if (const CString product = row->GetValue("product_code"); !product.IsEmpty()) {
            CAPPParamItem params;
            params.AddChild("department_id", RecordOrSessionDepartment().str());
            params.AddChild("product_code", product.str());
            SendQuery("/api/queryInsuranceProducts", "goods_type", &params, 0, 10, kFlagQuiet);
            // SetLiabilityMode has just shown this help; once plans are being queried it is hidden
            // again, so it stays only for an account without a product code.
            if (CControlItem* help = FindItem("help_1"))
                item_windows::Show(*help, FALSE);
        }
    }
    // Captions and colours were changed as plain members, so the window is repainted to show them;
    // before it exists there is nothing to paint.
    if (m_hWnd != nullptr)
        Invalidate();
}

void CPolicyBillDlg::OnPlanChosen()
{
    CControlItem* plan = Field("goods_type");
    CRZTable* row = plan != nullptr ? item_windows::GetSelectedRecord(*plan) : nullptr;
    if (row == nullptr)
        return;
    if (CControlItem* product = Field("insurance_product_id")) {
        product->SetValue(row->GetValue("id"));
        product->SetModified(TRUE);
    }
    const CString scheme = row->GetValue("schemeCode");
    // Schemes 1 and 20 fill in the goods name; any other scheme, such as 5, empties it, including
    // a name typed earlier.
    if (CControlItem* goodsName = Field("goods_name"))
        goodsName->SetValue(scheme == "1" || scheme == "20" ? CString(Utf8(u8"百货")) : CString());
    SetItemValue(kTable, "schemeCode", scheme);
    if (CControlItem* remark = Field("remark"))
        remark->SetValue(row->GetValue("remark"));
}

// Swaps the form between its two products. Each field is switched in both directions, so the call
// can be repeated and is undone by the opposite call.
void CPolicyBillDlg::SetLiabilityMode(BOOL liability)
{
    for (const char* name : {"goods_info", "goods_type", "package_type", "goods_name"}) {
        CControlItem* item = FindItem(name);
        if (item == nullptr)
            continue;
        item_windows::Show(*item, liability ? FALSE : TRUE);
        // goods_info changes only its visibility. The name is compared as a string because
        // comparing two char pointers would compare addresses.
        if (std::string(name) != "goods_info")
            item->value_color = liability ? kPaletteMarkedCaption : kPaletteRequiredCaption;
    }
    for (const char* name : {"freight", "mileage"}) {
        if (CControlItem* item = Field(name))
            item_windows::Show(*item, liability ? TRUE : FALSE);
    }
    // The same field carries a per cent of freight or a rate per ten thousand of the insured
    // amount, so the caption must change with the formula.
    if (CControlItem* rate = Field("rate"))
        rate->displayname = liability ? "运费百分之:" : "费率万分之:";
    if (CControlItem* amount = Field("insured_amount"))
        item_windows::Enable(*amount, liability ? FALSE : TRUE);
    if (CControlItem* help = FindItem("help_1"))
        item_windows::Show(*help, liability ? FALSE : TRUE);
    ShowItemById(kCmdPremiumTrial, liability ? FALSE : TRUE);
}

void CPolicyBillDlg::FillProvinceCombos()
{
    const CAPPParamItem* regions = FindHolderRows("zjxl_province");
    for (const char* name : {"origin_province", "via_province", "dest_province"}) {
        CMyComboBox* box = item_windows::LiveComboOf(Field(name));
        if (box == nullptr)
            continue;
        // Cleared before the region check, so missing regions leave empty combos and a refill adds
        // no duplicates.
        box->ResetContent();
        if (regions == nullptr)
            continue;
        for (const auto& row : regions->children) {
            if (!row->GetChildValue("p_code").empty())
                continue;
            const std::string text = platform::Utf8ToGbkString(row->GetChildValue("name"));
            (void)box->AddItem(text.c_str(), row->GetChildValue("code").c_str(), "", FALSE);
        }
    }
}

// Fills a city or county combo with the regions whose p_code is the parent's code. Nothing is
// touched when the field or the region rows are missing.
void CPolicyBillDlg::FillRegionCombo(const char* comboName, const CString& parentCode)
{
    CControlItem* combo = Field(comboName);
    const CAPPParamItem* regions = FindHolderRows("zjxl_province");
    if (combo == nullptr || regions == nullptr)
        return;
    const std::string name = comboName;
    // For origin_city the last five characters are cut and origin_county is emptied, because its
    // entries belong to the former city. A county name fails this test and goes straight to its
    // own refill.
    if (name.size() > 5 && name.compare(name.size() - 5, 5, "_city") == 0) {
        const std::string county = name.substr(0, name.size() - 5) + "_county";
        if (CControlItem* countyItem = Field(county.c_str())) {
            if (CMyComboBox* box = item_windows::LiveComboOf(countyItem)) {
                box->ResetContent();
                box->SetWindowText("");
            }
        }
    }
    CMyComboBox* box = item_windows::LiveComboOf(combo);
    if (box == nullptr)
        return;
    box->ResetContent();
    box->SetWindowText("");
    for (const auto& row : regions->children) {
        if (row->GetChildValue("p_code") != parentCode.str())
            continue;
        const std::string text = platform::Utf8ToGbkString(row->GetChildValue("name"));
        (void)box->AddItem(text.c_str(), row->GetChildValue("code").c_str(), "", FALSE);
    }
}

void CPolicyBillDlg::OnRoutePicked(CControlItem* combo)
{
    for (const RuleRoutePick& pick : kRuleRoutePicks) {
        if (combo->name != pick.combo)
            continue;
        const CString code = RuleSelectedCode(item_windows::LiveComboOf(combo));
        // An empty parent code must not reach FillRegionCombo: it would match the provinces, whose
        // p_code is empty.
        if (!code.IsEmpty() && pick.next != nullptr)
            FillRegionCombo(pick.next, code);
        SetItemValue(kTable, pick.codeItem, code);
        return;
    }
}

void CPolicyBillDlg::CalcGoodsPremium()
{
    std::string premium;
    if (!CalcGoodsPremiumText(GetItemValue(kTable, "insured_amount").str(),
                              GetItemValue(kTable, "rate").str(), premium))
        return;
    if (CControlItem* item = Field("premium_amount"))
        item->SetValue(premium.c_str());
}

// Needs a chosen account and a visible freight field. The minimum comes from OnAccountChosen, the
// fixed price from the account's record.
void CPolicyBillDlg::CalcLiabilityPremium()
{
    CControlItem* account = Field("name");
    const CRZTable* row = account != nullptr ? item_windows::GetSelectedRecord(*account) : nullptr;
    CControlItem* freight = Field("freight");
    if (row == nullptr || freight == nullptr || !freight->visible)
        return;
    std::string premium;
    if (!CalcLiabilityPremiumText(GetItemValue(kTable, "freight").str(), GetItemValue(kTable, "rate").str(),
                                  m_minPremium.str(), row->GetValue("price").str(), premium))
        return;
    if (CControlItem* item = Field("premium_amount"))
        item->SetValue(premium.c_str());
}
