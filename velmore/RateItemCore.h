#pragma once
// The rate-item calculators on a caller's arithmetic and output tree, for the calculators of
// this library that build on them; an amount out of range marks arith as failed and the caller
// then writes nothing.

#include <string>

#include "platform/base/WinTypes.h"

class CAPPParamItem;
class CFeeArith;

// The bound and price fields of the eight bands ("range1".."range8", "price1".."price8").
extern const char* const kBandBounds[8];
extern const char* const kBandPrices[8];

INT64 RoundQuantityExact(CFeeArith& arith, INT64 quantity, const std::string& roundType,
                         const std::string& divider);
int StepFeeExact(CFeeArith& arith, CAPPParamItem* out, bool plainNames, const CAPPParamItem* rate,
                 INT64 quantity, std::string* error);
int RangeFeeExact(CFeeArith& arith, CAPPParamItem* out, bool plainNames, int qType, const CAPPParamItem* rate,
                  INT64 quantity, std::string* error);
int StartingExcessFeeExact(CFeeArith& arith, CAPPParamItem* out, const CAPPParamItem* rate, INT64 quantity);
// q_type "1": the unit price (2 decimals) times the quantity, with "price" and "freight".
int UnitPriceFeeExact(CFeeArith& arith, CAPPParamItem* out, const CAPPParamItem* rate, INT64 quantity);
