// The fee lines of form w4: for each fee item the company set up, the rates, quantities and
// weights it asks for that the form's columns offer, then the fee itself, eight places a row.

#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "Tavo/wms/orders/WmsFormRows.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/ParamItem.h"

#include <string>
#include <vector>

namespace
{

constexpr int kW4PlacesPerRow = 8;

bool FeeFlag(const CAPPParamItem& fee, const char* name)
{
    return fee.GetChildValue(name) == "1";
}

// The extra fields of one fee item, in their order, each with whether the fee asks for it.
std::vector<std::pair<std::string, bool>> W4ExtraFields(const CAPPParamItem& fee)
{
    const std::string name = fee.GetChildValue("fee_name");
    const bool w = FeeFlag(fee, "has_w_price");
    const bool v = FeeFlag(fee, "has_v_price");
    const bool pallet = FeeFlag(fee, "has_pt_price");
    const bool quantity = FeeFlag(fee, "has_quantity");
    const bool price = FeeFlag(fee, "has_price");
    if (name == "wms_f2")
        return {{"f2_w_rate", w}, {"f2_v_rate", v}};
    if (name == "wms_f1")
        return {{"f1_w_rate", w}, {"f1_v_rate", v}};
    if (name == "freight")
        return {{"freight_w_rate", w}, {"freight_v_rate", v}};
    if (name == "in_fee")
        return {{"in_weight_rate", w}, {"in_volume_rate", v}, {"pallet_rate", pallet}};
    if (name == "out_fee")
        return {{"out_weight_rate", w}, {"out_volume_rate", v}, {"pallet_rate", pallet}};
    if (name == "palletizing_fee")
        return {{"pallet_b", quantity}, {"pallet_b_rate", price}, {"pallet_s", quantity}, {"pallet_s_rate", price}};
    if (name == "unstuffing_fee")
        return {{"b_40", quantity}, {"b_40_rate", price}, {"b_20", quantity}, {"b_20_rate", price}};
    const std::string suffix = "_fee";
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    const std::string stem = name == "labeling_fee" ? "label" : name.substr(0, name.size() - suffix.size());
    return {{stem + "_count", quantity}, {"w_" + stem, quantity},       {stem + "_rate", price},
            {"w_" + stem + "_rate", price}, {"v_" + stem, quantity}, {"v_" + stem + "_rate", price}};
}

} // namespace

const CAPPParamItem* CRZWMSOrderDlg::ChargedFeeItems(const char* orderName)
{
    const CString mode = DialogEnvironment().GetWmsEditorOptions().feeChargeType;
    if (mode != "order" && mode != "goods" && mode != "simple")
        return nullptr;
    const CAPPParamItem* items = DialogEnvironment().GetOrderFeeItems(orderName);
    return items && !items->children.empty() ? items : nullptr;
}

int CRZWMSOrderDlg::BuildFeeSectionW4(CControlItem* form, const UITableDef* uiTable, const CAPPParamItem& feeItems,
                                      int y, int captionWidth, int valueWidth, bool measureOnly)
{
    const bool verified = m_record.GetValue("wms_order_state") == "verified";
    const int top = y;
    int x = margin;
    int count = 0;
    const auto nextPlace = [&] {
        if (++count % kW4PlacesPerRow == 0) {
            x = margin;
            y += rowHeight;
        } else {
            x += captionWidth + valueWidth;
        }
    };
    const auto place = [&](const std::string& name, const char* kind) -> CControlItem* {
        CControlItem* item = nullptr;
        if (!measureOnly) {
            item = form->AddItem(name.c_str(), "", "", "", kind, 0);
            (void)ApplyColumnDef(item, uiTable, kind, x, y, captionWidth, valueWidth, rowHeight, true);
            item->namealign = 0x20000000;
        }
        nextPlace();
        return item;
    };
    for (const auto& fee : feeItems.children) {
        const std::string name = fee->GetChildValue("fee_name");
        if (name.empty())
            continue;
        for (const auto& [field, asked] : W4ExtraFields(*fee)) {
            if (asked && uiTable && uiTable->FindColumn(field.c_str()))
                (void)place(field, "edit");
        }
        // The fee itself has its place whether or not the form's columns know it.
        if (CControlItem* amount = place(name, "edit"); amount && name == "total_fee")
            amount->fmt |= kReadOnly;
        if (name == "total_fee" && !form->FindItemSz("settlement_type")) {
            if (CControlItem* settlement = place("settlement_type", "combo")) {
                settlement->fmt |= kReadOnly;
                (void)settlement->AddItem("prepay", "现付", "prepay", nullptr, nullptr, 0);
                (void)settlement->AddItem("monthly", "月结", "monthly", nullptr, nullptr, 0);
                (void)settlement->AddItem("prepay_monthly", "现付月结", "prepay_monthly", nullptr, nullptr, 0);
                settlement->default_value = "monthly";
                settlement->value = "monthly";
                if (verified)
                    settlement->state &= ~0x4u;
            }
        }
    }
    if (count % kW4PlacesPerRow != 0)
        y += rowHeight;
    return y - top;
}
