// 大车核销 opened by its name in the tab area's host: the host makes the list inside its margins,
// where the list asks for its transport orders and shows them, and keeps it there when the host is
// resized.

#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationTransportOrderSubDlg.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "tests/Tavo/finance/writeofflists/WriteOffListFixture.h"

namespace
{

class TransportWriteOffPageHostTest : public WriteOffListTest
{
};

TEST_F(TransportWriteOffPageHostTest, TheHostKeepsTheListInsideItsMargins)
{
    RegisterFinanceCreators();
    auto page = std::make_unique<CRZManageSubDlg>();
    page->m_hostedPage =
        CreateDialogByName("CRZFinanceVerificationTransportOrderSubDlg", DialogOpenArgs{}).release();
    auto* list = dynamic_cast<CRZFinanceVerificationTransportOrderSubDlg*>(page->m_hostedPage);
    ASSERT_NE(list, nullptr);
    RegisterChildPageTemplate();
    ASSERT_TRUE(page->Create(kChildPageTemplateId, &host));
    page->ShowWindow(SW_SHOW);
    page->MoveWindow(0, 0, 1180, 620);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            CMyListCtrl* grid = list->GetMainListControl();
            return grid != nullptr && grid->GetItemCount() == static_cast<int>(kTransportOrders);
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
