// The newer rate editor on the fake service's sample rates: the document type choosing the
// charging methods, start steps and type boxes; a new rate without a customer; a saved rate shown
// read-only until 修改 and saved by its id; the fee item and warehouse going with the rate; the
// billing days by cycle; the range-price captions by price type; the two forms by option.

#include "tests/Tavo/wms/fees/WmsFeeSample.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/wms/fees/WmsFeeCreators.h"
#include "Tavo/wms/fees/rates/RZWMSRateDlg.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Runs the rate editor under the shared host. Tests open it for a new or a saved rate, drive it
// through its item changes and compare its fields and what it sends.
class WmsRateEditorTest : public WmsFeeTest
{
  protected:
    void SetUp() override
    {
        // The base set-up comes first, so the codes and warehouses below are added on top of it.
        WmsFeeTest::SetUp();
        // The codes it1 to it3 and ot1, ot2 are also the field names under which the tests look
        // for the type boxes, so renaming a code here breaks those lookups.
        AddConstants("wms_in_type", {{"it1", u8"采购"}, {"it2", u8"退货"}, {"it3", u8"调拨"}});
        AddConstants("wms_out_type", {{"ot1", u8"销售"}, {"ot2", u8"退货"}});
        AddConstants("t", {{"1", u8"客户级"}, {"2", u8"货品级"}});
        AddConstants("billing_cycle", {{"M", u8"月"}, {"W", u8"周"}});
        AddConstants("s_cond", {{"0", u8"入库"}, {"1", u8"出库"}});
        fees.AddWarehouse("21", u8"杭州下沙一号仓");
        fees.AddWarehouse("22", u8"宁波北仑二号仓");
    }
    // Appends one row per code to the entry of that type; a second call for the same type would
    // add to its rows and not replace them.
    void AddConstants(const char* type, std::initializer_list<std::pair<const char*, const char8_t*>> codes)
    {
        CAPPParamItem& rows = feeWindows.constants[type];
        for (const auto& [code, descr] : codes) {
            CAPPParamItem* row = rows.AddObject("item");
            row->AddChild("code", code);
            row->AddChild("descr", Utf8Text(descr));
            row->AddChild("type", type);
        }
    }
    std::unique_ptr<CRZWMSRateDlg> OpenEditor(GridFields fields, bool isNew)
    {
        auto editor = std::make_unique<CRZWMSRateDlg>(&host);
        DialogOpenArgs args;
        args.newRecord = isNew;
        args.width = 1000;
        args.height = 680;
        for (const auto& [name, value] : fields)
            args.SetField(name, value);
        // The arguments are applied before Create, because the editor already acts on them while
        // opening: a new rate without a customer warns at that point.
        ApplyDialogOpenArgs(*editor, args);
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return editor;
    }
    // Looks among the items of the WMS_RATE table. The two group boxes are outside it, so the
    // tests find them with FindItem.
    static CControlItem* EditorField(CRZWMSRateDlg& editor, const char* name)
    {
        return editor.FindItemIn("WMS_RATE", name);
    }
    static bool Shown(CControlItem* item)
    {
        // Reads the window's own visible style. IsWindowVisible would also ask for visible
        // parents, and a hidden host would then make every field look hidden.
        if (item == nullptr)
            return false;
        // Group boxes have no window: the dialog paints the visible ones.
        return item->window ? (item->window->GetStyle() & WS_VISIBLE) != 0 : item->visible != 0;
    }
    // An item that is missing or has no window counts as disabled, so a false result alone does
    // not prove that the field exists.
    static bool FieldEnabled(CControlItem* item)
    {
        return item && item->window && item->window->IsWindowEnabled();
    }
    // Chooses the entry of that code, once the list holds it, as a click in the list does.
    static bool Choose(CRZWMSRateDlg& editor, const char* name, const char* code)
    {
        CControlItem* item = EditorField(editor, name);
        CMyComboBox* box = item_windows::LiveComboOf(item);
        // Some lists fill when the service answers, so the code is awaited. False means that there
        // is no live combo or that the code never came; callers assert on it.
        if (!box || !platform::test::PumpUntil([&] { return box->FindCode(code) >= 0; }, 10000))
            return false;
        (void)box->SelectCode(code, FALSE);
        // The selection is made from code, so the dialog's reaction is called by hand. Without it
        // the dependent fields would keep their old state.
        editor.OnItemChanged(31, item->id);
        return true;
    }
    // Carries a customer, without which opening stops at a warning, and warehouse 21, which a
    // later test replaces by another choice.
    std::unique_ptr<CRZWMSRateDlg> NewRate()
    {
        return OpenEditor({{"t", "1"},
                           {"relate_id", "3001"},
                           {"customer_id", "3001"},
                           {"customer_name", "HD"},
                           {"warehouse_id", "21"},
                           {"warehouse_name", "杭州下沙一号仓"}},
                          true);
    }
    // Compares the whole name=value text, so price=1.8 does not match price=1.85.
    static bool Sent(const std::vector<std::string>& fields, const std::string& field)
    {
        return std::find(fields.begin(), fields.end(), field) != fields.end();
    }
};

} // namespace

TEST_F(WmsRateEditorTest, TheDocumentTypeChoosesMethodsStepsAndTypeBoxes)
{
    // The two order types share the charging methods and the steps and differ in which boxes show.
    // The stock type has its own methods and neither steps nor boxes.
    const struct {
        const char* type;
        const char* methods;
        bool steps;
        bool inBoxes;
        bool outBoxes;
    } cases[] = {{"WMS_ORDER_IN", "wms_charge_type", true, true, false},
                 {"WMS_ORDER_OUT", "wms_charge_type", true, false, true},
                 {"WMS_GOODS_STOCK", "warehouse_charge_type", false, false, false}};
    for (const auto& c : cases) {
        // A new editor per case, so nothing cleared or hidden by one type carries over to the
        // next.
        auto editor = NewRate();
        // Filled before the type is chosen to show what the choice does to them: the start step 10
        // stays where steps apply and is emptied for the stock type, while the method 3 is emptied
        // for all three.
        EditorField(*editor, "s_value1")->SetValue("10");
        EditorField(*editor, "c_type")->SetValue("3");
        ASSERT_TRUE(Choose(*editor, "order_descr", c.type)) << c.type;
        // The choice is made in order_descr, and its code has to land in order_name, the field
        // that is sent.
        EXPECT_EQ(EditorField(*editor, "order_name")->GetValue(), c.type);
        EXPECT_EQ(EditorField(*editor, "c_type")->table_type_item_value, c.methods) << c.type;
        // A new rate's charging method is chosen again for its type.
        EXPECT_EQ(EditorField(*editor, "c_type")->GetValue(), "") << c.type;
        EXPECT_EQ(FieldEnabled(EditorField(*editor, "s_value1")), c.steps) << c.type;
        EXPECT_EQ(EditorField(*editor, "s_value1")->GetValue(), c.steps ? "10" : "") << c.type;
        EXPECT_EQ(Shown(EditorField(*editor, "it1")), c.inBoxes) << c.type;
        EXPECT_EQ(Shown(EditorField(*editor, "ot1")), c.outBoxes) << c.type;
        EXPECT_EQ(Shown(editor->FindItem("wms_type_in_info")), c.inBoxes) << c.type;
        EXPECT_EQ(Shown(editor->FindItem("wms_type_out_info")), c.outBoxes) << c.type;
        CMyComboBox* detail = item_windows::LiveComboOf(EditorField(*editor, "r_type"));
        ASSERT_NE(detail, nullptr);
        // Only a storage rate lists detail formats (past the empty first entry).
        EXPECT_EQ(detail->FindCode("1") >= 0, !c.steps) << c.type;
        // The type's fee items are asked for.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return SentField("/api/queryOrderRFee", "order_name") == c.type; }, 10000))
            << c.type;
    }
}

TEST_F(WmsRateEditorTest, ANewRateWithoutACustomerStopsAtTheWarning)
{
    // Arranged before opening, because the first warning is raised while the editor is being
    // created.
    CatchWarning();
    auto editor = OpenEditor({{"t", "1"}}, true);
    platform::test::ProcessEvents();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "缺少客户信息");
    // After the warning the editor does not go on to load its lists.
    EXPECT_TRUE(fake.CallsTo("/api/queryOrderName").empty());
    EXPECT_TRUE(fake.CallsTo("/api/queryItemClassify").empty());
    // The save then stops at the required customer.
    CatchWarning();
    editor->SaveForm(0, 1901);
    // The warnings add up over the test, so the second one is looked for at index 1. Its text is
    // matched in part, leaving open what stands in front.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1].find("的内容不能为空，请输入正确内容后再保存!"), std::string::npos) << warnings[1];
    EXPECT_TRUE(fake.CallsTo("/api/insertWMSRate").empty());
}

TEST_F(WmsRateEditorTest, ASavedRateIgnoresChangesUntilModifyAndSavesByItsId)
{
    auto editor = OpenEditor({{"id", "5003"}}, false);
    // The price arriving in its field is the sign that the stored rate has been read; the checks
    // below would otherwise look at an empty form.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return EditorField(*editor, "price")->GetValue() == "1.5"; }, 10000));
    EXPECT_EQ(SentField("/api/queryWMSRate", "id"), "5003");
    EXPECT_TRUE(fake.CallsTo("/api/queryOrderName").empty());
    // A stock-in rate shows its in-types.
    EXPECT_TRUE(Shown(EditorField(*editor, "it1")));
    EXPECT_FALSE(Shown(EditorField(*editor, "ot1")));
    // While the rate is just shown, the document type is a plain edit and no list of types is
    // asked for.
    EXPECT_EQ(EditorField(*editor, "order_descr")->type, "edit");
    // Shown, not edited: a price type changes no caption.
    const CString before = EditorField(*editor, "price1")->displayname;
    CControlItem* qType = EditorField(*editor, "q_type");
    // The value is changed and announced exactly as after OnModify below. The first time the
    // caption must stay, the second time it must follow, so the difference lies in the mode alone.
    qType->SetValue("3");
    editor->OnItemChanged(31, qType->id);
    EXPECT_EQ(EditorField(*editor, "price1")->displayname, before);

    // The calls so far are counted before modifying, so the wait below sees the query that
    // OnModify itself causes.
    const size_t classes = fake.CallsTo("/api/queryItemClassify").size();
    editor->OnModify(0, 1938);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryItemClassify").size() == classes + 1; }, 10000));
    EXPECT_TRUE(FieldEnabled(EditorField(*editor, "s_value1")));
    editor->OnItemChanged(31, qType->id);
    EXPECT_EQ(EditorField(*editor, "price1")->displayname, "区间费1:");
    EditorField(*editor, "price")->SetValue("1.8");
    CatchWarning();
    editor->SaveForm(0, 1901);
    // warnings.front() is evaluated only when the check fails, which is when the list is not
    // empty.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    ASSERT_TRUE(AwaitPost("/api/updateWMSRate"));
    const SentItems sent = ItemsSentTo("/api/updateWMSRate");
    ASSERT_EQ(sent.size(), 1u);
    // The untouched customer and document type go out with the changed price, so the update
    // carries the loaded record and not just the difference.
    for (const char* field : {"id=5003", "price=1.8", "customer_id=3001", "order_name=WMS_ORDER_IN"})
        EXPECT_TRUE(Sent(sent[0], field)) << field;
    EXPECT_TRUE(fake.CallsTo("/api/insertWMSRate").empty());
    EXPECT_EQ(StoredField(fake.RecordStore(), kWmsRateRecords, "5003", "price"), "1.8");
}

TEST_F(WmsRateEditorTest, TheFeeItemAndTheChosenWarehouseGoWithTheRate)
{
    auto editor = NewRate();
    // The document type comes first: the fee items are asked for by type, so label_fee can be
    // chosen only after that. The choice also empties c_type, which is why the plain values are
    // set further down.
    ASSERT_TRUE(Choose(*editor, "order_descr", "WMS_ORDER_IN"));
    ASSERT_TRUE(Choose(*editor, "fee_code", "label_fee"));
    ASSERT_TRUE(Choose(*editor, "warehouse_name", "22"));
    for (const auto& [name, value] :
         {std::pair{"t", "1"}, std::pair{"c_type", "3"}, std::pair{"q_type", "1"}, std::pair{"price", "0.5"}})
        EditorField(*editor, name)->SetValue(value);
    // One box of three is ticked. The unticked it1 is expected as 0, so a cleared box is sent too
    // and not left out.
    EditorField(*editor, "it2")->SetValue("1");
    CatchWarning();
    editor->SaveForm(0, 1901);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    ASSERT_TRUE(AwaitPost("/api/insertWMSRate"));
    const SentItems sent = ItemsSentTo("/api/insertWMSRate");
    ASSERT_EQ(sent.size(), 1u);
    // One choice fills several fields: the fee code also goes out as fee_name with its text in
    // fee_descr, and warehouse 22 replaces both the id and the name given at opening. The expected
    // texts are converted because the request carries UTF-8.
    for (const std::string& field : std::vector<std::string>{
             "fee_code=label_fee", "fee_name=label_fee", "fee_descr=贴标费", "order_name=WMS_ORDER_IN",
             "warehouse_id=22", "warehouse_name=宁波北仑二号仓", "customer_id=3001", "relate_id=3001",
             "it2=1", "it1=0", "s_cond=0"})
        EXPECT_TRUE(Sent(sent[0], platform::GbkToUtf8String(field))) << field;
}

TEST_F(WmsRateEditorTest, BillingDaysFollowTheCycle)
{
    // A month offers the days 1 to 28, which every month has. A week starts on Sunday with code 0
    // and ends with 6. The unlisted cycle comes last on purpose: the seven entries of the week
    // must be gone.
    const struct {
        const char* cycle;
        int count;
        const char* first;
        const char* firstCode;
    } cases[] = {{"M", 28, "1日", "1"}, {"W", 7, "周日", "0"}, {"Y", 0, "", ""}};
    auto editor = NewRate();
    CMyComboBox* days = item_windows::LiveComboOf(EditorField(*editor, "billing_cycle_end_day"));
    ASSERT_NE(days, nullptr);
    for (const auto& c : cases) {
        editor->FillBillingDays(c.cycle);
        ASSERT_EQ(days->GetCount(), c.count) << c.cycle;
        // With an empty list there is no first or last entry to read.
        if (c.count == 0)
            continue;
        EXPECT_STREQ(days->GetItemText(0), c.first) << c.cycle;
        EXPECT_STREQ(days->GetItemCode(0), c.firstCode) << c.cycle;
        EXPECT_STREQ(days->GetItemCode(c.count - 1), c.count == 7 ? "6" : "28") << c.cycle;
    }
}

TEST_F(WmsRateEditorTest, PriceTypesFiveAndSixNameTheRangesLikeTwoAndThree)
{
    auto editor = NewRate();
    // All steps run in one editor, so each starts from the caption the last one left. Going from 5
    // to 1 keeps the word, and the later steps switch it every time, so a caption that stopped
    // following would show.
    const struct {
        const char* qType;
        const char* word;
    } steps[] = {{"5", "区间价"}, {"1", "区间价"}, {"6", "区间费"}, {"2", "区间价"}, {"3", "区间费"}};
    for (const auto& step : steps) {
        CControlItem* qType = EditorField(*editor, "q_type");
        qType->SetValue(step.qType);
        editor->OnItemChanged(31, qType->id);
        EXPECT_EQ(EditorField(*editor, "price1")->displayname, std::string(step.word) + "1:") << step.qType;
        // The first and the last range price are checked as the two ends of the renamed row.
        EXPECT_EQ(EditorField(*editor, "price8")->displayname, std::string(step.word) + "8:") << step.qType;
    }
}

TEST_F(WmsRateEditorTest, TheOptionChoosesTheFormTheRateEditorOpens)
{
    // Registered before the host opens anything, so that the editor can be created when
    // OpenRateEditor asks for it.
    RegisterWmsFeeCreators();
    const struct {
        const char* option;
        const char* title;
        int height;
    } cases[] = {{"w3", "仓储费率", 680}, {"w2", "合同明细", 640}, {"", "合同明细", 640}};
    for (const auto& c : cases) {
        // Set before the editor opens, since the option picks the form at that moment. w3 gives
        // the form of height 680, and both w2 and an empty option give the other one.
        fees.wmsOrderUi = c.option;
        std::string title;
        int height = 0;
        // Queued ahead of OpenRateEditor, which does not return until the form is closed. Title
        // and height are copied out because the dialog is gone by the time they are compared.
        platform::test::PushModalAction([&](HWND box) {
            // Cast to the common dialog base, as the class behind the window differs with the
            // option.
            auto* dialog = static_cast<CMyDialog*>(CWnd::FromHandle(box));
            title = dialog->m_captionText.str();
            height = dialog->GetInitialHeight();
            // Ends the modal run without saving; otherwise OpenRateEditor would keep waiting and
            // the next option would never be tried.
            dialog->EndDialog(IDCANCEL);
        });
        // The customer and rate type are put into the host's own record, the one OpenRateEditor is
        // called on, and are the same for all three options.
        host.m_record.SetValue("customer_id", "3001");
        host.m_record.SetValue("customer_name", "HD");
        host.m_record.SetValue("t", "1");
        host.OpenRateEditor(1);
        EXPECT_EQ(title, c.title) << c.option;
        EXPECT_EQ(height, c.height) << c.option;
    }
}
