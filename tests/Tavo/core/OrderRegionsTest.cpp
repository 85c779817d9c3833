// Province, city and county choices filled from the session's region tree, and the receipt
// requirement text, on an entry form with the program's own item windows.

#include "Tavo/framework/items/ItemWindows.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/core/OrderGoodsFixture.h"

#include <string>
#include <vector>

namespace
{

// Fills region combos and receipt fields on an entry form from data the session holds, with no
// service involved. SetUp loads a small region tree; a test then puts names into the combos as
// window text, runs a fill and compares entries and selection by code. A fill goes from province
// to city to county and continues downwards only while the shown name is found. The receipt tests
// set a type and a count and check the text, the count and whether it can be edited, in new,
// modified and viewed mode.
class OrderRegionsTest : public OrderGoodsTest
{
  protected:
    void SetUp() override
    {
        OrderGoodsTest::SetUp();
        // In the tree's (pinyin) order; two cities of Jiangsu share a name.
        const struct {
            const char *id, *pid, *name, *level;
        } regions[] = {
            {"32", "0", Utf8(u8"江苏"), "1"},        {"33", "0", Utf8(u8"浙江"), "1"},
            {"3201", "32", Utf8(u8"南京"), "2"},     {"3299", "32", Utf8(u8"新区"), "2"},
            {"3298", "32", Utf8(u8"新区"), "2"},     {"3301", "33", Utf8(u8"杭州"), "2"},
            {"3302", "33", Utf8(u8"宁波"), "2"},     {"330101", "3301", Utf8(u8"西湖"), "3"},
            {"330102", "3301", Utf8(u8"上城"), "3"}, {"320101", "3201", Utf8(u8"玄武"), "3"},
        };
        // The nodes form a flat list; the tree lies in pid, which names the parent's id. Provinces
        // have pid "0", and 330101 hangs under 3301, which hangs under 33.
        for (const auto& region : regions) {
            CAPPParamItem* node = session.regions.AddObject("item");
            node->AddChild("id", region.id);
            node->AddChild("pid", region.pid);
            node->AddChild("name", region.name);
            node->AddChild("level", region.level);
        }
    }
    // Sets the text alone, without an entry behind it, which is how a name stands in a combo
    // before its list is filled.
    void Show(const char* item, const char* gbk) { dlg.Box(item).SetWindowText(gbk); }
    // Lists the entries in combo order as "name=code", so a comparison covers order as well as
    // content.
    std::vector<std::string> Entries(const char* item)
    {
        std::vector<std::string> out;
        CMyComboBox& box = dlg.Box(item);
        for (int i = 0; i < box.GetCount(); ++i)
            out.push_back(std::string(box.GetItemText(i)) + "=" + box.GetItemCode(i));
        return out;
    }
    // Gives the code rather than the name, which is what tells two regions of the same name apart.
    // No selection gives an empty string.
    std::string Selected(const char* item)
    {
        CMyComboBox& box = dlg.Box(item);
        return box.GetCurSel() < 0 ? "" : box.GetItemCode(box.GetCurSel());
    }
    // Selects an entry that is already in the list and reports it, so the combo must have been
    // filled before.
    void Pick(const char* item, int index)
    {
        dlg.Box(item).SetCurSel(index, FALSE);
        dlg.OnItemChanged(31, dlg.Item(item)->id);
    }
};

using RegionList = std::vector<std::string>;

TEST_F(OrderRegionsTest, ALoadedWaybillSelectsItsProvinceCityAndCountyByName)
{
    Open("RZ_SHIPPING_ORDER", {{"consignor_province", "", "combo"},
                               {"consignor_city", "", "combo"},
                               {"consignor_county", "", "combo"},
                               {"consignee_county", "", "combo"}});
    Show("consignor_province", "浙江");
    Show("consignor_city", "杭州");
    // TRUE fills the consignor or origin side, FALSE the consignee or destination side.
    dlg.FillRegionCombos(TRUE);
    EXPECT_EQ(Entries("consignor_province"), (RegionList{"江苏=32", "浙江=33"}));
    EXPECT_EQ(Selected("consignor_province"), "33");
    EXPECT_EQ(Entries("consignor_city"), (RegionList{"杭州=3301", "宁波=3302"}));
    EXPECT_EQ(Selected("consignor_city"), "3301");
    // The county list is filled because the city was found. Both lists follow the order of the
    // tree, not that of the names' codes.
    EXPECT_EQ(Entries("consignor_county"), (RegionList{"西湖=330101", "上城=330102"}));
    EXPECT_EQ(dlg.Box("consignee_county").GetCount(), 0); // the other side is never touched
}

TEST_F(OrderRegionsTest, AnotherProvinceListsItsCitiesAndStopsWhereTheShownCityIsMissing)
{
    Open("RZ_SHIPPING_ORDER", {{"consignee_province", "", "combo"},
                               {"consignee_city", "", "combo"},
                               {"consignee_county", "", "combo"}});
    Show("consignee_province", "浙江");
    Show("consignee_city", "杭州");
    dlg.FillRegionCombos(FALSE);
    // Two counties of Hangzhou are needed as a starting point; otherwise the later check that the
    // list was not refilled would prove nothing.
    ASSERT_EQ(dlg.Box("consignee_county").GetCount(), 2);
    // The city combo still shows Hangzhou, which Jiangsu does not have. Its cities are listed but
    // none is selected, and the cascade ends there, leaving Hangzhou's counties in place until a
    // city is picked.
    Pick("consignee_province", 0); // Jiangsu
    EXPECT_EQ(Entries("consignee_city"), (RegionList{"南京=3201", "新区=3299", "新区=3298"}));
    EXPECT_EQ(Selected("consignee_city"), "");
    EXPECT_EQ(dlg.Box("consignee_county").GetCount(), 2); // not refilled
    Pick("consignee_city", 0);
    EXPECT_EQ(Entries("consignee_county"), (RegionList{"玄武=320101"}));
}

TEST_F(OrderRegionsTest, OfTwoRegionsWithTheShownNameTheFirstIsSelected)
{
    Open("RZ_SHIPPING_ORDER", {{"dest_province", "", "combo"}, {"dest_city", "", "combo"}});
    Show("dest_province", "江苏");
    Show("dest_city", "新区");
    dlg.FillRegionCombos(FALSE);
    // 3299 stands before 3298 in the tree, so the result shows that position decides and not the
    // lower id.
    EXPECT_EQ(Selected("dest_city"), "3299");
}

TEST_F(OrderRegionsTest, AnOriginStationCityFillsTheConsignorCounty)
{
    Open("RZ_T_ORDER", {{"origin_province", "", "combo"},
                        {"origin_station", "", "combo"},
                        {"origin_county", "", "combo"},
                        {"county", "", "combo"}});
    Show("origin_province", "浙江");
    // On this table the station takes the part of the city: its name is matched among the
    // province's cities and its counties go into origin_county, while the plain county item stays
    // empty.
    Show("origin_station", "杭州");
    dlg.FillRegionCombos(TRUE);
    EXPECT_EQ(Selected("origin_station"), "3301");
    EXPECT_EQ(dlg.Box("origin_county").GetCount(), 2);
    EXPECT_EQ(dlg.Box("county").GetCount(), 0);
}

TEST_F(OrderRegionsTest, AnEmptyTreeEmptiesTheCombosAndTheCascadeStops)
{
    Open("RZ_SHIPPING_ORDER", {{"consignor_province", "", "combo"}, {"consignor_city", "", "combo"}});
    // One old entry in each combo tells emptied from untouched: the province list is cleared, but
    // with no province found the city combo is never reached and keeps its entry.
    dlg.Box("consignor_province").AddItem("x", "1", "", FALSE);
    dlg.Box("consignor_city").AddItem("y", "2", "", FALSE);
    session.regions.Clear();
    dlg.FillRegionCombos(TRUE);
    EXPECT_EQ(dlg.Box("consignor_province").GetCount(), 0);
    EXPECT_EQ(dlg.Box("consignor_city").GetCount(), 1);
}

TEST_F(OrderRegionsTest, TheNamedProvinceFillNeverReachesTheCounty)
{
    Open("RZ_REGION", {{"p", "", "combo"}, {"c", "", "combo"}, {"k", "", "combo"}});
    Show("p", "浙江");
    Show("c", "杭州");
    // Given a province and a city item only, this fill selects the city by its shown name and
    // stops. The counties need the separate city fill below.
    dlg.FillProvinceComboNamed("p", "c");
    EXPECT_EQ(Selected("c"), "3301");
    EXPECT_EQ(dlg.Box("k").GetCount(), 0);
    dlg.FillCityComboNamed("p", "c", "k", "");
    EXPECT_EQ(Entries("k"), (RegionList{"西湖=330101", "上城=330102"}));
}

// ---- receipt requirement ----

TEST_F(OrderRegionsTest, TheReceiptTextJoinsTheTypesDescriptionWithTheCopies)
{
    session.constants["receipt_type/receipt"] = Utf8(u8"签收单");
    session.constants["receipt_type/recede"] = Utf8(u8"回执");
    session.constants["receipt_type/envelope"] = Utf8(u8"信封");
    struct Case {
        const char* type;
        const char* copies;
        std::string text;
    };
    // The copies are added only for a count above zero and a type that has copies: "receipt" with
    // 3 gives the description, "3" and the counting word, with "0" or nothing just the
    // description. "envelope" ignores its 3, and a type without a constant gives an empty text.
    const Case cases[] = {
        {"receipt", "3", std::string(Utf8(u8"签收单")) + "3" + Utf8(u8"份")},
        {"recede", "2", std::string(Utf8(u8"回执")) + "2" + Utf8(u8"份")},
        {"receipt", "0", Utf8(u8"签收单")},
        {"receipt", "", Utf8(u8"签收单")},
        {"envelope", "3", Utf8(u8"信封")},
        {"unknown", "3", ""},
    };
    Open("RZ_SHIPPING_ORDER",
         {{"receipt_type", "", nullptr}, {"number_of_receipt", "", nullptr}, {"receipt_descr", "", nullptr}});
    for (const Case& c : cases) {
        dlg.Item("receipt_type")->SetValue(c.type);
        dlg.Item("number_of_receipt")->SetValue(c.copies);
        dlg.FillReceiptDescr();
        EXPECT_EQ(dlg.Value("receipt_descr"), c.text) << c.type << " " << c.copies;
    }
}

TEST_F(OrderRegionsTest, AReceiptKindWithoutCopiesLocksTheCountWhileEditing)
{
    session.constants["receipt_type/envelope"] = Utf8(u8"信封");
    Open(
        "RZ_SHIPPING_ORDER",
        {{"receipt_type", "", "combo"}, {"number_of_receipt", "4", nullptr}, {"receipt_descr", "", nullptr}});
    dlg.Box("receipt_type").AddItem("信封", "envelope", "", FALSE);
    dlg.Box("receipt_type").AddItem("签收单", "receipt", "", FALSE);
    dlg.Item("receipt_type")->fmt |= kFmtCoded; // a choice of codes
    dlg.Box("receipt_type").SetCurSel(0, FALSE);
    // Called directly, without OnItemChanged. The envelope empties the count of 4 and clears state
    // bit 0x4, which is set while the item is enabled.
    dlg.OnReceiptTypeChanged(dlg.Item("receipt_type"));
    EXPECT_EQ(dlg.Value("number_of_receipt"), "");
    EXPECT_EQ((dlg.Item("number_of_receipt")->state & 0x4), 0u);
    EXPECT_EQ(dlg.Value("receipt_descr"), Utf8(u8"信封"));
    dlg.Box("receipt_type").SetCurSel(1, FALSE);
    dlg.OnReceiptTypeChanged(dlg.Item("receipt_type"));
    // Switching to a type with copies starts again at 1; the earlier 4 is not brought back.
    EXPECT_EQ(dlg.Value("number_of_receipt"), "1");

    dlg.m_editNew = 0; // viewed only: the count stays
    dlg.Item("number_of_receipt")->SetValue("5");
    dlg.Box("receipt_type").SetCurSel(0, FALSE);
    dlg.OnReceiptTypeChanged(dlg.Item("receipt_type"));
    EXPECT_EQ(dlg.Value("number_of_receipt"), "5");
}

TEST_F(OrderRegionsTest, TheReceiptKindSetsTheCopiesOnANewOrModifiedWaybillAndOnlyTheTextOnAViewedOne)
{
    session.constants["receipt_type/receipt"] = Utf8(u8"签收单");
    session.constants["receipt_type/envelope"] = Utf8(u8"信封");
    session.constants["receipt_type/n"] = Utf8(u8"不要回单");
    Open("RZ_SHIPPING_ORDER",
         {{"receipt_type", "", "combo"}, {"number_of_receipt", "", nullptr}, {"receipt_descr", "", nullptr}});
    // Entry index -> code: the empty code, "envelope" and "n" carry no copies.
    const char* codes[] = {"", "envelope", "n", "receipt"};
    dlg.Box("receipt_type").AddItem("无", "", "", FALSE);
    dlg.Box("receipt_type").AddItem("信封", "envelope", "", FALSE);
    dlg.Box("receipt_type").AddItem("不要回单", "n", "", FALSE);
    dlg.Box("receipt_type").AddItem("签收单", "receipt", "", FALSE);
    dlg.Item("receipt_type")->fmt |= kFmtCoded; // a choice of codes
    struct Case {
        const char* mode;
        int editNew, editModify;
        int entry;
        const char* copies; // after the change, from "4"
        bool enabled;
        std::string text;
    };
    const Case cases[] = {
        {"new", 1, 0, 0, "", false, ""},
        {"new", 1, 0, 1, "", false, Utf8(u8"信封")},
        {"new", 1, 0, 2, "", false, Utf8(u8"不要回单")},
        {"new", 1, 0, 3, "1", true, std::string(Utf8(u8"签收单")) + "1" + Utf8(u8"份")},
        {"modified", 0, 1, 1, "", false, Utf8(u8"信封")},
        {"modified", 0, 1, 2, "", false, Utf8(u8"不要回单")},
        {"modified", 0, 1, 3, "1", true, std::string(Utf8(u8"签收单")) + "1" + Utf8(u8"份")},
        // Only viewed: the count and its state stay, the text is still rebuilt.
        {"viewed", 0, 0, 1, "4", true, Utf8(u8"信封")},
        {"viewed", 0, 0, 3, "4", true, std::string(Utf8(u8"签收单")) + "4" + Utf8(u8"份")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + codes[c.entry]);
        dlg.m_editNew = c.editNew;
        dlg.m_editModify = c.editModify;
        CControlItem& copies = *dlg.Item("number_of_receipt");
        // The dialog is shared by the cases, so count, enabled state and text are reset for each.
        // The "stale" text shows that the description is rebuilt even where the result is empty,
        // and in viewed mode the kept 4 goes into it.
        copies.SetValue("4");
        item_windows::Enable(copies, TRUE);
        dlg.Item("receipt_descr")->SetValue("stale");
        dlg.Box("receipt_type").SetCurSel(c.entry, FALSE);
        dlg.OnReceiptTypeChanged(dlg.Item("receipt_type"));
        EXPECT_EQ(dlg.Value("number_of_receipt"), c.copies);
        EXPECT_EQ((copies.state & 0x4) != 0, c.enabled);
        EXPECT_EQ(dlg.Value("receipt_descr"), c.text);
    }
}

} // namespace
