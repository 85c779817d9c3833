// The transport lists over the dispatch time, the two 运输明细 lists (the transports' order lines
// and the waybills loaded on truck orders) and 运输记录 of the order tasks, as a user sees them
// after the page is laid out again at another size: the query bar's boxes framed with their
// captions right-aligned, the vehicle picked by its id, and the buttons of the caption row
// standing in that row, clear of the grid and of each other.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/lists/ListQueryBar.h"
#include "Tavo/tms/ordertasks/RZTMSTOrderTaskMgSubDlg.h"
#include "Tavo/tms/transportlists/RZTMSTransportOrderGoodsMgSubDlg.h"
#include "Tavo/tms/transports/RZTMSTransportListMgSubDlg.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dispatch_lines_pages
{

struct LinesPageCase {
    const char* name;
    std::function<std::unique_ptr<CRZTMSMainClientSubDlg>(CWnd* host)> make;
    int rows;
    // The bar has a vehicle box, whose entries are picked by the vehicle's id.
    bool vehicle;
    std::vector<int> rowButtons;
};

const LinesPageCase kLinesPages[] = {
    {"transport lines",
     [](CWnd* host) { return std::make_unique<CRZTMSTransportListMgSubDlg>(host); },
     6,
     true,
     {kCmdEnterFees, kCmdSaveFees, kCmdRegisterDamage, kCmdDamageList}},
    {"loaded goods",
     [](CWnd* host) { return std::make_unique<CRZTMSTransportOrderGoodsMgSubDlg>(host); },
     6,
     true,
     {kCmdDelete, kCmdRegisterDamage, kCmdDamageList}},
    {"order tasks",
     [](CWnd* host) { return std::make_unique<CRZTMSTOrderTaskMgSubDlg>(host); },
     8,
     false,
     {kCmdInvalidateEntry, kCmdDelete, kCmdDepart, kCmdUndepart, kCmdTrack, kCmdConfirmArrival,
      kCmdCancelArrival, kCmdEnterFees, kCmdSaveFees, kCmdVerify, kCmdUnverify}},
};

class DispatchLinesPagesTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        for (const char* right :
             {"transport_list", "transport_fee_update", "transport_order_relate_goods_delete",
              "rz_damaged_insert", "rz_damaged_query", "order_task_invalid", "order_task_delete",
              "order_task_depart", "order_task_undepart", "track_new", "order_task_arrived",
              "order_task_unarrived", "order_task_fee_update", "order_task_verify", "order_task_unverify"})
            env.Grant(right);
    }
    std::unique_ptr<CRZTMSMainClientSubDlg> Open(const LinesPageCase& c)
    {
        auto page = c.make(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1366, 768);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == c.rows;
            },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static CRect WindowOf(CMyDialog& page, const CControlItem& item)
    {
        CRect at;
        item.window->GetWindowRect(&at);
        page.ScreenToClient(&at);
        return at;
    }
};

TEST_F(DispatchLinesPagesTest, TheQueryBarAndTheCaptionRowStayAsDrawnAtEverySize)
{
    for (const LinesPageCase& c : kLinesPages) {
        SCOPED_TRACE(c.name);
        auto page = Open(c);
        // 1366 wraps the query row, 1600 takes it in one line: the list moves up and down with it.
        for (const CSize size : {CSize(1600, 900), CSize(1366, 768), CSize(1600, 900)}) {
            SCOPED_TRACE(size.cx);
            page->MoveWindow(0, 0, size.cx, size.cy);
            platform::test::ProcessEvents();
            CControlItem* bar = ListQueryBar(*page);
            for (const CControlItem* field : bar->GetChildren()) {
                if (field->window == nullptr || field->type == "date")
                    continue;
                SCOPED_TRACE(field->name.str());
                EXPECT_NE(field->fmt & kFmtFramed, 0u);
                EXPECT_NE(field->namealign & kAlignRight, 0u);
            }
            if (c.vehicle) {
                EXPECT_EQ(std::string(bar->FindItemSz("vehicle_number")->table_code_item_name.str()), "id");
            }

            const CControlItem* list = page->FindItem(page->m_mainListName);
            const CRect grid = WindowOf(*page, *list);
            std::vector<CRect> buttons;
            for (const int id : c.rowButtons) {
                const CControlItem* button = page->FindItemById(id);
                ASSERT_NE(button, nullptr) << id;
                const CRect at = WindowOf(*page, *button);
                EXPECT_GE(at.top, list->name_rc.top) << id;
                EXPECT_LE(at.bottom, grid.top) << id;
                for (const CRect& other : buttons) {
                    CRect overlap;
                    EXPECT_FALSE(overlap.IntersectRect(&at, &other)) << id;
                }
                buttons.push_back(at);
            }
        }
        page->DestroyWindow();
    }
}

} // namespace dispatch_lines_pages
