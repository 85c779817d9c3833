// The department editor and the unloading-site dialog against the stand-in: a stored department
// read again and locked until 修改 (the business type stays read-only), the required name and
// type, a new department saved to the insert path, and sites always of type "site", closed
// only once the service took them.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/departments/AddSiteDlg.h"
#include "Tavo/admin/departments/DepartmentInfoDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// The program's combo for every drop-down, inside the record form too.
void CreateDepartmentEditorTestControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    if (item.type == "table") {
        for (CControlItem* child : item.GetChildren())
            CreateDepartmentEditorTestControls(*child, dialog, mode);
        return;
    }
    CreatePageControls(item, dialog, mode);
}

std::string DepartmentEditorUtf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

class DepartmentEditorTest : public TmsListPageTest
{
  protected:
    // The program's own item windows, read as the program reads its drop-downs.
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        testWindows.makeControls = &CreateDepartmentEditorTestControls;
        m_savedWindows = &ControlItemContext();
        (void)InstallControlItemContext(&m_programWindows);
    }
    void TearDown() override
    {
        (void)InstallControlItemContext(m_savedWindows);
        TmsListPageTest::TearDown();
    }
    // Picks the entry of the code in the drop-down, adding it as the session's constants would.
    static void Choose(CMyDialog& dialog, const char* name, const char* code)
    {
        CControlItem* item = dialog.FindItemIn("DEPARTMENT", name);
        auto* box = item != nullptr ? dynamic_cast<CMyComboBox*>(item->window) : nullptr;
        ASSERT_NE(box, nullptr) << name;
        if (box->FindCode(code) < 0)
            (void)box->AddItem(code, code, nullptr, FALSE);
        box->SetCurSel(box->FindCode(code), TRUE);
        platform::test::ProcessEvents();
    }
    CItemWindowsContext m_programWindows;
    CControlItemContext* m_savedWindows = nullptr;
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_department") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    static void TypeInto(CMyDialog& dialog, const char* name, const std::string& text)
    {
        CControlItem* item = dialog.FindItemIn("DEPARTMENT", name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(CString(text.c_str()));
        dialog.OnItemModified(0, item->id);
    }
    static bool Editable(CMyDialog& dialog, const char* name)
    {
        const CControlItem* item = dialog.FindItemIn("DEPARTMENT", name);
        // Enabled, and not one of the edits that enabling leaves read-only.
        return item != nullptr && (item->state & 0x4) != 0 && (item->fmt & 0x200) == 0;
    }
    // The warning shown while the function runs (UTF-8), empty when none was.
    std::string WarningOf(const std::function<void()>& run)
    {
        auto shown = std::make_shared<std::string>();
        platform::test::PushModalAction([shown](HWND box) {
            if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                *shown = platform::GbkToUtf8String(warning->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        run();
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        return *shown;
    }
};

TEST_F(DepartmentEditorTest, AStoredDepartmentIsReadAgainAndLockedUntilModify)
{
    CDepartmentInfoDlg editor(&host);
    editor.m_record.SetValue("id", "18");
    editor.m_record.SetValue("department_id", "12");
    editor.m_record.SetValue("name", DepartmentEditorUtf8(u8"义乌国际商贸城网点").c_str());
    editor.SetDialogSize(800, 600);
    ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
    // The type as the constants of the session offer it.
    if (auto* box = dynamic_cast<CMyComboBox*>(editor.FindItemIn("DEPARTMENT", "department_type")->window))
        (void)box->AddItem("site", "site", nullptr, FALSE);
    EXPECT_EQ(editor.GetItemValue("DEPARTMENT", "name"),
              DepartmentEditorUtf8(u8"义乌国际商贸城网点").c_str());
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return editor.GetItemValue("DEPARTMENT", "address") ==
                   DepartmentEditorUtf8(u8"义乌市福田街道商城大道88号").c_str();
        },
        20000));
    const FakeCall query = fake.CallsTo("/api/queryDepartment").back();
    EXPECT_NE(query.json.find(R"("id":"18")"), std::string::npos) << query.json;
    EXPECT_NE(query.json.find(R"("department_id":"12")"), std::string::npos) << query.json;
    EXPECT_FALSE(Editable(editor, "name"));
    (void)editor.OnCommandId(0, 1938);
    EXPECT_TRUE(Editable(editor, "name"));
    EXPECT_TRUE(Editable(editor, "address"));
    EXPECT_FALSE(Editable(editor, "d_business_type"));
    TypeInto(editor, "phone", "0579-85209999");
    EXPECT_EQ(WarningOf([&] { (void)editor.OnCommandId(0, 1901); }), "");
    ASSERT_TRUE(AwaitPost("/api/updateDepartment"));
    const SentItems sent = ItemsSentTo("/api/updateDepartment");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "id=18"), sent[0].end());
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "phone=0579-85209999"), sent[0].end());
    EXPECT_TRUE(fake.CallsTo("/api/insertDepartment").empty());
    editor.DestroyWindow();
}

TEST_F(DepartmentEditorTest, ANewDepartmentNeedsItsNameAndType)
{
    const struct {
        const char* name;
        const char* type;
        std::string warning;
    } cases[] = {
        {nullptr, "site", DepartmentEditorUtf8(u8"【网点名称:】的内容不能为空，请输入正确内容后再保存!")},
        {"绍兴柯桥网点", nullptr, DepartmentEditorUtf8(u8"【类型:】的内容不能为空，请输入正确内容后再保存!")},
        {"绍兴柯桥网点", "site", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        CDepartmentInfoDlg editor(&host);
        editor.m_editNew = 1;
        editor.SetDialogSize(800, 600);
        ASSERT_TRUE(editor.Create(CRZBaseDlg::kEmptyTemplate, &host));
        if (c.name != nullptr)
            TypeInto(editor, "name", platform::GbkToUtf8String(c.name));
        if (c.type != nullptr)
            Choose(editor, "department_type", c.type);
        EXPECT_EQ(WarningOf([&] { (void)editor.OnCommandId(0, 1901); }), c.warning);
        if (c.warning.empty()) {
            ASSERT_TRUE(AwaitPost("/api/insertDepartment"));
            const SentItems sent = ItemsSentTo("/api/insertDepartment");
            EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "department_type=site"), sent[0].end());
        }
        editor.DestroyWindow();
    }
    EXPECT_EQ(fake.CallsTo("/api/insertDepartment").size(), 1U);
}

TEST_F(DepartmentEditorTest, ASiteIsAlwaysOfTypeSiteAndTheDialogClosesOnlyOnceTaken)
{
    {
        CAddSiteDlg site(&host);
        site.SetDialogSize(400, 320);
        ASSERT_TRUE(site.Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_EQ(WarningOf([&] { (void)site.OnCommandId(0, 1901); }),
                  DepartmentEditorUtf8(u8"【卸货点:】的内容不能为空，请输入正确内容后再保存!"));
        EXPECT_TRUE(fake.CallsTo("/api/insertDepartment").empty());
        site.DestroyWindow();
    }
    CAddSiteDlg modal(&host);
    modal.SetDialogSize(400, 320);
    bool openAfterRefusal = false;
    platform::test::PushModalAction([&](HWND box) {
        auto* shown = dynamic_cast<CAddSiteDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(shown, nullptr);
        TypeInto(*shown, "name", DepartmentEditorUtf8(u8"萧山机场卸货点"));
        fake.FailPath("/api/insertDepartment", FakeFault::ServiceError, 1);
        std::string refused;
        platform::test::PushModalAction([&refused](HWND warningBox) {
            refused = "shown";
            static_cast<CDialog*>(CWnd::FromHandle(warningBox))->EndDialog(IDOK);
        });
        (void)shown->OnCommandId(0, 1901);
        (void)platform::test::PumpUntil([&] { return !refused.empty(); }, 20000);
        openAfterRefusal = shown->IsWindowVisible() != FALSE;
        (void)shown->OnCommandId(0, 1901);
    });
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_TRUE(openAfterRefusal);
    ASSERT_EQ(fake.CallsTo("/api/insertDepartment").size(), 2U);
    const SentItems sent = ItemsSentTo("/api/insertDepartment");
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "department_type=site"), sent[0].end());
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "name=" + DepartmentEditorUtf8(u8"萧山机场卸货点")),
              sent[0].end());
}

} // namespace
