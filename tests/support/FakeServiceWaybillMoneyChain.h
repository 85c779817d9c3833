#pragma once
// The waybill money hand-over on the record store (FakeServiceWaybillMoneyChain.cpp): a 交账单
// gathers the clerk's waybills the store holds, not yet on a live sheet, with the freight paid at
// shipment; its rows name those waybills, and 交账, 取消交账, 结账, 作废 and 删除 move it as its life
// cycle allows. The accounts that receive the money are the branch's.

#include "tests/support/FakeRecordStore.h"

#include <string>
#include <vector>

class CAPPParamItem;
class FakeService;
struct FakeCall;
struct StoreTable;

// The hand-over sheets, numbered "JZ" + yymmdd + serial; a new one is a draft with its receiver.
extern const StoreTable kWaybillMoneySheetRecords;
// A sheet's rows, each one waybill ("shipping_order_id") under its sheet ("hand_over_id").
extern const StoreTable kWaybillMoneyLineRecords;

// The sheets the branch held before the day began, and who entered the sample waybills with what
// paid at shipment.
void SeedWaybillMoneyChain(FakeRecordStore& store);
// The sheets and their rows back to the samples (a trial of several cases on one stand-in).
void ResetWaybillMoneyChain(FakeRecordStore& store);
// The answer to a hand-over request; empty when the request is not one.
[[nodiscard]] std::string WaybillMoneyChainAnswer(FakeService& service, const FakeCall& call,
                                                  const CAPPParamItem& params);
// The rows of one sheet ("id", "shipping_order_id", "iseq"), in their order.
[[nodiscard]] std::vector<FakeRecordStore::Record> WaybillMoneySheetLines(FakeRecordStore& store,
                                                                          const std::string& sheetId);

// What a trial arranges. The demo clerk's six sample waybills accepted today (three with freight
// paid at shipment, 675.00 with 17.50 of rebates), as a hand-over of the day finds them.
void AcceptTheClerksSampleWaybillsToday(FakeRecordStore& store);
// That many more of the clerk's waybills of today with prepaid freight (the large-sheet trials);
// their ids start at 70001.
void AddTodaysPrepaidWaybills(FakeRecordStore& store, int count, const std::string& prepay);
