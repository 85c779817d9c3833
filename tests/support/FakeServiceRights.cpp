// Rights of the sample account for the receipt, departure, arrival, damage, difference and fleet
// dispatch pages, so that the demo shows their verbs as a branch manager sees them.

#include "tests/support/FakeService.h"

#include "src/ParamItem.h"

#include <algorithm>

namespace
{

constexpr const char* kPageRights[] = {
    "rz_s_order_receipt_signed",   "rz_s_order_receipt_unsigned",   "rz_s_order_receipt_recved",
    "rz_s_order_receipt_unrecved", "rz_s_order_receipt_returned",   "rz_s_order_receipt_unreturned",
    "rz_s_order_receipt_verify",   "rz_s_order_receipt_unverify",   "rz_inbound_transport_ordr_arrived",
    "unclose_arrived_collect",     "rz_damaged_verify",             "rz_damaged_repair",
    "rz_difference_verify",
    // The fleet dispatch orders, their lists and their notes.
    "dispatch_insert", "dispatch_update", "dispatch_invalid", "dispatch_delete", "dispatch_verify",
    "dispatch_unverify", "dispatch_note", "dispatch_note_insert", "dispatch_note_query",
};

} // namespace

void FakeService::AddPageRights(CAPPParamItem& data)
{
    CAPPParamItem* rights = data.FindChild("permission");
    if (rights == nullptr)
        return;
    for (const char* right : kPageRights) {
        const bool held = std::any_of(rights->children.begin(), rights->children.end(),
                                      [right](const auto& item) { return item->GetChildValue("name") == right; });
        if (!held)
            rights->AddObject("item")->AddChild("name", right);
    }
}
