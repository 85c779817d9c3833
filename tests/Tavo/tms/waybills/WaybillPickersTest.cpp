// The pickers the waybill list opens: the fleet picker over the service's fleets and the
// print-template picker over the local templates of one print type.

#include "tests/Tavo/tms/waybills/WaybillPageHarness.h"

#include "Tavo/framework/print/SelectPrintTempDlg.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/services/FleetSelectDlg.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

namespace
{

using WaybillPickersTest = WaybillPageTest;

TEST_F(WaybillPickersTest, FleetPickerListsTheFleetsAndTakesTheCurrentOne)
{
    CFleetSelectDlg picker(&host);
    picker.SetDialogSize(400, 400);
    picker.m_record.SetValue("department_id", "12");
    int listed = 0;
    platform::test::PushModalAction([&](HWND) {
        CMyListCtrl* grid = picker.GetMainListControl();
        (void)platform::test::PumpUntil([&] { return grid != nullptr && grid->GetItemCount() == 3; }, 20000);
        listed = grid != nullptr ? grid->GetItemCount() : 0;
        grid->SetCurSel(1);
        platform::test::ProcessEvents();
        (void)picker.OnCommandId(0, 1911);
    });
    EXPECT_EQ(picker.DoModal(), IDOK);
    EXPECT_EQ(listed, 3);
    EXPECT_EQ(picker.selectedFleet.GetValue("id"), CString("32"));
    EXPECT_EQ(picker.m_record.GetValue("id"), CString("32"));
    EXPECT_EQ(picker.m_captionText, CString("车队选择"));
    const auto calls = fake.CallsTo("/api/queryFleet");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.back().json.find("\"department_id\":\"12\""), std::string::npos);
    picker.DestroyWindow();

    // Cancel chooses nothing.
    CFleetSelectDlg cancelled(&host);
    cancelled.SetDialogSize(400, 400);
    platform::test::PushModalAnswer(IDCANCEL);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_TRUE(cancelled.selectedFleet.GetValue("id").IsEmpty());
    cancelled.DestroyWindow();
}

TEST_F(WaybillPickersTest, PrintTemplatePickerOffersTheTypeAndRemembersTheChoice)
{
    struct Template {
        const char* id;
        const char* type;
        const char8_t* name;
        const char* used;
    };
    const Template templates[] = {{"501", "s_order_label", u8"标签A", "1"},
                                  {"502", "s_order_label", u8"标签B", "1"},
                                  {"503", "s_order_label", u8"旧标签", "0"},
                                  {"504", "s_order_temp", u8"托运单", "1"}};
    for (const Template& t : templates) {
        CAPPParamItem row;
        row.AddChild("id", t.id);
        row.AddChild("company_id", "1001");
        row.AddChild("department_id", "12");
        row.AddChild("type", t.type);
        row.AddChild("name", Utf8Text(t.name));
        row.AddChild("version", "1");
        row.AddChild("is_used", t.used);
        row.AddChild("content", "<item/>");
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
    }
    const auto run = [&](bool ok, const char* pick, std::vector<std::string>* offered,
                         std::string* preselected) {
        auto picker = std::make_unique<CSelectPrintTempDlg>(&host);
        picker->SetDialogSize(320, 240);
        picker->m_printType = "s_order_label";
        platform::test::PushModalAction([&](HWND) {
            CControlItem* combo = picker->FindItem("name");
            if (offered != nullptr) {
                for (CControlItem* entry : combo->GetChildren())
                    offered->push_back(entry->name.str());
            }
            if (preselected != nullptr)
                *preselected = combo->value.str();
            if (!ok) {
                picker->EndDialog(IDCANCEL);
                return;
            }
            combo->SetValue(pick);
            picker->ConfirmForm(0, 0);
        });
        (void)picker->DoModal();
        return picker;
    };
    std::vector<std::string> offered;
    auto first = run(true, "502", &offered, nullptr);
    EXPECT_EQ(offered, (std::vector<std::string>{"501", "502"}));
    EXPECT_EQ(first->m_chosenTemplateId, CString("502"));
    EXPECT_EQ(first->m_printType, CString("s_order_label"));
    EXPECT_EQ(first->m_record.GetValue("name"), CString(Utf8Text(u8"标签B").c_str()));
    EXPECT_EQ(GetConfigValue("s_order_label_temp_name"),
              CString(platform::Utf8ToGbkString(Utf8Text(u8"标签B")).c_str()));
    first->DestroyWindow();

    // The next picker of the type opens on it; Cancel changes nothing.
    std::string preselected;
    auto second = run(false, "", nullptr, &preselected);
    EXPECT_EQ(preselected, "502");
    EXPECT_TRUE(second->m_chosenTemplateId.IsEmpty());
    second->DestroyWindow();
    EXPECT_EQ(GetConfigValue("s_order_label_temp_name"),
              CString(platform::Utf8ToGbkString(Utf8Text(u8"标签B")).c_str()));
}

} // namespace
