#include "Tavo/wms/WmsCreators.h"

#include "Tavo/framework/DialogFactory.h"

void RegisterWmsCreators()
{
}
