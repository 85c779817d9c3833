#include "Tavo/finance/FinanceCreators.h"

#include "Tavo/finance/BatchVerificationCreators.h"
#include "Tavo/framework/DialogFactory.h"

void RegisterFinanceCreators()
{
    RegisterBatchVerificationCreators();
}
