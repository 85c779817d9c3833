// The query rows of 运单管理, 回单管理 and 到车记录 at the widths of full-screen pages on
// 1600- and 1366-pixel screens and at each font-size setting: every caption, box and query
// button lies on the page, over no other and over none of the grid, and the 网点 box shows the
// current branch's whole name. Where the row does not fit, at the largest setting, it takes a
// second line and the grid starts that much lower (at the largest setting, or where narrowing
// its boxes would cut the branch's name); otherwise the grid stays where it always was, also at
// the largest setting on a page wide enough for the whole row (1574: a window of the whole width
// of a 1600-pixel screen).

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/WaybillPageHarness.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/services/RZTMSArrivedTransportOrderMgSubDlg.h"
#include "Tavo/tms/services/RZTMSShippingOrderReceiptMgSubDlg.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// The grid's top under a one-line query row, on each of the three pages.
constexpr int kOneLineListTop = 81;

struct ShownBox {
    std::string what;
    CRect box;
};

enum class RowPage { Waybills, Receipts, Arrivals };

struct RowCase {
    RowPage page;
    int width; // the page of a full-screen window: 1523 on 1600x900, 1289 on 1366x768
    int fontSize;
    bool wraps;
};

const char* PageName(RowPage page)
{
    switch (page) {
    case RowPage::Waybills:
        return "waybills";
    case RowPage::Receipts:
        return "receipts";
    default:
        return "arrivals";
    }
}

class QueryRowWrap : public WaybillPageTest, public ::testing::WithParamInterface<RowCase>
{
  protected:
    void SetUp() override
    {
        WaybillPageTest::SetUp();
        platform::test::NoteDrawnTexts(true);
    }
    void TearDown() override
    {
        platform::test::NoteDrawnTexts(false);
        WaybillPageTest::TearDown();
    }
    std::unique_ptr<CMyDialog> MakePage(RowPage page)
    {
        switch (page) {
        case RowPage::Waybills:
            return std::make_unique<CRZTMSShippingOrderMgSubDlg>(&host);
        case RowPage::Receipts:
            return std::make_unique<CRZTMSShippingOrderReceiptMgSubDlg>(&host);
        default:
            return std::make_unique<CRZTMSArrivedTransportOrderMgSubDlg>(&host);
        }
    }
    // The captions and boxes of the query bar and the two query buttons, where they stand.
    static std::vector<ShownBox> RowBoxes(CMyDialog& page)
    {
        std::vector<ShownBox> shown;
        const CControlItem* bar = page.FindItem(page.m_queryContainerName);
        for (const CControlItem* item : bar != nullptr ? bar->GetChildren() : std::vector<CControlItem*>{}) {
            if (item->value_rc.Width() <= 0)
                continue;
            const std::string name = item->name.str();
            if (item->name_rc.Width() > 0)
                shown.push_back({name + " caption", item->name_rc});
            shown.push_back({name + " box", item->value_rc});
        }
        for (const auto& [id, name] : {std::pair{kCmdQuery, "query"}, std::pair{1565, "clear"}}) {
            CControlItem* button = page.FindItemById(id);
            if (button == nullptr || button->window == nullptr)
                continue;
            CRect box;
            button->window->GetWindowRect(&box);
            page.ScreenToClient(&box);
            shown.push_back({name, box});
        }
        return shown;
    }
};

TEST_P(QueryRowWrap, EveryCaptionAndBoxShowsWholeOnThePageOverNoOtherNorTheGrid)
{
    const RowCase c = GetParam();
    env.fontSize = c.fontSize;
    host.MoveWindow(0, 0, c.width + 20, 700);
    std::unique_ptr<CMyDialog> page = MakePage(c.page);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, c.width, 660);
    EXPECT_TRUE(WaitUntilDone());
    (void)platform::test::RenderWindow(page->GetSafeHwnd());

    const CControlItem* list = page->FindItem(page->m_mainListName);
    ASSERT_NE(list, nullptr);
    const std::vector<ShownBox> boxes = RowBoxes(*page);
    ASSERT_GE(boxes.size(), 10u);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const ShownBox& a = boxes[i];
        EXPECT_GE(a.box.left, 0) << a.what;
        EXPECT_LE(a.box.right, c.width) << a.what << " leaves the page";
        EXPECT_LE(a.box.bottom, list->value_rc.top - 28)
            << a.what << " runs into the grid or its caption row";
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            CRect both;
            EXPECT_FALSE(both.IntersectRect(&a.box, &boxes[j].box)) << a.what << " covers " << boxes[j].what;
        }
    }
    // The captions the page draws, and the branch's name in its box, show whole.
    for (const platform::test::DrawnText& text : platform::test::DrawnTexts(page->GetSafeHwnd()))
        if (!text.text.empty() && text.text.back() == ':' && text.box.bottom <= list->value_rc.top) {
            EXPECT_FALSE(text.cut) << platform::GbkToUtf8String(text.text) << " is cut";
        }
    const CControlItem* department = page->FindItemIn(page->m_queryContainerName, "department_id");
    ASSERT_NE(department, nullptr);
    ASSERT_NE(department->window, nullptr);
    const std::vector<platform::test::DrawnText> shown =
        platform::test::DrawnTexts(department->window->GetSafeHwnd());
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().text, "杭州分公司") << platform::GbkToUtf8String(shown.front().text);
    EXPECT_FALSE(shown.front().cut) << platform::GbkToUtf8String(shown.front().text);
    // One line keeps the grid where it always was; a second line puts it one line lower.
    if (c.wraps)
        EXPECT_GT(list->value_rc.top, kOneLineListTop + 30);
    else
        EXPECT_EQ(list->value_rc.top, kOneLineListTop);
    page->DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    PagesWidthsAndFonts, QueryRowWrap,
    ::testing::Values(RowCase{RowPage::Waybills, 1523, 0, false}, RowCase{RowPage::Waybills, 1523, 1, false},
                      RowCase{RowPage::Waybills, 1523, 2, true}, RowCase{RowPage::Waybills, 1574, 2, false},
                      RowCase{RowPage::Waybills, 1289, 0, false}, RowCase{RowPage::Waybills, 1289, 1, false},
                      RowCase{RowPage::Waybills, 1289, 2, true}, RowCase{RowPage::Receipts, 1523, 1, false},
                      RowCase{RowPage::Receipts, 1523, 2, true}, RowCase{RowPage::Receipts, 1289, 1, false},
                      RowCase{RowPage::Receipts, 1289, 2, true}, RowCase{RowPage::Arrivals, 1523, 1, false},
                      RowCase{RowPage::Arrivals, 1523, 2, false}, RowCase{RowPage::Arrivals, 1289, 1, false},
                      RowCase{RowPage::Arrivals, 1289, 2, false}),
    [](const ::testing::TestParamInfo<RowCase>& info) {
        return std::string(PageName(info.param.page)) + "At" + std::to_string(info.param.width) + "Font" +
               std::to_string(info.param.fontSize);
    });

} // namespace
