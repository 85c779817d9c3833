#pragma once
// Real dialogs for the tests: a template, a session behind the dialog environment that records
// the requests (and hands them to the real API client where a test runs one), and a small window
// maker for control items standing in for the form framework's.

#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ApiEntryPoints.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogMap.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Static.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/DialogTemplate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

inline constexpr UINT kTestTemplate = 7001;

// A session as the main dialog would give it to the framework, whose API client records the
// requests and hands them on to a real client where a test runs one.
class TestEnvironment : public CDialogEnvironment, public CApiGateway
{
  public:
    bool HasSession() const override { return session; }
    int GetFontSize() const override { return fontSize; }
    CString GetCurrentDepartmentId() const override { return departmentId; }
    bool IsOffline() const override { return offline; }
    CApiGateway* GetApiClient() const override { return gateway; }
    void StartDownload(const CString& url, const CString& path) override
    {
        if (download != nullptr)
            download(url, path);
    }
    CString GetServerAddress() const override { return serverAddress; }
    CRegionSource& GetRegionSource() override
    {
        return regions != nullptr ? *regions : CDialogEnvironment::GetRegionSource();
    }
    int Query(const APPRequestIdentity& request, CAPPParamItem* params, int offset, int rows) override
    {
        ++queries;
        lastApi = request.apiPath;
        lastTag = request.tag;
        lastFlags = request.flag;
        lastRows = rows;
        lastParams = params ? params->ToJson() : "";
        return client ? client->Query(request, params, offset, rows) : 0;
    }
    int Post(const APPRequestIdentity& request, CAPPParamItem* params) override
    {
        ++posts;
        lastPostApi = request.apiPath;
        lastPostParams = params ? params->ToJson() : "";
        return client ? client->Post(request, params) : 0;
    }

    CApiGateway* gateway = this; // the recorder in front of the client
    bool session = true;
    int fontSize = 0;
    CString departmentId = "12";
    bool offline = false;
    CApiGateway* client = nullptr;
    void (*download)(const CString& url, const CString& path) = nullptr; // exports' downloads
    CString serverAddress;                                               // the service's own address
    CRegionSource* regions = nullptr;                                    // the region pickers' regions
    std::atomic<int> queries{0};
    std::atomic<int> posts{0};
    std::string lastApi, lastTag, lastParams;
    std::string lastPostApi, lastPostParams;
    int lastFlags = 0;
    int lastRows = 0;
};

// Windows for the kinds the tests build: buttons, check boxes, edits and labels.
inline void CreateTestControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    const bool tabbed = item.tab_order >= 0;
    const bool createThis = mode == 0 || (mode == 1 && tabbed) || (mode == 2 && !tabbed);
    if (createThis && !item.window) {
        const CRect rect =
            item.type == "button" ? CRect(item.name_rc.TopLeft(), item.value_rc.Size()) : item.value_rc;
        if (item.type == "button") {
            auto* button = new CMyButton;
            button->m_fontSize = item.name_font_size;
            button->m_fontWeight = item.name_font_weight;
            button->m_backColor = ItemOuterColor(item);
            button->m_faceColors[0] = ItemFaceColor(item);
            button->m_textColors[0] = ItemTextColor(item);
            for (int i = 1; i <= 5; ++i) {
                button->m_faceColors[i] = ItemHoverFaceColor(item);
                button->m_textColors[i] = ItemHoverTextColor(item);
            }
            button->Create(item.displayname, 0x5001000B, rect, &dialog, item.id);
            item.window = button;
        } else if (item.type == "checkbox") {
            auto* box = new CMyCheckBox;
            box->Create(item.displayname, item.name_rc, &dialog, item.id);
            box->SetTextColor(ItemCheckTextColor(item));
            box->SetTransparent((item.fmt & 0x80) != 0);
            box->SetCheck(item.value == "1", TRUE);
            item.window = box;
        } else if (item.type == "edit") {
            auto* edit = new CEdit;
            edit->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, rect, &dialog, item.id);
            edit->SetWindowText(ItemTextToGbk(item.value.str())); // values are UTF-8
            item.window = edit;
        } else if (item.type == "list") {
            auto* grid = new CMyListCtrl;
            grid->m_style = 0x20;
            grid->Create(WS_VISIBLE, rect, &dialog, item.id);
            grid->InsertColumn(0, nullptr, 0, 0, 0);
            grid->GetColumn(0)->m_kindFlags = 0x20; // the sequence column carries the checks
            for (CControlItem* column : item.GetChildren()) {
                const int index = grid->InsertColumn(grid->GetColumnCount(), column->displayname, 0, 0, 0);
                grid->GetColumn(index)->m_item = column;
                if (column->name_rc.Width() > 0)
                    grid->SetColumnWidth(index, column->name_rc.Width());
            }
            item.window = grid;
            return; // the children are the grid's columns
        } else if (item.type == "static") {
            auto* label = new CStatic;
            label->Create(item.displayname, WS_CHILD | WS_VISIBLE, item.name_rc, &dialog, item.id);
            item.window = label;
        }
    }
    const int childMode = mode == 0 ? 0 : mode;
    for (CControlItem* child : item.GetChildren())
        CreateTestControls(*child, dialog, childMode);
}

// The window maker above, with the program's combo, also inside form containers.
inline void CreateComboTestControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    if (item.type == "combo") {
        if (item.window == nullptr) {
            auto* combo = new CMyComboBox;
            combo->Create(WS_CHILD | WS_VISIBLE, item.value_rc, &dialog, item.id);
            item.window = combo;
        }
    } else if (item.type == "container") {
        for (CControlItem* child : item.GetChildren())
            CreateComboTestControls(*child, dialog, mode);
    } else {
        CreateTestControls(item, dialog, mode);
    }
}

// A context installed before the dialog test base, which keeps it: it serves what it serves, while
// its dialogs make the small test windows (or those of another maker).
template <class Context, void (*Make)(CControlItem&, CMyDialog&, int) = &CreateTestControls>
class CTestMadeWindows : public Context
{
  public:
    void CreateControls(CControlItem& item, CMyDialog& owner, int mode) override { Make(item, owner, mode); }
};

// Dialogs make their item windows with the small maker above (a test may choose another) and
// items release them through the framework, while their values are read from the items rather
// than from the windows; grid columns are the program's own unless a test sets its own.
class CTestItemWindows final : public CControlItemContext
{
  public:
    using PFN_MAKE_CONTROLS = void (*)(CControlItem& item, CMyDialog& dialog, int mode);
    using PFN_SETUP_COLUMNS = void (*)(CControlItem& list, double scale);

    void CreateControls(CControlItem& item, CMyDialog& owner, int mode) override
    {
        makeControls(item, owner, mode);
    }
    void SetupListColumns(CControlItem& list, double scale) override
    {
        if (setupColumns != nullptr)
            setupColumns(list, scale);
        else
            m_windows.SetupListColumns(list, scale);
    }
    void ReleaseControls(CControlItem& item) override { m_windows.ReleaseControls(item); }

    PFN_MAKE_CONTROLS makeControls = &CreateTestControls;
    PFN_SETUP_COLUMNS setupColumns = nullptr;

  private:
    CItemWindowsContext m_windows;
};

// Registers the template and installs the environment and the window maker; the item
// model releases the windows made here with its items (a release left installed after the test
// serves dialogs that outlive it too).
class DialogTestBase : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        DialogTemplate t;
        t.id = kTestTemplate;
        t.style = WS_POPUP;
        t.cx = 200;
        t.cy = 150;
        RegisterDialogTemplate(t);
        InstallDialogEnvironment(&environment);
        // Items release the windows made for them as the program's items do; values stay in
        // the items, which is what these tests read. A context a test installed first that
        // already serves the windows stays, and makes the program's windows.
        m_savedContext = &ControlItemContext();
        if (dynamic_cast<CItemWindowsContext*>(m_savedContext) == nullptr)
            (void)InstallControlItemContext(&testWindows);
    }
    void TearDown() override
    {
        platform::test::ProcessEvents();
        InstallDialogEnvironment(nullptr);
        if (&ControlItemContext() == &testWindows)
            (void)InstallControlItemContext(m_savedContext);
    }

    TestEnvironment environment;
    CTestItemWindows testWindows;
    CControlItemContext* m_savedContext = nullptr;
};
