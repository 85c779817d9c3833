// The customer pickup dialog: take mode (the waybill and receivers queried, defaults from the
// record, the receiver's ID number filled on a pick, the take posted) and view mode (the stored
// signing shown, nothing editable and nothing posted, so a pickup is never booked twice).
#include "tests/Tavo/tms/waybills/WaybillOpsHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/tms/services/RZTMSCustomerPickupDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <map>
#include <string>
#include <vector>

namespace
{

// Opens the dialog on a waybill served by the fake, in take mode or view mode, and reads its
// fields by name. The tests differ in the mode, in the waybill's branch and in what they enter
// before saving.
class CustomerPickupDialog : public WaybillOpsTest
{
  protected:
    void SetUp() override
    {
        WaybillOpsTest::SetUp();
        // Both query paths give the same waybill, so a test can open either mode on identical
        // data. The reply repeats the requested id and reads `waybillDepartment` when the request
        // comes in, so a test sets the branch before it calls `OpenPickup`.
        for (const char* path : {"/api/queryRZSOrder", "/api/queryDCSOrder"}) {
            fake.ServePath(path, [this](const CAPPParamItem& params) {
                return std::string(R"({"code":"0","items":[{"id":")") + params.GetChildValue("id") +
                       R"(","department_id":")" + waybillDepartment +
                       R"(","number":"HZ2612150021","shipping_order_state":"waiting",)"
                       R"("consignee_name":"Suzhou Hualian","piece":"6","collect":"360","collection_fee":"2000",)"
                       R"("number_of_receipt":"2","receipt_signed_date":"2026-12-16","number_of_signed":"1"}],)"
                       R"("offset":"0","rows":"1","total":"1"})";
            });
        }
    }
    std::unique_ptr<CRZTMSCustomerPickupDlg> OpenPickup(bool take, int dcMode = 0)
    {
        auto dialog = std::make_unique<CRZTMSCustomerPickupDlg>(&host);
        DialogOpenArgs args;
        args.newRecord = take;
        args.width = 800;
        args.height = 600;
        args.dcMode = dcMode;
        args.SetField("id", "64002");
        args.SetField("department_id", waybillDepartment.c_str());
        // The arguments and the mode are applied before `Create`, so the table and the query path
        // are settled by the time the dialog asks for its waybill.
        ApplyDialogOpenArgs(*dialog, args);
        dialog->m_dcMode = dcMode;
        EXPECT_TRUE(dialog->Create(CRZTMSCustomerPickupDlg::kEmptyTemplate, &host));
        // The number is known only from the reply, so its appearance shows that the record has
        // reached the form. `Settle` then lets the work that follows from it finish.
        EXPECT_TRUE(
            platform::test::PumpUntil([&] { return Field(*dialog, "number") == "HZ2612150021"; }, 30000));
        Settle();
        return dialog;
    }
    // The branch the waybill was taken in; the session works at 12 (杭州分公司).
    std::string waybillDepartment = "12";
    static std::string Field(CRZTMSCustomerPickupDlg& dialog, const char* name)
    {
        const CControlItem* item = dialog.FindItemIn(dialog.m_tableName, name);
        return item != nullptr ? item->GetValue().str() : "<none>";
    }
    // A field that is missing counts as read-only, since nobody can edit it. Expecting false
    // therefore also proves that the field exists, while expecting true does not.
    static bool ReadOnly(CRZTMSCustomerPickupDlg& dialog, const char* name)
    {
        const CControlItem* item = dialog.FindItemIn(dialog.m_tableName, name);
        return item == nullptr || (item->fmt & 0x200) != 0;
    }
};

} // namespace

TEST_F(CustomerPickupDialog, TakeModeFillsTheDefaultsAndPostsTheTake)
{
    auto dialog = OpenPickup(true);
    EXPECT_EQ(dialog->m_tableName.str(), "RZ_SHIPPING_ORDER");
    EXPECT_EQ(dialog->m_captionText.str(), "新建客户自提");
    EXPECT_EQ(SentValue("/api/queryRZSOrder", "rz_query_type"), "fee|receipt");
    EXPECT_EQ(SentValue("/api/queryRZSOrder", "id"), "64002");
    EXPECT_EQ(Field(*dialog, "op_date"), FormatDateOffset(0));
    // In take mode the count starts from the waybill's `number_of_receipt`, which is 2. View mode
    // shows `number_of_signed`, which is 1, so the two tests tell the sources apart.
    EXPECT_EQ(Field(*dialog, "number_of_op"), "2");
    EXPECT_EQ(dialog->m_record.GetValue("c_collect").str(), "360");
    EXPECT_EQ(dialog->m_record.GetValue("c_collection_fee").str(), "2000");
    // The amounts to be entered are open for editing, while the waybill's own `collect` stays
    // locked.
    EXPECT_FALSE(ReadOnly(*dialog, "r_c_collect"));
    EXPECT_FALSE(ReadOnly(*dialog, "r_c_collection_fee"));
    EXPECT_TRUE(ReadOnly(*dialog, "collect"));
    EXPECT_TRUE(Enabled(*dialog, 1901));
    // The receivers of the department fill the signer list.
    EXPECT_EQ(SentValue("/api/queryReceiver", "department_id"), "12");

    dialog->FindItemIn(dialog->m_tableName, "r_c_collect")->SetValue("360");
    dialog->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/takeRZSOrder"));
    // Opened with mode 0, the dialog posts to the same family of paths it queried, and the
    // centre's path must stay unused.
    EXPECT_TRUE(fake.CallsTo("/api/takeDCSOrder").empty());
    EXPECT_TRUE(Shot(*dialog, "pickup_take.png"));
}

// A take saved once the session runs offline cannot be kept anywhere: the user is told, the form
// stays open with what was entered, and nothing is posted or reported saved.
TEST_F(CustomerPickupDialog, ATakeSavedOfflineIsRefusedAloudAndKeepsWhatWasEntered)
{
    ItemWindowsScope itemWindows;
    // Installed before the dialog is created, so that its fields are created with their windows.
    itemWindows.Install();
    auto dialog = OpenPickup(true);
    CControlItem* signer = dialog->FindItemIn(dialog->m_tableName, "receipt_signer_idnumber");
    ASSERT_NE(signer, nullptr);
    signer->SetValue("33010219990101001X");
    signer->RefreshControl();
    // Switched only after the dialog is open, because the waybill still has to be fetched over the
    // connection.
    tms.offline = true;
    std::vector<std::string> told;
    // Queued before the save, because the warning is modal and holds up the command until it is
    // closed. The text is copied before `EndDialog`. If some other dialog appears, the cast gives
    // null, `told` stays empty and the wait below fails.
    platform::test::PushModalAction([&told](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            told.push_back(platform::GbkToUtf8String(shown->m_text.str()));
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    dialog->OnCommandId(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !told.empty(); }, 20000));
    EXPECT_EQ(told, std::vector<std::string>{platform::GbkToUtf8String(
                        CString("离线登录时不能保存，请在联网登录后再保存!").str())});
    // Gives a post that was wrongly sent the time to arrive; without this the two checks for no
    // calls could pass too early.
    Settle();
    EXPECT_TRUE(::IsWindow(dialog->GetSafeHwnd()));
    EXPECT_EQ(Field(*dialog, "receipt_signer_idnumber"), "33010219990101001X");
    EXPECT_TRUE(Enabled(*dialog, 1901));
    EXPECT_TRUE(fake.CallsTo("/api/takeRZSOrder").empty());
    EXPECT_TRUE(fake.CallsTo("/api/takeDCSOrder").empty());
}

// A waybill taken in at 宁波 (15) is fetched by its consignee at 杭州 (12): the pickup is booked to
// the branch that hands the goods over, with what the user entered and the stored defaults.
TEST_F(CustomerPickupDialog, TheTakeIsPostedForTheBranchThatHandsTheGoodsOver)
{
    // The program's own windows, so that what is sent is what the form shows.
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    // Set before the dialog opens, because the fake puts it into the reply. The session itself
    // stays at 12.
    waybillDepartment = "15";
    auto dialog = OpenPickup(true);
    // The ASSERT inside leaves only this lambda, so a missing field is reported by name and the
    // remaining fields are still set.
    const auto set = [&](const char* name, const char* value) {
        CControlItem* item = dialog->FindItemIn(dialog->m_tableName, name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(value);
        item->RefreshControl();
    };
    set("r_c_collect", "300");
    set("r_c_collect_remark", "cash");
    set("r_c_collection_fee", "1999.99");
    set("number_of_op", "1");
    set("receipt_signer", "Zhao Lei");
    set("receipt_signer_idnumber", "33010219990101001X");
    set("is_agent", "1");
    dialog->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/takeRZSOrder"));
    // Exactly one post, since a second would book the same pickup again.
    ASSERT_EQ(fake.CallsTo("/api/takeRZSOrder").size(), 1u);
    const std::string json = fake.CallsTo("/api/takeRZSOrder").front().json;
    CAPPParamItem body;
    ASSERT_NE(ParseJsonText(&body, json.c_str(), static_cast<int>(json.size())), nullptr) << json;
    const CAPPParamItem* items = body.FindChild("items");
    ASSERT_TRUE(items != nullptr && items->children.size() == 1u) << json;
    const CAPPParamItem& take = *items->children.front();
    // The department is the session's 12 although the waybill came with 15. The number and the
    // pieces come from the waybill, the date is the default that was left alone, and the other
    // values are those entered above, so `number_of_op` is 1 and not the default 2.
    const std::map<std::string, std::string> expected = {
        {"id", "64002"},
        {"department_id", "12"},
        {"number", "HZ2612150021"},
        {"piece", "6"},
        {"receipt_signer", "Zhao Lei"},
        {"receipt_signer_idnumber", "33010219990101001X"},
        {"is_agent", "1"},
        {"number_of_op", "1"},
        {"op_date", FormatDateOffset(0)},
        {"r_c_collect", "300"},
        {"r_c_collect_remark", "cash"},
        {"r_c_collection_fee", "1999.99"},
    };
    // Only the listed fields are compared, so further fields in the post do not fail the test. A
    // field that was not sent is reported as `<absent>`, apart from one sent empty.
    for (const auto& [field, value] : expected) {
        const CAPPParamItem* sent = take.FindChild(field.c_str());
        EXPECT_TRUE(sent != nullptr && sent->value == value)
            << field << ": " << (sent != nullptr ? sent->value.str() : std::string("<absent>")) << " in "
            << json;
    }
}

TEST_F(CustomerPickupDialog, PickingAReceiverFillsTheIdNumberAndTypingKeepsIt)
{
    auto dialog = OpenPickup(true);
    CControlItem* signer = dialog->FindItemIn(dialog->m_tableName, "receipt_signer");
    ASSERT_NE(signer, nullptr);
    // The list is filled by the reply to the receivers' query, so picking an entry has to wait
    // until all three are in.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return signer->window != nullptr && static_cast<CMyComboBox*>(signer->window)->GetCount() == 3;
        },
        30000));
    CControlItem* idNumber = dialog->FindItemIn(dialog->m_tableName, "receipt_signer_idnumber");
    // The control id the window of the field carries in the program.
    if (signer->id == 0)
        signer->id = 4321;
    // Index 1 is the second receiver. Setting the selection from code sends no change notice, so
    // the handler a user's pick would reach is called by hand.
    static_cast<CMyComboBox*>(signer->window)->SetCurSel(1, FALSE);
    dialog->OnItemChanged(0, signer->id);
    EXPECT_EQ(idNumber->GetValue().str(), "330106199203207829");
    // A typed name is no pick: the number stays as it was.
    idNumber->SetValue("33010219990101001X");
    // With the selection at -1 the list has no current entry, as after typing. The change is then
    // reported through `OnItemModified`, not through `OnItemChanged` as for a pick.
    static_cast<CMyComboBox*>(signer->window)->SetCurSel(-1, FALSE);
    signer->SetValue("Zhao");
    dialog->OnItemModified(0, signer->id);
    EXPECT_EQ(idNumber->GetValue().str(), "33010219990101001X");
}

TEST_F(CustomerPickupDialog, ViewModeShowsTheSigningAndCanNeverPostATake)
{
    auto dialog = OpenPickup(false, 1);
    EXPECT_EQ(dialog->m_captionText.str(), "客户自提信息");
    EXPECT_EQ(dialog->m_tableName.str(), "DC_SHIPPING_ORDER");
    EXPECT_FALSE(fake.CallsTo("/api/queryDCSOrder").empty());
    EXPECT_EQ(Field(*dialog, "op_date"), "2026-12-16");
    // The signed count, 1, and not the 2 receipts that take mode offers as its default.
    EXPECT_EQ(Field(*dialog, "number_of_op"), "1");
    for (const char* field :
         {"r_c_collect", "r_c_collection_fee", "number_of_op", "receipt_signer", "op_date"})
        EXPECT_TRUE(ReadOnly(*dialog, field)) << field;
    EXPECT_FALSE(Enabled(*dialog, 1901));
    // The receivers are loaded for a take only.
    EXPECT_TRUE(fake.CallsTo("/api/queryReceiver").empty());
    // The button is already disabled, so the command is sent straight to the dialog: the handler
    // itself has to refuse it as well. `Settle` gives any post time to show before the two paths
    // are checked.
    dialog->OnCommandId(0, 1901);
    Settle();
    EXPECT_TRUE(fake.CallsTo("/api/takeDCSOrder").empty());
    EXPECT_TRUE(fake.CallsTo("/api/takeRZSOrder").empty());
    EXPECT_TRUE(Shot(*dialog, "pickup_view.png"));
}

TEST_F(CustomerPickupDialog, TheFourColumnsShareTheWidth)
{
    auto dialog = OpenPickup(true);
    const CControlItem* number = dialog->FindItemIn(dialog->m_tableName, "number");
    const CControlItem* origin = dialog->FindItemIn(dialog->m_tableName, "origin_station");
    ASSERT_NE(number, nullptr);
    ASSERT_NE(origin, nullptr);
    const int margin = number->name_rc.left;
    // The left margin is taken to apply on the right too, and what remains is split into four
    // equal columns. With a margin of 10, for example, a column would be (800 - 20) / 4 = 195
    // pixels wide.
    EXPECT_EQ(origin->name_rc.left - number->name_rc.left, (800 - 2 * margin) / 4);
}
