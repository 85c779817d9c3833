// The warehouse rate record priced through the fee engine.

#include "Tavo/framework/orders/RateItemFee.h"

#include "velmore/FeeTools.h"

int CalcRateItemFee(CAPPParamItem* result, const CAPPParamItem* rate, INT64* quantity, std::string* error)
{
    return CalcRateRecordFee(result, rate, quantity, error);
}
