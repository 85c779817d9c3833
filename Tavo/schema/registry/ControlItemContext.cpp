#include "Tavo/schema/registry/ControlItemContext.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "src/system/Lock.h"

namespace
{

// Never destroyed: registries held in other statics delete their items at exit, and those
// items still reach the context then, whatever the order of static destruction.
CControlItemContext& DefaultItemContext()
{
    static CControlItemContext* const context = new CControlItemContext;
    return *context;
}

// Null while the default serves.
CControlItemContext* theInstalledItemContext = nullptr;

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
    return theInstalledItemContext != nullptr ? *theInstalledItemContext : DefaultItemContext();
}

CControlItemContext* InstallControlItemContext(CControlItemContext* context)
{
    CControlItemContext* const previous = &ControlItemContext();
    theInstalledItemContext = context != &DefaultItemContext() ? context : nullptr;
    return previous;
}
