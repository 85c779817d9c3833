// The statement lists' query bars as the clerk reads them: at every font setting each caption has
// room for its whole text in the bar's own font, and every box is framed with its caption set
// against it, the bar's look, also once the window is resized.

#include "tests/Tavo/core/lists/ListPageByName.h"
#include "tests/Tavo/finance/statements/StatementListHarness.h"

#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using StatementListQueryBarTest = StatementListTest;

// A list of each form the statement lists take: with and without the number, with captions of
// their own measured, with the branch combo, the customers' with text fields of their layout.
constexpr const char* kStatementLists[] = {
    "CRZFinanceTransportOrderStatementMgSubDlg", "CRZFinanceTransferOrderStatementMgSubDlg",
    "CRZFinanceDistributionStatementMgSubDlg",   "CRZFinanceWMSPurchaseStatementMgSubDlg",
    "CRZFinanceWMSSalesStatementMgSubDlg",       "CRZFinanceDrayageOrderStatementMgSubDlg",
    "CRZFinanceOrderStatementMgSubDlg",          "CRZCustomerBillMgSubDlg",
};

std::vector<CControlItem*> ShownFields(CMyDialog& page)
{
    std::vector<CControlItem*> shown;
    if (CControlItem* bar = page.FindItem(page.m_queryContainerName))
        for (CControlItem* field : bar->GetChildren())
            if (field->window != nullptr && field->window->GetSafeHwnd() != nullptr)
                shown.push_back(field);
    return shown;
}

void ExpectTheBarsLook(CMyDialog& page)
{
    const std::vector<CControlItem*> shown = ShownFields(page);
    ASSERT_FALSE(shown.empty());
    for (const CControlItem* field : shown) {
        EXPECT_NE(field->fmt & kFmtFramed, 0U) << field->name.str();
        EXPECT_EQ(field->namealign & (kAlignLeft | kAlignRight | kAlignCenter), kAlignRight)
            << field->name.str();
        if (field->displayname.IsEmpty())
            continue;
        const int text = static_cast<int>(page.MeasureQueryBarText(field->displayname, true).cx);
        EXPECT_GE(field->name_rc.Width(), text) << field->name.str();
    }
}

TEST_F(StatementListQueryBarTest, EveryCaptionShowsWholeAtEveryFontBesideAFramedBox)
{
    RegisterFinanceCreators();
    for (const char* name : kStatementLists) {
        for (const int font : {0, 1, 2}) {
            SCOPED_TRACE(std::string(name) + " at font " + std::to_string(font));
            tms.fontSize = font;
            std::unique_ptr<CRZMainClientSubDlg> page = MakeListPageByName(name, &host);
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
            page->MoveWindow(0, 0, 1574, 620);
            platform::test::ProcessEvents();
            ExpectTheBarsLook(*page);
            page->MoveWindow(0, 0, 1340, 620);
            platform::test::ProcessEvents();
            ExpectTheBarsLook(*page);
            page->DestroyWindow();
        }
    }
}

} // namespace
