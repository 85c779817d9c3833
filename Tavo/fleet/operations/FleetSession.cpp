#include "Tavo/fleet/operations/FleetSession.h"

#include "Tavo/core/Session.h"

CSession& FleetSession()
{
    static CSession empty;
    if (theSession == nullptr)
        empty.ResetOptions();
    return theSession != nullptr ? *theSession : empty;
}
