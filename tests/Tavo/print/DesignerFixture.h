#pragma once
// The designer's tests: a session with rights the test chooses over the program's item windows,
// the table registry loaded, and the demo's waybill template as the fake service serves it.

#include "Tavo/core/CoreEnvironment.h"
#include "Tavo/core/ProgramResources.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/print/BillSubDlg.h"
#include "Tavo/print/FormDesignSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/Wnd.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/xml/XMLDocument.h"
#include "src/xml/XMLParamTree.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include <memory>
#include <string>

class DesignerFixture : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        RegisterProgramResources();
        RegisterChildPageTemplate();
        itemWindows.Install();
        platform::test::UseManualClock(true);
        session = std::make_unique<CSession>();
        session->userName = "demo";
        theSession = session.get();
        InstallDialogEnvironment(&environment);
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1200, 800), nullptr, 0));
        theTableContainer.LoadDefinitions();
        platform::test::ClearModalScript();
        platform::test::ClearMessageBoxLog();
    }
    void TearDown() override
    {
        designer.reset();
        platform::test::ClearModalScript();
        if (host.GetSafeHwnd() != nullptr)
            host.DestroyWindow();
        platform::test::ProcessEvents();
        InstallDialogEnvironment(nullptr);
        theSession = nullptr;
        session.reset();
        platform::test::UseManualClock(false);
    }

    // The session holds exactly these rights.
    void Grant(std::initializer_list<const char*> keys)
    {
        session->rightsList = std::make_unique<CAPPParamItem>();
        for (const char* key : keys)
            session->rightsList->AddChild("item", "")->AddChild("name", key);
    }

    // The <item> text of a served template of that type (its captions and font names in UTF-8,
    // as the item writer stores them).
    static CString ServedTemplate(const char* type)
    {
        CAPPParamItem reply;
        EXPECT_EQ(ReadJsonFile(&reply, TAVO_FIXTURES_DIR "api_queryBillTemp.json"), 0);
        const CAPPParamItem* items = reply.FindChild("items");
        for (size_t i = 0; items != nullptr && i < items->children.size(); ++i) {
            if (items->children[i]->GetChildValue("type") == type) {
                return CString(items->children[i]->GetChildValue("content").c_str());
            }
        }
        ADD_FAILURE() << "no served template " << type;
        return {};
    }

    // The designer page on the host, sized like a tab page, with the waybill template loaded.
    CFormDesignSubDlg& OpenDesigner(const char* kind = "s_order_temp", bool loadWaybill = true)
    {
        designer = std::make_unique<CFormDesignSubDlg>(&host, kind, "托运单");
        EXPECT_TRUE(designer->Create(kChildPageTemplateId, &host));
        designer->SetWindowPos(nullptr, 0, 0, 1180, 780, SWP_NOZORDER);
        designer->RecalcLayout();
        designer->ShowWindow(SW_SHOW);
        if (loadWaybill) {
            EXPECT_TRUE(designer->ImportText(ServedTemplate("s_order")));
        }
        platform::test::ProcessEvents();
        return *designer;
    }

    // The first descendant of that name and kind (any kind when empty).
    static CControlItem* Find(CControlItem* parent, const char* name, const char* kind = "")
    {
        for (CControlItem* child : parent->GetChildren()) {
            if (child->name == name && (*kind == '\0' || child->type == kind))
                return child;
            if (CControlItem* inner = Find(child, name, kind))
                return inner;
        }
        return nullptr;
    }

    // A window point of the canvas inside the item's caption rectangle.
    static CPoint PointIn(CBillSubDlg& canvas, const CRect& units)
    {
        const int x = static_cast<int>(units.left * canvas.ScaleX() / 10) + CBillSubDlg::kRulerSize + 3;
        const int y = static_cast<int>(units.top * canvas.ScaleY() / 10) + CBillSubDlg::kRulerSize + 3;
        return CPoint(x, y);
    }

    ItemWindowsScope itemWindows; // put back last, after every window is gone
    ProgramStoreScope store;      // opened by the tests that need it; closed after the windows
    CCoreEnvironment environment;
    std::unique_ptr<CSession> session;
    CWnd host;
    std::unique_ptr<CFormDesignSubDlg> designer;
};
