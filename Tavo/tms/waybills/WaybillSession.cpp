/*
 * Gives the waybill pages single values of the login session, so that they need no null check of
 * their own. The session is asked anew at each call, so a changed value shows at the next one;
 * ClearNewWaybills is the only function here that writes to it.
 */
#include "Tavo/tms/waybills/WaybillSession.h"

#include "Tavo/core/Session.h"

namespace waybill_session
{

CString CompanyBusinessType()
{
    return theSession != nullptr ? theSession->companyBusinessType : CString();
}

CString FleetId()
{
    return theSession != nullptr ? theSession->fleetId : CString();
}

bool WithProvinceCityCounty()
{
    return theSession != nullptr && theSession->sOrderWithProvinceCityCounty;
}

CString OperatorName()
{
    return theSession != nullptr ? theSession->employeeName : CString();
}

CString DrayageType()
{
    return theSession != nullptr ? theSession->drayageType : CString();
}

bool NoWaybillExport()
{
    return theSession != nullptr && theSession->sOrderNoExport;
}

bool HasNewWaybills()
{
    return theSession != nullptr && theSession->newWaybillMark;
}

void ClearNewWaybills()
{
    // Without a session HasNewWaybills is false already, so nothing needs clearing.
    if (theSession != nullptr)
        theSession->newWaybillMark = false;
}

int WeightDecimals()
{
    return theSession != nullptr ? theSession->weightDecimal : 4;
}

int VolumeDecimals()
{
    return theSession != nullptr ? theSession->volumeDecimal : 4;
}

} // namespace waybill_session
