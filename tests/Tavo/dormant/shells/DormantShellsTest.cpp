// The dormant shells, reached by class name: each made, shown and destroyed with its
// configuration; and the floating tool window that opens where it was last closed.

#include "tests/Tavo/core/lists/ListPageSample.h"

#include "Tavo/dormant/DormantCreators.h"
#include "Tavo/dormant/shells/RZToolSubDlg.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/store/EntryPoints.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// Makes each shell by class name over the host, creates its window, shows it and destroys it, and
// checks the settings some of them carry. The tool window is tested through the configuration
// store: closing it writes its position, and the next one made reads that position back. The steps
// of that test depend on each other, since each opening shows what the previous closing stored.
class DormantShellsTest : public ListPageSampleTest
{
  protected:
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        RegisterDormantCreators();
        // One of the shells is created from this template, so it is registered before any window
        // is made.
        RegisterChildPageTemplate();
    }
    std::unique_ptr<CMyDialog> Make(const char* className)
    {
        DialogOpenArgs args;
        args.owner = &host;
        return CreateDialogByName(className, args);
    }
    // A tool window opened over the host and closed again at (x, y); where it opened.
    CPoint OpenAndCloseAt(int x, int y)
    {
        std::unique_ptr<CMyDialog> made = Make("CRZToolSubDlg");
        auto* tool = dynamic_cast<CRZToolSubDlg*>(made.get());
        EXPECT_NE(tool, nullptr);
        if (!tool)
            return {};
        EXPECT_TRUE(tool->Create(CRZToolSubDlg::kTemplate, &host));
        // The position is read before the move below, so it is the one the window chose for
        // itself.
        const CPoint opened(tool->x, tool->y);
        tool->MoveWindow(x, y, 200, 120);
        // Pending events are handled before the window is destroyed, so that the move has taken
        // effect when the position is stored.
        platform::test::ProcessEvents();
        tool->DestroyWindow();
        return opened;
    }
};

TEST_F(DormantShellsTest, EveryShellIsMadeShownAndDestroyed)
{
    struct Case {
        const char* className;
        UINT templateId;
    };
    const Case cases[] = {{"CRZWMSFeeMgSubDlg", CRZMainClientSubDlg::kTemplate},
                          {"CRZWMSTransferOrderMgSubDlg", CRZMainClientSubDlg::kTemplate},
                          {"CRZWMSTransferOrderDlg", CRZBaseDlg::kEmptyTemplate},
                          {"CRZWorkSubDlg", kChildPageTemplateId}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<CMyDialog> shell = Make(c.className);
        ASSERT_NE(shell, nullptr);
        ASSERT_TRUE(shell->Create(c.templateId, &host));
        shell->ShowWindow(SW_SHOW);
        platform::test::ProcessEvents();
        EXPECT_TRUE(shell->DestroyWindow());
    }
    // No window is created for this one: the settings are already in place when the dialog is
    // made.
    std::unique_ptr<CMyDialog> fees = Make("CRZWMSFeeMgSubDlg");
    EXPECT_EQ(fees->m_mainListName, "WMS_ORDER_IN_GOODS_LIST");
    EXPECT_EQ(fees->m_apiPaths[kPathUndone], "/api/v1/wms/in/unin");
    EXPECT_EQ(fees->m_stateField, "wms_order_state");
    // The temporary dialog lives until the end of this statement, long enough for its caption to
    // be read.
    EXPECT_EQ(Make("CRZWMSTransferOrderDlg")->GetCaptionText(), "调拨单");
}

TEST_F(DormantShellsTest, TheToolWindowOpensWhereItWasLastClosed)
{
    // Nothing stored: the origin.
    EXPECT_EQ(OpenAndCloseAt(120, 80), CPoint(0, 0));
    // The coordinates are stored as decimal text under two separate keys.
    EXPECT_EQ(GetConfigValue("pox_x"), "120");
    EXPECT_EQ(GetConfigValue("pox_y"), "80");
    // This opens at the stored (120, 80), then closes at (0, 0) and so sets up the next step.
    EXPECT_EQ(OpenAndCloseAt(0, 0), CPoint(120, 80));
    // The origin stored counts as nothing stored.
    EXPECT_EQ(OpenAndCloseAt(30, 40), CPoint(0, 0));
    // The step before stored (30, 40), so remembering works again after the origin had been
    // stored.
    EXPECT_EQ(OpenAndCloseAt(30, 40), CPoint(30, 40));
}

} // namespace
