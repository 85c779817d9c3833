#include "Tavo/finance/feesetup/FeeNameRules.h"

#include "Tavo/schema/registry/RZTable.h"

bool IsFeeNameDisabled(const CRZTable& row)
{
    return row.GetValue("is_deactive") != "0";
}
