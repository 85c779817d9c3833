// The stock page host: one tab per page the user's rights allow, in a fixed order, the first one
// selected; no right, no tab. The detail lists ask for state "7" in "order" form.

#include "tests/Tavo/pss/PssPageSample.h"

#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/forms/RZTabItem.h"
#include "Tavo/pss/stock/RZPSSInventoryMgSubDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Each test grants rights first, then creates a real host page against the fake service and looks
// at its tab chain or at the requests it sent. The tabs are read straight after creation, so the
// rights must be in place before Create. Selection and list queries arrive through messages and
// are awaited by pumping.
class PssStockHostTest : public PssPageTest
{
  protected:
    // The base set-up runs first; the template registered after it is the one both tests pass to
    // Create by its id.
    void SetUp() override
    {
        PssPageTest::SetUp();
        RegisterChildPageTemplate();
    }
};

TEST_F(PssStockHostTest, TheHostMakesAPageForEachRightHeldAndSelectsTheFirst)
{
    // Rights are listed out of tab order on purpose: out before in still gives 入库明细 before 出库明细,
    // so the order comes from the host and not from the grants.
    struct Case {
        std::vector<const char*> rights;
        std::vector<std::string> tabs;
    } const cases[] = {
        {{}, {}},
        {{"pss_out_list_query"}, {"出库明细"}},
        {{"pss_out_list_query", "pss_in_list_query"}, {"入库明细", "出库明细"}},
        {{"pss_take_stock", "pss_lc_inventory_query"}, {"库位库存", "盘点"}},
        {{"pss_out_list_query", "pss_take_stock", "pss_inventory_query", "pss_lc_inventory_query",
          "pss_in_list_query"},
         {"总库存", "库位库存", "盘点", "入库明细", "出库明细"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabs.size());
        // The rights outlive a pass of the loop, so without clearing them a later case would also
        // show the tabs of earlier ones.
        pss.rights.Clear();
        for (const char* right : c.rights)
            pss.Grant(right);
        auto page = std::make_unique<CRZPSSInventoryMgSubDlg>();
        ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
        page->MoveWindow(0, 0, 1180, 620);
        std::vector<std::string> tabs;
        for (CRZTabItem* tab = page->m_sheet.GetFirstTab(); tab; tab = tab->m_next)
            tabs.push_back(tab->m_title.str());
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_EQ(page->PageCount(), static_cast<int>(c.tabs.size()));
        // With no rights there is no first tab, and nothing to wait for.
        if (CRZTabItem* first = page->m_sheet.GetFirstTab()) {
            EXPECT_TRUE(platform::test::PumpUntil([&] { return first->m_selected != 0; }, 2000));
        }
        page->DestroyWindow();
    }
}

TEST_F(PssStockHostTest, TheDetailListsAskForStateSevenInOrderForm)
{
    pss.Grant("pss_in_list_query");
    pss.Grant("pss_out_list_query");
    auto page = std::make_unique<CRZPSSInventoryMgSubDlg>();
    ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
    page->MoveWindow(0, 0, 1180, 620);
    // The test selects no tab itself, so both lists have to send their query, not just the one in
    // front.
    for (const char* path : {"/api/v1/pss/in/list/query", "/api/v1/pss/out/list/query"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo(path).empty(); }, 10000));
        const std::string sent = fake.CallsTo(path).front().json;
        // The quotes around 7 are part of the match: the state must go out as a string, and a bare
        // number would fail.
        EXPECT_NE(sent.find(R"("pss_state":"7")"), std::string::npos) << sent;
        EXPECT_NE(sent.find(R"("rz_query_type":"order")"), std::string::npos) << sent;
    }
    page->DestroyWindow();
}
