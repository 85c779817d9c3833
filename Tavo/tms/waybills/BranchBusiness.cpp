/*
 * Asks the environment on each call, so nothing is cached; an empty or unlisted type gives false.
 */
#include "Tavo/tms/waybills/BranchBusiness.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "platform/base/CString.h"

bool BranchDispatchesDirectly()
{
    const CString business = DialogEnvironment().GetDepartmentBusinessType();
    return business == "L_DIRECT" || business == "V_DIRECT";
}
