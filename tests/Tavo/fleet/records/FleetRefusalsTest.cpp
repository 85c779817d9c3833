// The fleet commands the service guards itself: a session that still shows the button, against a
// service that has withdrawn the right. The service's message is shown, the row stays as it was,
// and nothing is lost from an open editor.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/fleet/FleetListPageFixture.h"
#include "tests/Tavo/fleet/records/FleetBoxes.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeServiceFleet.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/accidents/RZFleetAccidentMgSubDlg.h"
#include "Tavo/fleet/certify/DriverCertifyMgSubDlg.h"
#include "Tavo/fleet/gate/RZGuradMgSubDlg.h"
#include "Tavo/fleet/tyres/FleetTyreDlg.h"
#include "Tavo/fleet/violations/RZFleetViolationMgSubDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Runs guarded fleet commands with the right granted on the client side but withheld in the fake
// service, so that the refusal has to come back from the service. One test drives list pages
// through a table of commands, and the other saves a new tyre operation from its editor. Both
// queue answers for the message boxes first, trigger the command, then pump events until the
// warning text arrives and compare it with this constant. The constant is converted from UTF-8 to
// GBK because the captured box text is searched for it byte by byte.
const std::string kRefusal = platform::Utf8ToGbkString(reinterpret_cast<const char*>(kFleetRightRefusal));

class FleetRefusalsTest : public FleetListPageTest
{
  protected:
    // The ids in the case table are looked up through this key by RowOf.
    FleetRefusalsTest() { rowKey = "id"; }
    void TearDown() override
    {
        // A failed ASSERT leaves a test early, so answers still queued are dropped here before the
        // base fixture tears down.
        platform::test::ClearModalScript();
        FleetListPageTest::TearDown();
    }
};

TEST_F(FleetRefusalsTest, AGuardedListCommandWithoutTheServicesRightIsRefusedAndTheRowStays)
{
    struct Case {
        const char* right;
        const char* path;
        std::function<std::unique_ptr<CRZMainClientSubDlg>()> open;
        const char* id;
        int command;
        // True when a confirmation box comes before the request; it decides whether one or two
        // answers are queued.
        bool asks;
        const char* field; // the row's field the command would change
    };
    const Case cases[] = {
        {"driver_certify_auth", "/api/authDriverCertify", [this] { return Open<CDriverCertifyMgSubDlg>(3); },
         "84002", 1672, false, "is_auth"},
        {"driver_certify_delete", "/api/deleteDriverCertify",
         [this] { return Open<CDriverCertifyMgSubDlg>(3); }, "84003", 1903, true, "drv_name"},
        {"guard_wms_out_pass", "/api/passWMSOrderOut", [this] { return Open<CRZGuradMgSubDlg>(4); }, "83004",
         1399, true, "veh_status"},
        {"fleet_accident_delete", "/api/deleteAccident", [this] { return Open<CRZFleetAccidentMgSubDlg>(4); },
         "83004", 1903, true, "accident_address"},
        {"fleet_violation_delete", "/api/deleteViolation",
         [this] { return Open<CRZFleetViolationMgSubDlg>(4); }, "81004", 1903, true, "notice_number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        // Granting and withholding the same right sets up the mismatch: the command stays
        // available on the page while the service turns it down.
        tms.Grant(c.right);
        fake.WithholdRight(c.right);
        auto page = c.open();
        ASSERT_TRUE(page);
        CMyListCtrl* grid = page->GetMainListControl();
        const int row = RowOf(*page, c.id);
        // RowOf gives 0 for an id that is not in the list, so 0 is never a usable row here.
        ASSERT_NE(row, 0);
        grid->SetCurSel(grid->GetRowIndex(row));
        // Lets the selection be processed before the button states are worked out from it.
        platform::test::ProcessEvents();
        page->UpdateButtons();
        const CString before = grid->GetItemData(row)->GetValue(c.field);
        const int rows = grid->GetItemCount();
        std::shared_ptr<std::string> question;
        // The confirmation must be queued ahead of the warning, as the boxes appear in that order.
        // For driver_certify_auth asks is false, so only the warning answer is queued.
        if (c.asks)
            question = AnswerFleetBox(1);
        const auto warning = AnswerFleetBox(IDOK);
        // Counted just before the command, so the later check for one more call shows that the
        // request reached the service and was not stopped on the page or sent twice.
        const size_t sent = fake.CallsTo(c.path).size();
        (void)page->OnCommandId(0, c.command);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !warning->empty(); }, 10000));
        EXPECT_EQ(fake.CallsTo(c.path).size(), sent + 1);
        if (question) {
            EXPECT_FALSE(question->empty());
        }
        EXPECT_NE(warning->find(kRefusal), std::string::npos) << *warning;
        EXPECT_TRUE(WaitUntilDone());
        // The row is still there, as it was.
        EXPECT_EQ(grid->GetItemCount(), rows);
        // Looked up again by id, so the check does not depend on the earlier row handle surviving
        // a reload.
        const int still = RowOf(*page, c.id);
        ASSERT_NE(still, 0);
        EXPECT_EQ(grid->GetItemData(still)->GetValue(c.field), before);
        platform::test::ClearModalScript();
        page->DestroyWindow();
    }
}

TEST_F(FleetRefusalsTest, ARefusedTyreOperationKeepsTheEditorOpenWithWhatWasTyped)
{
    // The form's fields are windows, as in the program: the vehicle is chosen from its combo.
    ItemWindowsScope itemWindows;
    // Must come before Create, so that the combo fetched below exists as a window. The scope is
    // declared before the dialog and therefore outlives it.
    itemWindows.Install();
    tms.Grant("tyre_put");
    fake.WithholdRight("tyre_put");
    auto tyre = std::make_unique<CFleetTyreDlg>(nullptr);
    tyre->m_mode = 1478;
    tyre->m_fromUsageList = 0;
    tyre->m_editNew = 1;
    tyre->m_record.SetValue("tyre_info_id", "6201");
    tyre->SetDialogSize(360, 500);
    ASSERT_TRUE(tyre->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
    tyre->FindItemIn(CFleetTyreDlg::kTable, "tyre_number")->SetValue("TY26122709");
    CMyComboBox* vehicles =
        item_windows::LiveComboOf(tyre->FindItemIn(CFleetTyreDlg::kTable, "vehicle_number"));
    ASSERT_NE(vehicles, nullptr);
    // SelectString returns a negative value until the vehicle is in the list, so the selection is
    // retried while events are pumped.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return vehicles->SelectString("浙A3K821", TRUE) >= 0; }, 10000))
        << "no vehicle 浙A3K821 among " << vehicles->GetCount();
    const auto warning = AnswerFleetBox(IDOK);
    tyre->SaveForm(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !warning->empty(); }, 10000));
    EXPECT_NE(warning->find(kRefusal), std::string::npos) << *warning;
    EXPECT_EQ(fake.CallsTo("/api/v1/Tyre/put").size(), 1u);
    // Still a new operation with its input: the user may try again once the right is back.
    EXPECT_TRUE(tyre->GetSafeHwnd() != nullptr);
    // The flag set to 1 before Create must survive the refusal, since a cleared flag would mean
    // the form no longer counts as a new operation.
    EXPECT_EQ(tyre->m_editNew, 1);
    EXPECT_EQ(tyre->FindItemIn(CFleetTyreDlg::kTable, "tyre_number")->GetValue(), "TY26122709");
    EXPECT_EQ(tyre->FindItemIn(CFleetTyreDlg::kTable, "id"), nullptr);
    tyre->DestroyWindow();
}

} // namespace
