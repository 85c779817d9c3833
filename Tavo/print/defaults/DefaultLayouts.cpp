#include "Tavo/print/defaults/DefaultLayouts.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace
{

// The kinds that offer 使用默认 by name, and those that offer it when their code contains one of
// the WMS kinds.
constexpr const char* kOfferedKinds[] = {
    "s_order_ui",
    "s_order_temp",
    "transit_bill",
    "transfer_order_ui",
    "transfer_order",
    "ltll_goods_list_temp",
    "delivery_bill",
    "pickup_bill",
    "dispatch_ui",
    "dispatch_print",
    "maint_order",
    "shipping_order_statement",
    "transport_order_statement",
    "transfer_order_statement",
    "drayage_order_statement",
    "v1_drayage_statement",
    "distribution_statement",
    "t_order_statement",
    "t_order_ui",
    "transport",
    "journal",
    "journal_list",
    "receipt_list",
    "drayage_list",
    "transfer_order_list",
    "dispatch_list",
    "pickup_ui",
    "delivery_ui",
    "ltll_agreement",
    "pss_s_order",
    "pss_delivery_order",
    "pss_p_order",
    "pss_receiving_order",
};
constexpr const char* kOfferedKindParts[] = {"wms_receiving_order", "wms_in_order", "wms_out_order",
                                             "wms_delivery_order", "wms_goods_label"};

struct DefaultLayoutRow {
    const char* kind;
    bool contains; // a substring test instead of an exact one
    bool builds;   // false: the row is known but builds nothing
};

// The designer's rows in their order; each builder is registered under its row's kind.
constexpr DefaultLayoutRow kDefaultLayoutRows[] = {
    {"s_order_ui", false, true},
    {"s_order_temp", false, true},
    {"delivery_bill", false, true},
    {"pickup_bill", false, true},
    {"transfer_order_ui", false, true},
    {"transfer_order", false, true},
    {"ltll_goods_list_temp", false, true},
    {"ltll_agreement", false, true},
    {"wms_goods_label", true, true},
    {"dispatch_ui", false, true},
    {"dispatch_print", false, true},
    {"maint_order", false, false},
    {"shipping_order_statement", false, true},
    {"t_order_statement", false, true},
    {"t_order_ui", false, true},
    {"transport", false, true},
    {"wms_out_order", false, true},
    {"wms_delivery_order", false, true},
    {"wms_in_order", false, true},
    {"wms_receiving_order", false, true},
    {"pss_s_order", false, true},
    {"pss_delivery_order", false, true},
    {"pss_p_order", false, true},
    {"pss_receiving_order", false, true},
    {"journal", false, true},
    {"journal_list", false, true},
    {"receipt_list", false, true},
    {"transfer_order_list", false, true},
    {"drayage_list", false, true},
    {"transport_order_statement", false, true},
    {"transfer_order_statement", false, true},
    {"drayage_order_statement", false, true},
    {"v1_drayage_statement", false, true},
    {"distribution_statement", false, true},
    {"pickup_ui", false, true},
    {"delivery_ui", false, true},
};

bool KindContains(const CString& kind, const char* part)
{
    return std::string_view(kind.GetString()).find(part) != std::string_view::npos;
}

} // namespace

bool OffersDefaultLayout(const CString& kind)
{
    const auto named = [&kind](const char* offered) { return kind == offered; };
    const auto contained = [&kind](const char* part) { return KindContains(kind, part); };
    return std::any_of(std::begin(kOfferedKinds), std::end(kOfferedKinds), named) ||
           std::any_of(std::begin(kOfferedKindParts), std::end(kOfferedKindParts), contained);
}

CString DefaultLayoutBuilderKind(const CString& kind)
{
    for (const DefaultLayoutRow& row : kDefaultLayoutRows) {
        const bool matches = row.contains ? KindContains(kind, row.kind) : kind == row.kind;
        if (matches)
            return row.builds ? CString(row.kind) : CString();
    }
    return {};
}

std::unique_ptr<CControlItem> BuildDefaultLayout(const CString& kind)
{
    const CString builder = DefaultLayoutBuilderKind(kind);
    if (builder.IsEmpty())
        return nullptr;
    std::unique_ptr<CControlItem> root(BuildDesignForm(builder.GetString()));
    // The tree outlives the passing dialog it was built on: nothing in it may point back there.
    if (root)
        root->SetOwner(nullptr);
    return root;
}
