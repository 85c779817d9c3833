#include "Tavo/fleet/vehicles/VehicleLocationRules.h"

#include "src/text/FieldHelpers.h"

LocationSwitchButtons LocationButtonsOnRefresh(const CString& isLocation, const CString& deviceId,
                                               const CString& serviceType)
{
    LocationSwitchButtons buttons;
    if (isLocation == "1") {
        buttons.closeShown = true;
        buttons.closeEnabled = true;
        return buttons;
    }
    buttons.openShown = true;
    const bool both = !deviceId.IsEmpty() && !serviceType.IsEmpty();
    // An LBS device is located through its SIM: the number must be a mobile number.
    const bool lbs = both && serviceType == "LBS" && GetMobileCarrier(deviceId.str()) != -1;
    const bool gps = both && serviceType == "GPS";
    buttons.openEnabled = lbs || gps || serviceType == "G7";
    return buttons;
}

LocationSwitchButtons LocationButtonsAfterReply(const CString& isLocation, const CString& deviceId,
                                                const CString& serviceType)
{
    LocationSwitchButtons buttons;
    if (serviceType != "LBS" || deviceId.IsEmpty())
        return buttons;
    if (isLocation == "1") {
        buttons.closeShown = true;
        buttons.closeEnabled = true;
    } else {
        buttons.openShown = true;
        buttons.openEnabled = true;
    }
    return buttons;
}
