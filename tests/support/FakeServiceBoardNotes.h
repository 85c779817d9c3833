#pragma once
// The stand-in's board notes and consignor remarks on the record store (FakeServiceBoardNotes.cpp).

#include <string>

class CAPPParamItem;
class FakeRecordStore;
struct StoreTable;

// The notes pinned to a waybill (under its "shipping_order_id") or to a dispatch (under its
// "dispatch_id"), and the remark kept on a consignor for each branch.
extern const StoreTable kWaybillNoteRecords;
extern const StoreTable kDispatchNoteRecords;
extern const StoreTable kConsignorRemarkRecords;

// The sample notes and remarks, as the service held them before the day began.
void SeedBoardNotes(FakeRecordStore& store);
// The answer to one of these requests; empty when the request is not one of them.
[[nodiscard]] std::string BoardNoteAnswer(FakeRecordStore& store, const std::string& path,
                                          const CAPPParamItem& params);
