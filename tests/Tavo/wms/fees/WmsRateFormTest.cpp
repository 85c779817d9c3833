// The older rate form and the rates page on the fake service's sample rates: a saved rate
// loaded by id and saved again by it, a new one saved with its customer, the required fields,
// the range-price captions by price type, the goods-number menu by script, the page's buttons
// by right and its row colours.

#include "tests/Tavo/wms/fees/WmsFeeSample.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/fees/rates/RZWMSRateMgSubDlg.h"
#include "Tavo/wms/fees/rates/RZWMSRateOldDlg.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// The goods-number picker as the rate form opens it: it ends with a scripted result and
// number, and records the customer it was given.
class CScriptedNumberPicker : public CMyDialog
{
  public:
    // The result is copied when the picker is built, so a script changed later reaches the next
    // picker and not this one. The number is kept as a bare pointer and the customer as a
    // reference, so both must outlive the picker.
    CScriptedNumberPicker(INT_PTR result, const char* number, std::string& customer)
        : CMyDialog(0, nullptr), m_result(result), m_number(number), m_customer(customer)
    {
    }
    // No window opens: the whole run is one read and one write on m_record. The customer is
    // therefore there to read only if ApplyDialogOpenArgs filled the record before this call.
    INT_PTR DoModal() override
    {
        m_customer = m_record.GetValue("customer_id").str();
        // Written whatever the result, so the caller has to go by the returned code and not by the
        // number being there.
        m_record.SetValue("number", m_number);
        return m_result;
    }

  private:
    INT_PTR m_result;
    const char* m_number;
    // Refers to the test's own string, which can still be read once the form has destroyed the
    // picker.
    std::string& m_customer;
};

class WmsRateFormTest : public WmsFeeTest
{
  protected:
    // Builds the form the way the factory does, arguments first and window second. It returns
    // without waiting for the service, so a caller that opens a saved rate must pump events until
    // the fields are filled.
    std::unique_ptr<CRZWMSRateOldDlg> OpenForm(GridFields fields, bool isNew)
    {
        auto form = std::make_unique<CRZWMSRateOldDlg>(&host);
        DialogOpenArgs args;
        args.newRecord = isNew;
        args.width = 1000;
        args.height = 640;
        for (const auto& [name, value] : fields)
            args.SetField(name, value);
        // Has to come before Create, which opens the form on the id, customer and new-record flag
        // given here.
        ApplyDialogOpenArgs(*form, args);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns the form.
        EXPECT_TRUE(form->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return form;
    }
    static CControlItem* FormField(CRZWMSRateOldDlg& form, const char* name)
    {
        return form.FindItemIn("WMS_RATE", name);
    }
};

} // namespace

// The id is the one field handed over, so the price 1.5 and the customer 3001 can have come only
// from the reply to the query.
TEST_F(WmsRateFormTest, ASavedRateIsLoadedByIdAndSavedByIt)
{
    auto form = OpenForm({{"id", "5003"}}, false);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return FormField(*form, "price")->GetValue() == "1.5"; }, 10000));
    EXPECT_EQ(SentField("/api/queryWMSRate", "id"), "5003");
    EXPECT_EQ(FormField(*form, "customer_id")->GetValue(), "3001");
    // The price changes between OnModify and SaveForm. The customer is left untouched and must
    // still be sent with the update.
    form->OnModify(0, 1938);
    FormField(*form, "price")->SetValue("1.8");
    form->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateWMSRate"));
    // Read after AwaitPost, because SaveForm can return before the request has reached the fake
    // service.
    const SentItems sent = ItemsSentTo("/api/updateWMSRate");
    ASSERT_EQ(sent.size(), 1u);
    for (const char* field : {"id=5003", "price=1.8", "customer_id=3001"})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    // The older form sends no fields it does not show.
    for (const std::string& field : sent[0]) {
        // rfind with position 0 tests for a prefix: it gives 0 for a field that begins with the
        // name and npos for any other, so a value containing the same text does not count.
        EXPECT_NE(field.rfind("warehouse_id=", 0), 0u) << field;
        EXPECT_NE(field.rfind("begin_date=", 0), 0u) << field;
    }
    // The sent item shows what the form posted; this shows that the stored rate really took the
    // new price.
    EXPECT_EQ(StoredField(fake.RecordStore(), kWmsRateRecords, "5003", "price"), "1.8");
}

// One form is saved twice: first with its customer but without its charge fields, then with them
// filled in. The refused save must leave the form open to correction.
TEST_F(WmsRateFormTest, ANewRateNeedsItsRequiredFieldsAndGoesToTheInsertPath)
{
    auto form =
        OpenForm({{"t", "1"}, {"relate_id", "3002"}, {"customer_id", "3002"}, {"customer_name", "NB"}}, true);
    // Set up ahead of the save, because the warning is a modal box and needs its handler waiting
    // when it opens.
    CatchWarning();
    form->SaveForm(0, 1901);
    // Fatal, since the next line reads the first warning.
    ASSERT_EQ(warnings.size(), 1u);
    // Only the fixed part of the message is looked for, so the test does not depend on which empty
    // field the form reports first.
    EXPECT_NE(warnings[0].find("的内容不能为空，请输入正确内容后再保存!"), std::string::npos) << warnings[0];
    EXPECT_TRUE(fake.CallsTo("/api/insertWMSRate").empty());
    for (const auto& [name, value] : {std::pair{"f_type", "11"}, std::pair{"c_type", "3"},
                                      std::pair{"q_type", "1"}, std::pair{"price", "2"}, std::pair{"t", "1"}})
        FormField(*form, name)->SetValue(value);
    form->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertWMSRate"));
    // One item is expected although the form was saved twice, as the refused save sent nothing.
    const SentItems sent = ItemsSentTo("/api/insertWMSRate");
    ASSERT_EQ(sent.size(), 1u);
    for (const char* field : {"customer_id=3002", "relate_id=3002", "f_type=11", "price=2"})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
}

// The steps share one form and their order matters. Type 1 is expected to show 区间价 because type 2
// came just before it, while 5 and 6 show 区间费 because of type 3. Moving a step changes the words
// expected after it.
TEST_F(WmsRateFormTest, PriceTypesRenameTheRangePrices)
{
    auto form = OpenForm({{"customer_id", "3001"}}, true);
    struct Step {
        const char* qType;
        const char* word;
    };
    // 5 and 6 are the newer form's; here they, like 1, keep the last captions.
    const Step steps[] = {
        {"2", "区间价"}, {"1", "区间价"}, {"3", "区间费"}, {"5", "区间费"}, {"6", "区间费"}};
    for (const Step& step : steps) {
        CControlItem* qType = FormField(*form, "q_type");
        qType->SetValue(step.qType);
        // Makes sure the field took the type, so that a caption mismatch below points at the
        // renaming and not at a value the menu refused.
        ASSERT_EQ(qType->GetValue(), step.qType);
        // The change is reported to the form by hand with the field's own id, so the captions are
        // renamed before the next line reads them.
        form->OnItemChanged(31, qType->id);
        // The first and the last range price stand for the row of eight: type 3 must give 区间费1:
        // here and 区间费8: below.
        EXPECT_EQ(FormField(*form, "price1")->displayname, std::string(step.word) + "1:") << step.qType;
        EXPECT_EQ(FormField(*form, "price8")->displayname, std::string(step.word) + "8:") << step.qType;
    }
}

TEST_F(WmsRateFormTest, TheGoodsMenuPicksOrClearsTheNumber)
{
    std::string customer;
    INT_PTR result = IDOK;
    // The creator holds references to result and customer and reads result each time a picker is
    // made, so setting IDCANCEL further down changes the second picker without registering again.
    RegisterDialogCreator(
        "CWarehouseSelectItemDlg", [&](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
            auto picker = std::make_unique<CScriptedNumberPicker>(result, "HD-DT150", customer);
            ApplyDialogOpenArgs(*picker, args);
            return picker;
        });
    auto form = OpenForm({{"customer_id", "3001"}, {"customer_name", "HD"}}, true);
    // Queued before the command that opens the menu, because the menu waits for its answer as soon
    // as it is shown.
    platform::test::PushMenuAnswer(kCmdMenuPickGoods);
    form->OnCommandId(0, 1912);
    // The menu's choice may arrive as a posted command, so events are run before the number is
    // read.
    platform::test::ProcessEvents();
    EXPECT_EQ(FormField(*form, "number")->GetValue(), "HD-DT150");
    EXPECT_EQ(customer, "3001");
    // A picker closed without a choice keeps the number.
    result = IDCANCEL;
    // Sends the menu's command straight to the form, so no menu answer is queued for this step.
    form->OnCommandId(0, kCmdMenuPickGoods);
    EXPECT_EQ(FormField(*form, "number")->GetValue(), "HD-DT150");
    platform::test::PushMenuAnswer(kCmdMenuClearGoods);
    form->OnCommandId(0, 1912);
    platform::test::ProcessEvents();
    EXPECT_EQ(FormField(*form, "number")->GetValue(), "");
    // The creator refers to locals of this test and must not stay registered once they are gone.
    RegisterDialogCreator("CWarehouseSelectItemDlg", nullptr);
}

TEST_F(WmsRateFormTest, ThePageShowsTheButtonsItsUserMayUse)
{
    struct Case {
        std::vector<const char*> rights;
        std::set<int> buttons;
    };
    const Case cases[] = {{{"wms_rate_new", "wms_rate_delete", "wms_rate_disable", "wms_rate_enable"},
                           {1900, 1903, 1670, 1671}},
                          {{"wms_rate_disable"}, {1670}},
                          {{}, {}}};
    // A page is built anew for each case, with the rights settled first, because the buttons are
    // made along with the window.
    for (const Case& c : cases) {
        fees.rights.Clear();
        for (const char* right : c.rights)
            fees.Grant(right);
        auto page = std::make_unique<CRZWMSRateMgSubDlg>(&host);
        // Keeps the page from querying by itself; this test looks at buttons and needs no rates.
        page->m_autoQuery = 0;
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        std::set<int> made;
        for (const int id : {1900, 1903, 1670, 1671})
            if (page->FindItemById(id))
                made.insert(id);
        // Comparing whole sets catches a surplus button as well as a missing one: with
        // wms_rate_disable alone the result must be exactly 1670.
        EXPECT_EQ(made, c.buttons);
        page->DestroyWindow();
    }
}

TEST_F(WmsRateFormTest, ThePageDeletesOnlyTheTickedRatesThatAreDisabled)
{
    for (const char* right : {"wms_rate_delete", "wms_rate_disable"})
        fees.Grant(right);
    auto page = std::make_unique<CRZWMSRateMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    CMyListCtrl* grid = nullptr;
    // The grid may not exist yet on the first rounds, so the pointer is fetched again each time
    // and tested before the count. Forty rows mean that the rates looked up below are loaded.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return (grid = page->GetMainListControl()) != nullptr && grid->GetItemCount() == 40; }, 10000));
    // Turns a rate id into the grid's row id, with 0 for a rate that is not listed. GetItemData
    // and SetCheck take this row id, whereas SetCurSel takes an index and needs GetRowIndex in
    // between.
    const auto rowOf = [&](const char* id) {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == id)
                return grid->GetRowId(pos);
        return 0;
    };
    // 停用 the current rate 5001.
    (void)grid->SetCurSel(grid->GetRowIndex(rowOf("5001")));
    // The confirmation is modal, so its answer has to be waiting before the command runs.
    AnswerQuestion(true);
    page->OnCommandId(0, 1670);
    ASSERT_TRUE(AwaitPost("/api/disableWMSRate"));
    // Drops what is left of the script, so that it cannot answer a box opened by the deletion.
    platform::test::ClearModalScript();
    // The post alone is not enough: the row itself must show the new state before the deletion
    // sorts the ticked rates by it.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return grid->GetItemData(rowOf("5001"))->GetValue("is_disabled") == "1"; }, 5000));
    // Ticked: the disabled 5001 and 5002 in force; only 5001 goes.
    grid->SetCheck(rowOf("5001"), 0, 1);
    grid->SetCheck(rowOf("5002"), 0, 1);
    questions.clear();
    AnswerQuestion(true);
    page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteWMSRate"));
    EXPECT_EQ(ItemsSentTo("/api/deleteWMSRate"), Ids({"5001"}));
    EXPECT_EQ(StoredField(fake.RecordStore(), kWmsRateRecords, "5002", "id"), "5002");
    // StoredField gives an empty string for a record that no longer exists.
    EXPECT_EQ(StoredField(fake.RecordStore(), kWmsRateRecords, "5001", "id"), "");
}

TEST_F(WmsRateFormTest, ACommandWhoseRightTheUserLacksChangesNoRate)
{
    // 删除 and 启用 act on a rate 停用 first; a command reaches the page from its key or a post as
    // well as from its button, which a user without the right never sees.
    const struct {
        const char* withheld;
        int command;
        const char* path;
        const char* rate;
        bool disabledFirst;
        const char* storedField;
        const char* stored;
    } cases[] = {
        {"wms_rate_disable", 1670, "/api/disableWMSRate", "5001", false, "is_disabled", "0"},
        {"wms_rate_delete", 1903, "/api/deleteWMSRate", "5002", true, "id", "5002"},
        {"wms_rate_enable", 1671, "/api/enableWMSRate", "5003", true, "is_disabled", "1"},
    };
    for (const auto& c : cases) {
        fees.rights.Clear();
        for (const char* right : {"wms_rate_new", "wms_rate_delete", "wms_rate_disable", "wms_rate_enable"})
            if (std::string(right) != c.withheld)
                fees.Grant(right);
        auto page = std::make_unique<CRZWMSRateMgSubDlg>(&host);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        CMyListCtrl* grid = nullptr;
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return (grid = page->GetMainListControl()) != nullptr && grid->GetItemCount() == 40; },
            10000));
        const auto rowOf = [&](const char* id) {
            for (int pos = 0; pos < grid->GetItemCount(); ++pos)
                if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == id)
                    return grid->GetRowId(pos);
            return 0;
        };
        ASSERT_NE(rowOf(c.rate), 0) << c.withheld;
        (void)grid->SetCurSel(grid->GetRowIndex(rowOf(c.rate)));
        if (c.disabledFirst) {
            // Calls add up over the cases, so the wait is for one more than before. In the third
            // case the second has already disabled 5002, and the wait is for the second call.
            const size_t disabled = fake.CallsTo("/api/disableWMSRate").size();
            AnswerQuestion(true);
            page->OnCommandId(0, 1670);
            ASSERT_TRUE(AwaitPost("/api/disableWMSRate", disabled + 1)) << c.withheld;
            platform::test::ClearModalScript();
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] { return grid->GetItemData(rowOf(c.rate))->GetValue("is_disabled") == "1"; }, 5000));
        }
        // The rate is both current and ticked, so the command finds its target whichever of the
        // two it goes by.
        grid->SetCheck(rowOf(c.rate), 0, 1);
        const size_t refusedBefore = fake.CallsTo(c.path).size();
        const size_t queriesBefore = fake.CallsTo("/api/queryWMSRate").size();
        // Should the command ask after all, it gets a yes. An unanswered question therefore cannot
        // be what kept the request from being sent.
        AnswerQuestion(true);
        page->OnCommandId(0, c.command);
        // A query sent after the command is answered after anything the command would have sent.
        page->OnQuery(0, 0);
        ASSERT_TRUE(AwaitPost("/api/queryWMSRate", queriesBefore + 1)) << c.withheld;
        // The answer is left over when the command is refused without a question, and must not
        // reach the next case.
        platform::test::ClearModalScript();
        EXPECT_EQ(fake.CallsTo(c.path).size(), refusedBefore) << c.withheld;
        EXPECT_EQ(StoredField(fake.RecordStore(), kWmsRateRecords, c.rate, c.storedField), c.stored)
            << c.withheld;
        page->DestroyWindow();
    }
}
