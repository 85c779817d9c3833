#include "Tavo/framework/DialogEnvironment.h"

CDialogEnvironment* theDialogEnvironment = nullptr;

int SessionFontSize()
{
    if (!theDialogEnvironment || !theDialogEnvironment->HasSession())
        return 0;
    return theDialogEnvironment->GetFontSize();
}

bool HasPermission(const char* key)
{
    return theDialogEnvironment != nullptr && theDialogEnvironment->HasSession() &&
           theDialogEnvironment->HasRight(key);
}

bool SessionIsOffline()
{
    return theDialogEnvironment && theDialogEnvironment->HasSession() && theDialogEnvironment->IsOffline();
}
