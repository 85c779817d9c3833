#include "Tavo/tms/TmsCreators.h"

#include "Tavo/framework/DialogFactory.h"

void RegisterTmsCreators()
{
}
