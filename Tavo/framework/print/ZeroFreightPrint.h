#pragma once
// The program-wide zero-freight flag: 1 while the waybill print dialog prints a waybill without
// its freight, when fee fields print "/" and capital amounts print zero (but "sum").

#include "platform/base/WinTypes.h"

extern BYTE theZeroFreightPrint;
