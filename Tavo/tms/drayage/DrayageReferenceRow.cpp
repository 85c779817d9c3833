/*
 * Reduces the acting rows of a list to one kind and state, then switches the four row buttons by
 * that pair.
 */
#include "Tavo/tms/drayage/DrayageReferenceRow.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"

DrayageReference TakeDrayageReference(const CMyDialog& page, CControlItem* list, const CString& stateField)
{
    DrayageReference reference;
    (void)ForEachActingRow(page, list, [&](const CRZTable& record, bool) {
        // The last acting row in display order is the reference of the per-row rules.
        reference.found = true;
        reference.kind = record.GetValue("transport_type");
        reference.state = record.GetValue(stateField);
    });
    // Without an acting row `found` stays false, which turns all four buttons off.
    return reference;
}

void EnableDrayageRowButtons(CMyDialog& page, const DrayageReference& row)
{
    const auto enable = [&page](int id, bool on) {
        if (page.FindItemById(id) != nullptr)
            page.EnableItemById(id, on ? TRUE : FALSE);
    };
    // Each button needs an exact kind and state, so at most one of the four is on: a delivery in
    // state rejected enables kCmdUnreject alone, and a pickup_2 row none.
    enable(kCmdRunEmpty, row.found && row.kind == "pickup" && row.state == "working");
    enable(kCmdCancelRunEmpty, row.found && row.kind == "pickup" && row.state == "cancelled");
    enable(kCmdReject, row.found && row.kind == "delivery" && row.state == "working");
    enable(kCmdUnreject, row.found && row.kind == "delivery" && row.state == "rejected");
}
