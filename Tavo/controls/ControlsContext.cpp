/*
 * Holds the one pointer through which widgets reach their context; it is never null, and an
 * installed object must outlive its installation because only its address is kept.
 */
#include "Tavo/controls/ControlsContext.h"

namespace
{

const CControlsContext theDefaultControlsContext;
const CControlsContext* theInstalledControlsContext = &theDefaultControlsContext;

} // namespace

const CControlsContext& ControlsContext()
{
    return *theInstalledControlsContext;
}

void InstallControlsContext(const CControlsContext* context)
{
    theInstalledControlsContext = context ? context : &theDefaultControlsContext;
}
