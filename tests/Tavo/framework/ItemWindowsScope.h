#pragma once
// Installs the program's item windows for one test and puts back what was there before, so a
// later test in the same process meets the hooks it set up itself. A fake context that already
// serves the windows (CFakeItemWindowServices) stays installed.

#include "Tavo/framework/ItemWindows.h"
#include "Tavo/framework/MyDialog.h"
#include "Tavo/schema/ControlItem.h"
#include "tests/Tavo/schema/ControlItemFakeServices.h"

// The fake session and store over the framework's item windows.
using CFakeItemWindowServices = CFakeItemServicesOn<CItemWindowsContext>;

class ItemWindowsScope
{
  public:
    ItemWindowsScope() = default;
    ItemWindowsScope(const ItemWindowsScope&) = delete;
    ItemWindowsScope& operator=(const ItemWindowsScope&) = delete;
    ~ItemWindowsScope() { Restore(); }

    void Install()
    {
        CControlItemContext* const current = &ControlItemContext();
        if (!m_installed) {
            m_context = current;
            m_create = CMyDialog::s_pfnCreateControls;
            m_installed = true;
        }
        InstallItemWindows();
        m_windows = &ControlItemContext();
        if (dynamic_cast<CItemWindowsContext*>(current) != nullptr)
            (void)InstallControlItemContext(current);
    }
    void Restore()
    {
        if (!m_installed)
            return;
        // Only the windows installed here are taken out; a fake puts back its own predecessor.
        if (&ControlItemContext() == m_windows)
            (void)InstallControlItemContext(m_context);
        CMyDialog::s_pfnCreateControls = m_create;
        m_installed = false;
    }

  private:
    bool m_installed = false;
    CControlItemContext* m_context = nullptr;
    CControlItemContext* m_windows = nullptr;
    CMyDialog::PFN_CREATE_CONTROLS m_create = nullptr;
};
