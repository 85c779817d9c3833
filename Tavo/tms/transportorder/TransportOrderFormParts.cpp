/*
 * Adjusts form items that already exist, looking them up by name and passing over the ones a form
 * lacks, so that forms with different fields can share it. Two functions prepare lookups and
 * flags; the third answers a pick by copying from the selected record or by handing over to the
 * order dialog.
 */
#include "Tavo/tms/transportorder/TransportOrderFormParts.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"

#include <string_view>

void AddComboLookups(CMyDialog& dialog, CControlItem& form, std::span<const FormField> fields)
{
    // The string_view makes this a comparison of text; two plain char pointers would compare
    // addresses.
    for (const FormField& field : fields)
        if (std::string_view(field.kind) == "combo")
            if (CControlItem* item = form.FindItemSz(field.name))
                (void)dialog.GetOrAddTableContainer(*item);
}

void KeepStationsByName(CControlItem& form)
{
    for (const char* name : {"dispatch_station_name", "dest_station_name"}) {
        CControlItem* station = form.FindItemSz(name);
        if (station == nullptr)
            continue;
        station->table_descr_item_name = "name";
        station->table_code_item_name.Empty();
        // Takes off just these two bits, so the item's other format flags survive.
        station->fmt &= ~(kFmtReadOnly | kFmtCoded);
    }
    if (CControlItem* destination = form.FindItemSz("dest_station_name"))
        destination->fmt |= kFmtComboBadge;
}

bool TakePartyOrCrewPick(CMyOrderDlg& order, const char* form, CControlItem& item)
{
    if (item.name == "consignee_address") {
        if (const CRZTable* entry = item_windows::GetSelectedRecord(item)) {
            order.SetItemValue(form, "consignee_contact", entry->GetValue("contact"));
            order.SetItemValue(form, "consignee_phone", entry->GetValue("phone"));
        }
        // True even when no record was selected: contact and phone then keep their values, yet the
        // item counts as handled.
        return true;
    }
    if (item.name == "driver_name") {
        order.OnDriverSelected(&item, FALSE);
        return true;
    }
    if (item.name == "vehicle_number") {
        order.OnVehicleSelected(&item);
        return true;
    }
    return false;
}
