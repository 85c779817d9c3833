#pragma once
// The stand-in's receiving accounts of the cash receipts (FakeServiceCashBook.cpp); the receipts
// and their hand-over sheets are the store's (FakeServiceCashChain.h), the cash picker's receipts
// FakeServiceCashReceipts.cpp's.

#include <map>
#include <string>
#include <vector>

class CAPPParamItem;

// The answer to a receiving-account request; empty when the request is not one.
[[nodiscard]] std::string CashBookAnswer(const std::string& path, const CAPPParamItem& params);
// Back to the sample accounts.
void CashBookReset();
// The accounts as the book holds them now.
[[nodiscard]] std::vector<std::map<std::string, std::string>> CashBookAccounts();
