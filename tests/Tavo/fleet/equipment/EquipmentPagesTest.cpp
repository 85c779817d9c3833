// 特种设备管理 against the fake service: the page's query always carrying the waiting state,
// 删除 by ticked or current rows, the bar framed as on the other fleet lists, the department
// choice only for users of several departments, the editor updating a stored piece and inserting
// a new one of the session's department, and the equipment of a waybill asked for by the
// waybill's id in its fixed columns.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/fleet/FleetListPageFixture.h"

#include "Tavo/fleet/FleetDialogCreators.h"
#include "Tavo/fleet/equipment/EquipmentDlg.h"
#include "Tavo/fleet/equipment/EquipmentMgSubDlg.h"
#include "Tavo/fleet/equipment/EquipmentUsedListDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "src/json/Json.h"
#include "tests/support/FakeServiceEquipment.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{

std::unique_ptr<CAPPParamItem> EquipmentLastSent(FakeService& fake, const std::string& path)
{
    auto params = std::make_unique<CAPPParamItem>();
    const auto calls = fake.CallsTo(path);
    if (!calls.empty())
        (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                            static_cast<int>(calls.back().json.size()));
    return params;
}

class EquipmentPagesTest : public FleetListPageTest
{
  protected:
    void SetUp() override
    {
        FleetListPageTest::SetUp();
        // The sample catalogue belongs to the head office.
        tms.SetCurrentDepartmentId("7");
        login->departmentId = "7";
        rowKey = "eq_name";
    }
    // Runs the editor; the action works on it once its record is shown, then it closes.
    void RunEditor(CEquipmentDlg& editor, const std::function<void()>& action)
    {
        platform::test::PushModalAction([&](HWND) {
            EXPECT_TRUE(WaitUntilDone());
            action();
            editor.EndDialog(IDCANCEL);
        });
        (void)editor.DoModal();
    }
};

TEST_F(EquipmentPagesTest, PageQueryCarriesTheWaitingStateAndDeleteFollowsTheRows)
{
    tms.Grant("equipment_insert");
    tms.Grant("equipment_delete");
    auto page = Open<CEquipmentMgSubDlg>(4);
    const auto query = EquipmentLastSent(fake, "/api/queryEquipment");
    EXPECT_EQ(query->GetChildValue("shipping_order_state"), "waiting");
    // A type typed into the bar narrows the list, the waiting state still going out.
    page->FindItemIn(page->m_queryContainerName, "eq_type")->SetValue(Utf8Text(u8"温控").c_str());
    page->OnCommandId(0, 1978);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 1; }, 20000));
    const auto narrowed = EquipmentLastSent(fake, "/api/queryEquipment");
    EXPECT_EQ(narrowed->GetChildValue("eq_type"), Utf8Text(u8"温控"));
    EXPECT_EQ(narrowed->GetChildValue("shipping_order_state"), "waiting");
    page->FindItemIn(page->m_queryContainerName, "eq_type")->SetValue("");
    page->OnCommandId(0, 1978);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 4; }, 10000));
    // Two departments in the session: the department choice stands in the bar.
    EXPECT_NE(page->FindItemIn(page->m_queryContainerName, "department_id"), nullptr);
    EXPECT_NE(page->FindItemById(kCmdNew), nullptr);

    CMyListCtrl* grid = page->GetMainListControl();
    const struct {
        std::initializer_list<const char8_t*> ticked;
        int current; // list position, -1 none
        bool remove;
    } cases[] = {
        {{}, -1, false},
        {{}, 0, true},
        {{u8"液压尾板", u8"冷藏机组"}, -1, true},
    };
    for (const auto& c : cases) {
        grid->SetCurSel(c.current);
        platform::test::ProcessEvents();
        grid->UncheckAll();
        for (const char8_t* name : c.ticked)
            grid->SetCheck(RowOf(*page, Utf8Text(name).c_str()), 0, 1);
        page->UpdateButtons();
        EXPECT_EQ(Enabled(*page, 1903), c.remove) << c.current;
    }
    page->DestroyWindow();
}

// The bar is drawn as on the other fleet lists, the hidden waiting state it always sends
// notwithstanding: every field framed, its caption right-aligned before it, at either width.
TEST_F(EquipmentPagesTest, TheBarFieldsAreFramedWithTheirCaptionsRightAligned)
{
    auto page = Open<CEquipmentMgSubDlg>(4);
    for (const int width : {1340, 1574}) {
        page->MoveWindow(0, 0, width, 620);
        platform::test::ProcessEvents();
        for (const char* name : {"eq_name", "eq_type", "eq_model"}) {
            const CControlItem* field = page->FindItemIn(page->m_queryContainerName, name);
            ASSERT_NE(field, nullptr) << name;
            ASSERT_NE(field->window, nullptr) << name;
            EXPECT_NE(field->fmt & kFmtFramed, 0u) << name << " " << width;
            EXPECT_NE(field->namealign & kAlignRight, 0u) << name << " " << width;
        }
    }
    page->DestroyWindow();
}

TEST_F(EquipmentPagesTest, WithoutTheRightsNoButtonsAndOneDepartmentNoChoice)
{
    tms.departments.Clear();
    CAPPParamItem* only = tms.departments.AddObject("department");
    only->AddChild("id", "7");
    only->AddChild("name", Utf8Text(u8"杭州总部"));
    auto page = Open<CEquipmentMgSubDlg>(4);
    EXPECT_EQ(page->FindItemById(kCmdNew), nullptr);
    EXPECT_EQ(page->FindItemById(kCmdDelete), nullptr);
    EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "department_id"), nullptr);
    page->DestroyWindow();
}

TEST_F(EquipmentPagesTest, StoredPieceIsUpdatedAndANewOneInsertedForTheDepartment)
{
    {
        CEquipmentDlg editor(&host);
        editor.SetDialogSize(400, 400);
        editor.SetRecordId("4602");
        RunEditor(editor, [&] {
            EXPECT_EQ(editor.FindItem("eq_name")->GetValue().str(), Utf8Text(u8"冷藏机组"));
            EXPECT_EQ(editor.FindItem("eq_model")->GetValue().str(), Utf8Text(u8"开利 Supra 950"));
            editor.OnCommandId(0, 1938);
            editor.FindItem("eq_model")->SetValue(Utf8Text(u8"开利 Supra 1150").c_str());
            editor.OnCommandId(0, 1901);
            (void)platform::test::PumpUntil([&] { return !fake.CallsTo("/api/updateEquipment").empty(); },
                                            5000);
            EXPECT_TRUE(WaitUntilDone());
        });
        EXPECT_EQ(editor.GetCaptionText(), CString("设备信息"));
        EXPECT_TRUE(fake.CallsTo("/api/insertEquipment").empty());
        const auto sent = EquipmentLastSent(fake, "/api/updateEquipment");
        const CAPPParamItem* item = sent->FindChild("items")->children.front().get();
        EXPECT_EQ(item->GetChildValue("id"), "4602");
        EXPECT_EQ(EquipmentField(fake.RecordStore(), "4602", "eq_model"), Utf8Text(u8"开利 Supra 1150"));
        editor.DestroyWindow();
    }
    {
        // All three fields empty: still sent, with the session's department.
        CEquipmentDlg editor(&host);
        editor.SetDialogSize(400, 400);
        editor.m_editNew = 1;
        RunEditor(editor, [&] {
            editor.OnCommandId(0, 1901);
            (void)platform::test::PumpUntil([&] { return !fake.CallsTo("/api/insertEquipment").empty(); },
                                            5000);
            EXPECT_TRUE(WaitUntilDone());
        });
        const auto sent = EquipmentLastSent(fake, "/api/insertEquipment");
        const CAPPParamItem* items = sent->FindChild("items");
        ASSERT_NE(items, nullptr);
        const CAPPParamItem* item = items->children.front().get();
        EXPECT_EQ(item->GetChildValue("department_id"), "7");
        EXPECT_EQ(item->GetChildValue("id"), "");
        for (const char* field : {"eq_name", "eq_type", "eq_model"})
            EXPECT_NE(item->FindChild(field), nullptr) << field;
        EXPECT_EQ(EquipmentCount(fake.RecordStore()), 6u);
        editor.DestroyWindow();
    }
}

TEST_F(EquipmentPagesTest, WaybillEquipmentIsAskedByTheWaybillInItsColumns)
{
    DialogOpenArgs args;
    args.owner = &host;
    args.width = 1000;
    args.height = 600;
    args.SetField("shipping_order_id", "61002");
    RegisterFleetDialogCreators();
    std::unique_ptr<CMyDialog> dialog = CreateDialogByName("CEquipmentUsedListDlg", args);
    ASSERT_NE(dialog, nullptr);
    int rows = 0;
    std::vector<std::string> columns;
    platform::test::PushModalAction([&](HWND) {
        (void)platform::test::PumpUntil(
            [&] {
                return dialog->GetMainListControl() != nullptr &&
                       dialog->GetMainListControl()->GetItemCount() == 2;
            },
            20000);
        rows = dialog->GetMainListControl()->GetItemCount();
        for (const CControlItem* column : dialog->FindItem(CEquipmentUsedListDlg::kList)->GetChildren())
            columns.push_back(column->name.str());
        dialog->EndDialog(IDOK);
    });
    (void)dialog->DoModal();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(dialog->GetCaptionText(), CString("运单设备信息"));
    const auto sent = EquipmentLastSent(fake, "/api/queryRZSorderREquipment");
    EXPECT_EQ(sent->GetChildValue("shipping_order_id"), "61002");
    ASSERT_FALSE(columns.empty());
    columns.erase(columns.begin()); // the sequence column
    // Without a remark column in the built-in layout, and never the driver's phone.
    EXPECT_EQ(columns, (std::vector<std::string>{"number", "d_number", "driver_name", "vehicle_number",
                                                 "eq_name", "eq_type", "eq_model", "qty"}));
    dialog->DestroyWindow();
}

} // namespace
