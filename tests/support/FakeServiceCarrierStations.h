#pragma once
// The stations remembered for the carriers without a company of their own on the service: a
// station kept for a carrier is offered for that carrier only; the branch's other stations for
// every carrier.

#include <string>

class CAPPParamItem;

// The answer to the history of the carriers' dispatch or destination stations, for the carrier
// the request names (none: the branch's shared stations alone); empty for any other request.
[[nodiscard]] std::string CarrierStationHistory(const std::string& path, const CAPPParamItem& params);
