/*
 * Filters picked waybills down to those not yet on the order and prepares them as loaded records.
 * A set of waybill ids starts with the loaded ones and grows with the accepted ones, so one lookup
 * catches both kinds of repeat.
 */
#include "Tavo/tms/transportorder/PickedWaybills.h"

#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/transportorder/TransportOrderShares.h"

#include <string>
#include <unordered_set>

std::vector<std::unique_ptr<CRZTable>> WaybillsToLoad(std::vector<std::unique_ptr<CRZTable>> picked,
                                                      const CRZTableContainer& loaded,
                                                      const std::function<void(CRZTable&)>& mark)
{
    // The waybills on the order, looked up in constant time however many are picked.
    std::unordered_set<std::string> carried;
    for (const CRZTable* record : loaded.Records())
        carried.insert(record->GetValue("shipping_order_id").str());
    const CSession& session = SessionOrDefaults();
    std::vector<std::unique_ptr<CRZTable>> toLoad;
    for (std::unique_ptr<CRZTable>& record : picked) {
        const CString waybill = record->GetValue("shipping_order_id");
        if (waybill.IsEmpty())
            continue;
        record->RemoveValue("is_truck_delivery");
        // insert reports false for a known id: with 7 loaded and 7, 8, 8 picked, a single 8
        // remains. Skipped records are not moved out of picked and are freed with it.
        if (!carried.insert(waybill.str()).second)
            continue;
        // mark runs before the copies below, so a piece, weight or volume it changes also reaches
        // the loaded quantities.
        mark(*record);
        record->SetValue("r_piece", record->GetValue("piece"));
        record->SetValue("r_weight", record->GetValue("weight"));
        record->SetValue("r_volume", record->GetValue("volume"));
        record->SetValue("s_total_fee",
                         WaybillIncomeShare(*record, session.weightDecimal, session.volumeDecimal));
        toLoad.push_back(std::move(record));
    }
    return toLoad;
}
