// What the order-entry forms read of the login session's business options.

#include "Tavo/core/CoreEnvironment.h"
#include "Tavo/core/Session.h"

CDialogEnvironment::OrderFormOptions CCoreEnvironment::GetOrderFormOptions() const
{
    OrderFormOptions options;
    if (!theSession)
        return options;
    options.unitFixed = theSession->unitFixed;
    options.unitOfWeight = theSession->unitOfWeight;
    options.unitOfVolume = theSession->unitOfVolume;
    options.collectNotAddRebate = theSession->collectNotAddRebate;
    options.dispatchType = theSession->dispatchType;
    options.weightDecimals = theSession->weightDecimal;
    options.volumeDecimals = theSession->volumeDecimal;
    options.densityDecimals = theSession->densityDecimal;
    options.useMeter = theSession->useMeter;
    return options;
}

void CCoreEnvironment::SetCurrentUnit(bool weight, const CString& code)
{
    if (theSession)
        (weight ? theSession->unitOfWeight : theSession->unitOfVolume) = code;
}

const CAPPParamItem* CCoreEnvironment::GetRegionTree() const
{
    return theSession ? theSession->regionList.get() : nullptr;
}
