// What the warehouse order grids read of the login session.

#include "Tavo/core/CoreEnvironment.h"
#include "Tavo/core/Session.h"

CDialogEnvironment::WmsGridOptions CCoreEnvironment::GetWmsGridOptions() const
{
    WmsGridOptions options;
    if (!theSession)
        return options;
    options.packageBulk = theSession->packageBulk;
    options.weightUnitType = theSession->weightUnit;
    options.volumeUnitType = theSession->volumeUnit;
    options.tOrderPlaces = theSession->tOrderWithProvinceCityCounty;
    return options;
}
