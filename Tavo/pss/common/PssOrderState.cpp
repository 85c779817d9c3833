#include "Tavo/pss/common/PssOrderState.h"

#include "Tavo/framework/orders/OrderEffectiveState.h"
#include "Tavo/schema/registry/RZTable.h"

namespace pss_state
{

CString EffectiveState(const CString& isInvalid, const CString& isVerified, const CString& code)
{
    return EffectiveOrderState(isInvalid, isVerified, code);
}

CString EffectiveState(const CRZTable& record)
{
    return EffectiveState(record.GetValue("is_invalid"), record.GetValue("is_verified"),
                          record.GetValue("pss_state"));
}

bool IsLocked(const CString& effective)
{
    return effective == "invalid" || effective == "verified";
}

} // namespace pss_state
