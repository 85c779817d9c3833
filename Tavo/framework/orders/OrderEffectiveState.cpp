#include "Tavo/framework/orders/OrderEffectiveState.h"

CString EffectiveOrderState(const CString& isInvalid, const CString& isVerified, const CString& code)
{
    if (isInvalid == "1")
        return "invalid";
    if (isVerified == "1")
        return "verified";
    return code;
}
