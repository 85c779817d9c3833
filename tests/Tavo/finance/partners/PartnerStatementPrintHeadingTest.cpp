// The heading row of the partner statements' built-in print pages: for each statement kind,
// across and upright, every caption and value box of the row lies between the page's margins,
// none runs into another, each caption has the width its text prints at, and the elements keep
// their names and order; the bottom bar's signature caption is as wide as it prints.

#include "tests/Tavo/finance/transport/TransportStatementHarness.h"

#include "Tavo/finance/partners/RZFinanceSupplierStatementDlg.h"
#include "Tavo/finance/partners/RZFinanceTMSDispatchStatementDlg.h"
#include "Tavo/finance/partners/RZFinanceTOrderExpenseStatementDlg.h"
#include "Tavo/finance/partners/RZFinanceTOrderStatementDlg.h"
#include "tests/Tavo/finance/statements/StatementHeadingChecks.h"
#include "tests/support/StoreStatements.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

class PartnerStatementPrintHeadingTest : public TransportStatementTest<CRZFinanceTOrderStatementDlg>
{
};

TEST_F(PartnerStatementPrintHeadingTest, TheHeadingRowAndSignatureLieInTheMarginsWithoutOverlaps)
{
    const std::vector<const char*> supplierRow = {"statement_start_date", "statement_date", "payable",
                                                  "supplier_name",        "supplier_phone", "number"};
    const struct {
        const char* kind;
        std::function<CMyDialog*()> make;
        const char* printType;
        std::vector<const char*> row;
    } cases[] = {
        {"supplier", [] { return new CRZFinanceSupplierStatementDlg; }, "supplier_statement", supplierRow},
        {"T-order supplier", [] { return new CRZFinanceTOrderExpenseStatementDlg; }, "t_supplier_statement",
         supplierRow},
        {"carrier",
         [] { return new CRZFinanceTMSDispatchStatementDlg; },
         "tms_dispatch_statement",
         {"start_date", "stop_date", "amount", "carrier_name", "carrier_phone", "number"}},
        {"T-order customer",
         [] { return new CRZFinanceTOrderStatementDlg; },
         "t_order_statement",
         {"statement_start_date", "statement_date", "receivable", "customer_name", "customer_phone",
          "number"}},
    };
    for (const auto& c : cases) {
        for (const int landscape : {1, 0}) {
            SCOPED_TRACE(std::string(c.kind) + (landscape ? " across" : " upright"));
            std::unique_ptr<CMyDialog> designer(c.make());
            std::unique_ptr<CControlItem> root(designer->BuildPrintLayout(c.printType, landscape));
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(StatementHeadingFaults(*root, c.row), std::vector<std::string>{});
            // The row ends at the right margin, as the line list under it does.
            EXPECT_EQ(root->FindItemSz("number")->value_rc.right, root->value_rc.right - 100);
            // The signature's caption prints whole, clear of the hand-over's box beside it.
            const CControlItem* bar = root->FindItemSz("bottom_bar");
            ASSERT_NE(bar, nullptr);
            const CControlItem* sign = nullptr;
            for (const CControlItem* child : bar->GetChildren())
                if (child->name.Find("_sign") >= 0)
                    sign = child;
            ASSERT_NE(sign, nullptr);
            CPrintTextMeasure measure(print_draw::ResolveFont(root.get(), nullptr, false, 9),
                                      print_draw::ResolveFont(root.get(), nullptr, true, 9));
            EXPECT_GE(sign->name_rc.Width(), measure.Width(sign->displayname, true))
                << sign->displayname.str();
            EXPECT_LT(sign->name_rc.right, bar->FindItemSz("brokerage")->name_rc.left);
        }
    }
}

TEST_F(PartnerStatementPrintHeadingTest, ATaxedCustomerStatementFitsItsRateIntoTheRow)
{
    auto& dlg = OpenEditor("86001");
    dlg.FindItemIn(dlg.m_tableName, "tax_value")->SetValue("106.00");
    for (const int landscape : {1, 0}) {
        SCOPED_TRACE(landscape);
        std::unique_ptr<CControlItem> root(dlg.BuildPrintLayout("t_order_statement", landscape));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(StatementHeadingFaults(*root, {"statement_start_date", "statement_date", "tax_value",
                                                 "tax_rate", "customer_name", "customer_phone", "number"}),
                  std::vector<std::string>{});
        EXPECT_EQ(root->FindItemSz("tax_rate")->table_type_item_value, CString("tax_rate"));
    }
}

} // namespace
