// The warehouse report tree: no command opens it, so it is put into a tab of the main window by
// class name, as a command would; the demo's rights give its four reports. Clicking a node shows
// that report beside the tree and 查询 asks the service for its month; the next node replaces it.

#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/Walkthrough.h"

#include "Tavo/core/TavoDlg.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RZTab.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace wms_report_tree_walk
{

// What a command that offers the tree would do: make the page by its class name and give it a tab.
void OpenReportTreeTab()
{
    if (theMainDlg == nullptr)
        return;
    CRZTab& tabs = theMainDlg->GetTabArea();
    std::unique_ptr<CMyDialog> page = CreateDialogByName("CRZWMSReportFormPage", DialogOpenArgs{});
    RegisterChildPageTemplate();
    if (!page || !page->Create(kChildPageTemplateId, &tabs))
        return;
    page->ShowWindow(SW_HIDE);
    // The tab owns the page from here.
    (void)tabs.AddTab(120, "仓储报表", page.release(), 1, 0, 0, -1, 0);
}

void ClickReportNode(Walkthrough& w, HWND top, const std::string& text)
{
    const Spot node = w.TreeNode(top, text);
    ASSERT_TRUE(node) << platform::GbkToUtf8String(text);
    w.ClickAt(node.Centre());
}

// Shows: the warehouse report tree (no command opens it): a clicked report replaces the last
TEST(WmsReportTreeWalk, EachClickedReportReplacesTheLastAndQueriesItsMonth)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        platform::test::PostToUi([] { OpenReportTreeTab(); });
        // Its tab comes up beside the others; a click on it shows the page.
        w.Click("仓储报表");
        const HWND top = w.Root(w.Expect("仓储报表").window);
        const std::vector<std::string> nodes = w.TreeTexts(top);
        for (const char* shown : {"月入库汇总表", "月出库汇总表", "物流费用表", "仓储费用表"})
            EXPECT_NE(std::find(nodes.begin(), nodes.end(), shown), nodes.end())
                << platform::GbkToUtf8String(shown);
        // The demo account is staff, not a customer: no stock nodes.
        EXPECT_EQ(std::find(nodes.begin(), nodes.end(), std::string("库存信息")), nodes.end());

        ClickReportNode(w, top, "月入库汇总表");
        w.MarkCalls();
        w.Click("查询", top);
        w.ExpectCall("/api/queryWMSMonthlyIn");
        const Spot row = w.Expect("电热水壶", top);
        w.SavePng(top, "wms-report-tree-inbound");
        // The report stands beside the tree, its 查询 clear and every text inside the window.
        EXPECT_GE(row.box.left, w.TreeNode(top, "月入库汇总表").box.right);
        walk_picture::ExpectButtonClear(w, top, "查询");
        walk_picture::ExpectTextsInside(w, top);

        // The outbound summary takes the inbound one's place.
        ClickReportNode(w, top, "月出库汇总表");
        w.MarkCalls();
        w.Click("查询", top);
        w.ExpectCall("/api/queryWMSMonthlyOut");
        w.Expect("不锈钢螺栓", top);
        w.ExpectGone("电热水壶", top);

        ClickReportNode(w, top, "物流费用表");
        w.ExpectGone("不锈钢螺栓", top);
        w.MarkCalls();
        w.Click("查询", top);
        w.ExpectCall("/api/queryWMSLogisticsFee");
        w.SavePng(top, "wms-report-tree-logistics");
        walk_picture::ExpectButtonClear(w, top, "查询");
        walk_picture::ExpectTextsInside(w, top);
    });
}

} // namespace wms_report_tree_walk
