// The fee lines of form w4: for each fee item the company set up, the rates, quantities and
// weights it asks for that the form's columns offer, then the fee itself, eight places a row.
// The names come from the service, so each makes at most one field and never a key's field, and
// the lines stop where the dialog's edit ids (2500-3000) would run out.

#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "Tavo/wms/orders/WmsFormRows.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

#include <set>
#include <string>
#include <vector>

namespace
{

constexpr int kW4PlacesPerRow = 8;
// The dialog routes edits of the ids up to this one to its fee arithmetic.
constexpr int kLastFeeFieldId = 3000;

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
        return {{"pallet_b", quantity},
                {"pallet_b_rate", price},
                {"pallet_s", quantity},
                {"pallet_s_rate", price}};
    if (name == "unstuffing_fee")
        return {{"b_40", quantity}, {"b_40_rate", price}, {"b_20", quantity}, {"b_20_rate", price}};
    const std::string suffix = "_fee";
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    const std::string stem = name == "labeling_fee" ? "label" : name.substr(0, name.size() - suffix.size());
    return {{stem + "_count", quantity},    {"w_" + stem, quantity}, {stem + "_rate", price},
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

int CRZWMSOrderDlg::BuildFeeSectionW4(CControlItem* form, const UITableDef* uiTable,
                                      const CAPPParamItem& feeItems, int y, int captionWidth, int valueWidth,
                                      bool measureOnly)
{
    const bool verified = m_record.GetValue("wms_order_state") == "verified";
    const int top = y;
    int x = margin;
    int count = 0;
    // Measuring and building follow the same ids, so they stop at the same place.
    int nextId = m_nextControlId;
    bool full = false;
    std::set<std::string> taken;
    const auto available = [&](const std::string& name) {
        return IsServiceFieldName(name) && taken.count(name) == 0 &&
               form->FindItemSz(name.c_str()) == nullptr;
    };
    const auto nextPlace = [&] {
        if (++count % kW4PlacesPerRow == 0) {
            x = margin;
            y += rowHeight;
        } else {
            x += captionWidth + valueWidth;
        }
    };
    // The field and its entries each take an id: the column's entries, and the settlement's own.
    const auto place = [&](const std::string& name, const char* kind) -> CControlItem* {
        const CControlItem* column = uiTable ? uiTable->FindColumn(name.c_str()) : nullptr;
        const int ids = 1 + (column ? static_cast<int>(column->GetChildren().size()) : 0) +
                        (name == "settlement_type" ? kSettlementEntries : 0);
        if (nextId + ids - 1 > kLastFeeFieldId) {
            if (!measureOnly)
                theLog.Write(kLogError, "%s,%d\n fee lines of %s stop before %s: no edit id left", "Tavo",
                             __LINE__, m_tableName.GetString(), name.c_str());
            full = true;
            return nullptr;
        }
        nextId += ids;
        taken.insert(name);
        CControlItem* item = nullptr;
        if (!measureOnly) {
            item = form->AddItem(name.c_str(), "", "", "", kind, 0);
            (void)ApplyColumnDef(item, uiTable, kind, x, y, captionWidth, valueWidth, rowHeight, true);
            item->namealign = kAlignRight;
        }
        nextPlace();
        return item;
    };
    for (const auto& fee : feeItems.children) {
        const std::string name = fee->GetChildValue("fee_name");
        if (!available(name))
            continue;
        for (const auto& [field, asked] : W4ExtraFields(*fee)) {
            if (asked && uiTable && uiTable->FindColumn(field.c_str()) && available(field))
                (void)place(field, "edit");
            if (full)
                break;
        }
        // The fee itself has its place whether or not the form's columns know it.
        if (CControlItem* amount = full ? nullptr : place(name, "edit"); amount && name == "total_fee")
            amount->fmt |= kFmtReadOnly;
        if (!full && name == "total_fee" && available("settlement_type")) {
            if (CControlItem* settlement = place("settlement_type", "combo")) {
                settlement->fmt |= kFmtReadOnly;
                AddSettlementOptions(*settlement);
                if (verified)
                    settlement->state &= ~kStateEnabled;
            }
        }
        if (full)
            break;
    }
    if (count % kW4PlacesPerRow != 0)
        y += rowHeight;
    return y - top;
}
