// 大车核销 in a host of its own, opened by its name: the host carries page id 261, makes the list
// inside its margins, where the list asks for its transport orders and shows them, and keeps it
// there when the host is resized.

#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationTransportOrderPage.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationTransportOrderSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/ChildPageTemplate.h"
#include "tests/Tavo/finance/writeofflists/WriteOffListFixture.h"

namespace
{

class TransportWriteOffPageHostTest : public WriteOffListTest
{
};

TEST_F(TransportWriteOffPageHostTest, TheHostKeepsTheListInsideItsMarginsUnderPageId261)
{
    RegisterFinanceCreators();
    DialogOpenArgs args;
    args.owner = &host;
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZFinanceVerificationTransportOrderPage", args);
    auto* page = dynamic_cast<CRZFinanceVerificationTransportOrderPage*>(made.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetPageId(), 261u);
    auto* list = dynamic_cast<CRZFinanceVerificationTransportOrderSubDlg*>(page->m_hostedPage);
    ASSERT_NE(list, nullptr);
    RegisterChildPageTemplate();
    ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
    page->ShowWindow(SW_SHOW);
    page->MoveWindow(0, 0, 1180, 620);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            CMyListCtrl* grid = list->GetMainListControl();
            return grid != nullptr && grid->GetItemCount() == 15;
        },
        10000));
    EXPECT_EQ(LastBody("/api/queryRZTransportOrder")->GetChildValue("rz_query_type"), "fee|finance");
    EXPECT_NE(RowOfNumber(*list, "YS2612100001"), 0);
    const struct {
        int width;
        int height;
    } sizes[] = {{1180, 620}, {900, 500}};
    for (const auto& size : sizes) {
        page->MoveWindow(0, 0, size.width, size.height);
        CRect inHost;
        list->GetWindowRect(&inHost);
        page->ScreenToClient(&inHost);
        EXPECT_EQ(inHost, CRect(page->m_sideMargin, page->m_topMargin, size.width - page->m_sideMargin,
                                size.height - page->m_bottomMargin))
            << size.width;
    }
    page->DestroyWindow();
}

} // namespace
