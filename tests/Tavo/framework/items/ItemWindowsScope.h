#pragma once
// Installs the program's item windows for one test and puts back what was there before, so a
// later test in the same process meets the context it set up itself. A fake context that already
// serves the windows (CFakeItemWindowServices) stays installed.

#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "tests/Tavo/schema/registry/ControlItemFakeServices.h"

// The fake session and store over the framework's item windows.
using CFakeItemWindowServices = CFakeItemServicesOn<CItemWindowsContext>;

class ItemWindowsScope
{
  public:
    ItemWindowsScope() = default;
    ItemWindowsScope(const ItemWindowsScope&) = delete;
    ItemWindowsScope& operator=(const ItemWindowsScope&) = delete;
    ~ItemWindowsScope() { Restore(); }

    // The program's item windows, or the given ones.
    void Install(CItemWindowsContext* windows = nullptr)
    {
        CControlItemContext* const current = &ControlItemContext();
        if (!m_installed) {
            m_context = current;
            m_installed = true;
        }
        if (windows != nullptr)
            (void)InstallControlItemContext(windows);
        else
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
        m_installed = false;
    }

  private:
    bool m_installed = false;
    CControlItemContext* m_context = nullptr;
    CControlItemContext* m_windows = nullptr;
};
