#pragma once
// The stand-in's cash receipt book behind the receipt pages: receipts taken against the sample
// waybills, their receiving accounts, the waybill a new receipt is made for, and the cash
// hand-over sheets with their rows (FakeServiceCashBook.cpp). The cash picker's receipts are
// FakeServiceCashReceipts.cpp's.

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;

// The answer to a receipt or receiving-account request; empty when the request is not one.
[[nodiscard]] std::string CashBookAnswer(const std::string& path, const CAPPParamItem& params);
// Back to the sample receipts and accounts.
void CashBookReset();
// The receipts and accounts as the book holds them now.
[[nodiscard]] std::vector<std::map<std::string, std::string>> CashBookReceipts();
[[nodiscard]] std::vector<std::map<std::string, std::string>> CashBookAccounts();
// The cash hand-over sheets as the book holds them now, and the receipts ("cash_id") on one, in
// their order on the sheet.
[[nodiscard]] std::vector<std::map<std::string, std::string>> CashBookSheets();
[[nodiscard]] std::vector<std::string> CashBookSheetReceipts(const std::string& sheetId);
