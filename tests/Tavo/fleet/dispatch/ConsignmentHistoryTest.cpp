// 发货历史 against the fake service: the filters its opener hands over go into the query bar
// and the first query at once, an empty receiver (the shipper-only button) or no filter at all
// widening the list; the list shows the dispatch orders and Enter on a row does nothing.

#include "tests/Tavo/fleet/FleetListPageFixture.h"

#include "Tavo/fleet/FleetDialogCreators.h"
#include "Tavo/fleet/dispatch/FleetConsigmentListDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using ConsignmentHistoryTest = FleetListPageTest;

TEST_F(ConsignmentHistoryTest, FiltersHandedOverAreQueriedAtOnce)
{
    RegisterFleetDialogCreators();
    const struct {
        const char8_t* consignor;
        const char8_t* consignee;
        bool withConsignee;
    } cases[] = {
        {u8"浙江恒远纺织有限公司", u8"宁波港东仓储", true}, // 1423: shipper and receiver
        {u8"浙江恒远纺织有限公司", u8"", false},            // 1987: the shipper only
        {u8"", u8"", false},                                // no party: the whole date range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Utf8Text(c.consignor) + "/" + Utf8Text(c.consignee));
        const size_t before = fake.CallsTo("/api/queryDispatch").size();
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 600;
        args.SetField("consignor_name", Utf8Text(c.consignor).c_str());
        if (c.withConsignee)
            args.SetField("consignee_name", Utf8Text(c.consignee).c_str());
        std::unique_ptr<CMyDialog> dialog = CreateDialogByName("CFleetConsigmentListDlg", args);
        ASSERT_NE(dialog, nullptr);
        CAPPParamItem sent;
        int rows = 0;
        platform::test::PushModalAction([&](HWND) {
            (void)platform::test::PumpUntil(
                [&] {
                    return dialog->GetMainListControl() != nullptr &&
                           dialog->GetMainListControl()->GetItemCount() > 0;
                },
                20000);
            rows = dialog->GetMainListControl()->GetItemCount();
            // Enter on a row opens nothing and keeps the dialog.
            dialog->GetMainListControl()->SetCurSel(0);
            dialog->OnListActivate(0, dialog->FindItem(CFleetConsigmentListDlg::kList)->id);
            dialog->EndDialog(IDCANCEL);
        });
        (void)dialog->DoModal();
        EXPECT_EQ(dialog->GetCaptionText(), CString("发货历史"));
        const auto calls = fake.CallsTo("/api/queryDispatch");
        ASSERT_EQ(calls.size(), before + 1);
        (void)ParseJsonText(&sent, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        EXPECT_EQ(sent.GetChildValue("consignor_name"), Utf8Text(c.consignor));
        EXPECT_EQ(sent.GetChildValue("consignee_name"), Utf8Text(c.consignee));
        EXPECT_NE(sent.FindChild("rz_start_date"), nullptr);
        EXPECT_NE(sent.FindChild("rz_stop_date"), nullptr);
        EXPECT_GT(rows, 0);
        EXPECT_EQ(dialog->FindItemById(kCmdOk), nullptr); // no bottom buttons
        dialog->DestroyWindow();
    }
    for (const char* name : {"CFleetConsigmentListDlg", "CRZFleetVehicleMaintenancePartsSubDlg",
                             "CEquipmentMgSubDlg", "CEquipmentUsedListDlg"})
        RegisterDialogCreator(name, {});
}

} // namespace
