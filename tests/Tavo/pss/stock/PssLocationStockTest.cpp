// 库位库存 of the purchase-sales-stock ledger against the fake service's stock rows: the buttons
// by rights and account, their states by the ticked rows else the current one, hold and release
// with their questions, the remark and quality bodies, the refusal of a withheld right, the
// query's choices and the derived fields of a row.

#include "tests/Tavo/pss/PssPageSample.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/pss/stock/RZPSSLocationInventorySubDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServicePss.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using PssLocationTab = CRZPSSLocationInventorySubDlg;

// A u8 literal is an array of char8_t in C++20, from which a std::string cannot be built directly.
// The cast keeps the bytes as they are, so the result is UTF-8 whatever character set the compiler
// uses for plain literals.
std::string LocationU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

} // namespace

// Fixture for the stock page: a test sets rights and account, calls Open, picks rows with Choose,
// scripts the answer to the coming question or prompt, sends the command and then looks at three
// places, the posted body, the fake's stored record and the grid's row.
class PssLocationStockTest : public PssPageTest
{
  protected:
    // Not part of SetUp, because some tests need the page without rights. It has to run before
    // Open, as the buttons offered are settled when the page is made.
    void GrantAll()
    {
        for (const char* right : kPssStockRights)
            pss.Grant(right);
    }
    // The page as the host makes it, once its rows (16 with stock) show.
    std::unique_ptr<PssLocationTab> Open(int rows = 16)
    {
        auto page = Make<PssLocationTab>("CRZPSSLocationInventorySubDlg", {}, CRZMainClientSubDlg::kTemplate);
        if (!page)
            return nullptr;
        page->MoveWindow(0, 0, 1180, 620);
        // On a timeout the message gives the number of rows that did arrive, or -1 when the page
        // has no list at all. The page is returned all the same.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == rows; },
            10000))
            << (page->GetMainListControl() ? page->GetMainListControl()->GetItemCount() : -1);
        return page;
    }
    // Gives the grid's row id for a stock id. A stock row that is not listed records a failure and
    // gives 0, so the checks after it may be about the wrong row.
    static int RowOfStock(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == id)
                return grid->GetRowId(pos);
        }
        ADD_FAILURE() << "no stock row " << id;
        return 0;
    }
    // Look the record up again for each use, as the waits below do in every poll, instead of
    // keeping the pointer while the list may be filled anew.
    static CRZTable* RecordOf(CMyDialog& page, const char* id)
    {
        return page.GetMainListControl()->GetItemData(RowOfStock(page, id));
    }
    // The current row is set first and its events are handled before the ticks are replaced, so
    // nothing that the change of row sets off can touch the ticks. A null current leaves no row
    // current.
    static void Choose(CMyDialog& page, std::vector<const char*> ticked, const char* current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->SetCurSel(current ? grid->GetRowIndex(RowOfStock(page, current)) : -1);
        platform::test::ProcessEvents();
        grid->UncheckAll();
        for (const char* id : ticked)
            grid->SetCheck(RowOfStock(page, id), 0, 1);
        page.UpdateButtons();
    }
    std::vector<std::string> IdsSentTo(const std::string& path)
    {
        std::vector<std::string> ids;
        for (const auto& fields : ItemsSentTo(path)) {
            for (const std::string& field : fields) {
                // Matches at the start of the field alone: id=95101 gives 95101, while
                // department_id=12, which also contains id=, is passed over.
                if (field.rfind("id=", 0) == 0)
                    ids.push_back(field.substr(3));
            }
        }
        return ids;
    }
    // Parses the body of the last request to the path, for the fields outside the items. Without
    // any request it returns an empty set, not null, and a check that a field is absent would then
    // pass for nothing; await the post first.
    std::unique_ptr<CAPPParamItem> LastSent(const std::string& path)
    {
        auto params = std::make_unique<CAPPParamItem>();
        const auto calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params;
    }
};

TEST_F(PssLocationStockTest, TheButtonsFollowTheRightsAndACustomerAccountKeepsOnlyTheWarranty)
{
    struct Case {
        const char* userType;
        bool allRights;
        std::vector<int> shown;
        std::vector<int> absent;
    };
    // The move, expiry and quality-record buttons are offered to no one.
    const std::vector<int> never = {1473, 1415, 1593};
    const Case cases[] = {
        {"company",
         true,
         {kCmdFreeze, kCmdRelease, kCmdRemark, kCmdSetQuality, kCmdUploadPictures, 1933},
         never},
        {"custom", true, {kCmdUploadPictures}, {kCmdFreeze, kCmdRelease, kCmdRemark, kCmdSetQuality}},
        {"company", false, {1402}, {kCmdFreeze, kCmdUploadPictures, 1933}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.userType) + (c.allRights ? " with rights" : " without"));
        // The fixture lives through all the cases, so the rights of the last one are cleared
        // before the next page is made. Each case needs a page of its own, since its buttons were
        // chosen at creation.
        pss.rights.Clear();
        pss.userType = c.userType;
        if (c.allRights)
            GrantAll();
        auto page = Open();
        ASSERT_TRUE(page);
        for (int id : c.shown)
            EXPECT_NE(page->FindItemById(id), nullptr) << id;
        for (int id : c.absent)
            EXPECT_EQ(page->FindItemById(id), nullptr) << id;
        for (int id : never)
            EXPECT_EQ(page->FindItemById(id), nullptr) << id;
        page->DestroyWindow();
    }
}

TEST_F(PssLocationStockTest, TheGoodsTextColumnsAreCopyableCellsAndTheFiguresAreNot)
{
    auto page = Open();
    ASSERT_TRUE(page);
    const CControlItem* list = page->FindItem(CRZPSSLocationInventorySubDlg::kList);
    ASSERT_NE(list, nullptr);
    // A cell counts as copyable when it is an edit field and also read-only: its text can be
    // selected but not changed. A column that is missing fails here by name, so the second loop
    // cannot pass merely because a column is gone.
    const auto copyable = [&](const char* name) {
        const CControlItem* column = list->FindItemSz(name);
        EXPECT_NE(column, nullptr) << name;
        return column != nullptr && column->type == "edit" && (column->fmt & kFmtReadOnly) != 0;
    };
    for (const char* name : {"name", "model", "number", "spec", "batch"})
        EXPECT_TRUE(copyable(name)) << name;
    for (const char* name : {"stock", "unit", "remark"})
        EXPECT_FALSE(copyable(name)) << name;
    page->DestroyWindow();
}

TEST_F(PssLocationStockTest, HoldAndReleaseFollowTheTickedRowsElseTheCurrentRow)
{
    GrantAll();
    auto page = Open();
    ASSERT_TRUE(page);
    // 95103 and 95106 are held, the others not.
    struct Case {
        std::vector<const char*> ticked;
        const char* current;
        bool hold, release, remark, quality;
    };
    // Ticks win over the current row: with the held 95103 and 95106 ticked, hold is off although
    // the current 95101 is free. A mixed choice offers both commands. Quality goes by the current
    // row, so a tick alone leaves it off while remark is on.
    const Case cases[] = {
        {{"95101", "95103"}, "95101", true, true, true, true},
        {{"95103", "95106"}, "95101", false, true, true, true},
        {{}, "95103", false, true, true, true},
        {{}, "95101", true, false, true, true},
        {{"95101"}, nullptr, true, false, true, false},
        {{}, nullptr, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ticked.size()) + " ticked, current " +
                     (c.current ? c.current : "none"));
        Choose(*page, c.ticked, c.current);
        EXPECT_EQ(IsEnabled(*page, kCmdFreeze), c.hold);
        EXPECT_EQ(IsEnabled(*page, kCmdRelease), c.release);
        EXPECT_EQ(IsEnabled(*page, kCmdRemark), c.remark);
        // The picture button has no column of its own; it must agree with remark in each case.
        EXPECT_EQ(IsEnabled(*page, kCmdUploadPictures), c.remark);
        EXPECT_EQ(IsEnabled(*page, kCmdSetQuality), c.quality);
    }
    page->DestroyWindow();
}

TEST_F(PssLocationStockTest, TheButtonsFollowTicksHoweverTheyReachTheGrid)
{
    GrantAll();
    auto page = Open();
    ASSERT_TRUE(page);
    CMyListCtrl* grid = page->GetMainListControl();
    Choose(*page, {}, nullptr);
    // A click's tick, told to the page: one row not held.
    grid->SetCheck(RowOfStock(*page, "95101"), 0, 1, 1);
    // UpdateButtons is not called here on purpose: the tick's own notice must bring the buttons up
    // to date, and handling the events lets it arrive.
    platform::test::ProcessEvents();
    EXPECT_TRUE(IsEnabled(*page, kCmdFreeze));
    EXPECT_FALSE(IsEnabled(*page, kCmdRelease));
    // The row comes back held: the same tick now offers release only.
    RecordOf(*page, "95101")->SetValue("is_hold", "1");
    // The record was changed directly, with no tick or selection moving, so the page has to be
    // asked. The states must be worked out from the records again, not kept from the last tick.
    page->UpdateButtons();
    EXPECT_FALSE(IsEnabled(*page, kCmdFreeze));
    EXPECT_TRUE(IsEnabled(*page, kCmdRelease));
    // Ticks the page was not told of: as many as before, on other rows.
    grid->SetCheck(RowOfStock(*page, "95101"), 0, 0);
    grid->SetCheck(RowOfStock(*page, "95102"), 0, 1);
    // One row is ticked before and after, so a page that compared just the number of ticks would
    // keep release on for 95102, which is not held.
    page->UpdateButtons();
    EXPECT_TRUE(IsEnabled(*page, kCmdFreeze));
    EXPECT_FALSE(IsEnabled(*page, kCmdRelease));
    // All ticked from the header, then none.
    grid->UncheckAll();
    // Every row is ticked, held ones such as 95103 and free ones together, so both commands must
    // be on.
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        grid->SetCheck(grid->GetRowId(pos), 0, 1);
    page->UpdateButtons();
    EXPECT_TRUE(IsEnabled(*page, kCmdFreeze));
    EXPECT_TRUE(IsEnabled(*page, kCmdRelease));
    grid->UncheckAll();
    page->UpdateButtons();
    EXPECT_FALSE(IsEnabled(*page, kCmdRemark));
    page->DestroyWindow();
}

// A row command whose button is not offered, for want of its right or to a customer's own
// account, is refused when it comes from a key or a post too: nothing is asked or sent.
TEST_F(PssLocationStockTest, ARowCommandNotOfferedIsRefusedHoweverItComes)
{
    // The sending case stands last because it holds 95101 in the fake; run earlier, it would leave
    // the others with a row that hold does not take, and their silence would prove nothing.
    const struct {
        const char* what;
        const char* userType;
        bool holdRight;
        bool sent;
    } cases[] = {
        {"staff without the right", "company", false, false},
        {"a customer's own account", "custom", true, false},
        {"staff with the right", "company", true, true},
    };
    session.departmentId = "12";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pss.rights.Clear();
        pss.userType = c.userType;
        for (const char* right : kPssStockRights) {
            // Just the hold right is left out and the others stay, so the first case shows that
            // the command asks for its own right and not for any right at all.
            if (c.holdRight || std::string(right) != "pss_inventory_hold")
                pss.Grant(right);
        }
        auto page = Open();
        ASSERT_TRUE(page);
        // 95101 is not held, so its state permits the command and a refusal must come from the
        // right or the account.
        Choose(*page, {}, "95101");
        questions.clear();
        AnswerQuestion(true);
        // Taken for each case, because the fake's calls add up over the loop.
        const size_t before = fake.CallsTo("/api/holdInventory").size();
        (void)page->OnCommandId(0, kCmdFreeze);
        if (c.sent) {
            EXPECT_TRUE(AwaitPost("/api/holdInventory", before + 1));
            EXPECT_EQ(questions.size(), 1U);
        } else {
            // Pending requests are allowed to finish before counting; otherwise a post still on
            // its way would be missed.
            EXPECT_TRUE(WaitUntilDone(client));
            EXPECT_EQ(fake.CallsTo("/api/holdInventory").size(), before);
            EXPECT_TRUE(questions.empty());
        }
        platform::test::ClearModalScript();
        page->DestroyWindow();
    }
}

TEST_F(PssLocationStockTest, HoldAsksAboutTheRowsItChangesAndPostsOnlyThose)
{
    GrantAll();
    session.departmentId = "12";
    auto page = Open();
    ASSERT_TRUE(page);
    // Three rows are ticked but 95103 is already held, so the question speaks of 2 and the body
    // carries 95101 and 95104.
    Choose(*page, {"95101", "95103", "95104"}, "95101");
    AnswerQuestion(true);
    (void)page->OnCommandId(0, kCmdFreeze);
    ASSERT_TRUE(AwaitPost("/api/holdInventory"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "您确认要把所选的2条记录的库存【冻结】吗？冻结后，被冻结的库存将不能出库。");
    EXPECT_EQ(IdsSentTo("/api/holdInventory"), (std::vector<std::string>{"95101", "95104"}));
    EXPECT_EQ(LastSent("/api/holdInventory")->GetChildValue("department_id"), "12");
    // The service's answer reaches the rows.
    EXPECT_EQ(StoredRecord(fake, kPssStockRecords, "95104").at("is_hold"), "1");
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return RecordOf(*page, "95104")->GetValue("is_hold") == "1"; }, 5000));

    // Release takes the held rows only; No sends nothing.
    Choose(*page, {"95102", "95103"}, nullptr);
    AnswerQuestion(false);
    (void)page->OnCommandId(0, kCmdRelease);
    platform::test::ProcessEvents();
    EXPECT_EQ(questions.back(), "您确认要把所选的1条记录的库存【解冻】吗？解冻后，被解冻的库存将可以出库。");
    EXPECT_TRUE(fake.CallsTo("/api/releaseInventory").empty());

    // A held current row with nothing ticked: hold asks nothing and sends nothing.
    Choose(*page, {}, "95103");
    // No answer is scripted for this command, since no question may come. The count of questions
    // so far is kept because the two earlier ones are still in the list.
    const size_t asked = questions.size();
    (void)page->OnCommandId(0, kCmdFreeze);
    platform::test::ProcessEvents();
    EXPECT_EQ(questions.size(), asked);
    EXPECT_EQ(fake.CallsTo("/api/holdInventory").size(), 1u);
    page->DestroyWindow();
}

TEST_F(PssLocationStockTest, AWithheldRightIsRefusedByTheServiceAndTheRowStaysAsItWas)
{
    GrantAll();
    // The right is withheld in the service while the page's account still has it, so the button
    // works, the request is sent and the refusal is the service's own.
    fake.WithholdRight("pss_inventory_release");
    auto page = Open();
    ASSERT_TRUE(page);
    Choose(*page, {}, "95106");
    AnswerQuestion(true);
    const std::vector<std::string> warnings = WarningsOf([&] {
        (void)page->OnCommandId(0, kCmdRelease);
        (void)AwaitPost("/api/releaseInventory");
    });
    ASSERT_EQ(fake.CallsTo("/api/releaseInventory").size(), 1u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("您没有该操作的权限"), std::string::npos) << warnings[0];
    // Both the grid's row and the stored record must still be held, so a page that changed its row
    // before hearing the answer would fail here.
    EXPECT_EQ(RecordOf(*page, "95106")->GetValue("is_hold"), "1");
    EXPECT_EQ(StoredRecord(fake, kPssStockRecords, "95106").at("is_hold"), "1");
    page->DestroyWindow();
}

TEST_F(PssLocationStockTest, RemarkAndQualitySendTheirOwnBodiesForTheCurrentRow)
{
    GrantAll();
    session.departmentId = "12";
    auto page = Open();
    ASSERT_TRUE(page);
    // One row is ticked and another is current, so the ids in the bodies show which of the two
    // counts: 95102, the current one.
    Choose(*page, {"95104"}, "95102");
    // An empty remark is posted as an empty remark.
    AnswerPrompt("");
    (void)page->OnCommandId(0, kCmdRemark);
    ASSERT_TRUE(AwaitPost("/api/v1/pss/remak/update"));
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0], "商品库存备注");
    EXPECT_EQ(ItemsSentTo("/api/v1/pss/remak/update"), (SentItems{{"id=95102", "remark="}}));
    // The remark's body has no department at all, neither in the item nor beside it, while the
    // quality body below carries it in both places. The two must not be built alike.
    EXPECT_EQ(LastSent("/api/v1/pss/remak/update")->FindChild("department_id"), nullptr);
    EXPECT_EQ(StoredRecord(fake, kPssStockRecords, "95102").at("remark"), "");

    AnswerPrompt("复检合格");
    (void)page->OnCommandId(0, kCmdSetQuality);
    ASSERT_TRUE(AwaitPost("/api/v1/pss/quality/set"));
    EXPECT_EQ(prompts.back(), "商品品质信息");
    EXPECT_EQ(ItemsSentTo("/api/v1/pss/quality/set"),
              (SentItems{{"id=95102", "quality=" + LocationU8(u8"复检合格"), "department_id=12"}}));
    EXPECT_EQ(LastSent("/api/v1/pss/quality/set")->GetChildValue("department_id"), "12");
    // The new text is compared as UTF-8 bytes, and it shows up once the list has been fetched
    // again, hence the wait.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return RecordOf(*page, "95102")->GetValue("quality") == LocationU8(u8"复检合格").c_str(); },
        5000));

    // Cancel sends nothing.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
    (void)page->OnCommandId(0, kCmdSetQuality);
    platform::test::ProcessEvents();
    EXPECT_EQ(fake.CallsTo("/api/v1/pss/quality/set").size(), 1u);
    page->DestroyWindow();
}

TEST_F(PssLocationStockTest, TheAlarmAndExpiryChoicesSendTheirCodesAndAllSendsNothing)
{
    GrantAll();
    auto page = Open();
    ASSERT_TRUE(page);
    // Gathers the page's query fields into fresh parameters without sending them, so the two
    // states of the choices can be compared by what they would send.
    const auto sent = [&] {
        auto params = std::make_unique<CAPPParamItem>();
        (void)page->CollectQueryParams(params.get());
        page->AddQueryType(params.get());
        return params;
    };
    const auto all = sent();
    // An unrestricted choice leaves its field out altogether; an empty value in its place would
    // fail these checks.
    EXPECT_EQ(all->FindChild("alarm_stock"), nullptr);
    EXPECT_EQ(all->FindChild("expires"), nullptr);
    EXPECT_EQ(all->FindChild("rz_query_type"), nullptr);
    page->FindItemIn(page->m_queryContainerName, "alarm_stock")->SetValue("l");
    page->FindItemIn(page->m_queryContainerName, "expires")->SetValue("1");
    const auto chosen = sent();
    EXPECT_EQ(chosen->GetChildValue("alarm_stock"), "l");
    EXPECT_EQ(chosen->GetChildValue("expires"), "1");
    // The service answers the goods at their lower level with a warning: the oil's one row.
    page->QueryList(0, 1, 0, nullptr, nullptr);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 1; }, 10000));
    EXPECT_EQ(
        page->GetMainListControl()->GetItemData(page->GetMainListControl()->GetRowId(0))->GetValue("id"),
        "95108");
    page->DestroyWindow();
}

TEST_F(PssLocationStockTest, ARowGetsItsPackageTextAndExpiryDeltaAndABadStockTextNoneOfIt)
{
    auto page = Open();
    ASSERT_TRUE(page);
    // One row's texts and what FormatRecord must add. expires is a number of days and delta the
    // same span in seconds, negative: 30 days give -30 * 86400 = -2592000. A missing or empty
    // expires counts as 0, but without an expiry date no delta is written, even when expires is
    // 30.
    struct Case {
        const char* stock;
        const char* expiry;
        const char* expires; // null: not in the row
        const char* delta;   // null: not written
        bool described;
    };
    // 30000 days make 2592000000 seconds, above the 2147483647 a signed 32-bit number holds. The
    // long stock text is above 9223372036854775807, the signed 64-bit limit. A stock that cannot
    // be read does not stop the delta, as the row with the empty stock shows.
    const Case cases[] = {
        {"50", "2027-05-01", "30", "-2592000", true},
        {"50", "2027-05-01", nullptr, "0", true},
        {"50", "2027-05-01", "", "0", true},
        {"50", "", "30", nullptr, true},
        // Past 32 bits of seconds.
        {"50", "2027-05-01", "30000", "-2592000000", true},
        {"", "2027-05-01", "1", "-86400", false},
        // More digits than 64 bits hold: no package text rather than a wrapped one.
        {"12345678901234567890", "", nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stock) + "/" + c.expiry + "/" + (c.expires ? c.expires : "-"));
        // Built anew for each case, since FormatRecord writes into the row and an old descr or
        // delta would pass for a new one.
        CAPPParamItem row;
        row.AddChild("stock", c.stock);
        row.AddChild("package_piece", "24");
        row.AddChild("package_unit", LocationU8(u8"箱"));
        row.AddChild("unit", LocationU8(u8"只"));
        row.AddChild("stock_meter", "piece");
        row.AddChild("expiry_date", c.expiry);
        if (c.expires)
            row.AddChild("expires", c.expires);
        page->FormatRecord(&row);
        if (c.delta)
            EXPECT_EQ(row.GetChildValue("expiry_date_delta"), c.delta);
        else
            EXPECT_EQ(row.FindChild("expiry_date_delta"), nullptr);
        // Only the presence of the package text is checked here; its wording follows below.
        EXPECT_EQ(!row.GetChildValue("descr").empty(), c.described) << row.GetChildValue("descr");
    }
    // The package text is kept in UTF-8, as the service's own texts are.
    CAPPParamItem whole;
    // 360 pieces at 24 to the package are exactly 15 packages, so the text ends there and the
    // single unit does not appear.
    whole.AddChild("stock", "360");
    whole.AddChild("package_piece", "24");
    whole.AddChild("package_unit", LocationU8(u8"箱"));
    whole.AddChild("unit", LocationU8(u8"只"));
    whole.AddChild("stock_meter", "piece");
    page->FormatRecord(&whole);
    EXPECT_EQ(whole.GetChildValue("descr"), LocationU8(u8"15箱"));
    page->DestroyWindow();
}

TEST_F(PssLocationStockTest, TheServiceRefusesAWarehousePathThatNamesOneOfItsStockRows)
{
    // A request to a warehouse path and the stock row it names. inItems tells where the id stands,
    // in an item of the items array or directly among the parameters, because the fake has to find
    // it in either place.
    struct Case {
        const char* path;
        const char* field;
        bool inItems;
        const char* id;
        bool refused;
    };
    const Case cases[] = {
        {"/api/moveWarehouse", "wms_goods_stock_id", true, "95101", true},
        {"/api/setGoodsExpired", "id", true, "95104", true},
        {"/api/queryWMSQuality", "wms_gs_id", false, "95108", true},
        // A warehouse row of its own number is the warehouse ledger's.
        {"/api/setGoodsExpired", "id", true, "7301", false},
        {"/api/queryWMSQuality", "wms_gs_id", false, "7301", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.id);
        CAPPParamItem params;
        if (c.inItems)
            params.AddArray("items")->AddObject("item")->AddChild(c.field, c.id);
        else
            params.AddChild(c.field, c.id);
        // An empty answer means that the request is not refused here, as with 7301, which is no
        // stock row of this ledger. The two checks together leave just two outcomes: a 403 answer
        // or none at all.
        const std::string answer = PssStockAnswer(fake, c.path, params);
        EXPECT_EQ(answer.find(R"("code":"403")") != std::string::npos, c.refused) << answer;
        EXPECT_EQ(answer.empty(), !c.refused);
    }
}
