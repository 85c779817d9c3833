#pragma once
// The stand-in's cash receipts of the sample account (FakeServiceCashReceipts.cpp).

#include <string>

class CAPPParamItem;

// The receipts a user took, asked for by "op"; empty when the request is not theirs.
[[nodiscard]] std::string CashReceiptAnswer(const std::string& path, const CAPPParamItem& params);
