// The combos of order forms filled from what the company entered before: offline from a real
// tavo.db, online from the fake service's history with the request as the service receives
// it; the printer binding; the sources of single combos; the change mark of a combo; and a
// refill that leaves the fields filled from the picked entry alone.

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "tests/Tavo/core/ComboTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace
{

// Rows for two departments of company 1001. Department 12 is the one the tests run as, and the
// rows of department 15 (consignor 9, station 3, remark 5) must never turn up in a combo. Contact
// 71 and station 2 carry padding to be trimmed, contact 72 and remark 2 are blank and must give no
// entry, and the update_time values fix the newest-first order. The expected lists in the tests
// are worked out from these rows, so a changed or added row can change several of them.
constexpr const char* kAddressBookSeed[] = {
    "insert into "
    "RZ_SHIPPING_ORDER_CONSIGNOR_NAME(id,company_id,department_id,consignor_name,consignor_contact,"
    "consignor_phone,consignor_address,update_time) values(7,1001,12,'华东精密仪器','张伟','13916620381',"
    "'上海市浦东新区张江路88号',100)",
    "insert into "
    "RZ_SHIPPING_ORDER_CONSIGNOR_NAME(id,company_id,department_id,consignor_name,consignor_contact,"
    "consignor_phone,consignor_address,update_time) values(8,1001,12,'苏州星湖电商','李娜','13761842205',"
    "'苏州工业园区星湖街328号',200)",
    "insert into "
    "RZ_SHIPPING_ORDER_CONSIGNOR_NAME(id,company_id,department_id,consignor_name,consignor_contact,"
    "consignor_phone,consignor_address,update_time) values(9,1001,15,'金华五金城','赵凯','13516891234',"
    "'金华市婺城区八一南街520号',300)",
    "insert into RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT(id,consignor_id,consignor_contact,consignor_phone,"
    "consignor_address,update_time) values(70,7,'张伟','13916620381','上海市浦东新区张江路88号',100)",
    "insert into RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT(id,consignor_id,consignor_contact,consignor_phone,"
    "consignor_address,update_time) values(71,7,'  王芳 ','13588001122','上海市闵行区莘庄',200)",
    "insert into RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT(id,consignor_id,consignor_contact,consignor_phone,"
    "consignor_address,update_time) values(72,7,'   ','13588001199','',250)",
    "insert into RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT(id,consignor_id,consignor_contact,consignor_phone,"
    "consignor_address,update_time) values(73,8,'李娜','13761842205','苏州工业园区星湖街328号',150)",
    "insert into RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT(id,consignee_id,consignee_contact,consignee_phone,"
    "consignee_address,update_time) values(60,5,'陈晓东','13605816643','杭州市西湖区文三路90号',100)",
    "insert into RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT(id,consignee_id,consignee_contact,consignee_phone,"
    "consignee_address,update_time) values(61,5,'马云飞','15968127730','义乌市福田街道商城大道88号',200)",
    "insert into RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT(id,consignee_id,consignee_contact,consignee_phone,"
    "consignee_address,update_time) values(62,6,'何志强','13858012276','宁波市北仑区明州路66号',300)",
    "insert into RZ_SHIPPING_ORDER_CONSIGNOR_PHONE(id,consignor_id,consignor_phone) "
    "values(80,7,'13916620381')",
    "insert into RZ_SHIPPING_ORDER_CONSIGNOR_PHONE(id,consignor_id,consignor_phone) "
    "values(81,7,'13588001122')",
    "insert into RZ_SHIPPING_ORDER_CONSIGNOR_ADDRESS(id,consignor_id,consignor_address) "
    "values(90,7,'上海市浦东新区张江路88号')",
    "insert into RZ_DEST_STATION(id,company_id,department_id,name,update_time) values(1,1001,12,'北京',1)",
    "insert into RZ_DEST_STATION(id,company_id,department_id,name,update_time) values(2,1001,12,' 石家庄 "
    "',2)",
    "insert into RZ_DEST_STATION(id,company_id,department_id,name,update_time) values(3,1001,15,'天津',3)",
    "insert into RZ_REMARK_HISTORY(id,company_id,department_id,remark_type,remark) "
    "values(1,1001,12,'spec_req','易碎品，轻拿轻放')",
    "insert into RZ_REMARK_HISTORY(id,company_id,department_id,remark_type,remark) "
    "values(2,1001,12,'spec_req','')",
    "insert into RZ_REMARK_HISTORY(id,company_id,department_id,remark_type,remark) "
    "values(3,1001,12,'spec_req','送货前请电话联系收货人')",
    "insert into RZ_REMARK_HISTORY(id,company_id,department_id,remark_type,remark) "
    "values(4,1001,12,'print','加急')",
    "insert into RZ_REMARK_HISTORY(id,company_id,department_id,remark_type,remark) "
    "values(5,1001,15,'spec_req','金华网点的备注')",
    "insert into RZ_REGION(id,pid,name,pinyin,citycode,level) "
    "values(330100,330000,'杭州市','hangzhou','0571',2)",
    "insert into RZ_REGION(id,pid,name,pinyin,citycode,level) "
    "values(330700,330000,'金华市','jinhua','0579',2)",
    "insert into RZ_REGION(id,pid,name,pinyin,citycode,level) "
    "values(320500,320000,'苏州市','suzhou','0512',2)",
    "insert into RZ_REGION(id,pid,name,pinyin,citycode,level) values(330109,330100,'萧山区','xiaoshan','',3)",
    "insert into RZ_REGION(id,pid,name,pinyin,citycode,level) values(330800,330000,'衢州市','quzhou','',2)",
};

// A waybill form: the address-book, remark and driver combos in the record form, a station combo
// above it, the driver's phone beside its combo. A pick of a driver fills the phone as the order
// forms do: from the picked entry's record, and empties it when there is none.
class CWaybillComboDlg : public CMyDialog
{
  public:
    // With withForm false only the station combo exists: form and phone stay null and m_tableName
    // is not set here, so Box() can then be asked for dest_station alone. The record's department
    // 12 matches the department that the fixture gives the local store.
    explicit CWaybillComboDlg(bool withForm = true) : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(800, 500);
        m_record.SetValue("department_id", "12");
        station = new CControlItem;
        station->name = "dest_station";
        station->type = "combo";
        station->table_name = "RZ_DEST_STATION";
        station->value_rc = CRect(0, 0, 200, 22);
        AddItem(station);
        if (!withForm)
            return;
        m_tableName = "RZ_SHIPPING_ORDER";
        form = new CControlItem;
        form->name = "RZ_SHIPPING_ORDER";
        form->type = "table";
        form->db_type = "table";
        AddItem(form);
        int y = 30;
        // The driver combo has to stay last in this list, because the phone field below takes its
        // position from the row added last.
        for (const char* name : {"consignor_name", "consignor_contact", "consignor_info", "consignor_phone",
                                 "consignor_address", "consignee_contact", "spec_request", "driver_name"}) {
            auto* combo = new CControlItem;
            combo->name = name;
            combo->type = "combo";
            combo->value_rc = CRect(0, y, 200, y + 22);
            y += 26;
            form->AddChild(combo);
        }
        // The remark rows keep their text in a column named remark, while the form's field is
        // called spec_request; this ties the two names together.
        FindItemIn(m_tableName, "spec_request")->table_descr_item_name = "remark";
        phone = form->AddItem("driver_phone", "司机电话", "", "string", "edit", 32);
        // y has already moved on to the next row, so y - 26 is the top of the driver combo. After
        // eight combos y is 30 + 8 * 26 = 238, and the phone spans 212 to 234 beside the driver's
        // 212 to 234.
        phone->value_rc = CRect(210, y - 26, 400, y - 4);
    }
    // Gives each combo inside the form a table container once the base class has done its own
    // initialisation. The container is what owns the records behind the entries and what
    // FindTableContainer is later asked for. The phone is an edit and is passed over, and the
    // station combo lies outside the form, so neither gets one here.
    BOOL OnInitDialog() override
    {
        CMyDialog::OnInitDialog();
        if (form != nullptr) {
            for (CControlItem* child : form->GetChildren()) {
                if (child->type == "combo")
                    GetOrAddTableContainer(*child);
            }
        }
        return TRUE;
    }
    void OnItemChanged(int code, int id) override
    {
        CMyDialog::OnItemChanged(code, id);
        CControlItem* item = FindItemById(id);
        if (item != nullptr && item->name == "driver_name") {
            // The phone is rewritten on every change reported for the driver combo, even when no
            // record is selected, in which case it becomes empty. The refill test depends on this:
            // a change reported while nothing is chosen would show up as a lost phone number.
            const CRZTable* record = item_windows::GetSelectedRecord(*item);
            phone->SetValue(record != nullptr ? record->GetValue("driver_phone") : CString());
        }
    }
    void OnQueryReply(CAPPParamItem* reply) override
    {
        // Counted before the base class handles the reply, so a waiting test sees every reply that
        // reached this dialog, whatever the base class then does with it.
        ++replies;
        CMyDialog::OnQueryReply(reply);
    }
    // Finds the combo's window by field name. The station sits outside the form and is reached
    // through its own pointer, which also works for a dialog built without a form. The comparison
    // goes through std::string so that it compares characters and not addresses. The dialog must
    // have been created and the name must be one of its combos, since the result is used
    // unchecked.
    CMyComboBox* Box(const char* name)
    {
        CControlItem* item = name == std::string("dest_station") ? station : FindItemIn(m_tableName, name);
        return static_cast<CMyComboBox*>(item->window);
    }
    std::vector<std::string> Entries(const char* name) { return ComboEntryTexts(*Box(name)); }

    CControlItem* station = nullptr;
    CControlItem* form = nullptr;
    CControlItem* phone = nullptr;
    int replies = 0;
};

// Builds an expected list from u8 literals, in the same encoding that ComboEntryTexts returns, so
// both sides can be compared directly. The order is kept and counts in most comparisons.
std::vector<std::string> U8(std::initializer_list<const char8_t*> texts)
{
    std::vector<std::string> out;
    for (const char8_t* text : texts)
        out.push_back(Utf8Text(text));
    return out;
}

// The session of a user whose company keeps warehouses.
class WarehouseSession : public ListEnvironment
{
  public:
    // Hands out a pointer that the session keeps owning. It is null until a test puts a list into
    // warehouses.
    CAPPParamItem* GetWarehouseList() const override { return warehouses.get(); }
    std::unique_ptr<CAPPParamItem> warehouses;
};

class ComboSourcesTest : public ComboTestBase<WarehouseSession>
{
  protected:
    // The dialog is created last, when the session, the item windows and the seeded store are all
    // in place. The seed statements are converted from GBK to UTF-8 before they run, and the first
    // one that fails ends the setup with its text in the message.
    void SetUp() override
    {
        ComboTestBase::SetUp();
        theLogisticsDB.SetDepartmentId("12");
        for (const char* sql : kAddressBookSeed)
            ASSERT_TRUE(theLogisticsDB.Execute(platform::GbkToUtf8String(sql).c_str())) << sql;
        ASSERT_TRUE(dialog.Create(kTestTemplate));
    }
    void TearDown() override
    {
        // The dialog's windows have to go while the item windows are still installed, because the
        // base class restores the previous ones in its own TearDown.
        dialog.DestroyWindow();
        ComboTestBase::TearDown();
    }
    void Offline(bool offline) { session.offline = offline; }

    // As a member of the derived fixture it is destructed before the session and the item windows,
    // which are members of the base.
    CWaybillComboDlg dialog;
};

// Runs each address-book field against the seeded store and checks the entries, the records behind
// them and the first record's contents. For consignor 7 the store has three contacts: 72 is the
// newest but blank and is dropped, 71 (time 200) comes before 70 (time 100), so the list is 王芳, 张伟
// and the first record holds the address of contact 71.
TEST_F(ComboSourcesTest, OfflineEachAddressBookFieldFillsItsComboWithRecordsFromTheLocalStore)
{
    Offline(true);
    struct Case {
        const char* field;
        const char* filterKey;
        std::string filterValue;
        const char* combo;
        std::vector<std::string> entries;
        const char* recordField; // of the first entry's record
        std::string recordValue;
    };
    const Case cases[] = {
        // Names of the session's own department, newest first.
        {"consignor_name", "", "", "consignor_name", U8({u8"苏州星湖电商", u8"华东精密仪器"}),
         "consignor_phone", "13761842205"},
        {"consignor_name", "consignor_contact", Utf8Text(u8"张伟"), "consignor_name", U8({u8"华东精密仪器"}),
         "id", "7"},
        // Blank contacts give no entry; the others are trimmed.
        {"consignor_contact", "consignor_id", "7", "consignor_contact", U8({u8"王芳", u8"张伟"}),
         "consignor_address", Utf8Text(u8"上海市闵行区莘庄")},
        {"consignor_info", "consignor_id", "8", "consignor_info", U8({u8"李娜"}), "consignor_phone",
         "13761842205"},
        {"consignor_other", "consignor_id", "8", "consignor_contact", U8({u8"李娜"}), "id", "73"},
        {"consignee_other", "consignee_id", "5", "consignee_contact", U8({u8"马云飞", u8"陈晓东"}),
         "consignee_phone", "15968127730"},
        {"consignor_phone", "", "", "consignor_phone", {"13916620381", "13588001122"}, "consignor_id", "7"},
        {"consignor_address", "", "", "consignor_address", U8({u8"上海市浦东新区张江路88号"}), "id", "90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.filterKey + "=" + c.filterValue);
        // The field name and the combo can differ: consignor_other and consignee_other fill the
        // contact combos, which is why each case names the combo to read back.
        dialog.FillAddressBookCombo(c.field, "shipping", c.field, c.filterKey, c.filterValue.c_str(), 1);
        EXPECT_EQ(dialog.Entries(c.combo), c.entries);
        // Each entry carries its row, which the combo's container owns.
        CRZTableContainer* records = dialog.FindTableContainer(c.combo);
        ASSERT_NE(records, nullptr);
        // All cases share one dialog, so this also shows that a refill replaces the old records.
        // The first case leaves two records for consignor_name and the second must leave one, not
        // three.
        EXPECT_EQ(records->Records().size(), c.entries.size());
        // The entry's data pointer is the record itself, so it is good only as long as the
        // container keeps that record; the next fill of the same combo replaces it.
        const auto* first = static_cast<const CRZTable*>(dialog.Box(c.combo)->GetItemData(0));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetValue(c.recordField).str(), c.recordValue);
    }
    EXPECT_TRUE(fake.Calls().empty());
}

TEST_F(ComboSourcesTest, OfflineTheAddressBookLeavesCombosAloneWhereItHasNothingToOffer)
{
    Offline(true);
    struct Case {
        const char* name;
        const char* orderType;
        const char* field;
        const char* filterKey;
        const char* filterValue;
    };
    const Case cases[] = {
        {"other contacts need a whole filter", "shipping", "consignor_other", "", ""},
        {"other contacts need a filter value", "shipping", "consignee_other", "consignee_id", ""},
        {"only waybills have an address book", "dispatch", "consignor_name", "", ""},
        {"a field the address book does not keep", "shipping", "consignee_name", "", ""},
        // The store cannot narrow contacts by a name: every contact would be offered.
        {"a key that is no column of the address book", "shipping", "consignee_other", "consignee_name", "5"},
        {"a key of another party", "shipping", "consignor_name", "consignee_id", "5"},
    };
    // A marker entry tells an untouched combo from one that was cleared and then found nothing to
    // show. It is added once, before the loop, because no case may remove it.
    for (const char* combo : {"consignor_name", "consignor_contact", "consignee_contact"})
        dialog.Box(combo)->AddItem("旧值", nullptr, nullptr, FALSE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.FillAddressBookCombo(c.field, c.orderType, c.field, c.filterKey, c.filterValue, 1);
        // All three combos are checked after each case, so a fill that lands in the wrong combo is
        // noticed as well.
        for (const char* combo : {"consignor_name", "consignor_contact", "consignee_contact"})
            EXPECT_EQ(dialog.Entries(combo), U8({u8"旧值"})) << combo;
    }
}

// Shows that the list drops down by itself for two entries but not for one, with the edit of the
// combo holding the focus in both fills.
TEST_F(ComboSourcesTest, OfflineTheConsignorListOpensWhenTheFocusedComboOffersAChoice)
{
    Offline(true);
    CMyComboBox* box = dialog.Box("consignor_name");
    platform::test::Click(box->m_hWnd, POINT{20, 10});
    platform::test::ProcessEvents();
    box->GetEdit().SetFocus();
    platform::test::ProcessEvents();
    // Only consignor 8 has this contact, so one entry is left and there is nothing to choose
    // between. The closed list afterwards also shows that the click above did not leave it open.
    dialog.FillAddressBookCombo("consignor_name", "shipping", "consignor_name", "consignor_contact",
                                Utf8Text(u8"李娜").c_str(), 1);
    ASSERT_EQ(box->GetCount(), 1);
    EXPECT_FALSE(box->IsDropOpen());
    // Without the filter both consignors of department 12 match, which is enough of a choice for
    // the list to open.
    dialog.FillAddressBookCombo("consignor_name", "shipping", "consignor_name", "", "", 1);
    ASSERT_EQ(box->GetCount(), 2);
    EXPECT_TRUE(box->IsDropOpen());
}

TEST_F(ComboSourcesTest, OfflineStationsAndRemarksComeFromTheLocalStoreOfTheDepartment)
{
    Offline(true);
    // Every station of the department, in the order the store keeps them.
    const auto sorted = [](std::vector<std::string> texts) {
        // Both sides are sorted before they are compared, so the test pins which stations are
        // offered but not their order.
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    const std::vector<std::string> stations = sorted(U8({u8"北京", u8"石家庄"}));
    dialog.FillDestStationCombo();
    EXPECT_EQ(sorted(dialog.Entries("dest_station")), stations);
    dialog.FillRemarkCombo();
    // Of the five seeded remarks only 1 and 3 remain: 2 is empty, 4 has the type print and 5
    // belongs to department 15.
    EXPECT_EQ(dialog.Entries("spec_request"), U8({u8"易碎品，轻拿轻放", u8"送货前请电话联系收货人"}));

    // A form without a record form still has its station combo at the top.
    CWaybillComboDlg bare(false);
    ASSERT_TRUE(bare.Create(kTestTemplate));
    bare.FillDestStationCombo();
    EXPECT_EQ(sorted(bare.Entries("dest_station")), stations);
    // TearDown destroys only the fixture's own dialog, so this second one has to be closed here,
    // before the environment is taken down.
    bare.DestroyWindow();
    EXPECT_TRUE(fake.Calls().empty());
}

// Fills combos while the session is online and compares path and parameters of each request.
// RequestParams keeps the order in which they were sent, so a parameter that moves fails the test
// just like a wrong value. The form has no origin or via station combo, yet those requests are
// expected too.
TEST_F(ComboSourcesTest, OnlineTheCombosAskTheServicesHistoryInTheOrderItReadsThem)
{
    struct Case {
        const char* name;
        std::function<void(CWaybillComboDlg&)> fill;
        const char* path;
        std::vector<std::string> params;
    };
    const std::string contact = Utf8Text(u8"李娜");
    const Case cases[] = {
        {"destination stations",
         [](CWaybillComboDlg& d) { d.FillDestStationCombo(); },
         "/api/queryHistory",
         {"order_type=shipping", "department_id=12", "type=dest_station", "offset=0", "rows=500"}},
        {"origin stations",
         [](CWaybillComboDlg& d) { d.FillOriginStationCombo(); },
         "/api/queryHistory",
         {"order_type=shipping", "department_id=12", "type=origin_station", "offset=0", "rows=500"}},
        {"via stations of a record without a department",
         [](CWaybillComboDlg& d) {
             // The empty department must reach the service as it stands, although the local store
             // is set to 12. The value is put back straight after the call, so the request has to
             // take it from the record during the call; the later cases need the 12 again.
             d.m_record.SetValue("department_id", "");
             d.FillViaStationCombo();
             d.m_record.SetValue("department_id", "12");
         },
         "/api/queryHistory",
         {"order_type=shipping", "department_id=", "type=via_station", "offset=0", "rows=500"}},
        {"consignor names by contact",
         [&](CWaybillComboDlg& d) {
             // The filter is expected as a parameter of its own, between order_type and
             // department_id.
             d.FillAddressBookCombo("consignor_name", "shipping", "consignor_name", "consignor_contact",
                                    contact.c_str(), 3);
         },
         "/api/queryHistory",
         {"order_type=shipping", "consignor_contact=" + contact, "department_id=12", "type=consignor_name",
          "offset=0", "rows=500"}},
        {"special requests",
         [](CWaybillComboDlg& d) { d.FillRemarkCombo(); },
         "/api/queryRemarkHistory",
         {"department_id=12", "remark_type=spec_req", "offset=0", "rows=100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake service keeps the calls of all cases, so each case waits for exactly one more
        // than before. The request arrives asynchronously, hence the pumping wait instead of a
        // direct check.
        const size_t before = fake.Calls().size();
        c.fill(dialog);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.Calls().size() == before + 1; }, 10000));
        EXPECT_EQ(fake.Calls().back().path, c.path);
        EXPECT_EQ(RequestParams(fake.Calls().back()), c.params);
        EXPECT_EQ(session.lastFlags & 1, 1); // quiet
    }
    // The history reply comes back by its tag into the form's combo, as does the remark reply.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return dialog.Entries("consignor_name").size() == 2; }, 10000));
    EXPECT_EQ(dialog.Entries("consignor_name"), U8({u8"杭州天禾电器有限公司", u8"宁波港城五金制品厂"}));
    // Waiting for three entries sets the service's answer apart from the local store, which would
    // give only two remarks for this department.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.Entries("spec_request").size() == 3; }, 10000));
    EXPECT_EQ(dialog.Entries("spec_request"),
              U8({u8"易碎品，轻拿轻放", u8"送货前请电话联系收货人", u8"禁止倒置，防潮"}));
}

// The container is named after the print type, and its fields are what gets posted. Filled fields
// come first, then the template id given to the call, the type and the department; offset_y is
// empty and must be missing from the request.
TEST_F(ComboSourcesTest, ThePrinterBindingPostsTheFilledSettingsOfThePrintType)
{
    CWaybillComboDlg printDialog(false);
    auto* settings = new CControlItem;
    settings->name = "label";
    settings->type = "container";
    printDialog.AddItem(settings);
    int y = 40;
    for (const auto& [name, value, kind] :
         {std::tuple{"printer_name", "Microsoft Print to PDF", "string"}, std::tuple{"offset_x", "2", "int"},
          std::tuple{"offset_y", "", "int"}}) {
        CControlItem* field = settings->AddItem(name, name, value, kind, "edit", 64);
        field->value_rc = CRect(0, y, 200, y + 22);
        y += 26;
    }
    ASSERT_TRUE(printDialog.Create(kTestTemplate));

    printDialog.SaveSetupPrinter("5512"); // no print type: nothing to post
    // Pending events are handled first, so that a post that was merely queued would have a chance
    // to be counted.
    platform::test::ProcessEvents();
    EXPECT_EQ(session.posts.load(), 0);

    // The same value as the name of the settings container above; it also goes out as the type
    // parameter.
    printDialog.m_printType = "label";
    printDialog.SaveSetupPrinter("5512");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.Calls().empty(); }, 10000));
    EXPECT_EQ(fake.Calls().back().path, "/api/updateSetupPrinter");
    EXPECT_EQ(RequestParams(fake.Calls().back()),
              (std::vector<std::string>{"items/item/printer_name=Microsoft Print to PDF",
                                        "items/item/offset_x=2", "items/item/print_temp_id=5512",
                                        "items/item/type=label", "items/item/department_id=12"}));
    // Gives the reply up to two seconds to reach the dialog before its window is destroyed. The
    // result is deliberately not asserted: the test is about the request, not the reply.
    platform::test::PumpUntil([&] { return printDialog.replies > 0; }, 2000);
    printDialog.DestroyWindow();
}

TEST_F(ComboSourcesTest, ARefillWhileTypingKeepsTheFieldsFilledFromThePickedDriver)
{
    dialog.m_editNew = 1;
    CAPPParamItem rows;
    // Rows are only ever added, so the refill further down passes the two earlier drivers again
    // with the third one behind them.
    const auto addDriver = [&rows](const char8_t* name, const char* phone) {
        CAPPParamItem* row = rows.AddObject("item");
        row->AddChild("driver_name", Utf8Text(name));
        row->AddChild("driver_phone", phone);
    };
    addDriver(u8"刘建军", "13858012276");
    addDriver(u8"何志强", "13605816643");
    CControlItem* driver = dialog.FindItemIn("RZ_SHIPPING_ORDER", "driver_name");
    dialog.FillComboFromRows(driver, &rows, 0);
    // The pick has to arrive at OnItemChanged, which copies the phone from the record of entry 1,
    // 何志强, into the phone field.
    dialog.Box("driver_name")->SetCurSel(1, TRUE);
    platform::test::ProcessEvents();
    ASSERT_EQ(dialog.phone->GetValue(), "13605816643");

    // The user types into the combo; the type-ahead brings the list again, and while the combo
    // has the focus the refill leaves no entry chosen.
    CMyComboBox* box = dialog.Box("driver_name");
    platform::test::Click(box->m_hWnd, POINT{20, 10});
    box->GetEdit().SetFocus();
    platform::test::ProcessEvents();
    // Checked again before the refill, so that a phone lost merely through the click or the change
    // of focus is not blamed on the refill.
    ASSERT_EQ(dialog.phone->GetValue(), "13605816643");
    addDriver(u8"马云飞", "15968127730");
    dialog.FillComboFromRows(driver, &rows, 2);
    platform::test::ProcessEvents();
    EXPECT_EQ(box->GetCount(), 3);
    // With no entry selected there is no picked record, so a change reported by the refill would
    // make OnItemChanged empty the phone. The next check therefore shows that the refill leaves
    // the field alone.
    EXPECT_EQ(box->GetCurSel(), -1);
    EXPECT_EQ(dialog.phone->GetValue(), "13605816643");

    // A pick made after the refill still fills the phone.
    box->SetCurSel(2, TRUE);
    // Entry 2 is the driver added for the refill, so the new phone also shows that the entries
    // carry the new records.
    platform::test::ProcessEvents();
    EXPECT_EQ(dialog.phone->GetValue(), "15968127730");
}

// Bit 0x2 of fmt decides what is compared with the record: with it the code of the chosen entry,
// without it the text shown. With entry 1 chosen, code 3103 differs from the stored 3101 and the
// combo is modified; with nothing chosen it is modified only if the record holds a code.
TEST_F(ComboSourcesTest, AComboIsModifiedExactlyWhenItDiffersFromTheRecord)
{
    struct Case {
        const char* name;
        UINT fmt;
        int selected; // entry index, -1 none
        const char8_t* stored;
        bool modified;
    };
    const Case cases[] = {
        {"codes, nothing chosen, nothing stored", 0x2, -1, u8"", false},
        {"codes, nothing chosen, a stored code", 0x2, -1, u8"3101", true},
        {"codes, the stored code chosen", 0x2, 0, u8"3101", false},
        {"codes, another code chosen", 0x2, 1, u8"3101", true},
        {"texts, the stored text shown", 0, 0, u8"杭州天禾电器有限公司", false},
        {"texts, another text shown", 0, 1, u8"杭州天禾电器有限公司", true},
    };
    CControlItem* combo = dialog.FindItemIn("RZ_SHIPPING_ORDER", "consignor_name");
    CMyComboBox* box = dialog.Box("consignor_name");
    // Emptied first so that the selected values in the table are the indexes of the two entries
    // added here.
    box->ResetContent();
    box->AddItem("杭州天禾电器有限公司", "3101", nullptr, FALSE);
    box->AddItem("宁波港城五金制品厂", "3103", nullptr, FALSE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        combo->fmt = c.fmt;
        box->SetCurSel(c.selected, FALSE);
        dialog.m_record.SetValue("consignor_name", Utf8Text(c.stored));
        dialog.UpdateComboModified(combo);
        // The cases alternate between unmodified and modified on the same item, so the mark has to
        // be cleared as well as set.
        EXPECT_EQ(combo->modified != 0, c.modified);
    }
}

// Runs several fills one after another on the same combo, so the order of the steps matters: each
// count depends on what the step before left behind.
TEST_F(ComboSourcesTest, SingleCombosTakeTheirEntriesFromTheirOwnSources)
{
    CControlItem* combo = dialog.FindItemIn("RZ_SHIPPING_ORDER", "consignor_address");
    CMyComboBox* box = dialog.Box("consignor_address");

    item_windows::FillContainerSizeCombo(*combo);
    ASSERT_EQ(box->GetCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(box->GetItemText(i), box->GetItemCode(i));
    EXPECT_STREQ(box->GetItemText(2), "40HQ");

    // Cities with a city code, in pinyin order.
    item_windows::FillCityCombo(*combo);
    // The sizes are gone, so this fill replaces the entries. 萧山区 and 衢州市 have no city code and are
    // left out. By id 苏州市 (320500) would come first; by pinyin it follows hangzhou and jinhua.
    EXPECT_EQ(dialog.Entries("consignor_address"), U8({u8"杭州市", u8"金华市", u8"苏州市"}));

    // The session's warehouses are appended to what the combo holds, each with its row.
    CAPPParamItem* warehouses = new CAPPParamItem;
    // The row belongs to the list, and the list passes to the session below, so this pointer stays
    // usable for the identity check at the end of the step.
    CAPPParamItem* row = warehouses->AddObject("item");
    row->AddChild("id", "301");
    row->AddChild("name", Utf8Text(u8"下沙一号仓"));
    // The list has to be in the session before the fill, which gets no list as an argument.
    session.warehouses.reset(warehouses);
    item_windows::FillWarehouseCombo(*combo);
    // Three cities stay and one warehouse is added behind them, so the new entry has index 3.
    ASSERT_EQ(box->GetCount(), 4);
    EXPECT_STREQ(box->GetItemCode(3), "301");
    // The entry points to the session's own row and not to a copy, so the session's list has to
    // outlive the use of this data.
    EXPECT_EQ(box->GetItemData(3), row);

    // Only tables the registry keeps locally are read; any other name reads nothing.
    item_windows::FillComboFromLocalTable(*box, "RZ_SHIPPING_ORDER_CONSIGNOR_PHONE", "consignor_phone",
                                          nullptr);
    // The two seeded phone rows replace the four entries from before.
    EXPECT_EQ(box->GetCount(), 2);
    // sqlite_master exists in every SQLite database and has a name column, so a read that got
    // through would produce entries. The combo still ends up empty: the two phones are removed
    // although nothing is read.
    item_windows::FillComboFromLocalTable(*box, "sqlite_master", "name", nullptr);
    EXPECT_EQ(box->GetCount(), 0);

    // Two bits are set: 0x40000000, which HideDeleteMark must clear, and 0x200, which must
    // survive. The box keeps a copy of the style, so it is set to the same value first and both
    // are checked.
    combo->fmt = 0x40000200;
    box->m_style = combo->fmt;
    item_windows::HideDeleteMark(*combo);
    EXPECT_EQ(combo->fmt, 0x200u);
    EXPECT_EQ(box->m_style, 0x200u);
}

} // namespace
