// The designer page's template records against the fake service: the kind's list with the
// "(应用)" mark, loading the selected template, 新建, 复制新建, 保存, 应用, 停用, 删除 and
// 应用到其他部门, what a refused change leaves, and the same page offline over the local store.
#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/AppReplyTargets.h"
#include "Tavo/core/RZAPIClient.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/print/SelectDepartmentDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/print/DesignerFixture.h"
#include "tests/support/FakeService.h"

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

std::string Utf8Text(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

constexpr int kApply = 1569;
constexpr int kDisable = 1416;
constexpr int kApplyToDepartment = 32772;
constexpr int kPanelSave = 1006;

} // namespace

class TemplateRecordsTest : public DesignerFixture
{
  protected:
    void SetUp() override
    {
        DesignerFixture::SetUp();
        ASSERT_TRUE(store.Open());
        theLogisticsDB.SetCompanyId("1001");
        theLogisticsDB.SetDepartmentId("7");
        session->companyId = "1001";
        session->departmentId = "7";
        session->workingDepartmentId = "7";
        Grant({"bill_design", "bill_temp_save"});
    }
    void TearDown() override
    {
        if (clientStarted)
            client.Stop();
        theApiClient = nullptr;
        DesignerFixture::TearDown();
    }

    void StartClient()
    {
        fake.ServeFixtures();
        PointAtFake(client, fake);
        client.SetSessionId(FakeService::SessionId());
        client.SetLoginState(kLoginDone);
        client.SetReplyTargets(&targets);
        client.Start();
        clientStarted = true;
        theApiClient = &client;
    }

    // The waybill designer online, its list and the template in use loaded.
    CFormDesignSubDlg& OpenOnline()
    {
        StartClient();
        CFormDesignSubDlg& page = OpenDesigner("s_order_temp", false);
        EXPECT_TRUE(PumpUntil([&] { return !fake.CallsTo("/api/queryBillTemp").empty(); }, 10000));
        EXPECT_TRUE(PumpUntil([&] { return page.GetRoot()->GetChildCount() > 0; }, 10000));
        return page;
    }

    CMyComboBox& Combo() { return *static_cast<CMyComboBox*>(designer->FindItem("bill_temp")->window); }
    std::vector<std::string> ComboTexts()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < Combo().GetCount(); ++i)
            texts.emplace_back(Combo().GetItemText(i));
        return texts;
    }
    std::string SelectedText()
    {
        return Combo().GetCurSel() >= 0 ? Combo().GetItemText(Combo().GetCurSel()) : "";
    }
    bool Enabled(int id)
    {
        const CControlItem* button = designer->FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    void Command(int id) { designer->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    // Waits for the answer of the next request to the path, counted from now.
    std::function<bool()> AnsweredAfter(const char* path)
    {
        const size_t before = fake.CallsTo(path).size();
        return [this, path, before] { return fake.CallsTo(path).size() > before; };
    }
    // The name prompt answers with this text (GBK), or is cancelled when null.
    static void AnswerName(const char* name)
    {
        PushModalAction([name](HWND hwnd) {
            auto* prompt = static_cast<CInputNameDlg*>(CWnd::FromHandlePermanent(hwnd));
            if (name == nullptr) {
                prompt->EndDialog(IDCANCEL);
                return;
            }
            prompt->FindItem("input_value")->window->SetWindowText(name);
            prompt->SendMessage(WM_COMMAND, MAKEWPARAM(1911, BN_CLICKED), 0);
        });
    }
    // The local row of that id: "is_used" and "name", or empty texts when there is none.
    static std::pair<std::string, std::string> LocalRow(const char* id)
    {
        CAPPParamItem rows;
        theLogisticsDB.GetPrintTemplate("s_order_temp", CString(), &rows);
        for (const auto& row : rows.children) {
            if (row->GetChildValue("id") == id)
                return {row->GetChildValue("is_used"), row->GetChildValue("name")};
        }
        return {};
    }
    static void StoreLocal(const char* id, const std::string& name, const char* used, const CString& content)
    {
        CAPPParamItem row;
        row.AddChild("id", id);
        row.AddChild("company_id", "1001");
        row.AddChild("department_id", "7");
        row.AddChild("type", "s_order_temp");
        row.AddChild("name", name);
        row.AddChild("version", "1");
        row.AddChild("is_used", used);
        row.AddChild("content", content.str());
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
    }
    std::string Sent(const FakeCall& call, const char* field)
    {
        CAPPParamItem params;
        (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
        const CAPPParamItem* items = params.FindChild("items");
        const CAPPParamItem* item =
            items != nullptr && !items->children.empty() ? items->children[0].get() : nullptr;
        return item != nullptr ? item->GetChildValue(field) : params.GetChildValue(field);
    }

    FakeService fake;
    CAppReplyTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    bool clientStarted = false;
};

// The list asks the kind's templates of the page's department; the combo shows them in the
// service's order with the one in use marked, selects it and loads its layout by id.
TEST_F(TemplateRecordsTest, ListMarksTheTemplateInUseAndLoadsItsLayout)
{
    CFormDesignSubDlg& page = OpenOnline();
    const std::vector<FakeCall> lists = fake.CallsTo("/api/queryBillTempVersion");
    ASSERT_EQ(lists.size(), 1U);
    EXPECT_EQ(Sent(lists[0], "type"), "s_order_temp");
    EXPECT_EQ(Sent(lists[0], "department_id"), "7");
    EXPECT_EQ(Sent(lists[0], "rows"), "50");
    EXPECT_EQ(ComboTexts(), (std::vector<std::string>{"标准托运单(应用)", "窄幅托运单"}));
    EXPECT_EQ(SelectedText(), "标准托运单(应用)");
    const std::vector<FakeCall> contents = fake.CallsTo("/api/queryBillTemp");
    ASSERT_EQ(contents.size(), 1U);
    EXPECT_EQ(Sent(contents[0], "id"), "605");
    EXPECT_EQ(Sent(contents[0], "department_id"), "7");
    EXPECT_EQ(page.m_currentTemplateId, "605");
    // The layout on screen is the served one, item for item.
    CFormDesignSubDlg reference(&host, "s_order_temp", "托运单");
    ASSERT_TRUE(reference.Create(kChildPageTemplateId, &host));
    ASSERT_TRUE(reference.ImportText(ServedTemplate("s_order_temp")));
    EXPECT_EQ(page.GetRoot()->WriteXml(), reference.GetRoot()->WriteXml());
    reference.DestroyWindow();
    if (const char* keep = std::getenv("TAVO_KEEP_RECORDS_PNG"))
        RenderWindow(page.GetSafeHwnd()).SavePng(keep);
    // In use: it can be stopped, not applied or deleted.
    EXPECT_FALSE(Enabled(kCmdDelete));
    EXPECT_FALSE(Enabled(kApply));
    EXPECT_TRUE(Enabled(kDisable));
}

// 应用 on the second template moves the mark; the first loses it on the service, in the combo
// and in the local rows of the kind before any download, and the layout-in-use copy follows.
// 停用 then takes the mark away.
TEST_F(TemplateRecordsTest, ApplyMovesTheInUseMarkAndDisableTakesItAway)
{
    const CString waybill = ServedTemplate("s_order_temp");
    StoreLocal("605", Utf8Text(u8"标准托运单"), "1", waybill);
    StoreLocal("606", Utf8Text(u8"窄幅托运单"), "0", waybill);
    CFormDesignSubDlg& page = OpenOnline();
    Combo().SetCurSel(1, TRUE);
    EXPECT_TRUE(PumpUntil([&] { return fake.CallsTo("/api/queryBillTemp").size() == 2; }, 10000));
    EXPECT_EQ(page.m_currentTemplateId, "606");
    EXPECT_TRUE(Enabled(kApply));
    EXPECT_TRUE(Enabled(kCmdDelete));
    EXPECT_FALSE(Enabled(kDisable));

    auto applied = AnsweredAfter("/api/applyBillTemp");
    Command(kApply);
    ASSERT_TRUE(PumpUntil(applied, 10000));
    ASSERT_TRUE(PumpUntil([&] { return ComboTexts().back() == "窄幅托运单(应用)"; }, 10000));
    EXPECT_EQ(Sent(fake.CallsTo("/api/applyBillTemp").back(), "id"), "606");
    EXPECT_EQ(ComboTexts(), (std::vector<std::string>{"标准托运单", "窄幅托运单(应用)"}));
    EXPECT_EQ(SelectedText(), "窄幅托运单(应用)");
    EXPECT_EQ(fake.TemplateField("605", "is_used"), "0");
    EXPECT_EQ(fake.TemplateField("606", "is_used"), "1");
    EXPECT_EQ(LocalRow("605").first, "0");
    EXPECT_EQ(theLogisticsDB.GetConfigParam("xml", "s_order_temp", CString()),
              CString(Utf8Text(u8"窄幅托运单").c_str()));
    EXPECT_FALSE(Enabled(kApply));
    EXPECT_TRUE(Enabled(kDisable));

    auto disabled = AnsweredAfter("/api/disableBillTemp");
    Command(kDisable);
    ASSERT_TRUE(PumpUntil(disabled, 10000));
    ASSERT_TRUE(PumpUntil([&] { return ComboTexts().back() == "窄幅托运单"; }, 10000));
    EXPECT_EQ(ComboTexts(), (std::vector<std::string>{"标准托运单", "窄幅托运单"}));
    EXPECT_EQ(fake.TemplateField("606", "is_used"), "0");
    // The template just taken out of use stays chosen, though its text lost the mark ...
    EXPECT_EQ(SelectedText(), "窄幅托运单");
    EXPECT_EQ(page.m_currentTemplateId, "606");
    EXPECT_TRUE(Enabled(kApply));
    EXPECT_FALSE(Enabled(kDisable));

    // ... so 删除 right after removes that one, not the first of the list.
    PushModalAction([](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    auto deleted = AnsweredAfter("/api/deleteBillTemp");
    Command(kCmdDelete);
    ASSERT_TRUE(PumpUntil(deleted, 10000));
    EXPECT_EQ(Sent(fake.CallsTo("/api/deleteBillTemp").back(), "id"), "606");
    EXPECT_EQ(fake.TemplateIds("s_order_temp", "7"), (std::vector<std::string>{"605"}));
}

// 新建 refuses a name the list holds; a new name starts an empty layout (the root keeps its
// settings) that lives only in the page until 保存, whose answer gives it the service's id; the
// saved content is the page's text byte for byte, and reading it back gives the same layout.
TEST_F(TemplateRecordsTest, NewTemplateIsSavedToTheServiceAndReadBackTheSame)
{
    CFormDesignSubDlg& page = OpenOnline();
    const CRect paper = page.GetRoot()->value_rc;
    CString warned;
    AnswerName("标准托运单");
    PushModalAction([&warned](HWND hwnd) {
        auto* box = static_cast<CWarningDlg*>(CWnd::FromHandlePermanent(hwnd));
        warned = box->m_text;
        box->EndDialog(IDOK);
    });
    Command(kCmdNew);
    EXPECT_EQ(warned, "您新建的模板名字已经存在，请重新输入模板名称！");
    EXPECT_EQ(Combo().GetCount(), 2);
    EXPECT_GT(page.GetRoot()->GetChildCount(), 0);
    AnswerName(nullptr);
    Command(kCmdNew);
    EXPECT_EQ(Combo().GetCount(), 2);

    AnswerName("冷链托运单");
    Command(kCmdNew);
    ASSERT_EQ(Combo().GetCount(), 3);
    EXPECT_EQ(SelectedText(), "冷链托运单");
    EXPECT_EQ(page.GetRoot()->GetChildCount(), 0);
    EXPECT_EQ(page.GetRoot()->value_rc, paper);
    EXPECT_EQ(page.GetTree().GetCount(), 1U);
    // No pane keeps an item of the old layout: the root is selected everywhere.
    EXPECT_EQ(page.GetCanvas()->GetSelectedItem(), page.GetRoot());
    EXPECT_EQ(page.GetCurrentItem(), page.GetRoot());
    EXPECT_FALSE(Enabled(kApply));
    EXPECT_TRUE(Enabled(kCmdDelete));

    // A caption with quotes and Chinese text goes to the service unchanged.
    ASSERT_TRUE(page.ImportText(ServedTemplate("s_order_temp")));
    CControlItem* number = Find(page.GetRoot(), "number", "edit");
    ASSERT_NE(number, nullptr);
    number->displayname = "运单号 \"冷链\" 'A'";
    auto saved = AnsweredAfter("/api/saveBillTemp");
    page.GetPanel().SendMessage(WM_COMMAND, MAKEWPARAM(kPanelSave, BN_CLICKED), 0);
    const CString edited = page.GetRoot()->WriteXml(); // with the tab order the save set
    const std::string sent = page.ExportText().str();
    // Changed after the save: reading the template back brings the saved caption again.
    number->displayname = "未保存";
    ASSERT_TRUE(PumpUntil(saved, 10000));
    const FakeCall save = fake.CallsTo("/api/saveBillTemp").back();
    EXPECT_EQ(Sent(save, "type"), "s_order_temp");
    EXPECT_EQ(Sent(save, "name"), Utf8Text(u8"冷链托运单"));
    EXPECT_EQ(Sent(save, "id"), "");
    EXPECT_EQ(Sent(save, "department_id"), "7");
    EXPECT_EQ(Sent(save, "content"), sent);
    const std::vector<std::string> ids = fake.TemplateIds("s_order_temp", "7");
    ASSERT_EQ(ids.size(), 3U);
    EXPECT_EQ(fake.TemplateField(ids[2], "content"), sent);
    // The answer's id reaches the entry; the page reads the saved template back from the service.
    ASSERT_TRUE(PumpUntil([&] { return page.m_currentTemplateId == ids[2].c_str(); }, 10000));
    ASSERT_TRUE(
        PumpUntil([&] { return Sent(fake.CallsTo("/api/queryBillTemp").back(), "id") == ids[2]; }, 10000));
    ASSERT_TRUE(PumpUntil(
        [&] { return Find(page.GetRoot(), "number", "edit")->displayname == "运单号 \"冷链\" 'A'"; }, 10000));
    EXPECT_EQ(page.GetRoot()->WriteXml(), edited);
    EXPECT_TRUE(Enabled(kApply));
    // Not in use: the layout-in-use copy stays the service's.
    EXPECT_TRUE(theLogisticsDB.GetConfigParam("xml", "s_order_temp", CString()).IsEmpty());
}

// Saving the template in use also rewrites the layout-in-use copy; a new version on the service.
TEST_F(TemplateRecordsTest, SavingTheTemplateInUseRewritesTheLayoutInUse)
{
    CFormDesignSubDlg& page = OpenOnline();
    Find(page.GetRoot(), "number", "edit")->displayname = "单号";
    auto saved = AnsweredAfter("/api/saveBillTemp");
    page.GetPanel().SendMessage(WM_COMMAND, MAKEWPARAM(kPanelSave, BN_CLICKED), 0);
    ASSERT_TRUE(PumpUntil(saved, 10000));
    EXPECT_EQ(Sent(fake.CallsTo("/api/saveBillTemp").back(), "id"), "605");
    EXPECT_EQ(fake.TemplateField("605", "version"), "4");
    EXPECT_EQ(fake.TemplateField("605", "content"), page.ExportText().str());
    EXPECT_EQ(theLogisticsDB.GetConfigParam("xml", "s_order_temp", CString()),
              CString(Utf8Text(u8"标准托运单").c_str()));
    const CString copy = theLogisticsDB.GetParamContent("1001", "7", "s_order_temp", CString(),
                                                        CString(Utf8Text(u8"标准托运单").c_str()));
    EXPECT_EQ(copy, page.ExportText());
}

// 复制新建 keeps the layout and accepts a name the list holds; after the save answer every entry
// of that name carries the returned id.
TEST_F(TemplateRecordsTest, CopyNewKeepsTheLayoutAndItsNameTakesTheSavedId)
{
    CFormDesignSubDlg& page = OpenOnline();
    const CString layout = page.GetRoot()->WriteXml();
    AnswerName("窄幅托运单");
    Command(kCmdCopyNew);
    ASSERT_EQ(Combo().GetCount(), 3);
    EXPECT_EQ(SelectedText(), "窄幅托运单");
    EXPECT_EQ(page.GetRoot()->WriteXml(), layout);
    auto saved = AnsweredAfter("/api/saveBillTemp");
    page.GetPanel().SendMessage(WM_COMMAND, MAKEWPARAM(kPanelSave, BN_CLICKED), 0);
    ASSERT_TRUE(PumpUntil(saved, 10000));
    const std::vector<std::string> ids = fake.TemplateIds("s_order_temp", "7");
    ASSERT_EQ(ids.size(), 3U);
    ASSERT_TRUE(PumpUntil([&] { return page.GetTemplates()[1]->GetValue("id") == ids[2].c_str(); }, 10000));
    EXPECT_EQ(page.GetTemplates()[2]->GetValue("id"), CString(ids[2].c_str()));
}

// 删除 asks first for a saved template and deletes it on the service and locally; the template
// in use cannot be deleted; a template never saved goes without a question, and only the first
// entry of its name.
TEST_F(TemplateRecordsTest, DeleteAsksForSavedTemplatesAndDropsUnsavedOnesAtOnce)
{
    StoreLocal("606", Utf8Text(u8"窄幅托运单"), "0", ServedTemplate("s_order_temp"));
    OpenOnline();
    Combo().SetCurSel(1, TRUE);
    std::string question;
    PushModalAction([&question](HWND box) {
        question = static_cast<CQueryDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
    });
    Command(kCmdDelete);
    EXPECT_EQ(question, "    您真的要彻底删除该模版吗?  删除后将不能恢复!");
    ProcessEvents();
    EXPECT_TRUE(fake.CallsTo("/api/deleteBillTemp").empty());

    PushModalAction([](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    auto deleted = AnsweredAfter("/api/deleteBillTemp");
    Command(kCmdDelete);
    ASSERT_TRUE(PumpUntil(deleted, 10000));
    ASSERT_TRUE(PumpUntil([&] { return Combo().GetCount() == 1; }, 20000));
    EXPECT_EQ(Sent(fake.CallsTo("/api/deleteBillTemp").back(), "id"), "606");
    EXPECT_EQ(fake.TemplateIds("s_order_temp", "7"), (std::vector<std::string>{"605"}));
    EXPECT_TRUE(LocalRow("606").first.empty());
    EXPECT_EQ(SelectedText(), "标准托运单(应用)");
    EXPECT_FALSE(Enabled(kCmdDelete));

    // Two unsaved copies of one name: deleting goes without a question and removes the first.
    AnswerName("草稿");
    Command(kCmdCopyNew);
    AnswerName("草稿");
    Command(kCmdCopyNew);
    ASSERT_EQ(Combo().GetCount(), 3);
    Combo().SetCurSel(2, TRUE);
    const size_t boxes = MessageBoxLog().size();
    Command(kCmdDelete);
    EXPECT_EQ(MessageBoxLog().size(), boxes);
    EXPECT_EQ(ComboTexts(), (std::vector<std::string>{"标准托运单(应用)", "草稿"}));
    EXPECT_EQ(fake.CallsTo("/api/deleteBillTemp").size(), 1U);
}

// 应用到其他部门 sends the chosen department and the template; cancelling sends nothing.
TEST_F(TemplateRecordsTest, ApplyToAnotherDepartmentSendsTheChosenDepartment)
{
    OpenOnline();
    const auto choose = [this](int index) {
        PushModalAction([this, index](HWND hwnd) {
            auto* picker = static_cast<CSelectDepartmentDlg*>(CWnd::FromHandlePermanent(hwnd));
            auto* box = static_cast<CMyComboBox*>(picker->FindItem("department_name")->window);
            EXPECT_TRUE(PumpUntil([box] { return box->GetCount() > 0; }, 20000));
            EXPECT_EQ(Sent(fake.CallsTo("/api/queryDepartment").back(), "department_id"), "7");
            if (index < 0) {
                picker->EndDialog(IDCANCEL);
                return;
            }
            box->SetCurSel(index, TRUE);
            picker->SendMessage(WM_COMMAND, MAKEWPARAM(1911, BN_CLICKED), 0);
        });
    };
    choose(-1);
    Command(kApplyToDepartment);
    ProcessEvents();
    EXPECT_TRUE(fake.CallsTo("/api/applyBillTempToDP").empty());

    choose(1);
    auto copied = AnsweredAfter("/api/applyBillTempToDP");
    Command(kApplyToDepartment);
    ASSERT_TRUE(PumpUntil(copied, 10000));
    const FakeCall call = fake.CallsTo("/api/applyBillTempToDP").back();
    EXPECT_EQ(Sent(call, "id"), "605");
    EXPECT_EQ(Sent(call, "department_id"), "15");
    // The request is logged as it arrives, before the stand-in has booked it.
    EXPECT_TRUE(PumpUntil([&] { return fake.TemplateIds("s_order_temp", "15").size() == 1U; }, 10000));
    // The own department's list is as it was.
    ProcessEvents();
    EXPECT_EQ(ComboTexts(), (std::vector<std::string>{"标准托运单(应用)", "窄幅托运单"}));
}

// A refused change shows the service's message and leaves the list, the combo and the local rows
// as they were.
TEST_F(TemplateRecordsTest, ARefusedApplyChangesNothing)
{
    StoreLocal("605", Utf8Text(u8"标准托运单"), "1", ServedTemplate("s_order_temp"));
    OpenOnline();
    Combo().SetCurSel(1, TRUE);
    fake.FailPath("/api/applyBillTemp", FakeFault::ServiceError);
    CString warned;
    PushModalAction([&warned](HWND hwnd) {
        auto* box = static_cast<CWarningDlg*>(CWnd::FromHandlePermanent(hwnd));
        warned = box->m_text;
        box->EndDialog(IDOK);
    });
    Command(kApply);
    ASSERT_TRUE(PumpUntil([&] { return !warned.IsEmpty(); }, 20000));
    EXPECT_EQ(ComboTexts(), (std::vector<std::string>{"标准托运单(应用)", "窄幅托运单"}));
    EXPECT_EQ(SelectedText(), "窄幅托运单");
    EXPECT_EQ(LocalRow("605").first, "1");
}

// Offline the list comes from the local store; selecting loads the stored layout without a
// request; 保存 keeps a new template under the time of the save and an empty version; 应用 and
// 停用 do nothing.
TEST_F(TemplateRecordsTest, OfflineTheLocalStoreHoldsTheList)
{
    session->offlineMark = true;
    const CString waybill = ServedTemplate("s_order_temp");
    StoreLocal("605", Utf8Text(u8"标准托运单"), "1", waybill);
    StoreLocal("606", Utf8Text(u8"窄幅托运单"), "0", "<item><type>note</type><name>narrow</name></item>");
    CFormDesignSubDlg& page = OpenDesigner("s_order_temp", false);
    EXPECT_EQ(ComboTexts(), (std::vector<std::string>{"标准托运单(应用)", "窄幅托运单"}));
    EXPECT_GT(page.GetRoot()->GetChildCount(), 0);
    Combo().SetCurSel(1, TRUE);
    EXPECT_EQ(page.GetRoot()->name, "narrow");
    EXPECT_EQ(page.m_currentTemplateId, "606");
    Command(kApply);
    Command(kDisable);
    EXPECT_EQ(LocalRow("606").first, "0");

    AnswerName("离线模板");
    Command(kCmdNew);
    ASSERT_TRUE(page.ImportText(waybill));
    const long before = static_cast<long>(std::time(nullptr));
    page.GetPanel().SendMessage(WM_COMMAND, MAKEWPARAM(kPanelSave, BN_CLICKED), 0);
    const long after = static_cast<long>(std::time(nullptr));
    const CString id = page.GetTemplates().back()->GetValue("id");
    EXPECT_GE(std::atol(id.GetString()), before);
    EXPECT_LE(std::atol(id.GetString()), after);
    EXPECT_EQ(LocalRow(id.GetString()), (std::pair<std::string, std::string>{"0", Utf8Text(u8"离线模板")}));
    // The entry is selected again and shows the layout as saved, not as it was at 新建.
    EXPECT_EQ(SelectedText(), "离线模板");
    EXPECT_NE(Find(page.GetRoot(), "number", "edit"), nullptr);
    EXPECT_EQ(theLogisticsDB.GetPrintTemplateContent(id), page.ExportText());
}
