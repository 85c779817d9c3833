// The SMS requests every dialog can make: the template lookups behind "sms_type" and
// "sms_receiver", the dropping of a template reply overtaken by a later query, and the send
// request of command 1929 for each kind of order table.

#include "Tavo/framework/dialog/APPRequestIdentity.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

struct SmsSentRequest {
    std::string api;
    std::string tag;
    UINT seq = 0;
    int flags = 0;
    int rows = 0;
    std::string json;
};

// Keeps every request, not only the last.
class SmsRecordingEnvironment : public TestEnvironment
{
  public:
    int Query(const APPRequestIdentity& request, CAPPParamItem* params, int /*offset*/, int rows) override
    {
        queriesSent.push_back({request.apiPath, request.tag, request.seq, request.flag, rows,
                               params != nullptr ? params->ToJson() : ""});
        return 0;
    }
    int Post(const APPRequestIdentity& request, CAPPParamItem* params) override
    {
        postsSent.push_back(
            {request.apiPath, request.tag, 0, request.flag, 0, params != nullptr ? params->ToJson() : ""});
        return 0;
    }
    std::vector<SmsSentRequest> queriesSent;
    std::vector<SmsSentRequest> postsSent;
};

CControlItem* MakeSmsTestItem(const char* name, const char* kind, int top)
{
    auto* item = new CControlItem;
    item->name = name;
    item->type = kind;
    item->db_type = "string";
    item->value_rc = CRect(10, top, 300, top + 24);
    return item;
}

// An order dialog of the table asked for, with the SMS items a test wants and a main list.
class CSmsOrderDlg : public CMyDialog
{
  public:
    CSmsOrderDlg(const char* table, bool withReceiver, bool withType = true)
        : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(600, 500);
        m_tableName = table;
        m_mainListName = "orders";
        form = new CControlItem;
        form->name = table;
        form->type = "container";
        form->db_type = "table";
        if (withType)
            form->AddChild(MakeSmsTestItem("sms_type", "edit", 10));
        if (withReceiver)
            form->AddChild(MakeSmsTestItem("sms_receiver", "edit", 40));
        form->AddChild(MakeSmsTestItem("sms_content", "edit", 70));
        form->AddChild(MakeSmsTestItem("abnormal_descr", "edit", 100));
        AddItem(form);
        list = new CControlItem;
        list->type = "list";
        list->name = "orders";
        list->value_rc = CRect(0, 140, 580, 440);
        for (const char* name : {"id", "shipping_order_id"}) {
            auto* column = new CControlItem;
            column->name = name;
            column->displayname = name;
            column->type = "edit";
            list->AddChild(column);
        }
        AddItem(list);
    }
    CControlItem* form;
    CControlItem* list;
};

// Stands in for the SMS dialog: hands back the choice it was given, or is cancelled.
struct SmsDialogScript {
    INT_PTR result = IDOK;
    std::string type = "arrival";
    std::string receiver = "consignee";
    std::vector<std::string> tableNames; // as handed, one per opening
};

class CScriptedSmsDlg : public CMyDialog
{
  public:
    explicit CScriptedSmsDlg(SmsDialogScript& script) : CMyDialog(kTestTemplate, nullptr), m_script(script) {}
    INT_PTR DoModal() override
    {
        m_script.tableNames.push_back(m_record.GetValue("table_name").str());
        m_record.SetValue("sms_type", m_script.type.c_str());
        m_record.SetValue("sms_receiver", m_script.receiver.c_str());
        return m_script.result;
    }

  private:
    SmsDialogScript& m_script;
};

class SmsRequestsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        smsEnvironment.departmentId = "31";
        InstallDialogEnvironment(&smsEnvironment);
        RegisterDialogCreator("CSendSMSDlg", [this](const DialogOpenArgs& args) {
            auto dialog = std::make_unique<CScriptedSmsDlg>(script);
            ApplyDialogOpenArgs(*dialog, args);
            return std::unique_ptr<CMyDialog>(std::move(dialog));
        });
    }
    void TearDown() override
    {
        RegisterDialogCreator("CSendSMSDlg", nullptr);
        DialogTestBase::TearDown();
    }
    static void SetValue(CMyDialog& dialog, const char* name, const char* value)
    {
        CControlItem* item = dialog.FindItem(name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(value);
    }
    // Three waybill rows, the second of them ticked.
    static void AddThreeRows(CSmsOrderDlg& dialog)
    {
        ASSERT_NE(dialog.GetOrAddTableContainer(*dialog.list), nullptr);
        auto* grid = dynamic_cast<CMyListCtrl*>(dialog.list->window);
        ASSERT_NE(grid, nullptr);
        for (int n = 1; n <= 3; ++n) {
            auto* record = new CRZTable;
            record->SetValue("id", std::to_string(500 + n).c_str());
            record->SetValue("shipping_order_id", std::to_string(9000 + n).c_str());
            const int rowId = dialog.AddRecordToList(record, dialog.list, -1);
            if (n == 2)
                grid->SetCheck(rowId, 0, 1);
        }
    }

    SmsRecordingEnvironment smsEnvironment;
    SmsDialogScript script;
};

TEST_F(SmsRequestsTest, TemplateLookupsFollowTheTypeAndTheReceiver)
{
    const struct {
        const char* type;
        bool withReceiver;
        const char* receiver;
        std::vector<std::string> sent;
    } cases[] = {
        {"marketing", false, "", {R"({"sms_type":"marketing","department_id":"77"})"}},
        {"arrival",
         true,
         "consignor",
         {R"({"sms_type":"arrival","sms_receiver":"consignor","department_id":"77"})"}},
        {"festival",
         true,
         "consignee",
         {R"({"sms_type":"festival","department_id":"77"})",
          R"({"sms_type":"festival","sms_receiver":"consignee","department_id":"77"})"}},
        {"arrival", true, "", {}},
        {"arrival", false, "", {}},
        {"", false, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.receiver);
        smsEnvironment.queriesSent.clear();
        CSmsOrderDlg dialog("RZ_TRANSPORT_ORDER", c.withReceiver);
        dialog.m_record.SetValue("department_id", "77");
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        SetValue(dialog, "sms_type", c.type);
        if (c.withReceiver)
            SetValue(dialog, "sms_receiver", c.receiver);
        dialog.OnItemChanged(0, dialog.FindItem("sms_type")->id);
        ASSERT_EQ(smsEnvironment.queriesSent.size(), c.sent.size());
        for (size_t i = 0; i < c.sent.size(); ++i) {
            const SmsSentRequest& query = smsEnvironment.queriesSent[i];
            EXPECT_EQ(query.api, "/api/queryRZSMSTemp");
            EXPECT_EQ(query.tag, "sms_content");
            EXPECT_EQ(query.rows, 1);
            EXPECT_EQ(query.flags & kFlagQuiet, kFlagQuiet);
            // The tree as sent, less the paging the gateway adds.
            CAPPParamItem tree;
            ASSERT_NE(ParseJsonText(&tree, query.json.c_str(), static_cast<int>(query.json.size())), nullptr);
            tree.RemoveChildren("offset");
            tree.RemoveChildren("rows");
            EXPECT_EQ(tree.ToJson(), c.sent[i]);
        }
        dialog.DestroyWindow();
    }
}

TEST_F(SmsRequestsTest, ChangingTheReceiverQueriesAgainWithTheCurrentType)
{
    CSmsOrderDlg dialog("RZ_TRANSPORT_ORDER", true);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    SetValue(dialog, "sms_type", "delivery");
    SetValue(dialog, "sms_receiver", "both");
    dialog.OnItemChanged(0, dialog.FindItem("sms_receiver")->id);
    ASSERT_EQ(smsEnvironment.queriesSent.size(), 1U);
    EXPECT_NE(smsEnvironment.queriesSent[0].json.find(R"("sms_type":"delivery","sms_receiver":"both")"),
              std::string::npos)
        << smsEnvironment.queriesSent[0].json;
    dialog.DestroyWindow();
}

TEST_F(SmsRequestsTest, TheContentIsEditableOnlyForTheCustomerTypes)
{
    for (const auto& [type, editable] :
         {std::pair{"festival", true}, std::pair{"move", true}, std::pair{"marketing", true},
          std::pair{"arrival", false}, std::pair{"", false}}) {
        SCOPED_TRACE(type);
        CSmsOrderDlg dialog("RZ_TRANSPORT_ORDER", false);
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        SetValue(dialog, "sms_type", type);
        dialog.OnItemChanged(0, dialog.FindItem("sms_type")->id);
        const CWnd* content = dialog.FindItem("sms_content")->window;
        ASSERT_NE(content, nullptr);
        EXPECT_EQ((content->GetStyle() & ES_READONLY) == 0, editable);
        dialog.DestroyWindow();
    }
}

// A reply stamped as the service's answer to one of the recorded queries.
std::unique_ptr<CAPPParamItem> SmsTemplateReply(const SmsSentRequest& query, const char* content,
                                                bool withRow = true)
{
    auto reply = std::make_unique<CAPPParamItem>();
    reply->AddChild("code", "0");
    CAPPParamItem* items = reply->AddArray("items");
    if (withRow)
        items->AddObject("item")->AddChild("sms_content", content);
    reply->AddChild("offset", "0");
    reply->AddChild("rows", withRow ? "1" : "0");
    APPRequestIdentity identity;
    identity.apiPath = query.api;
    identity.tag = query.tag;
    identity.seq = query.seq;
    identity.flag = query.flags;
    identity.StampReply(*reply);
    return reply;
}

TEST_F(SmsRequestsTest, AReplyOvertakenByALaterQueryIsDropped)
{
    CSmsOrderDlg dialog("RZ_TRANSPORT_ORDER", true);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    SetValue(dialog, "sms_type", "arrival");
    SetValue(dialog, "sms_receiver", "consignor");
    dialog.OnItemChanged(0, dialog.FindItem("sms_receiver")->id);
    SetValue(dialog, "sms_receiver", "consignee");
    dialog.OnItemChanged(0, dialog.FindItem("sms_receiver")->id);
    ASSERT_EQ(smsEnvironment.queriesSent.size(), 2U);
    const SmsSentRequest first = smsEnvironment.queriesSent[0];
    const SmsSentRequest second = smsEnvironment.queriesSent[1];
    ASSERT_NE(first.seq, second.seq);

    // The later choice's template comes first; the earlier one's arrives after it.
    dialog.OnQueryReply(SmsTemplateReply(second, "to the consignee").get());
    EXPECT_EQ(dialog.FindItem("sms_content")->GetValue().str(), "to the consignee");
    dialog.OnQueryReply(SmsTemplateReply(first, "to the consignor").get());
    EXPECT_EQ(dialog.FindItem("sms_content")->GetValue().str(), "to the consignee");
    // A later reply without a template keeps what is shown.
    dialog.OnQueryReply(SmsTemplateReply(second, "", false).get());
    EXPECT_EQ(dialog.FindItem("sms_content")->GetValue().str(), "to the consignee");
    dialog.DestroyWindow();
}

TEST_F(SmsRequestsTest, TheSendRequestNamesTheOrderAndItsReceiversByTable)
{
    const struct {
        const char* table;
        const char* orderFields; // what follows department_id, before the receivers
        const char* receivers;
    } cases[] = {
        {"RZ_DRAYAGE_ORDER", R"("order_id":"88","order_type":"drayage_order",)",
         R"([{"id":"9001"},{"id":"9002"},{"id":"9003"}])"},
        {"RZ_TRANSPORT_ORDER", R"("order_id":"88","order_type":"transport_order",)", R"([{"id":"9002"}])"},
        {"RZ_TRANSFER_ORDER", R"("order_id":"88","order_type":"transfer_order",)", R"([{"id":"7700"}])"},
        {"RZ_CUSTOMER", "", R"([{"id":"502"}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        smsEnvironment.postsSent.clear();
        CSmsOrderDlg dialog(c.table, false);
        dialog.m_record.SetValue("id", "88");
        dialog.m_record.SetValue("shipping_order_id", "7700");
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        AddThreeRows(dialog);
        dialog.OnCommandId(0, 1929);
        ASSERT_EQ(smsEnvironment.postsSent.size(), 1U);
        const SmsSentRequest& post = smsEnvironment.postsSent[0];
        EXPECT_EQ(post.api, "/api/sendRZSMS");
        EXPECT_EQ(post.tag, "");
        // "items" holding one "item" goes out as an array of one record.
        const std::string wanted =
            std::string(R"({"items":[{"sms_type":"arrival","sms_receiver":"consignee",)") +
            R"("department_id":"31",)" + c.orderFields + R"("receiver":)" + c.receivers + "}]}";
        EXPECT_EQ(post.json, wanted);
        ASSERT_FALSE(script.tableNames.empty());
        EXPECT_EQ(script.tableNames.back(), c.table);
        dialog.DestroyWindow();
    }
}

TEST_F(SmsRequestsTest, NothingIsSentWithoutReceiversOrAfterCancel)
{
    {
        // A table the service knows no receivers for.
        CSmsOrderDlg dialog("RZ_SHIPPING_ORDER", false);
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        AddThreeRows(dialog);
        dialog.OnCommandId(0, 1929);
        dialog.DestroyWindow();
    }
    {
        // A transport order with no ticked row.
        CSmsOrderDlg dialog("RZ_TRANSPORT_ORDER", false);
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        dialog.OnCommandId(0, 1929);
        dialog.DestroyWindow();
    }
    script.result = IDCANCEL;
    {
        CSmsOrderDlg dialog("RZ_DRAYAGE_ORDER", false);
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        AddThreeRows(dialog);
        dialog.OnCommandId(0, 1929);
        dialog.DestroyWindow();
    }
    EXPECT_EQ(script.tableNames.size(), 3U);
    EXPECT_TRUE(smsEnvironment.postsSent.empty());
}

TEST_F(SmsRequestsTest, TheAbnormalityGoesTrimmedAndAnEmptyChoiceStillGoes)
{
    script.type = "";
    script.receiver = "";
    const struct {
        const char* typed;
        const char* field;
    } cases[] = {{"   ", nullptr}, {"  车辆故障，延误一天 ", R"("abnormal_descr":")"}};
    for (const auto& c : cases) {
        smsEnvironment.postsSent.clear();
        CSmsOrderDlg dialog("RZ_TRANSFER_ORDER", false);
        dialog.m_record.SetValue("shipping_order_id", "7700");
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        SetValue(dialog, "abnormal_descr", c.typed);
        dialog.OnCommandId(0, 1929);
        ASSERT_EQ(smsEnvironment.postsSent.size(), 1U);
        const std::string& json = smsEnvironment.postsSent[0].json;
        EXPECT_NE(json.find(R"("sms_type":"","sms_receiver":"")"), std::string::npos) << json;
        if (c.field == nullptr) {
            EXPECT_EQ(json.find("abnormal_descr"), std::string::npos) << json;
        } else {
            std::string trimmed = c.typed;
            trimmed = trimmed.substr(2, trimmed.size() - 3);
            EXPECT_NE(json.find(std::string(c.field) + trimmed + "\""), std::string::npos) << json;
        }
        dialog.DestroyWindow();
    }
}

} // namespace
