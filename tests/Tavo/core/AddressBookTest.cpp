// Forgetting remembered addresses: a real tavo.db address book, the fake service's history,
// the question answered by script, online and offline, with values that carry quotes and GBK.

#include "Tavo/controls/AlertDlg.h"
#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "platform/base/CodePage.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageHarness.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

namespace
{

// A waybill form of the order-entry kind: the address-book combos inside the record form.
class CWaybillFormDlg : public CMyDialog
{
  public:
    CWaybillFormDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(800, 400);
        m_tableName = "RZ_SHIPPING_ORDER";
        auto* form = new CControlItem;
        form->type = "table";
        form->db_type = "table";
        form->name = "RZ_SHIPPING_ORDER";
        int y = 0;
        for (const char* name :
             {"origin_station", "consignor_name", "consignor_contact", "consignor_phone", "consignor_address",
              "consignee_name", "consignee_phone", "origin_warehouse"}) {
            auto* combo = new CControlItem;
            combo->type = "combo";
            combo->name = name;
            combo->displayname = std::string(name) == "origin_station" ? "发站" : name;
            combo->fmt = 0x40000000; // the clear icon
            combo->value_rc = CRect(0, y, 200, y + 22);
            y += 26;
            form->AddChild(combo);
        }
        AddItem(form);
        m_record.SetValue("department_id", "12");
    }
    CMyComboBox* Box(const char* name)
    {
        return static_cast<CMyComboBox*>(FindItemIn(m_tableName, name)->window);
    }
    // An entry shown by its text (UTF-8), carrying an address-book row.
    void AddEntry(const char* combo, const char8_t* text,
                  std::initializer_list<std::pair<const char*, const char8_t*>> fields, bool select)
    {
        CRZTable* record = nullptr;
        if (fields.size() != 0) {
            record = new CRZTable;
            for (const auto& [field, value] : fields)
                record->SetValue(field, Utf8(value));
        }
        const int index =
            Box(combo)->AddItemWithData(platform::Utf8ToGbkString(Utf8(text)).c_str(), record, FALSE);
        if (select)
            Box(combo)->SetCurSel(index, FALSE);
    }
    // Empties the combo and deletes the address-book rows its entries carry.
    static void EmptyCombo(CMyComboBox* box)
    {
        for (int i = 0; i < box->GetCount(); ++i)
            delete static_cast<CRZTable*>(box->GetItemData(i));
        box->ResetContent();
    }
    void EmptyCombos()
    {
        for (CControlItem* combo : FindItem(m_tableName)->GetChildren()) {
            if (auto* box = dynamic_cast<CMyComboBox*>(combo->window))
                EmptyCombo(box);
        }
    }
};

constexpr const char* kAddressSeed[] = {
    "insert into RZ_ORIGIN_STATION(id,company_id,department_id,name) values(1,1001,12,'上海')",
    "insert into RZ_ORIGIN_STATION(id,company_id,department_id,name) values(2,1001,12,'O''Hare \"T1\"')",
    "insert into RZ_ORIGIN_STATION(id,company_id,department_id,name) values(3,1001,15,'O''Hare \"T1\"')",
    "insert into "
    "RZ_SHIPPING_ORDER_CONSIGNOR_NAME(id,company_id,department_id,consignor_name,consignor_contact,"
    "consignor_phone,consignor_address) "
    "values(7,1001,12,'华东\"精密\"仪器','张伟','13916620381','张江路''88''号')",
    "insert into "
    "RZ_SHIPPING_ORDER_CONSIGNOR_NAME(id,company_id,department_id,consignor_name,consignor_contact,"
    "consignor_phone,consignor_address) values(8,1001,12,'苏州电商','张伟','13916620381','张江路''88''号')",
    "insert into RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT(id,consignor_id,consignor_contact,consignor_phone,"
    "consignor_address) values(70,7,'张伟','13916620381','张江路''88''号')",
    "insert into RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT(id,consignor_id,consignor_contact,consignor_phone,"
    "consignor_address) values(71,7,'李娜','13761842205','苏州')",
    "insert into RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT(id,consignor_id,consignor_contact,consignor_phone,"
    "consignor_address) values(72,8,'张伟','13916620381','张江路''88''号')",
    "insert into RZ_SHIPPING_ORDER_CONSIGNOR_PHONE(id,consignor_id,consignor_phone) "
    "values(80,7,'13916620381')",
    "insert into RZ_SHIPPING_ORDER_CONSIGNOR_PHONE(id,consignor_id,consignor_phone) "
    "values(81,7,'13761842205')",
    "insert into RZ_SHIPPING_ORDER_CONSIGNOR_PHONE(id,consignor_id,consignor_phone) "
    "values(82,8,'13916620381')",
    "insert into RZ_SHIPPING_ORDER_CONSIGNOR_ADDRESS(id,consignor_id,consignor_address) "
    "values(90,7,'张江路''88''号')",
    "insert into RZ_SHIPPING_ORDER_CONSIGNOR_ADDRESS(id,consignor_id,consignor_address) values(91,7,'苏州')",
};

class AddressBookTest : public ListPageTestBase
{
  protected:
    void SetUp() override
    {
        ListPageTestBase::SetUp();
        windows.Install();
        fake.ServeFixtures();
        for (const char* sql : kAddressSeed)
            ASSERT_TRUE(theLogisticsDB.Execute(platform::GbkToUtf8String(sql).c_str())) << sql;
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        FillCombos();
    }
    // The entries an order form offers after the consignor "华东"精密"仪器" was chosen.
    void FillCombos()
    {
        dialog.EmptyCombos();
        dialog.AddEntry("origin_station", u8"上海", {}, false);
        dialog.AddEntry("origin_station", u8"O'Hare \"T1\"", {}, true);
        dialog.AddEntry(
            "consignor_name", u8"华东\"精密\"仪器",
            {{"id", u8"7"}, {"consignor_name", u8"华东\"精密\"仪器"}, {"consignor_contact", u8"张伟"}}, true);
        dialog.AddEntry("consignor_contact", u8"张伟",
                        {{"consignor_contact", u8"张伟"},
                         {"consignor_phone", u8"13916620381"},
                         {"consignor_address", u8"张江路'88'号"}},
                        true);
        dialog.AddEntry("consignor_phone", u8"13916620381", {{"consignor_phone", u8"13916620381"}}, true);
        dialog.AddEntry("consignor_phone", u8"13761842205", {{"consignor_phone", u8"13761842205"}}, false);
        dialog.AddEntry("consignor_address", u8"张江路'88'号", {{"consignor_address", u8"张江路'88'号"}},
                        true);
        dialog.AddEntry("consignee_phone", u8"021-55501234", {{"consignee_phone", u8"021-55501234"}}, true);
        dialog.AddEntry("origin_warehouse", u8"嘉定一号库", {}, true);
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        DestroyBusyPopup();
        dialog.EmptyCombos();
        dialog.DestroyWindow();
        windows.Restore();
        ListPageTestBase::TearDown();
    }
    // Answers the next question and remembers it (GBK).
    void Answer(bool yes)
    {
        platform::test::PushModalAction([this, yes](HWND box) {
            auto* query = static_cast<CQueryDlg*>(CWnd::FromHandle(box));
            questions.push_back(query->m_text.str());
            query->EndDialog(yes ? IDOK : IDCANCEL);
        });
    }
    void Forget(const char* combo)
    {
        dialog.ForgetHistoryValue(dialog.FindItemIn("RZ_SHIPPING_ORDER", combo));
        EXPECT_TRUE(WaitUntilDone());
    }
    // The history deletes the service received: each "item" as name=value pairs in order.
    std::vector<std::string> Deletes()
    {
        std::vector<std::string> sent;
        for (const FakeCall& call : fake.Calls()) {
            if (call.path != "/api/v1/history/delete")
                continue;
            CAPPParamItem params;
            (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
            const CAPPParamItem* items = params.FindChild("items");
            std::string fields;
            if (items && !items->children.empty()) {
                for (const auto& field : items->children.front()->children)
                    fields += (fields.empty() ? "" : "|") + field->name + "=" + field->value;
            }
            sent.push_back(fields);
        }
        return sent;
    }
    static int Count(const std::string& sql)
    {
        int count = -1;
        (void)theLogisticsDB.ReadRows(CSqlText(platform::GbkToUtf8String(sql.c_str())),
                                      [&](CSqlStatement& row) { count = static_cast<int>(row.Int64(0)); });
        return count;
    }
    static std::string Gbk(const char8_t* text) { return platform::Utf8ToGbkString(Utf8(text)); }

    ItemWindowsScope windows;
    CWaybillFormDlg dialog;
    std::vector<std::string> questions;
};

TEST_F(AddressBookTest, StationIsForgottenInItsDepartmentOnlyAndOnTheService)
{
    Answer(true);
    Forget("origin_station");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "您确认要删除【发站】为【O'Hare \"T1\"】的记忆吗?");
    EXPECT_EQ(Deletes(),
              (std::vector<std::string>{
                  "order_type=shipping|type=origin_station|origin_station=O'Hare \"T1\"|department_id=12"}));
    EXPECT_EQ(Count("select count(*) from RZ_ORIGIN_STATION where id=2"), 0);
    EXPECT_EQ(Count("select count(*) from RZ_ORIGIN_STATION where id in (1,3)"), 2);
    EXPECT_EQ(dialog.Box("origin_station")->GetCount(), 1);
}

TEST_F(AddressBookTest, NoLeavesEverythingAsItWas)
{
    for (const char* combo : {"origin_station", "consignor_phone", "origin_warehouse"}) {
        Answer(false);
        Forget(combo);
    }
    EXPECT_EQ(questions.size(), 3u);
    EXPECT_TRUE(Deletes().empty());
    EXPECT_EQ(Count("select count(*) from RZ_ORIGIN_STATION"), 3);
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_PHONE"), 3);
    EXPECT_EQ(dialog.Box("consignor_phone")->GetCount(), 2);
}

TEST_F(AddressBookTest, OfflineForgetsLocallyAndSendsOnlyTheWarehouse)
{
    listEnvironment.offline = true;
    Answer(true);
    Forget("origin_station");
    Answer(true);
    Forget("consignor_address");
    Answer(true);
    Forget("origin_warehouse");
    EXPECT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[2], Gbk(u8"您确认要删除【提货仓库】为【嘉定一号库】的记录吗?"));
    EXPECT_EQ(Deletes(), (std::vector<std::string>{"order_type=order|type=origin_warehouse|name=" +
                                                   std::string(Utf8(u8"嘉定一号库")) + "|department_id=12"}));
    EXPECT_EQ(Count("select count(*) from RZ_ORIGIN_STATION where id=2"), 0);
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_ADDRESS where id=90"), 0);
}

TEST_F(AddressBookTest, ConsignorFieldsForgetExactlyTheirRowsOfThatConsignor)
{
    struct Case {
        const char* combo;
        const char8_t* question;
        // rows left: name 7's phone, contacts of 7, phones of 7, addresses of 7, rows of 8
        const char* check;
        int expected;
    };
    const Case cases[] = {
        {"consignor_phone", u8"您确认要删除【发货电话】为【13916620381】的记忆吗?",
         "select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_PHONE where consignor_id=7", 1},
        {"consignor_address", u8"您确认要删除【发货地址】为【张江路'88'号】的记忆吗?",
         "select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_ADDRESS where consignor_id=7", 1},
        {"consignor_contact", u8"您确认要删除【发货联系人】为【张伟】的记忆吗?",
         "select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT where consignor_id=7", 1},
        {"consignor_name", u8"您确认要删除【发货单位】为【华东\"精密\"仪器】的记忆吗?",
         "select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_NAME where id=7", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        FillCombos();
        questions.clear();
        Answer(true);
        Forget(c.combo);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0], Gbk(c.question));
        EXPECT_EQ(Count(c.check), c.expected);
        // Consignor 8 holds the same texts and keeps them all.
        EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_PHONE where consignor_id=8"), 1);
        EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT where consignor_id=8"), 1);
        EXPECT_EQ(
            Count(platform::Utf8ToGbkString(Utf8(u8"select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_NAME "
                                                 u8"where id=8 and consignor_phone="
                                                 u8"'13916620381' and consignor_contact='张伟'"))
                      .c_str()),
            1);
    }
    // The phone was blanked where it was remembered with the name and contact of consignor 7.
    const std::vector<std::string> sent = Deletes();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], "order_type=shipping|type=consignor_phone|consignor_id=7|consignor_phone=13916620381|"
                       "consignor_id=7|department_id=12");
    // Forgetting the name took every contact, phone and address row of consignor 7 with it.
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT where consignor_id=7"), 0);
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_PHONE where consignor_id=7"), 0);
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_ADDRESS where consignor_id=7"), 0);
}

TEST_F(AddressBookTest, PhoneForgottenIsBlankedInTheNameAndContactRows)
{
    Answer(true);
    Forget("consignor_phone");
    EXPECT_EQ(
        Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_NAME where id=7 and consignor_phone=''"), 1);
    EXPECT_EQ(
        Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT where id=70 and consignor_phone=''"),
        1);
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT where id=71 and "
                    "consignor_phone='13761842205'"),
              1);
}

TEST_F(AddressBookTest, ConsignorKnownOnlyByNameIsSentByNameAndNothingIsDeletedHere)
{
    dialog.EmptyCombo(dialog.Box("consignor_name"));
    dialog.AddEntry("consignor_name", u8"新客户'A'", {{"id", u8"0"}, {"consignor_name", u8"新客户'A'"}},
                    true);
    Answer(true);
    Forget("consignor_phone");
    EXPECT_EQ(Deletes(),
              (std::vector<std::string>{"order_type=shipping|type=consignor_phone|consignor_name=" +
                                        std::string(Utf8(u8"新客户'A'")) +
                                        "|consignor_phone=13916620381|consignor_name=" +
                                        std::string(Utf8(u8"新客户'A'")) + "|department_id=12"}));
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_PHONE"), 3);
}

TEST_F(AddressBookTest, NothingToForgetAsksNothing)
{
    // A consignee field without a chosen consignee; an empty and a blank combo by the icon.
    Forget("consignee_phone");
    dialog.Box("origin_station")->SetCurSel(-1, FALSE);
    dialog.Box("origin_station")->SetWindowText("  ");
    dialog.OnForgetHistoryKey(NOTIFY_FORGET_HISTORY,
                              dialog.FindItemIn("RZ_SHIPPING_ORDER", "origin_station")->id);
    dialog.OnForgetHistoryKey(NOTIFY_FORGET_HISTORY, 0);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(Deletes().empty());
    EXPECT_EQ(Count("select count(*) from RZ_ORIGIN_STATION"), 3);
}

TEST_F(AddressBookTest, FormCombosLoseTheForgottenValue)
{
    Answer(true);
    Forget("consignor_address");
    EXPECT_EQ(dialog.Box("consignor_address")->GetCount(), 0);
    Answer(true);
    Forget("consignor_contact");
    EXPECT_EQ(dialog.Box("consignor_contact")->GetCount(), 0);
    // The chosen consignor no longer remembers the forgotten contact.
    const CRZTable* consignor = static_cast<const CRZTable*>(dialog.Box("consignor_name")->GetItemData(0));
    ASSERT_NE(consignor, nullptr);
    EXPECT_FALSE(consignor->Has("consignor_contact"));
    EXPECT_EQ(std::string(consignor->GetValue("id")), "7");
}

} // namespace
