// The print-template picker 选择打印模板: whichever way the user leaves the combo (the template
// it opened on, a template chosen by its name, or by its place), OK hands back that template's
// id, type and name, and remembers the name for the next picker of the type.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/print/SelectPrintTempDlg.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/base/CodePage.h"
#include "tests/Tavo/print/DesignerFixture.h"

#include <string>

namespace
{

class TemplatePickerTest : public DesignerFixture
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
        for (const auto& [id, name] : {std::pair{"501", "标签A"}, std::pair{"502", "标签B"}}) {
            CAPPParamItem row;
            row.AddChild("id", id);
            row.AddChild("company_id", "1001");
            row.AddChild("department_id", "7");
            row.AddChild("type", "s_order_label");
            row.AddChild("name", platform::GbkToUtf8String(name));
            row.AddChild("version", "1");
            row.AddChild("is_used", "1");
            row.AddChild("content", "<item/>");
            ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
        }
    }

    ProgramStoreScope store;
};

} // namespace

TEST_F(TemplatePickerTest, OkHandsBackTheIdOfTheTemplateTheComboShows)
{
    enum class Pick { AsOpened, ByName, ByPlace };
    struct Case {
        const char* remembered; // the name the last picker of the type kept
        Pick pick;
        const char* text; // the name chosen, or the place as digits
        const char* id;
        const char* name;
    };
    const Case cases[] = {
        {"标签B", Pick::AsOpened, "", "502", "标签B"},
        {"标签B", Pick::ByName, "标签A", "501", "标签A"},
        {"标签A", Pick::ByPlace, "1", "502", "标签B"},
        {"标签A", Pick::ByPlace, "0", "501", "标签A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.remembered) + " -> " + c.text);
        ASSERT_TRUE(SetConfigValue("s_order_label_temp_name", c.remembered));
        CSelectPrintTempDlg picker(&host);
        picker.SetDialogSize(320, 240);
        picker.m_printType = "s_order_label";
        platform::test::PushModalAction([&picker, &c](HWND) {
            CControlItem* combo = picker.FindItem("name");
            auto* box = combo != nullptr ? static_cast<CMyComboBox*>(combo->window) : nullptr;
            if (box == nullptr) {
                ADD_FAILURE() << "the picker shows no template combo";
                picker.EndDialog(IDCANCEL);
                return;
            }
            if (c.pick == Pick::ByName) {
                EXPECT_GE(box->SelectString(c.text, TRUE), 0);
            } else if (c.pick == Pick::ByPlace) {
                EXPECT_GE(box->SetCurSel(std::stoi(c.text), TRUE), 0);
            }
            platform::test::ProcessEvents();
            picker.ConfirmForm(0, 0);
        });
        EXPECT_EQ(picker.DoModal(), IDOK);
        EXPECT_EQ(picker.m_chosenTemplateId, c.id);
        EXPECT_EQ(picker.m_record.GetValue("id"), c.id);
        EXPECT_EQ(picker.m_printType, "s_order_label");
        EXPECT_EQ(picker.m_chosenTemplateName, c.name);
        EXPECT_EQ(GetConfigValue("s_order_label_temp_name"), c.name);
    }
}
