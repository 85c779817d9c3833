#pragma once
// The host of the list benchmarks' pages: the application, the program's table definitions
// loaded afresh, the benchmark's windows context installed while the host lives, and a visible
// popup window of the benchmark's size for the pages to sit in.

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/DialogTemplate.h"

namespace list_bench
{

class CHost
{
  public:
    CHost(UINT templateId, int width, int height, CItemWindowsContext& windows) : window(templateId, nullptr)
    {
        platform::test::EnsureApplication();
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
        m_previousWindows = InstallControlItemContext(&windows);
        DialogTemplate t;
        t.id = templateId;
        t.style = WS_POPUP | WS_VISIBLE;
        t.cx = width;
        t.cy = height;
        RegisterDialogTemplate(t);
        window.Create(templateId);
        window.MoveWindow(0, 0, width, height);
    }
    ~CHost()
    {
        window.DestroyWindow();
        (void)InstallControlItemContext(m_previousWindows);
    }
    CHost(const CHost&) = delete;
    CHost& operator=(const CHost&) = delete;

    CMyDialog window;

  private:
    CControlItemContext* m_previousWindows = nullptr;
};

} // namespace list_bench
