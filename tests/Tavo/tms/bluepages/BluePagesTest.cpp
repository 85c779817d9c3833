// The blue pages against the stand-in: one query shows at most 20 companies, empty fields still
// query, an empty reply empties the cards, the card's layout, and a wider window that keeps the
// card width taken at the start.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/WaybillSidePageHarness.h"

#include "Tavo/tms/bluepages/BluePageSubDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{

// Opens the company list page, lets it query the fake service, and compares its cards with the
// request sent and with fixed rectangles. OpenBluePages waits for the first cards, so a test
// starts on a page at rest. LastBlueQuery reads the newest recorded request back as named values,
// and CardRect reads a field's place from the card template.
class BluePagesTest : public WaybillSidePageTest
{
  protected:
    // The cards come with the service's reply, so the message loop has to run before they can be
    // counted. A wrong count fails after 10 seconds and the page is still returned.
    std::unique_ptr<CBluePageSubDlg> OpenBluePages(int cards, int width = 1180, int height = 620)
    {
        auto page = std::make_unique<CBluePageSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        CRect first;
        page->List().GetClientRect(&first);
        // Read before MoveWindow: the cards keep a width taken from the list as Create left it,
        // and the move changes the list.
        initialListWidth = first.Width();
        page->MoveWindow(0, 0, width, height);
        EXPECT_TRUE(
            platform::test::PumpUntil([&] { return page->List().Cards().GetItemCount() == cards; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Takes the last recorded call, so it is to be used after the query in question has arrived.
    // Without a call the item stays empty.
    std::unique_ptr<CAPPParamItem> LastBlueQuery()
    {
        auto params = std::make_unique<CAPPParamItem>();
        const auto calls = fake.CallsTo("/api/queryBluePage");
        if (!calls.empty())
            (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params;
    }
    int initialListWidth = 0;
    // Gives the place of the value, not of the caption. A name the template lacks yields -1 on all
    // four sides, which matches none of the expected rectangles, so the comparison fails under
    // that name.
    static CRect CardRect(CBluePageSubDlg& page, const char* name)
    {
        const CControlItem* item = page.List().Cards().m_template.FindItemSz(name);
        return item != nullptr ? CRect(item->value_rc) : CRect(-1, -1, -1, -1);
    }
};

} // namespace

TEST_F(BluePagesTest, FiftyMatchingCompaniesShowTwentyCardsAndNoMoreIsAskedFor)
{
    auto page = OpenBluePages(20);
    const auto calls = fake.CallsTo("/api/queryBluePage");
    ASSERT_EQ(calls.size(), 1u);
    const std::unique_ptr<CAPPParamItem> sent = LastBlueQuery();
    EXPECT_EQ(sent->GetChildValue("offset"), "0");
    EXPECT_EQ(sent->GetChildValue("rows"), "20");
    // The four fields went empty: no condition is needed.
    for (const char* field : {"origin", "dest", "company_name", "phone"})
        EXPECT_EQ(sent->GetChildValue(field), "") << field;
    const CAPPParamItem* first = page->List().Cards().GetItem(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetChildValue("company_name"), Utf8Text(u8"沪杭专线物流有限公司"));
    // The list page asks for nothing of its own, and offers no row commands.
    EXPECT_EQ(page->GetMainListControl(), nullptr);
    EXPECT_EQ(page->FindItemById(kCmdDelete), nullptr);
}

TEST_F(BluePagesTest, AQueryReplacesTheCardsAndAReplyWithoutRowsEmptiesThem)
{
    auto page = OpenBluePages(20);
    CBluePageListSubDlg& list = page->List();
    struct QueryCase {
        const char8_t* dest;
        int cards;
    };
    // The page starts with 20 cards and the cases lead to 1, 0 and 20. Every step changes the
    // number, so the wait below cannot be met by the cards of the query before.
    for (const QueryCase& c : {QueryCase{u8"南京", 1}, QueryCase{u8"拉萨", 0}, QueryCase{u8"", 20}}) {
        list.SetItemValue(list.m_queryContainerName.GetString(), "dest", CString(Utf8Text(c.dest).c_str()));
        // The fake keeps the earlier calls, so a new query shows only as a growth of this number.
        const size_t before = fake.CallsTo("/api/queryBluePage").size();
        list.OnCommandId(0, 1978);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/queryBluePage").size() > before; }, 5000));
        EXPECT_TRUE(platform::test::PumpUntil([&] { return list.Cards().GetItemCount() == c.cards; }, 5000))
            << c.cards << " " << list.Cards().GetItemCount();
        EXPECT_EQ(LastBlueQuery()->GetChildValue("dest"), Utf8Text(c.dest));
    }
}

TEST_F(BluePagesTest, TheCardPlacesNameRouteAndContactsByTheRowHeight)
{
    auto page = OpenBluePages(20);
    const CBlueBookListWnd& cards = page->List().Cards();
    const int W = cards.m_templateWidth;
    EXPECT_EQ(cards.m_rowHeight, 132);
    EXPECT_EQ(cards.m_templateHeight, 130);
    struct Placed {
        const char* name;
        CRect rect;
    };
    // The values on the right take what the card has left, but at least 800: W = 1100 leaves 380
    // and gives 800, W = 1600 leaves 880 and gives 880.
    const int V = std::max(800, W - 590 - 130);
    // The rows on the right are 22 high from 10 down: phone ends at 32 where mobile begins, and
    // address, the fifth, runs from 98 to 120.
    const Placed cases[] = {
        {"company_name", CRect(30, 4, W - 20, 44)},
        {"origin", CRect(50, 44, 230, 126)},
        {"to", CRect(230, 84, 290, 86)},
        {"dest", CRect(290, 44, 590, 126)},
        {"phone", CRect(650, 10, 650 + V, 32)},
        {"mobile", CRect(650, 32, 650 + V, 54)},
        {"address", CRect(650, 98, 650 + V, 120)},
    };
    for (const Placed& c : cases)
        EXPECT_EQ(CardRect(*page, c.name), c.rect) << c.name;
    const CControlItem* contact = cards.m_template.FindItemSz("contact");
    ASSERT_NE(contact, nullptr);
    // CardRect gives no caption, so its rectangle is read here. It ends at 650, where the values
    // begin.
    EXPECT_EQ(CRect(contact->name_rc), CRect(590, 76, 650, 98));
    EXPECT_EQ(contact->namealign, 0x14000000u);
    EXPECT_EQ(contact->fmt, 0x20000200u);
}

TEST_F(BluePagesTest, AWiderWindowMovesTheViewButKeepsTheCardWidthTakenAtTheStart)
{
    auto page = OpenBluePages(20, 900, 600);
    CBluePageListSubDlg& list = page->List();
    // The cards take the list's width as it was made, less the margin.
    const int taken = list.Cards().m_templateWidth;
    EXPECT_EQ(taken, initialListWidth - 10);
    CRect list0;
    list.GetClientRect(&list0);
    page->MoveWindow(0, 0, 1180, 640);
    EXPECT_TRUE(WaitUntilDone());
    CRect view;
    list.Cards().GetClientRect(&view);
    CRect list1;
    list.GetClientRect(&list1);
    EXPECT_GT(list1.Width(), list0.Width());
    EXPECT_EQ(view.Width(), list1.Width() - 20);
    // The view has grown with the list by now, so an equal number shows that the width was not
    // taken again.
    EXPECT_EQ(list.Cards().m_templateWidth, taken);
    // The list sits under the banner band, as wide as the page.
    CRect placed;
    list.GetWindowRect(&placed);
    page->ScreenToClient(&placed);
    EXPECT_EQ(placed.top, CBluePageSubDlg::kBannerBand);
    EXPECT_EQ(placed.Width(), 1180);
    // The contact values never get narrower than 800 pixels.
    EXPECT_EQ(CardRect(*page, "phone").Width(), 800);
}
