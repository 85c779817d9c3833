// 配送中心's tabs as the user's rights build them: their order without gaps, the delivery runs'
// tab holding the per-goods list of the user's drayage model (the classic one in the centre's
// form, the v1 one outside it), and 到付核销 always there.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZMainSheetSubPage.h"
#include "Tavo/tms/distribution/RZTMSDistributionCenterPage.h"
#include "Tavo/tms/drayage/DrayageCreators.h"
#include "Tavo/tms/drayage/RZTMSDrayageOrderGoodsMgSubDlg.h"
#include "Tavo/tms/drayage/RZTMSDrayageV1MgSubDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The tabs of other subsystems stand in as empty pages here.
constexpr const char* kCentreStandIns[] = {
    "CRZTMSDistributionHistorySubDlg",    "CRZTMSDistributionDeliverySubDlg",
    "CRZTMSDistributionSelfPickSubDlg",   "CRZTMSTransferOrderMgSubDlg",
    "CRZTMSShippingOrderReceiptMgSubDlg", "CRZFinanceVerificationDistributionSubDlg"};

// Builds the centre page under different sets of rights and compares its tab titles and the
// dialogs hosted in them. The drayage lists are the real ones, while the other pages come from
// creators registered by class name, which must be in place before OpenCentre creates the page.
// Titles and PageOf both walk the sheet's linked tabs, one for the order and one for the dialog
// behind a title.
class DistributionCentreTabsTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
        RegisterDrayageCreators();
        for (const char* name : kCentreStandIns)
            RegisterDialogCreator(name, [](const DialogOpenArgs& args) {
                auto page = std::make_unique<CRecordingEditor>();
                ApplyDialogOpenArgs(*page, args);
                return std::unique_ptr<CMyDialog>(std::move(page));
            });
    }
    void TearDown() override
    {
        for (const char* name : kCentreStandIns)
            RegisterDialogCreator(name, {});
        TOrderPageTest::TearDown();
    }
    std::unique_ptr<CRZTMSDistributionCenterPage> OpenCentre()
    {
        auto centre = std::make_unique<CRZTMSDistributionCenterPage>();
        centre->SetDialogSize(1400, 700);
        RegisterChildPageTemplate();
        EXPECT_TRUE(centre->Create(kChildPageTemplateId, &host));
        EXPECT_TRUE(WaitUntilDone());
        return centre;
    }
    static std::vector<std::string> Titles(const CRZTMSDistributionCenterPage& centre)
    {
        std::vector<std::string> titles;
        for (const CRZTabItem* tab = centre.m_sheet.GetFirstTab(); tab != nullptr; tab = tab->m_next)
            titles.push_back(tab->m_title.str());
        return titles;
    }
    // Gives null when no tab has the title, when the tab's page is not a CRZMainSheetSubPage, or
    // when that page hosts nothing.
    static CMyDialog* PageOf(const CRZTMSDistributionCenterPage& centre, const std::string& title)
    {
        for (const CRZTabItem* tab = centre.m_sheet.GetFirstTab(); tab != nullptr; tab = tab->m_next) {
            if (tab->m_title.str() != title)
                continue;
            const auto* holder = dynamic_cast<const CRZMainSheetSubPage*>(tab->m_page);
            return holder != nullptr ? holder->GetHostedDialog() : nullptr;
        }
        return nullptr;
    }
};

TEST_F(DistributionCentreTabsTest, TheTabsFollowTheRightsAndTheDrayageModel)
{
    const struct {
        const char* name;
        std::vector<const char*> rights;
        std::vector<std::string> titles;
        bool v1;
    } cases[] = {
        {"every tab, classic drayage",
         {"dc_s_order_query", "dc_transfer_order_query", "dc_drayage_order_query",
          "dc_s_order_receipt_query"},
         {"历史记录", "配送库", "自提库", "中转记录", "配送记录", "回单管理", "到付核销"},
         false},
        {"every tab, per-goods drayage",
         {"dc_s_order_query", "dc_transfer_order_query", "dc_drayage_order_query", "dc_s_order_receipt_query",
          "v1_drayage_mg"},
         {"历史记录", "配送库", "自提库", "中转记录", "配送记录", "回单管理", "到付核销"},
         true},
        // No stock pages and no transfers: the tabs close up, 到付核销 stays.
        {"runs only", {"dc_drayage_order_query"}, {"配送记录", "到付核销"}, false},
        {"nothing", {}, {"到付核销"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The environment is shared by all rows. Without clearing, v1_drayage_mg from the second
        // row would still hold in "runs only", which expects the classic list.
        env.rights.children.clear();
        for (const char* right : c.rights)
            env.Grant(right);
        auto centre = OpenCentre();
        EXPECT_EQ(Titles(*centre), c.titles);
        // The history pointer must be set exactly when the history tab comes first. Every row
        // expects at least 到付核销, so front() always has an element.
        EXPECT_EQ(centre->m_history != nullptr, c.titles.front() == "历史记录");
        // Without the drayage right there is no such tab and the block is skipped, as in the
        // "nothing" row.
        if (CMyDialog* runs = PageOf(*centre, "配送记录")) {
            // The cast tells the two lists apart by class; the mode then differs as well, 0 for v1
            // and 1 for the classic list, which must also query the centre's own path.
            if (c.v1) {
                auto* page = dynamic_cast<CRZTMSDrayageV1MgSubDlg*>(runs);
                ASSERT_NE(page, nullptr);
                EXPECT_EQ(page->m_dcMode, 0);
            } else {
                auto* page = dynamic_cast<CRZTMSDrayageOrderGoodsMgSubDlg*>(runs);
                ASSERT_NE(page, nullptr);
                EXPECT_EQ(page->m_dcMode, 1);
                EXPECT_EQ(page->m_apiPaths[kPathMainQuery], "/api/queryDCDrayageOrderRelateGoods");
            }
        }
        // Every other tab runs in the centre's form.
        for (const std::string& title : c.titles) {
            // Left out because its mode depends on the drayage model and was checked above.
            if (title == "配送记录")
                continue;
            CMyDialog* page = PageOf(*centre, title);
            ASSERT_NE(page, nullptr) << title;
            EXPECT_EQ(page->m_dcMode, 1) << title;
        }
        centre->DestroyWindow();
    }
}

} // namespace
