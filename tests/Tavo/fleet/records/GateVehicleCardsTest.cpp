// The gate's vehicles as cards, opened by name: the bar's four fields at their fixed places, the
// first 20 outbound orders asked for with what the bar holds and shown one card each in blue type
// with its 放行 face; the card items take over their UI table's column, or their kind's data
// type where the table has none. And the parts stock pair, which shows an empty host of page 324
// and asks for nothing.

#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/fleet/FleetRecordCreators.h"
#include "Tavo/fleet/gate/RZGuradVehicleListSubDlg.h"
#include "Tavo/fleet/masterdata/RZFleetVehiclePartsInventoryMgPage.h"
#include "Tavo/fleet/masterdata/RZFleetVehiclePartsInventoryMgSubDlg.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace gate_vehicle_cards_test
{

// Opens the gate page by its class name over the fake service and checks the query it sends, the
// places of the bar's fields and the cards made from the reply. Open makes the page and its
// window; the reply comes in through the message loop, so a test pumps until the expected card
// count is there before it reads a card. Asked reads the last request back from the fake's record,
// and Drawn reads the texts noted for the card window. The two tests after the fixture's own need
// no gate window: one calls the item setup directly, the other makes the parts stock pair.
class GateVehicleCardsTest : public TmsListPageTest
{
  protected:
    // The table container is shared by the whole program, so it is filled only when the order
    // table is missing. One known table stands for the full set of definitions.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_wms_order") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        // The base fixture supplies host and fake and so goes first. The creators must be
        // registered before Open can make the page by name.
        TmsListPageTest::SetUp();
        RegisterFleetRecordCreators();
        platform::test::NoteDrawnTexts(true);
    }
    void TearDown() override
    {
        // The page may be missing, or have no window, when Open stopped early. The window goes
        // before the base fixture is torn down, because host is its parent.
        if (page && page->GetSafeHwnd())
            page->DestroyWindow();
        page.reset();
        platform::test::NoteDrawnTexts(false);
        TmsListPageTest::TearDown();
    }
    void Open()
    {
        DialogOpenArgs args;
        args.owner = &host;
        // The factory returns the base type. Ownership passes from made to page through the cast,
        // which also proves that the name makes this very class.
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZGuradVehicleListSubDlg", args);
        page.reset(dynamic_cast<CRZGuradVehicleListSubDlg*>(made.release()));
        ASSERT_NE(page, nullptr);
        RegisterChildPageTemplate();
        ASSERT_TRUE(page->Create(CRZGuradVehicleListSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1200, 600);
    }
    // A value of the last query to the gate's path, as the service read it.
    std::string Asked(const char* name) const
    {
        CAPPParamItem asked;
        const auto calls = fake.CallsTo("/api/queryWMSOrderOutPass");
        // Parsed only when a call was recorded, since back() on an empty list is undefined. The
        // parse result is dropped: bad JSON shows up as a wrong value in the caller's comparison.
        if (!calls.empty())
            (void)ParseJsonText(&asked, calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return asked.GetChildValue(name);
    }
    std::vector<std::string> Drawn() const
    {
        std::vector<std::string> texts;
        for (const auto& drawn : platform::test::DrawnTexts(page->Cards().GetSafeHwnd()))
            texts.push_back(drawn.text);
        return texts;
    }
    std::unique_ptr<CRZGuradVehicleListSubDlg> page;
};

TEST_F(GateVehicleCardsTest, TheBarAsksForTwentyOrdersAndEachComesAsABlueCard)
{
    Open();
    // An assertion rather than an expectation, because the reads of cards 0 and 3 below need all
    // four. Twenty orders are asked for, but the sample holds only four that match.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page->Cards().GetItemCount() == 4; }, 10000));
    EXPECT_EQ(Asked("offset"), "0");
    EXPECT_EQ(Asked("rows"), "20");
    // The bar: four captions 40 px wide before their 100 px fields, 140 px apart.
    const struct {
        const char* name;
        const char* caption;
        int left;
    } bar[] = {{"note_number", "单号:", 10},
               {"vehicle_number", "车牌:", 150},
               {"driver_name", "司机:", 290},
               {"driver_phone", "司机电话:", 430}};
    // The last field shows the sum: its left is 10 + 3 * 140 = 430, so the caption runs from 430
    // to 470 and the value from 470 to 570.
    for (const auto& field : bar) {
        SCOPED_TRACE(field.name);
        // The lookup names the bar's container because vehicle_number is also the name of an item
        // on the card template.
        const CControlItem* item = page->FindItemIn(page->m_queryContainerName, field.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->displayname, field.caption);
        EXPECT_EQ(item->name_rc, CRect(field.left, 10, field.left + 40, 50));
        EXPECT_EQ(item->value_rc, CRect(field.left + 40, 10, field.left + 140, 50));
    }
    // The cards: counted, in blue, the 放行 face on each.
    const CAPPParamItem* first = page->Cards().GetItem(0);
    ASSERT_NE(first, nullptr);
    // seq is the card's place counted from 1, so index 0 carries 1 and index 3 carries 4.
    EXPECT_EQ(first->GetChildValue("seq"), "1");
    EXPECT_EQ(page->Cards().GetItem(3)->GetChildValue("seq"), "4");
    for (const char* name : {"seq", "vehicle_number", "is_escort", "veh_status"}) {
        const CControlItem* item = page->Cards().m_template.FindItemSz(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(static_cast<COLORREF>(item->value_color), RGB(20, 20, 200)) << name;
        EXPECT_EQ(item->value_font_size, 20) << name;
    }
    EXPECT_EQ(page->Cards().m_template.FindItemSz("veh_status")->displayname, "状态:");
    EXPECT_EQ(page->Cards().m_template.FindItemSz("pass")->id, 1382);
    page->Cards().Redraw();
    const std::vector<std::string> drawn = Drawn();
    // The literals are compared with the drawn texts in the encoding they were compiled in. They
    // are converted to UTF-8 only for the failure message.
    for (const std::string& text :
         {std::string("浙A3K821"), std::string("浙G5T630"), std::string("放行"), std::string("状态:")})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), text), drawn.end())
            << platform::GbkToUtf8String(text);
}

TEST_F(GateVehicleCardsTest, APlateInTheBarNarrowsTheCardsToItsOrder)
{
    Open();
    // The four cards of the opening query must be in first. The later count of 1 can then only
    // come from the second query.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page->Cards().GetItemCount() == 4; }, 10000));
    // The bar's item takes UTF-8, so the literal is converted here, and the posted value is
    // compared in the same form below.
    page->FindItemIn(page->m_queryContainerName, "vehicle_number")
        ->SetValue(platform::GbkToUtf8String("浙G5T630").c_str());
    page->OnQuery(0, 1978);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return page->Cards().GetItemCount() == 1; }, 10000));
    EXPECT_EQ(Asked("vehicle_number"), platform::GbkToUtf8String("浙G5T630"));
    EXPECT_EQ(page->Cards().GetItem(0)->GetChildValue("note_number"), "CK2612270004");
    // seq counts the cards now shown, so the one that is left carries 1.
    EXPECT_EQ(page->Cards().GetItem(0)->GetChildValue("seq"), "1");
}

TEST(GateVehicleCardTemplate, AnItemTakesItsColumnOrItsKindsDataType)
{
    // This test has no fixture to load the definitions, so it does so itself when it runs alone.
    if (theTableContainer.FindUITable("ui_table_wms_order") == nullptr)
        theTableContainer.LoadDefinitions();
    const UITableDef* table = theTableContainer.FindUITable("ui_table_wms_order");
    ASSERT_NE(table, nullptr);
    // No window is created for the cards; the setup call works on the bare object.
    CRZGuradVehicleListWnd cards;
    const struct {
        const char* name;
        const char* kind;
        bool colon;
        // Null where the table has the column: the expected type is then read from the column
        // itself.
        const char* dbType;
        bool flagged; // the check-box flag 0x80
    } cases[] = {
        {"vehicle_number", "edit", true, nullptr, false},
        {"veh_status", "combo", false, nullptr, false},
        {"no_such_column", "checkbox", true, "bool", true},
        {"no_such_column", "combo", true, "string", false},
        {"no_such_column", "edit", true, "string", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.kind);
        CControlItem item;
        item.name = c.name;
        // The arguments are left, top, caption width, value width and height. The call returns the
        // right edge of the value, 30 + 70 + 110 = 210, which is where a next item on the line can
        // begin.
        EXPECT_EQ(cards.SetupTemplateItem(&item, table, c.kind, 30, 8, 70, 110, 40, c.colon), 30 + 70 + 110);
        EXPECT_EQ(item.name_rc, CRect(30, 8, 100, 48));
        EXPECT_EQ(item.value_rc, CRect(100, 8, 210, 48));
        EXPECT_EQ(item.type, c.kind);
        EXPECT_EQ((item.fmt & 0x80U) != 0, c.flagged);
        // The table itself decides which expectations hold. A column hands over its type, length,
        // type item value and caption; without one only the kind is left to go by.
        if (const CControlItem* column = table->FindColumn(c.name)) {
            EXPECT_EQ(item.db_type, column->db_type);
            EXPECT_EQ(item.length, column->length);
            EXPECT_EQ(item.table_type_item_value, column->table_type_item_value);
            EXPECT_EQ(item.displayname, c.colon ? column->displayname + ":" : column->displayname);
            // Compared as yes or no: with a colon the alignment must be exactly this value,
            // without one it must be some other.
            EXPECT_EQ(item.namealign == 0x20000000U, c.colon);
        } else {
            EXPECT_EQ(item.db_type, c.dbType);
            // The caption stays empty although these cases ask for a colon, so a colon is not
            // added to a missing caption.
            EXPECT_TRUE(item.displayname.IsEmpty());
        }
    }
}

class PartsStockPairTest : public TmsListPageTest
{
};

TEST_F(PartsStockPairTest, TheHostOfPage324HostsNothingAndTheListAsksNothing)
{
    RegisterFleetRecordCreators();
    DialogOpenArgs args;
    args.owner = &host;
    std::unique_ptr<CMyDialog> hostPage = CreateDialogByName("CRZFleetVehiclePartsInventoryMgPage", args);
    // A borrowed pointer: hostPage keeps the ownership, and stock serves only to reach the members
    // of the derived class.
    auto* stock = dynamic_cast<CRZFleetVehiclePartsInventoryMgPage*>(hostPage.get());
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->GetPageId(), 324u);
    EXPECT_EQ(stock->m_hostedPage, nullptr);
    std::unique_ptr<CMyDialog> list = CreateDialogByName("CRZFleetVehiclePartsInventoryMgSubDlg", args);
    ASSERT_NE(dynamic_cast<CRZFleetVehiclePartsInventoryMgSubDlg*>(list.get()), nullptr);
    // No table, layout or path of its own: those of the fleet list base.
    const CRZFleetMainClientSubDlg base(&host);
    EXPECT_EQ(list->m_tableName, base.m_tableName);
    EXPECT_EQ(list->m_mainListName, base.m_mainListName);
    for (size_t n = 0; n < std::size(base.m_apiPaths); ++n)
        EXPECT_EQ(list->m_apiPaths[n], base.m_apiPaths[n]) << n;

    // Counted before both windows are created, so a request from either would show.
    const size_t before = fake.Calls().size();
    RegisterChildPageTemplate();
    ASSERT_TRUE(stock->Create(kChildPageTemplateId, &host));
    ASSERT_TRUE(list->Create(CRZMainClientSubDlg::kTemplate, &host));
    // Without a query path of its own the list asks the service nothing.
    EXPECT_EQ(fake.Calls().size(), before);
    list->DestroyWindow();
    stock->DestroyWindow();
}

} // namespace gate_vehicle_cards_test
