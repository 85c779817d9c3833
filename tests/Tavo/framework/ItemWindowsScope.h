#pragma once
// Installs the program's item windows for one test and puts back what was there before, so a
// later test in the same process meets the hooks it set up itself.

#include "Tavo/framework/ItemWindows.h"
#include "Tavo/framework/MyDialog.h"
#include "Tavo/schema/ControlItem.h"

class ItemWindowsScope
{
  public:
    ItemWindowsScope() = default;
    ItemWindowsScope(const ItemWindowsScope&) = delete;
    ItemWindowsScope& operator=(const ItemWindowsScope&) = delete;
    ~ItemWindowsScope() { Restore(); }

    void Install()
    {
        if (!m_installed) {
            m_release = CControlItem::s_pfnReleaseControls;
            m_ops = CControlItem::s_pWindowOps;
            m_create = CMyDialog::s_pfnCreateControls;
            m_installed = true;
        }
        InstallItemWindows();
    }
    void Restore()
    {
        if (!m_installed)
            return;
        CControlItem::s_pfnReleaseControls = m_release;
        CControlItem::s_pWindowOps = m_ops;
        CMyDialog::s_pfnCreateControls = m_create;
        m_installed = false;
    }

  private:
    bool m_installed = false;
    CControlItem::PFN_RELEASE_CONTROLS m_release = nullptr;
    CControlItem::CWindowOps* m_ops = nullptr;
    CMyDialog::PFN_CREATE_CONTROLS m_create = nullptr;
};
