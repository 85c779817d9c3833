// 设置缺省打印模板: the three combos list the department's templates in use of their print type,
// 确定 keeps the picked ids as this machine's defaults, 取消 keeps nothing, and a reopened
// dialog starts on what was kept.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/print/defaults/RZSetPrintDefaultTempDlg.h"
#include "Tavo/store/EntryPoints.h"
#include "tests/Tavo/print/DesignerFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// The name is char8_t so that the Chinese literals are UTF-8 bytes whatever character set the
// compiler uses for plain strings. The other columns are ASCII text, numbers included, because a
// row is filled with strings.
struct SampleTemplate {
    const char* id;
    const char* department;
    const char* type;
    const char8_t* name;
    const char* used;
};

// Two waybill layouts and an envelope in use at branch 7; one retired layout, one of another
// branch and one of another kind that no combo may offer; no label template at all.
constexpr SampleTemplate kSampleTemplates[] = {
    {"21", "7", "s_order_temp", u8"标准托运单", "1"}, {"22", "7", "s_order_temp", u8"窄幅托运单", "1"},
    {"23", "7", "s_order_temp", u8"旧托运单", "0"},   {"24", "9", "s_order_temp", u8"义乌托运单", "1"},
    {"35", "7", "s_order_envelope", u8"信封", "1"},   {"41", "7", "s_order_receipt", u8"回单", "1"},
};

// Saves the sample templates for each test and drives the modal dialog through Run. The helpers
// read the combos while the dialog is open, and Setting reads what was kept after it has closed.
class DefaultTemplatesTest : public DesignerFixture
{
  protected:
    void SetUp() override
    {
        DesignerFixture::SetUp();
        // A fatal assertion in SetUp makes GoogleTest skip the test body, so no test runs on a
        // store that did not open or on half-saved rows.
        ASSERT_TRUE(store.Open());
        // Database and session are given the same company and branch. They match the rows'
        // company_id "1001" and department "7", which leaves row 24 of department "9" as the
        // foreign one.
        theLogisticsDB.SetCompanyId("1001");
        theLogisticsDB.SetDepartmentId("7");
        session->companyId = "1001";
        session->departmentId = "7";
        session->workingDepartmentId = "7";
        for (const SampleTemplate& sample : kSampleTemplates) {
            CAPPParamItem row;
            row.AddChild("id", sample.id);
            row.AddChild("company_id", "1001");
            row.AddChild("department_id", sample.department);
            row.AddChild("type", sample.type);
            // char8_t is a type of its own, so the pointer has to be cast to const char*. The
            // bytes stay the same UTF-8 text that the tests later compare with.
            row.AddChild("name", reinterpret_cast<const char*>(sample.name));
            row.AddChild("version", "1");
            row.AddChild("is_used", sample.used);
            row.AddChild("content", "<item name=\"root\"/>");
            ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
        }
    }

    // Null when the dialog has no item of that name, or when the item's window is missing or is
    // not a CMyComboBox. Entries and Shown accept that null.
    static CMyComboBox* Combo(CMyDialog& dialog, const char* printType)
    {
        CControlItem* item = dialog.FindItem(printType);
        return item != nullptr ? dynamic_cast<CMyComboBox*>(item->window) : nullptr;
    }

    // Texts come in combo order from index 0, so a position in the result is also the index to
    // pass to SetCurSel. A null box gives an empty list.
    static std::vector<std::string> Entries(CMyComboBox* box)
    {
        std::vector<std::string> texts;
        for (int i = 0; box != nullptr && i < box->GetCount(); ++i)
            texts.emplace_back(box->GetItemText(i));
        return texts;
    }

    // Empty when there is no box or nothing is selected, which the combo reports as a negative
    // index.
    static std::string Shown(CMyComboBox* box)
    {
        if (box == nullptr || box->GetCurSel() < 0)
            return {};
        return box->GetItemText(box->GetCurSel());
    }

    // Runs the dialog at the editor's size; the action sees it open, then presses the button.
    template <class Action> INT_PTR Run(Action action, int button)
    {
        CRZSetPrintDefaultTempDlg dialog(&host);
        dialog.SetDialogSize(400, 400);
        // DoModal does not return until the dialog closes, so the action is queued first and runs
        // inside the modal loop. The dialog may be captured by reference because it outlives that
        // loop. A fatal assertion in the action leaves only the action: the button is still
        // pressed and the dialog can still close. In these tests button 1911 ends with IDOK, while
        // 1905 leaves without it.
        PushModalAction([&dialog, action, button](HWND) {
            action(dialog);
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        });
        return dialog.DoModal();
    }

    // Takes the key from the dialog's own naming function, so the tests follow the name under
    // which the dialog keeps a print type's choice.
    static CString Setting(const char* printType)
    {
        return GetConfigValue(CRZSetPrintDefaultTempDlg::DefaultSettingName(printType));
    }

    ProgramStoreScope store;
};

} // namespace

// Of the six sample rows, 21 and 22 reach the waybill combo; 23 fails on is_used "0" and 24 on its
// department. Row 35 is the one envelope, and the receipt row 41 must show up in none of the three
// lists.
TEST_F(DefaultTemplatesTest, EachComboOffersOnlyTheBranchsTemplatesInUseOfItsType)
{
    std::vector<std::string> waybills;
    std::vector<std::string> envelopes;
    std::vector<std::string> labels;
    // The texts are copied out to the test's own vectors because the dialog is local to Run and
    // gone by the time they are compared.
    Run(
        [&](CMyDialog& dialog) {
            waybills = Entries(Combo(dialog, "s_order_temp"));
            envelopes = Entries(Combo(dialog, "s_order_envelope"));
            labels = Entries(Combo(dialog, "s_order_label"));
            EXPECT_EQ(dialog.FindItem("s_order_temp")->displayname, "运单模板:");
            EXPECT_EQ(dialog.FindItem("s_order_envelope")->displayname, "信封模板:");
            EXPECT_EQ(dialog.FindItem("s_order_label")->displayname, "标签模板:");
            // w = 400 - 2 x 10 - 100: the value column runs from 90 to 370.
            EXPECT_EQ(dialog.FindItem("s_order_label")->value_rc, CRect(90, 104, 370, 136));
        },
        1905);
    // Comparing whole vectors checks the order as well: 21 comes before 22.
    EXPECT_EQ(waybills, (std::vector<std::string>{"标准托运单", "窄幅托运单"}));
    EXPECT_EQ(envelopes, (std::vector<std::string>{"信封"}));
    EXPECT_TRUE(labels.empty());
}

// One of three combos is picked. Index 0 of the envelopes is row 35, so "35" is stored; the
// waybill setting stays empty and the label setting keeps its earlier "99".
TEST_F(DefaultTemplatesTest, OkKeepsThePickedTemplatesAndLeavesTheUnpickedSettingsAlone)
{
    // The label setting names a template of a machine that no longer has it: nothing to pick, so
    // it stays as it was.
    ASSERT_TRUE(SetConfigValue(CRZSetPrintDefaultTempDlg::DefaultSettingName("s_order_label"), "99"));
    const INT_PTR result = Run(
        [](CMyDialog& dialog) {
            CMyComboBox* envelopes = Combo(dialog, "s_order_envelope");
            ASSERT_NE(envelopes, nullptr);
            envelopes->SetCurSel(0, TRUE);
        },
        1911);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Setting("s_order_envelope"), "35");
    EXPECT_EQ(Setting("s_order_temp"), "");
    EXPECT_EQ(Setting("s_order_label"), "99");
}

// Both combos hold a real choice when the dialog is left, so the empty settings afterwards show
// that a choice alone writes nothing.
TEST_F(DefaultTemplatesTest, CancelKeepsNothing)
{
    const INT_PTR result = Run(
        [](CMyDialog& dialog) {
            Combo(dialog, "s_order_temp")->SetCurSel(1, TRUE);
            Combo(dialog, "s_order_envelope")->SetCurSel(0, TRUE);
        },
        1905);
    EXPECT_NE(result, IDOK);
    EXPECT_EQ(Setting("s_order_temp"), "");
    EXPECT_EQ(Setting("s_order_envelope"), "");
}

// Index 1 of the waybills is row 22 and index 0 of the envelopes is row 35. The second run picks
// nothing, so whatever it shows comes from the stored ids.
TEST_F(DefaultTemplatesTest, AReopenedDialogStartsOnTheKeptTemplates)
{
    Run(
        [](CMyDialog& dialog) {
            Combo(dialog, "s_order_temp")->SetCurSel(1, TRUE);
            Combo(dialog, "s_order_envelope")->SetCurSel(0, TRUE);
        },
        1911);
    // Fatal, because the second run proves nothing unless the first one stored its choice.
    ASSERT_EQ(Setting("s_order_temp"), "22");
    std::string waybill;
    std::string envelope;
    Run(
        [&](CMyDialog& dialog) {
            waybill = Shown(Combo(dialog, "s_order_temp"));
            envelope = Shown(Combo(dialog, "s_order_envelope"));
        },
        1911);
    EXPECT_EQ(waybill, "窄幅托运单");
    EXPECT_EQ(envelope, "信封");
    // Confirming the preset choice again keeps the same ids.
    EXPECT_EQ(Setting("s_order_temp"), "22");
    EXPECT_EQ(Setting("s_order_envelope"), "35");
}

// The samples hold no label template, so this test adds two before opening the dialog, enough to
// tell the picked one from its neighbour.
TEST_F(DefaultTemplatesTest, ALabelTemplatePickedIsKeptAndPresetWhenTheDialogOpensAgain)
{
    // The first pair spells out its type, which gives the list its element type; the second is
    // converted to it.
    for (const auto& [id, name] :
         {std::pair<const char*, const char8_t*>{"51", u8"小标签"}, {"52", u8"大标签"}}) {
        CAPPParamItem row;
        row.AddChild("id", id);
        row.AddChild("company_id", "1001");
        row.AddChild("department_id", "7");
        row.AddChild("type", "s_order_label");
        row.AddChild("name", reinterpret_cast<const char*>(name));
        row.AddChild("version", "1");
        row.AddChild("is_used", "1");
        row.AddChild("content", "<item name=\"root\"/>");
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
    }
    std::vector<std::string> labels;
    std::string picked;
    Run(
        [&](CMyDialog& dialog) {
            CMyComboBox* box = Combo(dialog, "s_order_label");
            ASSERT_NE(box, nullptr);
            labels = Entries(box);
            // Looked up by its text, so the test does not depend on the order in which the combo
            // lists the two labels.
            const auto big = std::find(labels.begin(), labels.end(), "大标签");
            ASSERT_NE(big, labels.end());
            box->SetCurSel(static_cast<int>(big - labels.begin()), TRUE);
            picked = Shown(box);
        },
        1911);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(picked, "大标签");
    EXPECT_EQ(Setting("s_order_label"), "52");
    // The other two were not picked and stay unset.
    EXPECT_EQ(Setting("s_order_temp"), "");
    EXPECT_EQ(Setting("s_order_envelope"), "");
    std::string shown;
    // Left with 1905, so this run only looks: the preset must come from the stored "52", which is
    // still there afterwards.
    Run([&](CMyDialog& dialog) { shown = Shown(Combo(dialog, "s_order_label")); }, 1905);
    EXPECT_EQ(shown, "大标签");
    EXPECT_EQ(Setting("s_order_label"), "52");
}
