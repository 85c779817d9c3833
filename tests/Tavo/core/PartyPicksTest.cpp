// An entry form with the program's own item windows, typed into with synthetic keys, its lookup
// timer on the test clock: party and carrier names looked up (from the fake service online, from
// the local address book offline), picked, and the related fields filled under the contact marks.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "tests/Tavo/core/ComboTestSupport.h"
#include "tests/Tavo/core/ProgramDone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// A waybill form: the two parties and the carrier as combos, the carrier's contact and bank as
// edits.
class CPartyPicksDlg : public CRZBaseDlg
{
  public:
    // The order type and department set here belong to what the lookups are expected to ask for:
    // the first test checks a request with order_type=shipping and department_id=12.
    CPartyPicksDlg() : CRZBaseDlg(kEmptyTemplate, nullptr)
    {
        m_tableName = "RZ_SHIPPING_ORDER";
        m_orderType = "shipping";
        m_captionHeight = 32;
        SetDialogSize(760, 420);
        m_record.SetValue("department_id", "12");
    }
    // Runs once per dialog and before Create, because OnInitDialog walks the container made here.
    // The container carries the table name so that FindItemIn with m_tableName finds its fields.
    void Build()
    {
        form = new CControlItem;
        form->name = m_tableName;
        form->type = "container";
        form->db_type = "table";
        AddItem(form);
        const char* combos[] = {"consignor_name",    "consignor_contact", "consignor_phone",
                                "consignor_address", "consignee_name",    "consignee_contact",
                                "consignee_phone",   "consignee_address", "carrier_name"};
        int y = 50;
        for (const char* name : combos)
            Field(name, "combo", 20, y), y += 30;
        form->FindItemSz("carrier_name")->table_descr_item_name = "name";
        y = 50;
        for (const char* name :
             {"carrier_phone", "carrier_contact", "carrier_address", "bk_name", "bk_number", "bk_account"})
            Field(name, "edit", 390, y), y += 30;
    }
    // Gives each combo the table container its entries are kept in; the edits need none and are
    // passed over.
    BOOL OnInitDialog() override
    {
        CRZBaseDlg::OnInitDialog();
        for (CControlItem* field : form->GetChildren()) {
            if (field->type == "combo")
                GetOrAddTableContainer(*field);
        }
        return TRUE;
    }
    // Puts the label and its value side by side: with x = 20 the label spans 20 to 140 and the
    // value 140 to 370. The second column at 390 then ends at 740, inside the dialog's 760.
    void Field(const char* name, const char* kind, int x, int y)
    {
        CControlItem* item = form->AddItem(name, name, "", "string", kind, 0);
        item->name_rc.SetRect(x, y, x + 120, y + 24);
        item->value_rc.SetRect(x + 120, y, x + 350, y + 24);
    }
    // Null until Build has run; OnInitDialog uses it without a check.
    CControlItem* form = nullptr;
};

// A test calls Open first, then types with TypeInto, lets the lookup run by moving the clock, and
// picks with PickEntry. The clock stands still in between, so a lookup runs at a point the test
// chooses.
class PartyPicksTest : public ComboTestBase<ListEnvironment>
{
  protected:
    void SetUp() override
    {
        ComboTestBase::SetUp();
        theLogisticsDB.SetDepartmentId("12");
        UseManualClock(true);
        dlg.Build();
    }
    // Kept apart from SetUp so that a test can prepare the session and the local database before
    // the window exists, as the offline test does.
    void Open()
    {
        ASSERT_TRUE(dlg.Create(CRZBaseDlg::kEmptyTemplate));
        dlg.ShowWindow(SW_SHOW);
        dlg.m_editNew = 1; // a new waybill being entered
        dlg.EnableRecordForm(TRUE);
    }
    // The window is destroyed only if Open created it, and the real clock comes back before the
    // base class cleans up, so that no later test inherits a stopped one.
    void TearDown() override
    {
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        UseManualClock(false);
        ComboTestBase::TearDown();
    }
    CControlItem* Item(const char* name) { return dlg.FindItemIn(dlg.m_tableName, name); }
    // Valid only after Open and only for the names Build adds as combos: the cast is unchecked,
    // and carrier_phone, for example, is an edit.
    CMyComboBox& Box(const char* name) { return *static_cast<CMyComboBox*>(Item(name)->window); }
    std::string Value(const char* name) { return Item(name)->GetValue().str(); }
    // The keys go to whichever window has the focus, so the combo's inner edit takes it first. The
    // clock does not move here, which leaves the lookup waiting for its timer.
    void TypeInto(const char* name, const char* gbk)
    {
        Box(name).GetEdit().SetFocus();
        TypeText(gbk);
        ProcessEvents();
    }
    // One tick of the lookup timer; online, then the replies to what it sent.
    void Tick(DWORD period, size_t expectedCalls)
    {
        AdvanceClock(period);
        ProcessEvents();
        // expectedCalls is the total since the fake service started recording, not the number this
        // tick adds. More calls than expected also end the wait, so a test that forbids extra
        // requests must count them itself.
        EXPECT_TRUE(PumpUntil(
            [&] { return fake.Calls().size() >= expectedCalls && dlg.PendingReplyCount() == 0; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
    }
    // The user picks the entry: the combo tells the form as a click on the entry does.
    void PickEntry(const char* name, int index)
    {
        (void)Box(name).SetCurSel(index, TRUE);
        ProcessEvents();
    }
    // Name, contact, phone, address, in that order, as text so that one comparison covers all four
    // and a failure prints them together.
    std::vector<std::string> Marks(bool consignor)
    {
        if (consignor)
            return {std::to_string(dlg.m_consignorNameMark), std::to_string(dlg.m_consignorContactMark),
                    std::to_string(dlg.m_consignorPhoneMark), std::to_string(dlg.m_consignorAddressMark)};
        return {std::to_string(dlg.m_consigneeNameMark), std::to_string(dlg.m_consigneeContactMark),
                std::to_string(dlg.m_consigneePhoneMark), std::to_string(dlg.m_consigneeAddressMark)};
    }
    // Lookups of different fields share one path and differ in their "type" parameter, so each
    // recorded body is parsed and kept only if its type matches.
    std::vector<FakeCall> HistoryCalls(const char* type)
    {
        std::vector<FakeCall> found;
        for (const FakeCall& call : fake.CallsTo("/api/queryHistory")) {
            CAPPParamItem params;
            (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
            if (params.GetChildValue("type") == type)
                found.push_back(call);
        }
        return found;
    }

    // gtest builds a new fixture for each test, so contact marks and the remembered lookup text do
    // not carry over. The constructor runs before SetUp, which is where the fields are added.
    CPartyPicksDlg dlg;
};

TEST_F(PartyPicksTest, ATypedConsignorIsLookedUpOnceThenItsPickFillsTheFreeFields)
{
    Open();
    TypeInto("consignor_name", "杭州");
    EXPECT_TRUE(fake.Calls().empty()); // nothing while typing
    Tick(1000, 1);
    const auto calls = HistoryCalls("consignor_name");
    ASSERT_EQ(calls.size(), 1u);
    // The vector comparison fixes the order of the parameters as well as their values.
    EXPECT_EQ(RequestParams(calls[0]),
              (std::vector<std::string>{"order_type=shipping", "consignor_name=" + Utf8Text(u8"杭州"),
                                        "department_id=12", "type=consignor_name", "offset=0", "rows=500"}));
    ASSERT_TRUE(PumpUntil([&] { return Box("consignor_name").GetCount() == 2; }, 10000));

    PickEntry("consignor_name", 0);
    EXPECT_EQ(Value("consignor_contact"), Utf8Text(u8"陈立"));
    EXPECT_EQ(Value("consignor_phone"), "13805718821");
    EXPECT_EQ(Value("consignor_address"), Utf8Text(u8"杭州市余杭区良渚街道好运路18号"));
    EXPECT_EQ(Marks(true), (std::vector<std::string>{"1", "1", "1", "1"}));

    // The second consignor leaves what the first one filled: those fields are now held.
    PickEntry("consignor_name", 1);
    EXPECT_EQ(Value("consignor_phone"), "13805718821");
    // Passing the current total means no new call is required; the tick just waits for open
    // replies, and the count below shows that the name was not asked for again.
    Tick(1000, fake.Calls().size()); // the tick after the picks sends nothing new for the name
    EXPECT_EQ(HistoryCalls("consignor_name").size(), 1u);
}

TEST_F(PartyPicksTest, AConsigneeContactOfAnotherConsignorFillsTheConsigneeAndOffersThatConsignor)
{
    Open();
    TypeInto("consignee_contact", "周");
    Tick(1000, 1);
    ASSERT_EQ(HistoryCalls("consignee_contact").size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return Box("consignee_contact").GetCount() == 1; }, 10000));
    const size_t before = fake.Calls().size();
    PickEntry("consignee_contact", 0);
    EXPECT_EQ(Value("consignee_name"), Utf8Text(u8"南京苏宁电器物流中心"));
    EXPECT_EQ(Value("consignee_phone"), "13951608877");
    EXPECT_EQ(Value("consignee_address"), Utf8Text(u8"南京市栖霞区迈皋桥创业园8号"));
    // The field the pick was made in ends with -1, unlike the consignor marks of the previous
    // test, which all end as 1.
    EXPECT_EQ(dlg.m_consigneeContactMark, -1);

    // The consignor's own names are offered; the form's consignor stays empty.
    ASSERT_TRUE(PumpUntil([&] { return HistoryCalls("consignor_name").size() == 1; }, 10000));
    // This request carries the consignor's id instead of typed text, since nothing was typed into
    // the consignor field.
    EXPECT_EQ(RequestParams(HistoryCalls("consignor_name")[0]),
              (std::vector<std::string>{"order_type=shipping", "consignor_id=7301", "department_id=12",
                                        "type=consignor_name", "offset=0", "rows=500"}));
    EXPECT_TRUE(PumpUntil(
        [&] { return Box("consignor_name").GetCount() == 2 && dlg.PendingReplyCount() == 0; }, 10000));
    EXPECT_EQ(Value("consignor_name"), "");
    EXPECT_GE(fake.Calls().size(), before + 1);
}

TEST_F(PartyPicksTest, APickedCarrierFillsItsContactAndBankAccount)
{
    Open();
    // An old bank name is put in first to show that a carrier pick overwrites a filled field,
    // where a second consignor pick leaves the filled ones alone.
    Item("bk_name")->SetValue(Utf8Text(u8"旧开户行"));
    TypeInto("carrier_name", "安吉");
    Tick(1000, 1);
    ASSERT_EQ(fake.CallsTo("/api/queryRZCarrier").size(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return Box("carrier_name").GetCount() == 3; }, 10000));
    PickEntry("carrier_name", 0);
    EXPECT_EQ(Value("carrier_phone"), "0572-5123366");
    EXPECT_EQ(Value("carrier_contact"), Utf8Text(u8"徐斌"));
    EXPECT_EQ(Value("carrier_address"), Utf8Text(u8"湖州市安吉县递铺街道天目路155号"));
    EXPECT_EQ(Value("bk_name"), Utf8Text(u8"中国工商银行安吉支行"));
    EXPECT_EQ(Value("bk_account"), Utf8Text(u8"浙江安吉物流有限公司"));
    // A carrier without an account empties the account of a new waybill.
    PickEntry("carrier_name", 1);
    EXPECT_EQ(Value("bk_name"), "");
    EXPECT_EQ(Value("carrier_contact"), Utf8Text(u8"朱红"));

    const Snapshot shot = RenderWindow(dlg.m_hWnd);
    const std::string path = std::string(::testing::TempDir()) + "party_picks.png";
    ASSERT_TRUE(shot.SavePng(path.c_str()));
    EXPECT_EQ(shot.width, 760);
}

// Offline the names come from the local address book, the typed text bound as a value: quotes
// and wildcards are plain characters.
constexpr const char* kOfflineAddressBook[] = {
    "insert into "
    "RZ_SHIPPING_ORDER_CONSIGNOR_NAME(id,company_id,department_id,consignor_name,consignor_contact,"
    "consignor_phone,consignor_address,update_time) values(20,1001,12,'O''Brien & Sons 外贸','Kate',"
    "'13900000020','宁波市鄞州区天童南路588号',300)",
    "insert into "
    "RZ_SHIPPING_ORDER_CONSIGNOR_NAME(id,company_id,department_id,consignor_name,consignor_contact,"
    "consignor_phone,consignor_address,update_time) values(21,1001,12,'100%纯棉服饰','刘洋','13900000021',"
    "'绍兴市柯桥区笛扬路1号',200)",
    "insert into "
    "RZ_SHIPPING_ORDER_CONSIGNOR_NAME(id,company_id,department_id,consignor_name,consignor_contact,"
    "consignor_phone,consignor_address,update_time) values(22,1001,12,'华东精密仪器','张伟','13916620381',"
    "'上海市浦东新区张江路88号',100)",
    "insert into "
    "RZ_SHIPPING_ORDER_CONSIGNOR_NAME(id,company_id,department_id,consignor_name,consignor_contact,"
    "consignor_phone,consignor_address,update_time) values(23,1001,15,'O''Neil 金华','Sean','13900000023',"
    "'金华市婺城区',400)",
    "insert into RZ_SHIPPING_ORDER_CONSIGNEE_NAME(id,company_id,department_id,consignor_id,consignee_name,"
    "consignee_contact,consignee_phone,consignee_address,update_time) values(60,1001,12,20,'Dublin Trading',"
    "'Liam','353100','Dublin',100)",
    "insert into RZ_SHIPPING_ORDER_CONSIGNEE_NAME(id,company_id,department_id,consignor_id,consignee_name,"
    "consignee_contact,consignee_phone,consignee_address,update_time) values(61,1001,12,22,'Dunhuang Shop',"
    "'Ma','0937','Dunhuang',200)",
};

TEST_F(PartyPicksTest, OfflineTheTypeAheadReadsTheLocalAddressBookWithTheTextBoundAsAValue)
{
    // Set before Open, so the form is offline from its creation.
    session.offline = true;
    for (const char* sql : kOfflineAddressBook)
        ASSERT_TRUE(theLogisticsDB.Execute(platform::GbkToUtf8String(sql).c_str())) << sql;
    Open();
    struct Case {
        const char* typed;
        std::vector<std::string> entries;
    };
    // Read as a wildcard, "%" would match all three consignors of department 12 instead of one.
    // Spliced into the SQL, the last text would turn into a condition that is true for every row;
    // as a value it matches none.
    const Case cases[] = {
        {"'", {"O'Brien & Sons " + Utf8Text(u8"外贸")}},   // not "O'Neil": another department
        {"%", {"100%" + Utf8Text(u8"纯棉服饰")}},          // no wildcard
        {"o'b", {"O'Brien & Sons " + Utf8Text(u8"外贸")}}, // letters in either case
        {"' or '1'='1", {}},
    };
    // The field and the remembered text are cleared so that each case looks up afresh. The last
    // case follows one that left an entry in the list, so its empty result also shows that old
    // entries are removed.
    for (const Case& c : cases) {
        Item("consignor_name")->SetValue("");
        dlg.m_lastLookupText.Empty();
        TypeInto("consignor_name", c.typed);
        AdvanceClock(300); // offline the base's period stays
        ProcessEvents();
        EXPECT_EQ(ComboEntryTexts(Box("consignor_name")), c.entries) << c.typed;
    }
    TypeInto("consignor_name", "");
    Item("consignor_name")->SetValue("");
    TypeInto("consignor_name", "'");
    AdvanceClock(300);
    ProcessEvents();
    // The quote again finds only row 20, whose contact and phone the pick then fills in.
    ASSERT_EQ(Box("consignor_name").GetCount(), 1);
    PickEntry("consignor_name", 0);
    EXPECT_EQ(Value("consignor_contact"), "Kate");
    EXPECT_EQ(Value("consignor_phone"), "13900000020");

    // The consignee names of the picked consignor, from the same book.
    TypeInto("consignee_name", "D");
    AdvanceClock(300);
    ProcessEvents();
    // Both consignee rows start with "D", and row 61 is the newer one, but it belongs to consignor
    // 22. Only row 60, under the picked consignor 20, may appear.
    EXPECT_EQ(ComboEntryTexts(Box("consignee_name")), (std::vector<std::string>{"Dublin Trading"}));
    EXPECT_TRUE(fake.Calls().empty());
}

} // namespace
