/*
 * Checks how column captions are replaced after a table is registered, from two sources: the
 * layouts a company has saved and the fee names held by the session. A fake session and a fake
 * layout cache supply the data, and the registry reaches both through plain pointers set in the
 * fixture. Saved layouts are applied by calling the registry's caption methods directly, while fee
 * names are applied at the end of LoadDefinitions. The tests read the captions back from the
 * table's own items and also check that widths, order and column count stay put.
 */
#include "Tavo/schema/registry/SessionInfo.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/TableData.h"
#include "Tavo/schema/registry/UITableCache.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Copies the UTF-8 bytes of a u8 literal into a string. The fakes must hand out UTF-8, while the
// expected captions are narrow GBK literals, so a passing comparison also shows that the text was
// converted.
std::string Utf8Text(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// Serves fee items from memory. The map handed to the registry holds raw pointers, and the
// unique_ptr map beside it owns the lists they point to, so the two must be filled together, as
// AddFeeItem does.
class FakeSession : public CSessionInfo
{
  public:
    CString GetCompanyIdText() const override { return companyId; }
    const std::map<std::string, CAPPParamItem*>& GetOrderFeeItemMap() const override { return feeItems; }

    // Adds one fee item (children as name/value pairs) to the list of an order table.
    void AddFeeItem(const std::string& table,
                    std::initializer_list<std::pair<const char*, std::string>> fields)
    {
        // The first item for a table creates its list and publishes the pointer; later calls
        // append to the same list, so a table can carry several fee items.
        auto& list = lists[table];
        if (!list)
            list = std::make_unique<CAPPParamItem>();
        feeItems[table] = list.get();
        CAPPParamItem* item = list->AddChild("item", "");
        for (const auto& [name, value] : fields)
            item->AddChild(name, value);
    }

    CString companyId = "7";
    std::map<std::string, CAPPParamItem*> feeItems;
    std::map<std::string, std::unique_ptr<CAPPParamItem>> lists;
};

// Saved layouts keyed by code; each layout is a list of (column code, UTF-8 caption) rows.
class FakeLayoutCache : public CUITableCache
{
  public:
    bool GetUITable(const CString& companyId, const CString& code, const CString& userName,
                    CAPPParamItem* result) override
    {
        // Recorded before anything else, so `calls` shows each request even when it is set to fail
        // or finds no layout.
        calls.push_back(code.str());
        EXPECT_EQ(companyId, "7");
        EXPECT_TRUE(userName.IsEmpty());
        for (const auto& [layoutCode, id] : layoutIds) {
            if (layoutCode == code.str())
                result->AddChild("item", "")->AddChild("id", id);
        }
        // The rows are filled in even when failure is reported. A caller that ignored the return
        // value would therefore rename columns, and the failure cases would catch it.
        return !failTables;
    }
    bool GetUITableItems(const CString& layoutId, CAPPParamItem* result) override
    {
        // The caller has to pass an empty result; rows left over from another query would be taken
        // for part of this layout.
        EXPECT_EQ(result->children.size(), 0u);
        for (const auto& [code, caption] : items[layoutId.str()]) {
            CAPPParamItem* row = result->AddChild("item", "");
            row->AddChild("code", code);
            row->AddChild("name", caption);
            // A width that no column in these tests has. It would show up in name_rc if the
            // caption code copied more than the caption.
            row->AddChild("width", "999");
        }
        return !failItems;
    }

    std::vector<std::pair<std::string, std::string>> layoutIds; // code -> layout id
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> items;
    std::vector<std::string> calls;
    bool failTables = false;
    bool failItems = false;
};

// The pickup columns form one family: a fee with its rate and count. The a_fee_b columns give both
// a_fee_b_fee_rate and a_fee_b_rate, so whichever way a suffix is cut from a_fee_b_fee, a real
// column is hit and a wrong cut is visible.
const ColumnSpec kFeeColumns[] = {
    {"pickup_fee", "提货费", "money", 0, 80}, {"pickup_rate", "提货单价", "price"},
    {"pickup_count", "提货数量", "int"},      {"a_fee_b_fee", "甲", "money"},
    {"a_fee_b_fee_rate", "甲价", "price"},    {"a_fee_b_rate", "乙价", "price"},
    {"remark", "备注", "string", 128, 120},
};

// Connects the registry to both fakes and registers one table by hand, without loading the real
// definitions. `table` points into the registry, so a test may use it as long as it does not clear
// the registry.
class Captions : public testing::Test
{
  protected:
    void SetUp() override
    {
        registry.m_pSession = &session;
        registry.m_pLayoutCache = &cache;
        table = registry.RegisterTable({"RZ_ORDER_T", "", "", "table", "", kFeeColumns});
    }
    CString Caption(const char* column) const { return table->FindItemSz(column)->displayname; }

    CTableContainer registry;
    FakeSession session;
    FakeLayoutCache cache;
    CControlItem* table = nullptr;
};

TEST_F(Captions, OneSavedLayoutRenamesMatchingColumnsOnly)
{
    cache.layoutIds = {{"RZ_ORDER_T", "12"}};
    // Three different rows: a match, a code with no column, which is ignored and adds nothing, and
    // a match with an empty caption, which does blank the column.
    cache.items["12"] = {{"remark", Utf8Text(u8"说明")}, {"nope", Utf8Text(u8"无")}, {"pickup_fee", ""}};
    registry.LoadCustomCaptions(table);
    EXPECT_EQ(Caption("remark"), "说明");
    EXPECT_EQ(Caption("pickup_fee"), "");
    // The width stays at the registered 120, although the saved row says 999.
    EXPECT_EQ(table->FindItemSz("remark")->name_rc.right, 120);
    EXPECT_EQ(table->GetChildCount(), 7);
    EXPECT_EQ(table->GetChild(6)->name, "remark");
}

// Captions change when exactly one layout is found, its id is a valid non-zero number and both
// queries succeed. Each row breaks one of these conditions: no layout, two layouts, the ids 0, 12a
// and empty, and a failure of either query.
TEST_F(Captions, NoCaptionChangesWithoutExactlyOneValidLayout)
{
    struct Case {
        std::vector<std::pair<std::string, std::string>> layouts;
        bool failTables;
        bool failItems;
    };
    const Case cases[] = {
        {{}, false, false},
        {{{"RZ_ORDER_T", "12"}, {"RZ_ORDER_T", "13"}}, false, false},
        {{{"RZ_ORDER_T", "0"}}, false, false},
        {{{"RZ_ORDER_T", "12a"}}, false, false},
        {{{"RZ_ORDER_T", ""}}, false, false},
        {{{"RZ_ORDER_T", "12"}}, true, false},
        {{{"RZ_ORDER_T", "12"}}, false, true},
    };
    for (const Case& c : cases) {
        cache.layoutIds = c.layouts;
        cache.failTables = c.failTables;
        cache.failItems = c.failItems;
        // Both layouts would rename remark if they were read, so an unchanged caption proves a
        // refusal and not a lack of data. The table is shared by the cases, so a caption changed
        // by one would also fail those after it.
        cache.items["12"] = {{"remark", Utf8Text(u8"说明")}};
        cache.items["13"] = {{"remark", Utf8Text(u8"说明")}};
        registry.LoadCustomCaptions(table);
        EXPECT_EQ(Caption("remark"), "备注");
    }
}

// Two entries may carry the same table name, and each is queried and renamed by itself. Looking
// tables up by name instead of walking the list would miss the second entry. Local tables are left
// out, so LOCAL_ONLY does not appear among the calls.
TEST_F(Captions, AllCustomCaptionsVisitEveryTableEntryInListOrder)
{
    registry.RegisterTable({"OTHER", "", "", "table", "", kFeeColumns});
    CControlItem* twin = registry.RegisterTable({"RZ_ORDER_T", "", "", "table", "", kFeeColumns});
    registry.RegisterLocalTable({"LOCAL_ONLY", "", "", "table", "", kFeeColumns});
    cache.layoutIds = {{"RZ_ORDER_T", "12"}};
    cache.items["12"] = {{"remark", Utf8Text(u8"说明")}};
    registry.LoadAllCustomCaptions();
    EXPECT_EQ(cache.calls, (std::vector<std::string>{"RZ_ORDER_T", "OTHER", "RZ_ORDER_T"}));
    EXPECT_EQ(twin->FindItemSz("remark")->displayname, "说明");
}

// Either pointer may be null. The first call has a cache that could be asked and must not be; the
// second has none, so getting through it without a crash is what counts.
TEST_F(Captions, WithoutSessionOrCacheNothingIsRead)
{
    registry.m_pSession = nullptr;
    registry.LoadAllCustomCaptions();
    registry.m_pSession = &session;
    registry.m_pLayoutCache = nullptr;
    registry.LoadAllCustomCaptions();
    EXPECT_TRUE(cache.calls.empty());
}

// The fee names run at the end of a load, so they are tried on the load's own tables.
TEST(FeeNamesOnLoad, ApplyToTheTableListOnlyAndSkipUnknownTables)
{
    CTableContainer registry;
    FakeSession session;
    session.AddFeeItem("RZ_SHIPPING_ORDER_FEE", {{"fee_name", "pickup_fee"},
                                                 {"fee_descr", Utf8Text(u8"接货费")},
                                                 {"has_price", "1"},
                                                 {"fee_price_descr", Utf8Text(u8"接货单价")}});
    // No table has this name. The load has to pass over the entry and finish, or the check below
    // would not be reached.
    session.AddFeeItem("NOT_REGISTERED", {{"fee_name", "pickup_fee"}, {"fee_descr", "x"}});
    registry.m_pSession = &session;
    registry.LoadDefinitions();
    // Local definitions are not renamed: the fee names apply to the table list only.
    EXPECT_EQ(registry.FindLocalTable("RZ_SHIPPING_ORDER_FEE")->FindItemSz("pickup_fee")->displayname,
              "提货费");
}

// Runs the fee name tests on the table that the base fixture registered. The load does not clear
// the registry first, so `table` stays valid and is renamed along with the loaded definitions.
class FeeNames : public Captions
{
  protected:
    void Load()
    {
        // A load from scratch applies the fee names after every table is registered.
        registry.LoadDefinitions();
    }
};

// The rate and count columns are found by name: dropping _fee from pickup_fee leaves pickup, which
// gives pickup_rate and pickup_count. Their new captions count when the matching switch is 1.
TEST_F(FeeNames, FeeItemRenamesItsColumnAndTheRateAndCountOfItsStem)
{
    session.AddFeeItem("RZ_ORDER_T", {{"fee_name", "pickup_fee"},
                                      {"fee_descr", Utf8Text(u8"接货费")},
                                      {"has_price", "1"},
                                      {"fee_price_descr", Utf8Text(u8"接货单价")},
                                      {"has_quantity", "1"},
                                      {"fee_quantity_descr", Utf8Text(u8"接货数量")}});
    Load();
    EXPECT_EQ(Caption("pickup_fee"), "接货费");
    EXPECT_EQ(Caption("pickup_rate"), "接货单价");
    EXPECT_EQ(Caption("pickup_count"), "接货数量");
}

// The suffix is cut when the first _fee in the name is also its end. In a_fee_b_fee the first one
// is at index 1, so nothing is cut and the rate column is a_fee_b_fee_rate. Cutting the last _fee
// would have renamed a_fee_b_rate instead.
TEST_F(FeeNames, OnlyAFirstFeeSuffixAtTheEndIsCut)
{
    session.AddFeeItem("RZ_ORDER_T", {{"fee_name", "a_fee_b_fee"},
                                      {"fee_descr", Utf8Text(u8"丙")},
                                      {"has_price", "1"},
                                      {"fee_price_descr", Utf8Text(u8"丙价")}});
    Load();
    EXPECT_EQ(Caption("a_fee_b_fee"), "丙");
    EXPECT_EQ(Caption("a_fee_b_fee_rate"), "丙价");
    EXPECT_EQ(Caption("a_fee_b_rate"), "乙价");
}

TEST_F(FeeNames, EmptyNamesDescriptionsAndUnsetSwitchesChangeNothing)
{
    // Without a fee name there is no column to start from, so the price caption of this item is
    // dropped too.
    session.AddFeeItem("RZ_ORDER_T",
                       {{"fee_name", ""}, {"fee_descr", "x"}, {"has_price", "1"}, {"fee_price_descr", "y"}});
    // Here each caption is held back for its own reason: the fee and quantity descriptions are
    // empty, and has_price is "true" where "1" is needed. An empty fee description leaves the old
    // caption, unlike an empty caption in a saved layout, which blanks it.
    session.AddFeeItem("RZ_ORDER_T", {{"fee_name", "pickup_fee"},
                                      {"fee_descr", ""},
                                      {"has_price", "true"},
                                      {"fee_price_descr", "y"},
                                      {"has_quantity", "1"},
                                      {"fee_quantity_descr", ""}});
    Load();
    EXPECT_EQ(Caption("pickup_fee"), "提货费");
    EXPECT_EQ(Caption("pickup_rate"), "提货单价");
    EXPECT_EQ(Caption("pickup_count"), "提货数量");
}

} // namespace
