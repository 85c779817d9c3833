#pragma once
// The stand-in's cash receipt book behind the receipt pages: receipts taken against the sample
// waybills, their receiving accounts, and the waybill a new receipt is made for
// (FakeServiceCashBook.cpp). The hand-over picker's receipts are FakeServiceCashReceipts.cpp's.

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
