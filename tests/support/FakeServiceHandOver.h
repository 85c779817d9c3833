#pragma once
// The stand-in's waybill money hand-over book (FakeServiceHandOver.cpp): the branch's sample
// waybills with the freight paid at shipment, the hand-over sheets (交账单) that cover some of
// them with their relation rows, and the accounts that receive the money. It acts by state and
// by user as the service does, and refuses relation ids that are not the sheet's own.

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;
struct FakeCall;

// The answer to a hand-over request; empty when the request is not one.
[[nodiscard]] std::string HandOverAnswer(const FakeCall& call, const CAPPParamItem& params);
// Back to the sample sheets and waybills.
void HandOverBookReset();

using HandOverRow = std::map<std::string, std::string>;
// The sheets as the book holds them now.
[[nodiscard]] std::vector<HandOverRow> HandOverSheets();
// The relation rows of one sheet ("id", "shipping_order_id", "iseq"), in their order.
[[nodiscard]] std::vector<HandOverRow> HandOverRelations(const std::string& sheetId);
// How often the service did the work of the path for the sheet ("/api/closeRZHandOver|7102");
// inserts count under "/api/insertRZHandOver|new".
[[nodiscard]] std::map<std::string, int> HandOverBookings();
// Adds that many demo waybills with prepaid freight, accepted today and not handed over (the
// large-sheet tests); their ids start at 70001.
void HandOverAddWaybills(int count, const std::string& prepay);
