#pragma once
// Cash receipts and their hand-over sheets on the record store (FakeServiceCashChain.cpp): a
// receipt taken against a waybill the store holds, within what is still open of the fee it is
// for; the receipt page's lists; a 收款交接单 taking receipts not handed over yet, handed over,
// taken back, closed or voided, its receipts following it; the accounts receipts are paid into.

#include <string>
#include <vector>

class CAPPParamItem;
class FakeRecordStore;
class FakeService;
struct StoreTable;

// The branch's cash receipts, numbered "SK" + yymmdd + serial; a new one waits to be handed over.
extern const StoreTable kCashReceiptRecords;
// The cash hand-over sheets, numbered "JJ" + yymmdd + serial; a new one is a draft.
extern const StoreTable kCashHandOverRecords;
// A sheet's rows, each one receipt ("cash_id") under its sheet ("handover_id").
extern const StoreTable kCashHandOverLineRecords;
// The branch's receiving accounts, each by its name ("account").
extern const StoreTable kCashAccountRecords;

// The receipts, sheets and receiving accounts the branch held before the day began.
void SeedCashChain(FakeRecordStore& store);
// The answer to a receipt or cash hand-over request; empty when the request is not one.
[[nodiscard]] std::string CashChainAnswer(FakeService& service, const std::string& path,
                                          const CAPPParamItem& params);
// The receipts ("cash_id") on the sheet, in their order on it.
[[nodiscard]] std::vector<std::string> HandOverSheetReceipts(FakeRecordStore& store,
                                                             const std::string& sheetId);
