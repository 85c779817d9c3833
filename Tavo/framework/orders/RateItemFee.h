#pragma once
// The warehouse order editors' pricing of one rate record: the fee engine's rate-record fee.

#include <string>

#include "platform/base/WinTypes.h"

class CAPPParamItem;

// Prices the quantity (6 decimals, rounded in place) by the record into result; the engine's
// code (0 when priced, 421 when an amount left 64 bits).
int CalcRateItemFee(CAPPParamItem* result, const CAPPParamItem* rate, INT64* quantity, std::string* error);
