#include "Tavo/print/PrintCreators.h"

#include "Tavo/framework/DialogFactory.h"

void RegisterPrintCreators()
{
}
