#include "Tavo/finance/feesetup/FeeNameRules.h"

#include "Tavo/schema/registry/RZTable.h"

bool IsFeeNameDisabled(const CRZTable& row)
{
    return row.GetValue("is_deactive") != "0";
}

FeeNameButtonStates FeeNameButtons(int rows, int disabled)
{
    return {disabled > 0, disabled < rows, disabled > 0};
}
