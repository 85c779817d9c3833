/*
 * Answers questions about the login session through one global pointer that is read again on every
 * call, so an environment installed or replaced later takes effect at once. A static object
 * registers itself as the context of the controls during static initialisation and forwards what
 * they ask; with no environment it answers 0, empty text or default precisions.
 */
#include "Tavo/framework/DialogEnvironment.h"

CDialogEnvironment* theDialogEnvironment = nullptr;

namespace
{

// The widgets below the framework read the session through the environment installed here,
// whichever it is at the time of asking.
class CEnvironmentControlsContext final : public CControlsContext
{
  public:
    CEnvironmentControlsContext() { InstallControlsContext(this); }
    int GetFontSize() const override { return SessionFontSize(); }
    CString GetProductCode() const override
    {
        return theDialogEnvironment ? theDialogEnvironment->GetProductCode() : CString();
    }
    CString GetBusinessKind() const override
    {
        return theDialogEnvironment ? theDialogEnvironment->GetBusinessKind() : CString();
    }
    InputPrecisions GetInputPrecisions() const override
    {
        return theDialogEnvironment ? theDialogEnvironment->GetInputPrecisions() : InputPrecisions{};
    }
    CString GetMoneySymbol() const override
    {
        // Asked only while a session exists, unlike the product code and business kind, which need
        // just an environment.
        return theDialogEnvironment && theDialogEnvironment->HasSession() ? theDialogEnvironment->GetMoneySymbol()
                                                                          : CString();
    }
};

const CEnvironmentControlsContext theEnvironmentControlsContext;

} // namespace

int SessionFontSize()
{
    if (!theDialogEnvironment || !theDialogEnvironment->HasSession())
        return 0;
    return theDialogEnvironment->GetFontSize();
}

// False also means that nobody is logged in, so it does not prove an online session.
bool SessionIsOffline()
{
    return theDialogEnvironment && theDialogEnvironment->HasSession() && theDialogEnvironment->IsOffline();
}
