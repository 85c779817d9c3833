#pragma once
// Whether a waybill the service holds is the one a sender sent whose answer was lost: a number
// is not enough, since the service may hold another sender's waybill under it. The offline
// upload and the workbook import look up their waybills in doubt by this one rule.

#include <string>

class CAPPParamItem;

// What a waybill sent is known by: its number, accept_date, consignor_name and total_fee.
struct WaybillSent {
    std::string number;
    std::string acceptDate;
    std::string consignor;
    std::string fee;

    // The parts as the row to send holds them (its "number" as sent).
    [[nodiscard]] static WaybillSent Of(const CAPPParamItem& row);
    // The held record is this waybill: the four parts agree, the date to the second (a bare date
    // is its midnight), the fee to the cent.
    [[nodiscard]] bool IsHeldAs(const CAPPParamItem& held) const;
};
