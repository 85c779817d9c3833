// The heading row of the partner statements' built-in print pages: for each statement kind,
// across and upright, every caption and value box of the row lies between the page's margins,
// none runs into another, each caption has the width its text prints at, and the elements keep
// their names and order.

#include "tests/Tavo/finance/transport/TransportStatementHarness.h"

#include "Tavo/finance/partners/RZFinanceSupplierStatementDlg.h"
#include "Tavo/finance/partners/RZFinanceTMSDispatchStatementDlg.h"
#include "Tavo/finance/partners/RZFinanceTOrderExpenseStatementDlg.h"
#include "Tavo/finance/partners/RZFinanceTOrderStatementDlg.h"
#include "Tavo/framework/print/PrintTextMeasure.h"
#include "tests/support/FakePartnerStatementBook.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// What is wrong with the heading row of a page: boxes beyond the margins, boxes that overlap,
// captions narrower than their text; empty when nothing is.
std::vector<std::string> HeadingFaults(const CControlItem& page, const std::vector<const char*>& names)
{
    std::vector<std::string> faults;
    struct Box {
        std::string what;
        CRect rect;
    };
    std::vector<Box> boxes;
    CPrintTextMeasure measure(print_draw::ResolveFont(&page, nullptr, false, 9),
                              print_draw::ResolveFont(&page, nullptr, true, 9));
    int lastRight = 0;
    for (const char* name : names) {
        const CControlItem* item = const_cast<CControlItem&>(page).FindItemSz(name);
        if (item == nullptr) {
            faults.push_back(std::string("no ") + name);
            continue;
        }
        boxes.push_back({std::string(name) + " caption", item->name_rc});
        boxes.push_back({std::string(name) + " value", item->value_rc});
        if (item->name_rc.Width() < measure.Width(item->displayname, true))
            faults.push_back(std::string(name) + " caption narrower than its text");
        if (item->name_rc.left < lastRight)
            faults.push_back(std::string(name) + " out of order");
        lastRight = item->value_rc.right;
    }
    const int right = page.value_rc.right - 100;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const CRect& r = boxes[i].rect;
        if (r.left < 100 || r.right > right || r.top < 190 || r.bottom > 260 || r.IsRectEmpty())
            faults.push_back(boxes[i].what + " outside the margins");
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            CRect both;
            if (both.IntersectRect(&r, &boxes[j].rect))
                faults.push_back(boxes[i].what + " overlaps " + boxes[j].what);
        }
    }
    return faults;
}

class PartnerStatementPrintHeadingTest : public TransportStatementTest<CRZFinanceTOrderStatementDlg>
{
};

TEST_F(PartnerStatementPrintHeadingTest, TheHeadingRowLiesInTheMarginsWithoutOverlaps)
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
        {"carrier", [] { return new CRZFinanceTMSDispatchStatementDlg; }, "tms_dispatch_statement",
         {"start_date", "stop_date", "amount", "carrier_name", "carrier_phone", "number"}},
        {"T-order customer", [] { return new CRZFinanceTOrderStatementDlg; }, "t_order_statement",
         {"statement_start_date", "statement_date", "receivable", "customer_name", "customer_phone", "number"}},
    };
    for (const auto& c : cases) {
        for (const int landscape : {1, 0}) {
            SCOPED_TRACE(std::string(c.kind) + (landscape ? " across" : " upright"));
            std::unique_ptr<CMyDialog> designer(c.make());
            std::unique_ptr<CControlItem> root(designer->BuildPrintLayout(c.printType, landscape));
            ASSERT_NE(root, nullptr);
            EXPECT_EQ(HeadingFaults(*root, c.row), std::vector<std::string>{});
            // The row ends at the right margin, as the line list under it does.
            EXPECT_EQ(root->FindItemSz("number")->value_rc.right, root->value_rc.right - 100);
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
        EXPECT_EQ(HeadingFaults(*root, {"statement_start_date", "statement_date", "tax_value", "tax_rate",
                                        "customer_name", "customer_phone", "number"}),
                  std::vector<std::string>{});
        EXPECT_EQ(root->FindItemSz("tax_rate")->table_type_item_value, CString("tax_rate"));
    }
}

} // namespace
