// 我的信息 against the stand-in: the own record shown with the read-only fields and the fixed
// choices, 保存 off while nothing changed; 性别 shown as its word and saved as its code; font sizes
// clamped as the login clamps them; the password dialog opened by name for the own account; the tab
// page never reaching left of its edge; the trees 保存 and 修改密码 post, and a log that keeps
// neither the password nor its digest.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/accounts/ChangePasswordDlg.h"
#include "Tavo/admin/settings/MyInfoSubDlg.h"
#include "Tavo/admin/settings/RZWMSParamsSettingPersonalPage.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/crypto/MD5.h"
#include "src/system/Log.h"
#include "tests/support/FakeServiceAdminAccounts.h"
#include "tests/support/FakeServiceSettings.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

std::string MyInfoUtf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The program's combo for every drop-down, inside the record form too.
void CreateMyInfoTestControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    if (item.type == "table") {
        for (CControlItem* child : item.GetChildren())
            CreateMyInfoTestControls(*child, dialog, mode);
        return;
    }
    CreatePageControls(item, dialog, mode);
}

// The program's own item windows while it lives.
struct MyInfoProgramWindows {
    MyInfoProgramWindows() : saved(InstallControlItemContext(&windows)) {}
    ~MyInfoProgramWindows() { (void)InstallControlItemContext(saved); }
    MyInfoProgramWindows(const MyInfoProgramWindows&) = delete;
    MyInfoProgramWindows& operator=(const MyInfoProgramWindows&) = delete;
    CItemWindowsContext windows;
    CControlItemContext* saved;
};

class MyInfoSubDlgTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_user_info") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        testWindows.makeControls = &CreateMyInfoTestControls;
        tms.departmentId = "7";
        session = std::make_unique<CSession>();
        session->userName = "demo";
        session->fontSize = 1;
        theSession = session.get();
    }
    void TearDown() override
    {
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    std::unique_ptr<CMyInfoSubDlg> OpenInfo()
    {
        RegisterChildPageTemplate();
        auto page = std::make_unique<CMyInfoSubDlg>(&host);
        page->SetDialogSize(800, 700);
        EXPECT_TRUE(page->Create(kChildPageTemplateId, &host));
        page->MoveWindow(0, 0, 800, 600);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return !page->GetItemValue(CMyInfoSubDlg::kForm, "email").IsEmpty(); }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static CControlItem* Field(CMyInfoSubDlg& page, const char* name)
    {
        return page.FindItemIn(CMyInfoSubDlg::kForm, name);
    }
    static bool Enabled(CMyInfoSubDlg& page, int id)
    {
        CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    std::unique_ptr<CSession> session;
};

TEST_F(MyInfoSubDlgTest, TheOwnRecordShowsWithItsReadOnlyFieldsAndChoices)
{
    auto page = OpenInfo();
    const FakeCall asked = fake.CallsTo("/api/queryMe").back();
    EXPECT_NE(asked.json.find(R"("items":[],"department_id":"7")"), std::string::npos) << asked.json;
    EXPECT_EQ(page->GetItemValue(CMyInfoSubDlg::kForm, "email"), "wangxm@shunyuan56.com");
    EXPECT_EQ(page->GetItemValue(CMyInfoSubDlg::kForm, "username"), "demo");
    for (const char* name : {"username", "user_type", "evaluate", "likes", "sex"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(Field(*page, name), nullptr);
        EXPECT_NE(Field(*page, name)->fmt & 0x200u, 0u);
    }
    for (const char* name : {"name", "display_name", "email", "vehicle_number"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(Field(*page, name), nullptr);
        EXPECT_EQ(Field(*page, name)->fmt & 0x200u, 0u);
    }
    EXPECT_EQ(Field(*page, "vehicle_type")->fmt & 0x202u, 0x202u);
    EXPECT_EQ(Field(*page, "font_size")->fmt & 0x1202u, 0x1202u);
    std::vector<std::string> sizes;
    for (const CControlItem* choice : Field(*page, "font_size")->GetChildren())
        sizes.push_back(choice->name.str() + "=" + choice->displayname.str());
    EXPECT_EQ(sizes, (std::vector<std::string>{"0=小", "1=中", "2=大"}));
    std::vector<std::string> sexes;
    for (const CControlItem* choice : Field(*page, "sex")->GetChildren())
        sexes.push_back(choice->name.str() + "=" + choice->displayname.str());
    EXPECT_EQ(sexes, (std::vector<std::string>{"1=男", "2=女"}));
    // Nothing changed yet: nothing to save.
    EXPECT_FALSE(Enabled(*page, kCmdSave));
    page->DestroyWindow();
}

TEST_F(MyInfoSubDlgTest, FontSizesOutsideTheThreeAreTheSmallOne)
{
    const struct {
        const char* text;
        int size;
    } cases[] = {{"0", 0},  {"1", 1},  {"2", 2}, {"3", 0},  {"9", 0},
                 {"-1", 0}, {"12", 0}, {"", 0},  {"大", 0}, {" 2", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CMyInfoSubDlg::ClampFontSize(c.text), c.size) << c.text;
}

TEST_F(MyInfoSubDlgTest, ThePasswordDialogOpensByNameForTheOwnAccount)
{
    tms.Grant("change_password");
    std::vector<OpenedDialog> opened;
    RegisterDialogCreator("CChangePasswordDlg",
                          [&opened](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              opened.push_back({"CChangePasswordDlg", args, nullptr});
                              return nullptr;
                          });
    recorded.push_back("CChangePasswordDlg");
    auto page = OpenInfo();
    ASSERT_NE(page->FindItemById(kCmdChangePassword), nullptr);
    page->OnCommandId(0, kCmdChangePassword);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.GetField("username"), "demo");
    EXPECT_EQ(opened[0].args.mode, 0);
    EXPECT_EQ(opened[0].args.owner, page.get());
    page->DestroyWindow();
}

TEST_F(MyInfoSubDlgTest, WithoutTheRightThereIsNoPasswordButton)
{
    auto page = OpenInfo();
    EXPECT_EQ(page->FindItemById(kCmdChangePassword), nullptr);
    const CControlItem* save = page->FindItemById(kCmdSave);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->value_rc.left, (800 - 80) / 2);
    page->DestroyWindow();
}

TEST_F(MyInfoSubDlgTest, TheTabPageKeepsTheColumnInsideThePage)
{
    const struct {
        int width;
        int left;
        int subWidth;
    } cases[] = {{1200, 200, 800}, {800, 0, 800}, {600, 0, 600}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        CRZWMSParamsSettingPersonalPage tab(&host);
        RegisterChildPageTemplate();
        ASSERT_TRUE(tab.Create(kChildPageTemplateId, &host));
        tab.MoveWindow(0, 0, c.width, 600);
        tab.RecalcLayout();
        ASSERT_NE(tab.SubPage(), nullptr);
        CRect rect;
        tab.SubPage()->GetWindowRect(&rect);
        tab.ScreenToClient(&rect);
        EXPECT_EQ(rect.left, c.left);
        EXPECT_EQ(rect.Width(), c.subWidth);
        // Under the tab's top margin, and twice its bottom margin clear of the tab's foot.
        EXPECT_EQ(rect.top, 10);
        EXPECT_EQ(rect.bottom, 590);
        tab.DestroyWindow();
    }
}

TEST_F(MyInfoSubDlgTest, SaveSendsTheRecordByItsIdWithTheTypedAndTheShownValues)
{
    auto page = OpenInfo();
    CControlItem* city = Field(*page, "city");
    ASSERT_NE(city, nullptr);
    city->SetValue(CString(MyInfoUtf8(u8"宁波").c_str()));
    page->OnItemModified(0, city->id);
    page->OnCommandId(0, kCmdSave);
    ASSERT_TRUE(AwaitPost("/api/updateMe"));
    const SentItems sent = ItemsSentTo("/api/updateMe");
    ASSERT_EQ(sent.size(), 1u);
    // The hidden id first; the read-only fields go back as shown, the typed one as typed.
    ASSERT_FALSE(sent[0].empty());
    EXPECT_EQ(sent[0].front(), "id=3001");
    for (const std::string& field :
         {std::string("username=demo"), std::string("user_type=admin"), "name=" + MyInfoUtf8(u8"王晓明"),
          "display_name=" + MyInfoUtf8(u8"小王"), std::string("email=wangxm@shunyuan56.com"),
          std::string("mobile_bk=13857112345"), "address=" + MyInfoUtf8(u8"杭州市西湖区文三路90号"),
          "city=" + MyInfoUtf8(u8"宁波"), std::string("evaluate=96"), std::string("likes=128"),
          "vehicle_number=" + MyInfoUtf8(u8"浙A8K321"), std::string("vehicle_license=330106198805160011"),
          std::string("driving_license=330106198805160011")})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    EXPECT_EQ(MyInfoField(fake.RecordStore(), "demo", "city"), MyInfoUtf8(u8"宁波"));
    page->DestroyWindow();
}

TEST_F(MyInfoSubDlgTest, SexShowsItsWordAndIsSavedAsItsCode)
{
    const struct {
        const char* picked; // null: 性别 left as the service gave it
        const char* code;
        const char8_t* shown;
    } cases[] = {{nullptr, "1", u8"男"}, {"2", "2", u8"女"}};
    // The box is read as the program reads it, not from its item.
    const MyInfoProgramWindows programWindows;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto page = OpenInfo();
        CControlItem* sex = Field(*page, "sex");
        ASSERT_NE(sex, nullptr);
        auto* box = dynamic_cast<CMyComboBox*>(sex->window);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(platform::GbkToUtf8String(box->GetText().str()), MyInfoUtf8(u8"男"));
        if (c.picked != nullptr) {
            ASSERT_GE(box->SelectCode(c.picked, TRUE), 0);
        } else {
            CControlItem* city = Field(*page, "city");
            city->SetValue(CString(MyInfoUtf8(u8"宁波").c_str()));
            page->OnItemModified(0, city->id);
        }
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(platform::GbkToUtf8String(box->GetText().str()), MyInfoUtf8(c.shown));
        const size_t before = fake.CallsTo("/api/updateMe").size();
        page->OnCommandId(0, kCmdSave);
        ASSERT_TRUE(AwaitPost("/api/updateMe", before + 1));
        const SentItems sent = ItemsSentTo("/api/updateMe");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), std::string("sex=") + c.code), sent[0].end());
        EXPECT_EQ(MyInfoField(fake.RecordStore(), "demo", "sex"), c.code);
        page->DestroyWindow();
    }
}

TEST_F(MyInfoSubDlgTest, ThePasswordChangedFromThePageSendsItsDigestAndTheLogKeepsNeither)
{
    tms.Grant("change_password");
    recorded.push_back("CChangePasswordDlg");
    RegisterDialogCreator("CChangePasswordDlg", &CChangePasswordDlg::MakeForOpener);
    TempDir folder;
    const int threshold = LogThreshold.load();
    LogThreshold = 4;
    ASSERT_EQ(theLog.Open(folder.File("tavo.log").c_str()), 0);
    const std::string password = "Tv7q2LmX";
    auto page = OpenInfo();
    platform::test::PushModalAction([&](HWND box) {
        auto* shown = dynamic_cast<CChangePasswordDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(shown, nullptr);
        for (const char* name : {"password", "password_confirm"}) {
            CControlItem* item = shown->FindItemIn("ACCOUNT", name);
            ASSERT_NE(item, nullptr) << name;
            item->SetValue(CString(password.c_str()));
            shown->OnItemModified(0, item->id);
        }
        (void)shown->OnCommandId(0, 1911);
    });
    // Returns once the dialog ended, which it does by itself when the service took the password.
    page->OnCommandId(0, kCmdChangePassword);
    theLog.Close();
    LogThreshold = threshold;
    char digest[33] = {};
    (void)Md5Hex(reinterpret_cast<const unsigned char*>(password.data()),
                 static_cast<unsigned int>(password.size()), digest);
    EXPECT_EQ(ItemsSentTo("/api/changePassword"),
              (SentItems{{"username=demo", std::string("password=") + digest}}));
    EXPECT_EQ(StoredAccountField(fake.RecordStore(), "demo", "password"), digest);
    std::ifstream in(folder.File("tavo.log"));
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("/api/changePassword"), std::string::npos);
    EXPECT_EQ(text.str().find(password), std::string::npos);
    EXPECT_EQ(text.str().find(digest), std::string::npos);
    page->DestroyWindow();
}

} // namespace
