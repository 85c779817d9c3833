// The arrival dialog in each of its modes: what it shows, what it asks the service for its
// unloading points and what it hands back after OK.
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/loading/LoadingHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/loading/ArrivedConfirmDlg.h"
#include "Tavo/tms/loading/LoadingCreators.h"

namespace
{

// Opens the arrival dialog by its class name and drives it from an action queued beforehand, since
// the opening call returns only after the dialog has closed. The action notes the caption, the
// fields and the presence of the points list, then presses OK. The test body compares these notes
// with the row of the table, along with the result table, the tree of chosen points and the
// requests that reached the fake service. Each row is one mode with its option bits.
struct ArrivalCase {
    const char* name;
    int mode;
    unsigned options;
    const char* type;
    const char* caption;
    std::vector<const char*> shown;  // item name=caption
    std::vector<const char*> absent; // item names
    bool pointsList;
};

class ArrivalModes : public LoadingTest, public ::testing::WithParamInterface<ArrivalCase>
{
  protected:
    // The test opens the dialog by class name, so the creators are registered before its body
    // runs.
    void SetUp() override
    {
        LoadingTest::SetUp();
        RegisterLoadingCreators();
    }
};

// The rows that set this bit expect the number field to be gone and only the date field to be
// shown.
constexpr unsigned kHide = CRZTMSMainClientSubDlg::kArrivalBatch;
// Besides changing the caption, this bit turns two expectations around: the returned date must be
// empty, and the points are asked for as "arrived" instead of "working".
constexpr unsigned kCancel = CRZTMSMainClientSubDlg::kArrivalCancel;

} // namespace

TEST_P(ArrivalModes, ShowsTheFieldsOfItsModeAndHandsBackTheDateAndTickedPoints)
{
    const ArrivalCase& c = GetParam();
    DialogOpenArgs args;
    args.owner = &host;
    args.width = 320;
    args.height = 400;
    args.mode = c.mode;
    args.options = c.options;
    // An order of the arrival pages the yard holds no goods of: the service offers its two
    // sample points, in whatever state the mode asks for.
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, const char*>>{{"id", "79001"},
                                                          {"number", "YS202612170001"},
                                                          {"t_number", "T1"},
                                                          {"driver_name", "王建国"},
                                                          {"dest_station_id", "x"},
                                                          {"department_id", "12"},
                                                          {"type", c.type}})
        args.SetField(name, value);
    // The dialog writes its chosen points through this pointer, so the tree has to outlive the
    // modal call.
    CAPPParamItem chosen;
    args.resultTree = &chosen;
    std::string caption;
    std::vector<std::string> missing;
    bool listed = false;
    // Capturing by reference works because the action runs inside OpenDialogModal, while the
    // locals of the test still exist.
    platform::test::PushModalAction([&](HWND box) {
        auto* dialog = dynamic_cast<CArrivedConfirmDlg*>(CWnd::FromHandle(box));
        // A failed ASSERT leaves only this lambda, not the test around it.
        ASSERT_NE(dialog, nullptr);
        caption = dialog->GetCaptionText().str();
        for (const char* field : c.shown) {
            const std::string entry = field;
            // The entry is split at its first equals sign: "number=合同编号:" gives the item name
            // "number" and the caption "合同编号:".
            const std::string name = entry.substr(0, entry.find('='));
            const CControlItem* item = dialog->FindItemIn("RZ_TRANSPORT_ORDER", name.c_str());
            if (item == nullptr || item->displayname.str() != entry.substr(entry.find('=') + 1))
                missing.push_back(entry);
        }
        // Unwanted fields go into the same list, with a prefix that tells them from missing ones
        // in the failure text.
        for (const char* name : c.absent)
            if (dialog->FindItemIn("RZ_TRANSPORT_ORDER", name) != nullptr)
                missing.push_back(std::string("present:") + name);
        // The list fills from a reply of the service. Both points must have arrived before OK is
        // pressed, or the ticked point expected in the result might not be there yet.
        listed = dialog->FindItem(CArrivedConfirmDlg::kPointsList) != nullptr;
        if (listed)
            platform::test::PumpUntil(
                [&] {
                    return ListGridOf(dialog->FindItem(CArrivedConfirmDlg::kPointsList))->GetItemCount() == 2;
                },
                20000);
        EXPECT_TRUE(WaitUntilDone());
        // SendMessage returns after the command has been handled, so OK is processed before the
        // action ends.
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1911, BN_CLICKED), 0);
    });
    CRZTable result;
    EXPECT_EQ(OpenDialogModal("CArrivedConfirmDlg", args, &result), IDOK);
    platform::test::ClearModalScript();
    EXPECT_EQ(caption, c.caption);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(missing.empty()) << missing.front();
    EXPECT_EQ(listed, c.pointsList);
    // A date unless the arrival is taken back; the first point ticked by the dialog itself.
    EXPECT_EQ(result.GetValue("arrived_date").IsEmpty(), (c.options & kCancel) != 0);
    // Two points are listed but only one is ticked, so the tree holds one child; modes without the
    // list hand back none.
    EXPECT_EQ(chosen.children.size(), c.pointsList ? 1U : 0U);
    const auto queries = fake.CallsTo("/api/queryRZUnloadingPoint");
    // The query depends on the mode alone: the "throuth" row of mode 1 shows no list, yet it still
    // expects one request.
    EXPECT_EQ(queries.size(), c.mode == 1 ? 1U : 0U);
    if (!queries.empty()) {
        // The search text includes the quotes around the value, so a department such as 120 would
        // not match.
        EXPECT_NE(queries[0].json.find("\"department_id\":\"12\""), std::string::npos) << queries[0].json;
        EXPECT_NE(queries[0].json.find((c.options & kCancel) ? "\"arrived\"" : "\"working\""),
                  std::string::npos);
    }
}

// The name of each case becomes part of the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, ArrivalModes,
    ::testing::Values(
        ArrivalCase{"TransportOrder",
                    1,
                    0,
                    "ltll",
                    "到货确认",
                    {"number=合同编号:", "driver_name=司　　机:", "vehicle_number=车牌号码:",
                     "arrived_date=到货日期:"},
                    {},
                    true},
        ArrivalCase{
            "ThroughTransportHasNoPoints", 1, 0, "throuth", "到货确认", {"number=合同编号:"}, {}, false},
        ArrivalCase{"CancelHasNoDate",
                    1,
                    kCancel,
                    "ltll",
                    "取消到货确认",
                    {"number=合同编号:"},
                    {"arrived_date"},
                    true},
        ArrivalCase{"TransferOrder",
                    2,
                    0,
                    "",
                    "到货确认",
                    {"number=中转单号:", "carrier_number=供应商单号:"},
                    {"driver_name"},
                    false},
        ArrivalCase{"Departure",
                    4,
                    kHide,
                    "",
                    "发车信息",
                    {"arrived_date=发车时间:"},
                    {"number", "driver_name"},
                    false},
        ArrivalCase{
            "DispatchBill", 10, 0, "", "到货确认", {"number=派车单号:", "carrier_name=承运商:"}, {}, false},
        ArrivalCase{"TicketsOfADispatchOrder",
                    11,
                    kHide,
                    "",
                    "到货确认",
                    {"arrived_date=到货日期:"},
                    {"number"},
                    false},
        ArrivalCase{
            "OrderTask", 12, 0, "", "到货确认", {"t_number=运输单号", "supplier=供应商:"}, {}, false}),
    [](const ::testing::TestParamInfo<ArrivalCase>& info) { return std::string(info.param.name); });
