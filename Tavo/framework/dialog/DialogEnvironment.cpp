/*
 * Keeps one current dialog environment, which the free functions and the controls context look up
 * again on each call. An installed environment therefore takes effect at once, for the dialogs and
 * for the widgets below them.
 */
#include "Tavo/framework/dialog/DialogEnvironment.h"

#include "Tavo/framework/dialog/RegionSource.h"

namespace
{

CDialogEnvironment theDefaultDialogEnvironment;
// Never null, since installing null puts the default back; callers dereference it unchecked.
CDialogEnvironment* theInstalledDialogEnvironment = &theDefaultDialogEnvironment;

// The widgets below the framework read the session through the environment installed here,
// whichever it is at the time of asking.
class CEnvironmentControlsContext final : public CControlsContext
{
  public:
    CEnvironmentControlsContext() { InstallControlsContext(this); }
    int GetFontSize() const override { return SessionFontSize(); }
    CString GetProductCode() const override { return DialogEnvironment().GetProductCode(); }
    CString GetBusinessKind() const override { return DialogEnvironment().GetBusinessKind(); }
    InputPrecisions GetInputPrecisions() const override { return DialogEnvironment().GetInputPrecisions(); }
    CString GetMoneySymbol() const override
    {
        return DialogEnvironment().HasSession() ? DialogEnvironment().GetMoneySymbol() : CString();
    }
};

// Exists for its constructor, which registers it as the widgets' context while the program loads.
const CEnvironmentControlsContext theEnvironmentControlsContext;

} // namespace

CRegionSource& CDialogEnvironment::GetRegionSource()
{
    class CNoRegions final : public CRegionSource
    {
      public:
        std::vector<RegionEntry> Children(const CString& /*parentCode*/) override { return {}; }
    };
    // Static, so the returned reference stays valid after the call.
    static CNoRegions none;
    return none;
}

CDialogEnvironment& DialogEnvironment()
{
    return *theInstalledDialogEnvironment;
}

void InstallDialogEnvironment(CDialogEnvironment* environment)
{
    // Only the pointer is kept: the caller owns the environment and must keep it alive while it is
    // installed.
    theInstalledDialogEnvironment = environment ? environment : &theDefaultDialogEnvironment;
}

int SessionFontSize()
{
    if (!DialogEnvironment().HasSession())
        return 0;
    return DialogEnvironment().GetFontSize();
}

bool SessionIsOffline()
{
    return DialogEnvironment().HasSession() && DialogEnvironment().IsOffline();
}
