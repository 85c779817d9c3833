#include "Tavo/tms/DispatchLinesForm.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialog.h"

namespace
{

constexpr const char* kPlaceColumns[] = {"consignor_province", "consignor_city", "consignor_county",
                                         "consignee_province", "consignee_city", "consignee_county"};
constexpr const char* kStationColumns[] = {"origin_station", "dest_station"};
constexpr const char* kTailColumns[] = {
    "consignor_name",    "receipt_require",   "consignee_name",  "consignee_contact", "consignee_phone",
    "consignee_address", "consignor_contact", "consignor_phone", "consignor_address", "remark",
    "batch_number"};

} // namespace

void AddDispatchLineColumns(CMyDialog& page, CControlItem* list, const UITableDef* layout,
                            std::span<const char* const> head)
{
    if (list == nullptr || layout == nullptr)
        return;
    const auto add = [&](std::span<const char* const> names) {
        for (const char* name : names)
            (void)page.AddTableItem(list, layout, name);
    };
    add(head);
    if (theSession != nullptr && theSession->tOrderWithProvinceCityCounty)
        add(kPlaceColumns);
    else
        add(kStationColumns);
    add(kTailColumns);
}
