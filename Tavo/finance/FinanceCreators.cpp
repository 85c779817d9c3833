#include "Tavo/finance/FinanceCreators.h"

#include "Tavo/framework/DialogFactory.h"

void RegisterFinanceCreators()
{
}
