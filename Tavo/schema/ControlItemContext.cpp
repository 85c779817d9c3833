/*
 * Answers a control item's questions about the session through one replaceable global context,
 * whose default implementation reads the item itself.
 */
#include "Tavo/schema/ControlItemContext.h"

#include "Tavo/schema/ControlItem.h"
#include "src/Lock.h"

namespace
{

CControlItemContext theDefaultItemContext;
CControlItemContext* theInstalledItemContext = &theDefaultItemContext;

} // namespace

CLock& CControlItemContext::GetConstantsLock()
{
    // Stands in for the session's lock while there is none.
    static CLock idleLock;
    return idleLock;
}

CString CControlItemContext::ReadValue(const CControlItem& item)
{
    return item.value;
}

CString CControlItemContext::ReadShownText(const CControlItem& item)
{
    return item.GetStoredText();
}

CString CControlItemContext::ReadWindowTextUtf8(const CControlItem& item)
{
    return item.value;
}

CControlItemContext& ControlItemContext()
{
    return *theInstalledItemContext;
}

// Returns the previous context so the caller can put it back later. Null reinstates the default,
// and a caller's object is held by plain pointer, so it must outlive its installation.
CControlItemContext* InstallControlItemContext(CControlItemContext* context)
{
    CControlItemContext* const previous = theInstalledItemContext;
    theInstalledItemContext = context != nullptr ? context : &theDefaultItemContext;
    return previous;
}
