// The warehouse report tree reached by class name: its nodes by rights and account type, the
// report of a clicked node made by class name with the area's size, direction and title, one
// report at a time, the layout on resize and the report gone with the page.

#include "tests/Tavo/finance/PageShot.h"
#include "tests/Tavo/finance/statements/StatementListHarness.h"

#include "Tavo/finance/reports/ReportCreators.h"
#include "Tavo/finance/reporttree/RZWMSReportFormPage.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// SetUp hands these five names to RecordDialogs, and the tests compare them with opened[i].name,
// so a report class that gets another name needs the same change here.
constexpr const char* kMonthlySummary = "CWarehouseReportMonthlySummarySubDlg";
constexpr const char* kLogisticsFee = "CWarehouseReportLogisticsFeeSubDlg";
constexpr const char* kStorageFee = "CWarehouseReportWarehouseFeeSubDlg";
constexpr const char* kLocationFee = "CWarehouseReportWarehouseFeeByLocationSubDlg";
constexpr const char* kPackingFee = "CWarehouseReportWarehouseFeeByPackingSubDlg";

// The expected report size follows from these two: 1000 - 8 - 178 = 814 wide and 600 - 8 - 8 = 584
// high.
constexpr int kWmsTreePageWidth = 1000;
constexpr int kWmsTreePageHeight = 600;
// Right of the 160 px tree, its 8 px margin and the 10 px gap; 8 px from the other edges.
constexpr int kReportLeft = 178;
constexpr int kReportTop = 8;

// The last two rights give a node only when the account type is "custom"; the first four do so for
// a staff account too.
const std::vector<const char*> kAllWmsReportRights = {
    "wms_monthly_in_report",          "wms_monthly_out_report", "wms_monthly_logistics_fee_report",
    "wms_monthly_storage_fee_report", "wms_customer_stock",     "wms_customer_location_stock"};

// Brings the host window, the tms rights and the opened list over from StatementListTest and adds
// the page under test, which Open makes and TearDown ends.
class WmsReportFormPageTest : public StatementListTest
{
  protected:
    // The recorders go in after the real creators, so that making one of the five reports by name
    // leaves its arguments and its dialog in opened.
    void SetUp() override
    {
        StatementListTest::SetUp();
        RegisterReportCreators();
        RecordDialogs({kMonthlySummary, kLogisticsFee, kStorageFee, kLocationFee, kPackingFee});
    }
    // The window goes before its object, and both before the base fixture that holds the parent
    // window. The page may be null when Open failed early, and its window may already be gone when
    // the test destroyed it itself.
    void TearDown() override
    {
        if (page && page->GetSafeHwnd() != nullptr)
            page->DestroyWindow();
        page.reset();
        StatementListTest::TearDown();
    }

    // Grants add to what earlier calls granted, and a second call frees the former page object, so
    // a test that opens several pages clears the rights and destroys the old window in between. A
    // failed ASSERT here leaves only this helper; the test body goes on.
    void Open(const std::vector<const char*>& rights, const char* userType = "")
    {
        // Rights and account type are in place before the page is made and created, whichever of
        // the two steps builds the tree.
        for (const char* right : rights)
            tms.Grant(right);
        tms.userType = userType;
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSReportFormPage", DialogOpenArgs{});
        // The cast gives null for an object of another class, so the check below covers both an
        // unknown name and a wrong type.
        page.reset(dynamic_cast<CRZWMSReportFormPage*>(made.release()));
        ASSERT_NE(page, nullptr);
        RegisterChildPageTemplate();
        ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
        page->MoveWindow(0, 0, kWmsTreePageWidth, kWmsTreePageHeight);
        page->ShowWindow(SW_SHOW);
        // Handles the pending size and show messages, so that the tests measure a page that has
        // been laid out.
        platform::test::ProcessEvents();
    }

    // Walks the top level only, in tree order, so a comparison with the result checks the order as
    // well as the texts. An empty tree has no root item and gives an empty list.
    std::vector<std::string> Nodes() const
    {
        std::vector<std::string> nodes;
        CTreeCtrl& tree = page->Host().Tree();
        for (HTREEITEM node = tree.GetRootItem(); node != nullptr; node = tree.GetNextSiblingItem(node))
            nodes.push_back(tree.GetItemText(node).str());
        return nodes;
    }

    // A click on the node's text, as a person clicks it.
    void ClickNode(const char* text)
    {
        CTreeCtrl& tree = page->Host().Tree();
        for (HTREEITEM node = tree.GetRootItem(); node != nullptr; node = tree.GetNextSiblingItem(node)) {
            if (tree.GetItemText(node) != text)
                continue;
            RECT box{};
            // TRUE asks for the box of the text alone, without the rest of the row. The click
            // lands in its middle: a text from x 20 to x 80 is clicked at x 50.
            ASSERT_TRUE(tree.GetItemRect(node, &box, TRUE));
            platform::test::Click(tree.GetSafeHwnd(),
                                  POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
            platform::test::ProcessEvents();
            return;
        }
        // Reached only when no top-level node has exactly this text; with equal texts the first
        // one is clicked.
        FAIL() << "no node";
    }

    // The report's place in the page's client area.
    CRect ReportBox() const
    {
        // Needs an open report, as the pointer is used unchecked. The window's box comes in screen
        // coordinates and is turned into the page's own, which makes it independent of where the
        // host stands.
        CRect box;
        page->CurrentReport()->GetWindowRect(&box);
        page->ScreenToClient(&box);
        return box;
    }

    // The object outlives its window: after DestroyWindow the tests can still ask it for
    // CurrentReport.
    std::unique_ptr<CRZWMSReportFormPage> page;
};

} // namespace

TEST_F(WmsReportFormPageTest, TheTreeOffersTheReportsTheRightsAllowTheCustomerOnesOnlyToCustomers)
{
    struct NodeCase {
        const char* name;
        std::vector<const char*> rights;
        const char* userType;
        // Expected texts in the tree's order, not in the order of the grants: the last case grants
        // storage before outbound and still expects outbound first.
        std::vector<std::string> nodes;
    };
    const NodeCase cases[] = {
        {"no rights", {}, "", {}},
        {"only the customer rights, staff account",
         {"wms_customer_stock", "wms_customer_location_stock"},
         "",
         {}},
        {"every right, staff account",
         kAllWmsReportRights,
         "",
         {"月入库汇总表", "月出库汇总表", "物流费用表", "仓储费用表"}},
        {"every right, customer account",
         kAllWmsReportRights,
         "custom",
         {"月入库汇总表", "月出库汇总表", "物流费用表", "仓储费用表", "库存信息", "库位信息"}},
        {"two rights",
         {"wms_monthly_storage_fee_report", "wms_monthly_out_report"},
         "",
         {"月出库汇总表", "仓储费用表"}},
    };
    for (const NodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Open only adds rights, so without this the case with two rights would still hold those
        // of the cases before it.
        tms.rights.Clear();
        Open(c.rights, c.userType);
        EXPECT_EQ(Nodes(), c.nodes);
        // Opening the page selects no report by itself; the area stays empty until a node is
        // clicked.
        EXPECT_EQ(page->CurrentReport(), nullptr);
        page->DestroyWindow();
    }
}

TEST_F(WmsReportFormPageTest, AClickedNodeShowsItsReportAloneInTheAreaBesideTheTree)
{
    Open(kAllWmsReportRights, "custom");
    // Set before the click, so that the equal colour found on the report further down can only
    // have come from the page.
    page->m_backgroundColor = RGB(236, 242, 250);
    ClickNode("月入库汇总表");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].name, kMonthlySummary);
    // Inbound and outbound summary are one class, told apart by the mode: 1 for inbound here, 2
    // for outbound below.
    EXPECT_EQ(opened[0].args.mode, 1);
    EXPECT_EQ(opened[0].args.GetField("title"), "月入库汇总表");
    EXPECT_EQ(opened[0].args.width, kWmsTreePageWidth - 8 - kReportLeft);
    EXPECT_EQ(opened[0].args.height, kWmsTreePageHeight - 8 - kReportTop);
    ASSERT_EQ(page->CurrentReport(), opened[0].dialog);
    EXPECT_EQ(page->CurrentReport()->m_backgroundColor, RGB(236, 242, 250));
    EXPECT_NE(page->CurrentReport()->GetStyle() & WS_VISIBLE, 0u);
    EXPECT_EQ(page->CurrentReport()->GetParent(), page.get());
    // With the page at 1000 by 600 this is the box from (178, 8) to (992, 592), the same 814 by
    // 584 that the arguments carried.
    EXPECT_EQ(ReportBox(), CRect(kReportLeft, kReportTop, kWmsTreePageWidth - 8, kWmsTreePageHeight - 8));
    // The handle is kept rather than the dialog pointer, because IsWindow can still be asked about
    // it once the report has been replaced.
    const HWND inbound = page->CurrentReport()->GetSafeHwnd();
    ShootPage(page->GetSafeHwnd(), "wms-report-tree");

    // The outbound summary replaces it: one report, the first one's window gone.
    ClickNode("月出库汇总表");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].args.mode, 2);
    EXPECT_EQ(opened[1].args.GetField("title"), "月出库汇总表");
    EXPECT_EQ(page->CurrentReport(), opened[1].dialog);
    EXPECT_FALSE(IsWindow(inbound));
    const HWND outbound = page->CurrentReport()->GetSafeHwnd();

    // A customer node opens nothing and empties the area.
    ClickNode("库存信息");
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(page->CurrentReport(), nullptr);
    EXPECT_FALSE(IsWindow(outbound));
}

TEST_F(WmsReportFormPageTest, EachNameOpensItsReportByClassAndOthersNone)
{
    struct ReportCase {
        const char* text;
        const char* reportClass; // null: none
        int mode;
        // Whether the report takes over the page's background colour; of the four reports opened
        // here, the logistics and storage fees do, the location and packing fees do not.
        bool pageBackground;
    };
    // The last text differs from a known name by one trailing space and opens nothing: names are
    // matched exactly. The two cases without a report come after cases that opened one, so they
    // also show that the old report is closed.
    const ReportCase cases[] = {
        {"物流费用表", kLogisticsFee, 0, true},
        {"仓储费用表", kStorageFee, 0, true},
        {"库位计费费用表", kLocationFee, 0, false},
        {"包装计费费用表", kPackingFee, 0, false},
        {"库位信息", nullptr, 0, false},
        {"月入库汇总表 ", nullptr, 0, false},
    };
    Open(kAllWmsReportRights);
    page->m_backgroundColor = RGB(236, 242, 250);
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.text);
        opened.clear();
        // Called directly instead of through a click, since the location and packing fee names
        // have no node in the tree.
        page->ShowReport(c.text);
        if (c.reportClass == nullptr) {
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(page->CurrentReport(), nullptr);
            continue;
        }
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].name, c.reportClass);
        EXPECT_EQ(opened[0].args.mode, c.mode);
        // These reports get no title field at all, unlike the two monthly summaries.
        EXPECT_FALSE(opened[0].args.HasField("title"));
        ASSERT_EQ(page->CurrentReport(), opened[0].dialog);
        EXPECT_EQ(page->CurrentReport()->m_backgroundColor == RGB(236, 242, 250), c.pageBackground);
    }
}

TEST_F(WmsReportFormPageTest, ResizingKeepsTheTree160WideAndStretchesTheReport)
{
    Open(kAllWmsReportRights);
    page->ShowReport("物流费用表");
    // The page grows by 200 by 100 while the tree keeps its width, so the report takes the whole
    // gain: its right edge moves from 992 to 1192 and its bottom from 592 to 692.
    page->MoveWindow(0, 0, 1200, 700);
    platform::test::ProcessEvents();
    CRect tree;
    page->Host().Tree().GetWindowRect(&tree);
    page->ScreenToClient(&tree);
    EXPECT_EQ(tree.left, 8);
    EXPECT_EQ(tree.top, 8);
    EXPECT_EQ(tree.Width(), 160);
    ASSERT_NE(page->CurrentReport(), nullptr);
    EXPECT_EQ(ReportBox(), CRect(kReportLeft, kReportTop, 1200 - 8, 700 - 8));
}

TEST_F(WmsReportFormPageTest, ThePagesEndTakesItsReportWithIt)
{
    Open(kAllWmsReportRights);
    page->ShowReport("仓储费用表");
    ASSERT_NE(page->CurrentReport(), nullptr);
    // Taken while the report is still open; after the page's end there is no current report left
    // to ask for it.
    const HWND report = page->CurrentReport()->GetSafeHwnd();
    page->DestroyWindow();
    EXPECT_FALSE(IsWindow(report));
    EXPECT_EQ(page->CurrentReport(), nullptr);
}
