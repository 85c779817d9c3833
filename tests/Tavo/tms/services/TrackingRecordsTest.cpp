// The tracking record dialog: the three ways a new description starts on the test clock, the
// stored choice, the read-only record loaded by id, the save rules and the confirm mode that
// only hands its values back.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/services/TrackingHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/services/TrackTransitOrderDlg.h"
#include "src/text/Utf8Literal.h"

#include <gtest/gtest.h>

namespace
{

// Drives the tracking record dialog through window messages and reads the outcome from its items,
// from the requests the fake service kept and from the events in env.published. What decides the
// dialog's mode (the new-record flag, the record id, the order) is set before Create, because the
// tests check what the dialog makes of it on opening. New records come from OpenNew, while the
// stored one gets an id and has to be awaited. Confirm mode runs under DoModal, so its steps are
// queued beforehand. The last test compares the transit order view with a plain base dialog.
class TrackingRecordsTest : public TrackingTest
{
  protected:
    // Mode, order, branch and size go in before Create; the track types follow it because they are
    // filled into the built dialog. Create is checked with EXPECT, since ASSERT cannot be used in
    // a function that returns a value, so a failed Create is reported and the dialog is still
    // returned.
    std::unique_ptr<CTrackInfoDlg> OpenNew(const char* orderType = "transport", const char* orderId = "71001")
    {
        auto dialog = std::make_unique<CTrackInfoDlg>(&host);
        dialog->m_editNew = 1;
        dialog->SetOrder(orderType, orderId);
        dialog->m_record.SetValue("department_id", "12");
        dialog->SetDialogSize(320, 400);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        FillTrackTypes(*dialog);
        return dialog;
    }
    // The description as shown, blanks included.
    static std::string Descr(CTrackInfoDlg& dialog)
    {
        return dialog.FindItemIn("RZ_TRACKING_LIST", "descr")->GetText().str();
    }
    static void TypeDescr(CTrackInfoDlg& dialog, const char* text)
    {
        CControlItem* descr = dialog.FindItemIn("RZ_TRACKING_LIST", "descr");
        descr->ShowValue(text);
        descr->SetValue(text);
        // Whether saving is allowed depends on the description, so the buttons are worked out
        // again here; callers read their state right after this call.
        dialog.UpdateButtons();
    }
    static void Click(CTrackInfoDlg& dialog, const char* button)
    {
        // The time buttons are children of the track_time_type item and are found by their stored
        // names, such as manual or auto_date. A failed ASSERT leaves only this helper, and the
        // calling test goes on.
        CControlItem* radio = dialog.FindItem("track_time_type");
        CControlItem* choice = radio != nullptr ? radio->FindItemSz(button) : nullptr;
        ASSERT_NE(choice, nullptr) << button;
        // The click takes the form a real button sends: control id in the low word, BN_CLICKED in
        // the high word. SendMessage returns after the handler has run, so the result can be
        // checked at once.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(choice->id, BN_CLICKED), 0);
    }
};

// stored is the setting before the dialog opens, with nullptr for no setting at all; prefill and
// shownChoice are the description and the radio value expected from it.
struct TrackTimeModeCase {
    const char* stored;
    const char* prefill;
    const char* shownChoice;
};

std::string TrackTimeModeName(const ::testing::TestParamInfo<TrackTimeModeCase>& info)
{
    // Names are picked by position, so they must keep the order of the rows in
    // INSTANTIATE_TEST_SUITE_P: index 3 is Date, the auto_date row. A new row needs a name here,
    // or the index runs past the array.
    static const char* const names[] = {"Absent", "Empty", "Minute", "Date", "Manual", "Unknown"};
    return names[info.index];
}

class TrackTimeModes : public TrackingRecordsTest, public ::testing::WithParamInterface<TrackTimeModeCase>
{
};

} // namespace

TEST_P(TrackTimeModes, ANewRecordStartsWithTheStoredTimeType)
{
    const TrackTimeModeCase& c = GetParam();
    // Skipping the write keeps a missing setting apart from one stored as an empty string,
    // although both must end up as auto_minute.
    if (c.stored != nullptr) {
        ASSERT_TRUE(SetConfigValue("track_time_type", c.stored));
    }
    auto dialog = OpenNew();
    EXPECT_EQ(Descr(*dialog), c.prefill);
    EXPECT_EQ(dialog->FindItem("track_time_type")->value.str(), c.shownChoice);
    // The record's own time keeps its seconds whatever the choice is; the choice only shapes the
    // description, where 09:05:30 becomes "09:05 " in the minute form and is dropped in the date
    // form.
    EXPECT_EQ(dialog->FindItemIn("RZ_TRACKING_LIST", "op_time")->value.str(), "2026-12-18 09:05:30");
    EXPECT_EQ(dialog->FindItemIn("RZ_TRACKING_LIST", "op_type")->value.str(), "track");
}

// A missing or empty setting falls back to auto_minute, but an unknown one is not replaced:
// something_else stays the shown value and prefills nothing, just as manual does. The blank at the
// end of a prefill is part of the comparison.
INSTANTIATE_TEST_SUITE_P(Settings, TrackTimeModes,
                         ::testing::Values(TrackTimeModeCase{nullptr, "2026-12-18 09:05 ", "auto_minute"},
                                           TrackTimeModeCase{"", "2026-12-18 09:05 ", "auto_minute"},
                                           TrackTimeModeCase{"auto_minute", "2026-12-18 09:05 ",
                                                             "auto_minute"},
                                           TrackTimeModeCase{"auto_date", "2026-12-18 ", "auto_date"},
                                           TrackTimeModeCase{"manual", "", "manual"},
                                           TrackTimeModeCase{"something_else", "", "something_else"}),
                         TrackTimeModeName);

TEST_F(TrackingRecordsTest, EachTimeButtonIsStoredAndReplacesWhatWasTyped)
{
    auto dialog = OpenNew();
    // This text is there to be lost: choosing manual empties the field, and choosing auto_date
    // later puts the date over the second text.
    TypeDescr(*dialog, "typed by hand");
    Click(*dialog, "manual");
    EXPECT_EQ(Descr(*dialog), "");
    EXPECT_EQ(GetConfigValue("track_time_type"), CString("manual"));
    TypeDescr(*dialog, "typed again");
    Click(*dialog, "auto_date");
    EXPECT_EQ(Descr(*dialog), "2026-12-18 ");
    EXPECT_EQ(GetConfigValue("track_time_type"), CString("auto_date"));
    dialog->DestroyWindow();

    // The choice outlives the dialog.
    auto next = OpenNew();
    EXPECT_EQ(Descr(*next), "2026-12-18 ");
}

TEST_F(TrackingRecordsTest, SaveWaitsForADescriptionThatIsNotBlank)
{
    auto dialog = OpenNew();
    // Spaces and tabs alone count as blank, so four spaces keep saving off while a single x turns
    // it on. The last row makes sure that text outside ASCII counts as well.
    const struct {
        const char* text;
        bool enabled;
    } cases[] = {{"", false}, {"    ", false}, {" \t ", false}, {"x", true}, {Utf8(u8"货已到站"), true}};
    for (const auto& c : cases) {
        TypeDescr(*dialog, c.text);
        EXPECT_EQ(Enabled(*dialog, 1901), c.enabled) << "[" << c.text << "]";
    }
}

TEST_F(TrackingRecordsTest, AnExistingRecordShowsTheServersValuesReadOnly)
{
    auto dialog = std::make_unique<CTrackInfoDlg>(&host);
    // An id in place of m_editNew makes this a stored record, which the dialog has to fetch.
    dialog->SetRecordId("7102");
    dialog->m_record.SetValue("department_id", "12");
    dialog->SetDialogSize(320, 400);
    ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
    // The record arrives after Create has returned, so messages are pumped until the description
    // fills; without the wait the checks below would meet an empty form.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !Descr(*dialog).empty(); }, 30000));
    EXPECT_EQ(Descr(*dialog), "途经嘉兴服务区，货物完好");
    // The test never sets an order on this dialog, so both values must come from the loaded
    // record.
    EXPECT_EQ(dialog->m_record.GetValue("order_id"), CString("71001"));
    EXPECT_EQ(dialog->m_record.GetValue("order_type"), CString("transport"));
    const auto sent = SentParams("/api/queryTrack");
    // The position of id in the request is tested too, not only its value.
    EXPECT_EQ(ChildNames(*sent).front(), "id");
    EXPECT_EQ(sent->GetChildValue("id"), "7102");
    EXPECT_EQ(sent->GetChildValue("department_id"), "12");
    // No time buttons, a plain type field, and nothing to save until 修改.
    EXPECT_TRUE(dialog->FindItem("track_time_type")->GetChildren().empty());
    EXPECT_EQ(dialog->FindItemIn("RZ_TRACKING_LIST", "op_type")->type, CString("edit"));
    EXPECT_NE(dialog->FindItemById(kCmdModify), nullptr);
    EXPECT_FALSE(Enabled(*dialog, 1901));
    for (const char* field : {"op_type", "op_time", "descr"})
        EXPECT_EQ(dialog->FindItemIn("RZ_TRACKING_LIST", field)->state & 0x4, 0u) << field;
    EXPECT_TRUE(platform::test::RenderWindow(dialog->GetSafeHwnd())
                    .SavePng(ShotPath(store.Folder(), "track_info.png").c_str()));
}

TEST_F(TrackingRecordsTest, ASavedRecordIsPostedForItsOrderAndAnnounced)
{
    // Order type and id differ from OpenNew's defaults, so the values in the post must come from
    // SetOrder.
    auto dialog = OpenNew("transfer", "75001");
    TypeDescr(*dialog, Utf8(u8"已交承运商"));
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1901, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/insertTrack"));
    const SentItems sent = ItemsSentTo("/api/insertTrack");
    ASSERT_EQ(sent.size(), 1u);
    // The whole item is compared in order, so an added, missing or moved field fails. A new record
    // sends its id as an empty value and does not leave it out.
    EXPECT_EQ(sent[0],
              (std::vector<std::string>{"id=", "department_id=12", "order_id=75001", "order_type=transfer",
                                        "op_type=track", "op_time=2026-12-18 09:05:30",
                                        std::string("descr=") + std::string(Utf8(u8"已交承运商"))}));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !env.published.empty(); }, 30000));
    EXPECT_EQ(env.published.front().name, "rz_tracking_list");
    // GetSafeHwnd gives NULL once the window is detached and IsWindow(NULL) is false, so the
    // condition also holds after the dialog has closed itself.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !::IsWindow(dialog->GetSafeHwnd()); }, 30000));
}

TEST_F(TrackingRecordsTest, ARefusedSaveKeepsTheDialogOpenAndEditable)
{
    fake.ServePath("/api/insertTrack",
                   [](const CAPPParamItem&) { return std::string(R"({"code":"1","msg":"busy"})"); });
    auto dialog = OpenNew();
    TypeDescr(*dialog, "arrived");
    // The refusal opens a modal box whose message loop would hold the test, so the action that
    // closes it is queued before the save is sent.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1901, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/insertTrack"));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(::IsWindow(dialog->GetSafeHwnd()));
    EXPECT_EQ(Descr(*dialog), "arrived");
    EXPECT_TRUE(dialog->FindItemIn("RZ_TRACKING_LIST", "descr")->window->IsWindowEnabled());
    // Nothing was stored, so no event may tell other views to look for a new record.
    EXPECT_TRUE(env.published.empty());
}

TEST_F(TrackingRecordsTest, ConfirmModeHandsTheValuesBackOnlyWithAType)
{
    CTrackInfoDlg dialog(&host);
    dialog.m_confirmMode = true;
    dialog.m_editNew = 1;
    dialog.SetDialogSize(320, 400);
    std::string warning;
    bool hadWindowAfterWarning = false;
    // This runs while DoModal holds the thread, so every step inside the dialog has to happen
    // here, and the findings leave the lambda by reference.
    platform::test::PushModalAction([&](HWND box) {
        auto* shown = static_cast<CTrackInfoDlg*>(CWnd::FromHandle(box));
        EXPECT_NE(shown->FindItemById(kCmdOk), nullptr);
        EXPECT_EQ(shown->FindItemById(kCmdSave), nullptr);
        // Pressing 1911 without a type opens a warning on top of the dialog. Its answer must be
        // queued first, because SendMessage does not return until the warning is closed.
        platform::test::PushModalAction([&](HWND warningBox) {
            warning = static_cast<CWarningDlg*>(CWnd::FromHandle(warningBox))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(warningBox))->EndDialog(IDOK);
        });
        shown->SendMessage(WM_COMMAND, MAKEWPARAM(1911, BN_CLICKED), 0);
        hadWindowAfterWarning = ::IsWindow(box) != FALSE;
        // The types are filled in only now, so the first press found none chosen and the second
        // one succeeds.
        FillTrackTypes(*shown);
        CControlItem* type = shown->FindItemIn("RZ_TRACKING_LIST", "op_type");
        type->SetValue("arrive");
        type->RefreshControl();
        shown->FindItemIn("RZ_TRACKING_LIST", "descr")->ShowValue("unloaded");
        shown->SendMessage(WM_COMMAND, MAKEWPARAM(1911, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_NE(warning.find("跟踪类型"), std::string::npos) << warning;
    EXPECT_TRUE(hadWindowAfterWarning);
    // The values are read after DoModal has returned, so they must live in the dialog's members
    // and not in its controls.
    EXPECT_EQ(dialog.m_opType, CString("arrive"));
    EXPECT_EQ(dialog.m_descr, CString("unloaded"));
    EXPECT_EQ(dialog.m_opTime, CString("2026-12-18 09:05:30"));
    EXPECT_TRUE(fake.CallsTo("/api/insertTrack").empty());
}

TEST_F(TrackingRecordsTest, TransitOrderViewStartsAsTheBareDetailBaseAndAsksNothing)
{
    // What the detail base lays out on its own, for the same size and record.
    CRZBaseDlg bare(CRZBaseDlg::kEmptyTemplate, &host);
    CTrackTransitOrderDlg view(&host);
    // Counted before either dialog is created, so a request sent during Create or by a message
    // handled later shows up as a difference.
    const size_t callsBefore = fake.Calls().size();
    for (CRZBaseDlg* dialog : {&bare, static_cast<CRZBaseDlg*>(&view)}) {
        dialog->m_record.SetValue("order_id", "71001");
        dialog->SetDialogSize(320, 400);
        ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
    }
    platform::test::ProcessEvents();
    // The loop below uses one index for both lists, so the test stops here if their lengths
    // differ.
    ASSERT_EQ(view.GetItems().size(), bare.GetItems().size());
    for (size_t i = 0; i < bare.GetItems().size(); ++i) {
        EXPECT_EQ(view.GetItems()[i]->name, bare.GetItems()[i]->name);
        EXPECT_EQ(view.GetItems()[i]->id, bare.GetItems()[i]->id);
    }
    EXPECT_TRUE(fake.CallsTo("/api/queryTrack").empty());
    EXPECT_EQ(fake.Calls().size(), callsBefore);
    view.DestroyWindow();
    bare.DestroyWindow();
}
