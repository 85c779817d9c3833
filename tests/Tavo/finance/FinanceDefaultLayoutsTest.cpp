// The designer's 使用默认 for the statements and the journal: each kind builds its own document's
// print layout (statements across the page, the journal upright) as a whole tree that no passing
// dialog owns or points into; the journal list prints its list with totals under the branch's
// title, the columns filling the page, and the lister's bar.

#include "tests/Tavo/finance/statements/StatementHeadingChecks.h"
#include "tests/Tavo/finance/statements/StatementWriteOffFixture.h"
#include "tests/Tavo/framework/dialog/DesignTreeChecks.h"

#include "Tavo/finance/FinanceDefaultLayouts.h"
#include "Tavo/finance/journals/RZFinanceJournalMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Builds the default print layout of each finance document through the form builder registry and
// compares pages, titles, lists and positions. The fixture loads the table definitions if needed,
// sets the department title the headings start with and registers the builders; its teardown walks
// this array to replace each of them with an empty one. The tests then ask for a layout by kind,
// or, for the journal list, ask the list page directly in both orientations. A kind added to the
// registration belongs in this array too, or its builder stays registered after the test.
constexpr const char* kFinanceDefaultKinds[] = {"shipping_order_statement",
                                                "transport_order_statement",
                                                "transfer_order_statement",
                                                "drayage_order_statement",
                                                "v1_drayage_statement",
                                                "distribution_statement",
                                                "journal",
                                                "journal_list"};

class FinanceDefaultLayoutsTest : public StatementWriteOffTest
{
  protected:
    // The table container is global, so its definitions are loaded only when one of these two
    // tables is missing. It is cleared first, so the load starts from an empty container.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_rz_transport_order_statement_item") == nullptr ||
            theTableContainer.FindUITable("ui_table_rz_journal") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        StatementWriteOffTest::SetUp();
        // The expected titles begin with this text: 顺远物流杭州总部 followed by 客户【对账单】 for the shipping
        // order statement. Changing it means changing the cases below.
        session->departmentTitle = Utf8(u8"顺远物流杭州总部").c_str();
        RegisterFinanceDefaultLayouts();
    }
    void TearDown() override
    {
        // The registry outlives the test, so an empty builder takes the place of each kind, and
        // later tests do not run into the ones registered here.
        for (const char* kind : kFinanceDefaultKinds)
            RegisterDesignFormBuilder(kind, {});
        StatementWriteOffTest::TearDown();
    }
};

// Looks at the direct children only and returns the first list among them, or null if there is
// none. The pointer belongs to the tree and is valid no longer than its root.
const CControlItem* FirstList(const CControlItem& root)
{
    for (const CControlItem* child : root.GetChildren())
        if (child->type == "list")
            return child;
    return nullptr;
}

} // namespace

TEST_F(FinanceDefaultLayoutsTest, EachKindBuildsItsDocumentsOwnLayoutAsATreeOfItsOwn)
{
    // A null title means that the title item must exist but its text is not compared. An empty
    // list name is stricter: the layout must then have no list among its direct children.
    struct Case {
        const char* kind;
        const char* root;
        const char* title; // the title's text
        const char* list;  // the printed list; empty: the layout has none
        int width;         // the page's width: the statement's sheet across, A4 upright
        int height;
    };
    // Sizes are in tenths of a millimetre: A4 across is 2970 by 2100, and the voucher of 210 by
    // 130 millimetres is 2100 by 1300.
    const Case cases[] = {
        {"shipping_order_statement", "RZ_SHIPPING_ORDER_STATEMENT", "顺远物流杭州总部客户【对账单】",
         "RZ_SHIPPING_ORDER_STATEMENT_ITEM", 2970, 2100},
        {"transport_order_statement", "RZ_TRANSPORT_ORDER_STATEMENT", "顺远物流杭州总部大车【对账单】",
         "RZ_TRANSPORT_ORDER_STATEMENT_ITEM", 2800, 2100},
        {"transfer_order_statement", "RZ_TRANSFER_ORDER_STATEMENT", "顺远物流杭州总部供应商【对账单】",
         "RZ_TRANSFER_ORDER_STATEMENT_ITEM", 2970, 2100},
        {"drayage_order_statement", "RZ_DRAYAGE_ORDER_STATEMENT", nullptr, "RZ_DRAYAGE_ORDER_STATEMENT_ITEM",
         2800, 2100},
        {"v1_drayage_statement", "RZ_DRAYAGE_STATEMENT", "顺远物流杭州总部短驳【对账单】",
         "RZ_DRAYAGE_STATEMENT_ITEM", 2970, 2100},
        {"distribution_statement", "RZ_DISTRIBUTION_STATEMENT", "顺远物流杭州总部分流【对账单】",
         "RZ_DISTRIBUTION_STATEMENT_ITEM", 2800, 2100},
        // The voucher is printed on its own form, 210 by 130 millimetres.
        {"journal", "RZ_JOURNAL", "日记账凭证", "", 2100, 1300},
        {"journal_list", "RZ_JOURNAL", "顺远物流杭州总部日记账信息表", "ui_table_journal_mg_table", 2100,
         2970},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The caller owns the tree that BuildDesignForm returns, so it goes straight into a
        // unique_ptr.
        std::unique_ptr<CControlItem> root(BuildDesignForm(c.kind));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->parent, nullptr);
        EXPECT_EQ(root->name, c.root);
        EXPECT_EQ(root->type, "note");
        // A print layout, not a screen form.
        EXPECT_EQ(root->fmt & 0x2000000u, 0u);
        EXPECT_EQ(root->value_rc, CRect(0, 0, c.width, c.height));
        const CControlItem* title = root->FindItemSz("title");
        ASSERT_NE(title, nullptr);
        if (c.title != nullptr) {
            EXPECT_EQ(title->displayname, c.title);
        }
        const CControlItem* list = FirstList(*root);
        // The list name is never null in these cases, so its first character can be read to tell
        // whether a list is expected.
        if (*c.list == '\0') {
            EXPECT_EQ(list, nullptr);
        } else {
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->name, c.list);
            EXPECT_GT(list->GetChildCount(), 3);
        }
        ExpectDesignTreeDetached(*root, c.kind);
    }
}

// The statements' heading row under the title, as each kind prints it by default: every caption
// as wide as it prints, every box between the margins and clear of its neighbours, in order, the
// last value ending at the right margin as the lines under it do.
TEST_F(FinanceDefaultLayoutsTest, EachStatementsHeadingRowLiesInTheMarginsWithoutOverlaps)
{
    // The fields stand in the order they are printed, from left to right. Their names differ
    // between the kinds: the transport order statement uses start_date and stop_date, and the
    // amount is receivable, payable or amount.
    const struct {
        const char* kind;
        std::vector<const char*> row;
    } cases[] = {
        {"shipping_order_statement",
         {"statement_start_date", "statement_date", "receivable", "customer_name", "customer_phone",
          "number"}},
        {"transport_order_statement",
         {"start_date", "stop_date", "amount", "carrier_name", "carrier_phone", "number"}},
        {"transfer_order_statement",
         {"statement_start_date", "statement_date", "payable", "carrier_name", "carrier_phone", "number"}},
        {"drayage_order_statement",
         {"statement_start_date", "statement_date", "amount", "carrier_name", "carrier_phone", "number"}},
        {"v1_drayage_statement",
         {"statement_start_date", "statement_date", "amount", "carrier_name", "carrier_phone", "number"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<CControlItem> root(BuildDesignForm(c.kind));
        ASSERT_NE(root, nullptr);
        // Comparing with an empty vector, and not just testing for emptiness, makes a failure
        // print the faults themselves.
        EXPECT_EQ(StatementHeadingFaults(*root, c.row), std::vector<std::string>{});
        // The margin is 100 units, so the number ends at 2870 on a page 2970 wide and at 2700 on
        // one 2800 wide.
        EXPECT_EQ(root->FindItemSz("number")->value_rc.right, root->value_rc.right - 100);
    }
}

TEST_F(FinanceDefaultLayoutsTest, TheJournalDefaultIsThePrintedVoucherWithTheAmountInCapitals)
{
    std::unique_ptr<CControlItem> root(BuildDesignForm("journal"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->value_rc, CRect(0, 0, 2100, 1300));
    bool capitals = false;
    // Name and type must match on the same child, so all the children are gone through; finding an
    // item called amount would not be enough.
    for (const CControlItem* item : root->GetChildren())
        capitals = capitals || (item->name == "amount" && item->type == "capital_unit");
    EXPECT_TRUE(capitals);
    // What only the screen voucher has stays out of the print.
    for (const char* name : {"account_set_name", "rest_amount", "select", "save_button"})
        EXPECT_EQ(root->FindItemSz(name), nullptr) << name;
}

TEST_F(FinanceDefaultLayoutsTest, TheJournalListPrintsItsFixedColumnsAcrossTheWholeListWithTotals)
{
    struct Case {
        int landscape;
        int W;
        int H;
    };
    // Both orientations go through the same checks, with each expected position worked out from W
    // and H. Only the page size changes, upright for 0 and across for 1.
    for (const Case c : {Case{0, 2100, 2970}, Case{1, 2970, 2100}}) {
        SCOPED_TRACE(c.landscape);
        // The page is used without creating its window. The layout is declared after it and is
        // therefore destroyed before it.
        CRZFinanceJournalMgSubDlg page(nullptr);
        std::unique_ptr<CControlItem> root(page.BuildPrintLayout("journal_list", c.landscape));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->value_rc, CRect(0, 0, c.W, c.H));
        const CControlItem* title = root->FindItemSz("title");
        ASSERT_NE(title, nullptr);
        // The title ends at 190, exactly where the list below begins, and both keep 100 units free
        // at the left and right.
        EXPECT_EQ(title->name_rc, CRect(100, 50, c.W - 100, 190));
        EXPECT_EQ(title->name_font_size, 18);
        EXPECT_EQ(title->name_font_weight, 600);

        const CControlItem* list = root->FindItemSz(CRZFinanceJournalMgSubDlg::kList);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->type, "list");
        EXPECT_EQ(list->table_name, "RZ_JOURNAL");
        EXPECT_EQ(list->displayname, "日记账列表");
        // The list stops 70 units above the bottom edge and leaves that strip to the bar: 2900 to
        // 2970 on the upright page.
        EXPECT_EQ(list->value_rc, CRect(100, 190, c.W - 100, c.H - 70));
        EXPECT_NE(list->fmt & 0x10u, 0u);
        std::vector<std::string> names;
        // Holds the right edge of the previous column. Each column must begin there, so the
        // columns have neither gaps nor overlaps. It starts at 0 because column positions count
        // from the list's left edge, not the page's.
        int right = 0;
        int abstractWidth = 0;
        int keepDateWidth = 0;
        for (const CControlItem* column : list->GetChildren()) {
            names.push_back(column->name.str());
            EXPECT_EQ(column->name_rc.left, right) << column->name.str();
            right = column->name_rc.right;
            if (column->name == "abstract") {
                abstractWidth = column->name_rc.Width();
                EXPECT_NE(column->valuealign & 0x8000000u, 0u);
            }
            if (column->name == "keep_date")
                keepDateWidth = column->name_rc.Width();
        }
        // Comparing the whole vector fixes the set of columns as well as their order, and also
        // shows that abstract and keep_date, whose widths are compared below, were found.
        EXPECT_EQ(names, (std::vector<std::string>{"keep_date", "target", "s_number", "accounting_dir",
                                                   "number", "abstract", "accounting_item_name", "amount",
                                                   "payment_type", "bill_number", "bill_type", "remark"}));
        // The columns fill the list's width, each in its share: 6 units against 3.
        EXPECT_EQ(right, c.W - 200);
        // Widths are whole units. A keep_date column one unit off moves the doubled value by two,
        // which the tolerance of 2 allows.
        EXPECT_NEAR(abstractWidth, 2 * keepDateWidth, 2);

        const CControlItem* bar = root->FindItemSz("bottom_bar");
        ASSERT_NE(bar, nullptr);
        // The lister is a child of the bar, yet its positions are given in page units: its top is
        // H - 70, 2900 on the upright page, and not 0.
        const CControlItem* lister = bar->FindItemSz("lister");
        ASSERT_NE(lister, nullptr);
        EXPECT_EQ(lister->displayname, "制表人:");
        // The caption ends at 280, where the value begins, so the two touch without overlapping.
        EXPECT_EQ(lister->name_rc, CRect(100, c.H - 70, 280, c.H));
        EXPECT_EQ(lister->value_rc, CRect(280, c.H - 70, 505, c.H));
        EXPECT_EQ(lister->value, CString(Utf8(u8"张会计").c_str()));
        const CControlItem* date = bar->FindItemSz("print_date");
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->displayname, "打印日期: ");
        // Ends at the right margin and is 225 units wide, as wide as the lister's value: 1775 to
        // 2000 on the upright page.
        EXPECT_EQ(date->value_rc, CRect(c.W - 325, c.H - 70, c.W - 100, c.H));
        // The day of the print as "YYYY-MM-DD".
        const std::string day = date->value.str();
        // The length is asserted first, because the two lines below index into the text. Only the
        // shape of the date is checked, so the result does not depend on the day the test runs.
        ASSERT_EQ(day.size(), 10U);
        EXPECT_EQ(day[4], '-');
        EXPECT_EQ(day[7], '-');
    }
}
