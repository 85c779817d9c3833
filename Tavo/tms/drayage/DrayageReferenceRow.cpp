#include "Tavo/tms/drayage/DrayageLineCensus.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/RZTable.h"

DrayageCensus TakeDrayageCensus(const CMyDialog& page, CControlItem* list, const CString& stateField)
{
    DrayageCensus census;
    (void)ForEachActingRow(page, list, [&](const CRZTable& record, bool) {
        ++census.rows;
        const CString state =
            record.GetValue("is_invalid") == "1" ? CString("invalid") : record.GetValue(stateField);
        census.working += state == "working";
        census.loaded += state == "loaded";
        census.arrived += state == "arrived";
        census.invalid += state == "invalid";
        census.verified += record.GetValue("is_verified") == "1";
        // The last acting row in display order is the reference of the per-row rules.
        census.reference = true;
        census.kind = record.GetValue("transport_type");
        census.state = record.GetValue(stateField);
    });
    return census;
}

void EnableDrayageRowButtons(CMyDialog& page, const DrayageCensus& c)
{
    const auto enable = [&page](int id, bool on) {
        if (page.FindItemById(id) != nullptr)
            page.EnableItemById(id, on ? TRUE : FALSE);
    };
    enable(kCmdRunEmpty, c.reference && c.kind == "pickup" && c.state == "working");
    enable(kCmdCancelRunEmpty, c.reference && c.kind == "pickup" && c.state == "cancelled");
    enable(kCmdReject, c.reference && c.kind == "delivery" && c.state == "working");
    enable(kCmdUnreject, c.reference && c.kind == "delivery" && c.state == "rejected");
}
