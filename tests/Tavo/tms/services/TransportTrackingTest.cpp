// The transport tracking view: the trip's header, records and waybills from the service, the
// buttons by the chosen record's type, the delete question, records that arrive, change and leave
// through the tracking event, and the abnormality SMS to the ticked waybills.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/services/TrackingHarness.h"

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/tms/services/TrackTransportDlg.h"
#include "src/text/Utf8Literal.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Opens the transport tracking view on a trip held by the fake service, acts on it with WM_COMMAND
// messages and data events, and checks its grids, its buttons and the requests it sent. Open fills
// in the trip before Create, after which the tests wait for rows because the answers arrive later.
// SaveRecordFor stores a record through the separate record dialog, which publishes an event;
// DeliverTrackEvents then brings it to the view. Modal boxes are answered by actions set up before
// the command that raises them.
constexpr const char* kTransportTrackTracks = "TRANSPORT_ORDER_TRACK_LIST";
constexpr const char* kTransportTrackWaybills = "RZ_TRANSPORT_ORDER_RELATE_GOODS";

class TransportTrackingTest : public TrackingTest
{
  protected:
    // The id goes in twice, as the header request is checked for id and the record request for
    // order_id. An empty id opens the view without a trip.
    std::unique_ptr<CTrackTransportDlg> Open(const char* id = "71001")
    {
        auto dialog = std::make_unique<CTrackTransportDlg>(&host);
        dialog->m_record.SetValue("id", id);
        dialog->m_record.SetValue("order_id", id);
        dialog->m_record.SetValue("order_type", "transport");
        dialog->m_record.SetValue("department_id", "12");
        dialog->SetDialogSize(1400, 900);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return dialog;
    }
    // A tracking record saved for the trip through the record dialog, as a user would.
    void SaveRecordFor(const char* orderId, const char* text)
    {
        auto entry = std::make_unique<CTrackInfoDlg>(&host);
        entry->m_editNew = 1;
        entry->SetOrder("transport", orderId);
        entry->m_record.SetValue("department_id", "12");
        ASSERT_TRUE(entry->Create(CRZBaseDlg::kEmptyTemplate, &host));
        FillTrackTypes(*entry);
        CControlItem* descr = entry->FindItemIn("RZ_TRACKING_LIST", "descr");
        descr->ShowValue(text);
        descr->SetValue(text);
        // The fake keeps the posts of earlier saves, so the wait is for one more than before;
        // otherwise a second save would be satisfied by the first one's post.
        const size_t before = fake.CallsTo("/api/insertTrack").size();
        entry->SendMessage(WM_COMMAND, MAKEWPARAM(1901, BN_CLICKED), 0);
        ASSERT_TRUE(AwaitPost("/api/insertTrack", before + 1));
        // The event follows the service's answer, not the post itself. The wait has to end before
        // this function does, because entry is destroyed on return.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !env.published.empty(); }, 30000));
    }
};

} // namespace

TEST_F(TransportTrackingTest, ShowsTheTripItsRecordsAndTheWaybillsItCarries)
{
    auto dialog = Open();
    ASSERT_TRUE(AwaitRows(*dialog, kTransportTrackTracks, 2));
    ASSERT_TRUE(AwaitRows(*dialog, kTransportTrackWaybills, 3));
    EXPECT_EQ(dialog->FindItemIn("RZ_TRANSPORT_ORDER", "number")->GetValue(), CString("YS202612170001"));
    EXPECT_EQ(dialog->FindItemIn("RZ_TRANSPORT_ORDER", "driver_phone")->GetValue(), CString("13805710001"));
    EXPECT_EQ(dialog->FindItemIn("RZ_TRANSPORT_ORDER", "dispatch_time")->GetValue(),
              CString("2026-12-17 08:10:00"));

    const auto header = SentParams("/api/queryRZTransportOrder");
    EXPECT_EQ(ChildNames(*header).front(), "id");
    EXPECT_EQ(header->GetChildValue("rz_query_type"), "goods|s_order");
    const auto tracks = SentParams("/api/queryTrack");
    EXPECT_EQ(tracks->GetChildValue("order_id"), "71001");
    EXPECT_EQ(tracks->GetChildValue("order_type"), "transport");
    EXPECT_EQ(tracks->GetChildValue("department_id"), "12");

    CMyListCtrl* waybills = GridOf(*dialog, kTransportTrackWaybills);
    // A column left out of this view is not in the grid at all, so looking it up gives nullptr.
    // The goods_name check after the loop shows that the lookup does find a column that exists.
    for (const char* hidden : {"update_count", "uc", "urgent", "need_pickup", "shipping_order_state",
                               "days_in_wms", "via_station"})
        EXPECT_EQ(waybills->FindColumnByName(hidden), nullptr) << hidden;
    EXPECT_NE(waybills->FindColumnByName("goods_name"), nullptr);
    EXPECT_TRUE(platform::test::RenderWindow(dialog->GetSafeHwnd())
                    .SavePng(ShotPath(store.Folder(), "transport_tracking.png").c_str()));
}

TEST_F(TransportTrackingTest, OnlyHandEnteredRecordsMayBeDeleted)
{
    auto dialog = Open();
    ASSERT_TRUE(AwaitRows(*dialog, kTransportTrackTracks, 2));
    // A nullptr type stands for no chosen row. A depart record may be changed but not deleted, and
    // a track record allows both. 1900 stays on in all three cases because it needs no row.
    const struct {
        const char* opType;
        bool modify;
        bool remove;
    } cases[] = {{nullptr, false, false}, {"depart", true, false}, {"track", true, true}};
    for (const auto& c : cases) {
        if (c.opType == nullptr) {
            GridOf(*dialog, kTransportTrackTracks)->SetCurSel(-1);
            // The selection was cleared by code, so the buttons are worked out again for the case
            // without a row.
            dialog->UpdateButtons();
        } else {
            ASSERT_TRUE(Select(*dialog, kTransportTrackTracks, "op_type", c.opType));
        }
        const char* name = c.opType != nullptr ? c.opType : "none";
        EXPECT_TRUE(Enabled(*dialog, 1900)) << name;
        EXPECT_EQ(Enabled(*dialog, 1938), c.modify) << name;
        EXPECT_EQ(Enabled(*dialog, 1903), c.remove) << name;
    }
}

TEST_F(TransportTrackingTest, TheDeleteQuestionNamesTheNumberWhenTheRowHasOne)
{
    // The question is built from the row alone, so a table with one field is enough and no dialog
    // is opened.
    CRZTable numbered;
    numbered.SetValue("number", Utf8(u8"运单A1"));
    CRZTable plain;
    EXPECT_EQ(CTrackTransportDlg::DeleteQuestion(numbered),
              CString("    您真的要删除单号为【运单A1】的记录吗?  删除后将不能恢复!"));
    // The text is compared exactly, blanks included: the numbered form has two blanks after the
    // question mark, this one has one.
    EXPECT_EQ(CTrackTransportDlg::DeleteQuestion(plain),
              CString("    您真的要删除该条记录吗? 删除后将不能恢复!"));
}

TEST_F(TransportTrackingTest, DeletingAskedAndConfirmedTakesTheRowAway)
{
    auto dialog = Open();
    ASSERT_TRUE(AwaitRows(*dialog, kTransportTrackTracks, 2));
    ASSERT_TRUE(Select(*dialog, kTransportTrackTracks, "op_type", "track"));
    // The id is read now because the row is gone after the delete. Cell wants a row index, so the
    // selected item is turned into one first.
    const std::string id = Cell(*dialog, kTransportTrackTracks,
                                GridOf(*dialog, kTransportTrackTracks)
                                    ->GetRowIndex(GridOf(*dialog, kTransportTrackTracks)->GetSelectedItem()),
                                "id");
    // The answer is set up before the command, since the question comes up while the command is
    // being handled.
    AnswerQuestion(true);
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1903, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/deleteTrack"));
    EXPECT_EQ(ItemsSentTo("/api/deleteTrack"), (SentItems{{"id=" + id}}));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("删除后将不能恢复"), std::string::npos);
    // The view takes the row out by itself, leaving one of the two records.
    EXPECT_TRUE(AwaitRows(*dialog, kTransportTrackTracks, 1));
}

TEST_F(TransportTrackingTest, RecordsFollowTheTrackingEventsWithoutARefresh)
{
    auto dialog = Open();
    ASSERT_TRUE(AwaitRows(*dialog, kTransportTrackTracks, 2));

    // A record of another trip stays out; one saved for this trip shows up.
    SaveRecordFor("71002", "elsewhere");
    // Counted after the save and before the delivery, so a difference could only come from the
    // view's reaction. For trip 71002 there must be none.
    const size_t asked = fake.CallsTo("/api/queryTrack").size();
    DeliverTrackEvents(*dialog);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryTrack").size(), asked);
    SaveRecordFor("71001", "at the gate");
    DeliverTrackEvents(*dialog);
    ASSERT_TRUE(AwaitRows(*dialog, kTransportTrackTracks, 3));
    ASSERT_TRUE(Select(*dialog, kTransportTrackTracks, "descr", "at the gate"));
    // The view looks the new record up by its id, so this request also tells the test which id the
    // service gave it.
    const auto lookup = SentParams("/api/queryTrack");
    EXPECT_EQ(lookup->GetChildValue("order_type"), "transport");
    const std::string newId = lookup->GetChildValue("id");
    EXPECT_FALSE(newId.empty());

    // A change of a record already shown, saved in the record dialog, updates its row in place.
    auto edit = std::make_unique<CTrackInfoDlg>(&host);
    edit->SetRecordId(newId.c_str());
    edit->m_record.SetValue("department_id", "12");
    ASSERT_TRUE(edit->Create(CRZBaseDlg::kEmptyTemplate, &host));
    CControlItem* descr = edit->FindItemIn("RZ_TRACKING_LIST", "descr");
    // The stored text must have arrived before the edit starts, so that a late answer cannot
    // replace the new text.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return descr->GetValue() == "at the gate"; }, 30000));
    // A stored record opens read-only, so 1938 comes first, then the new text, then 1901 to save.
    edit->SendMessage(WM_COMMAND, MAKEWPARAM(1938, BN_CLICKED), 0);
    descr->ShowValue("unloading");
    edit->SendMessage(WM_COMMAND, MAKEWPARAM(1901, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/updateTrack"));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !env.published.empty(); }, 30000));
    DeliverTrackEvents(*dialog);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return Shows(*dialog, kTransportTrackTracks, "descr", "unloading"); }, 30000));
    // Still three rows: the change replaced the row and did not add a second one for the same id.
    EXPECT_EQ(GridOf(*dialog, kTransportTrackTracks)->GetItemCount(), 3);

    // A deleted record leaves at once; an event without an id asks nothing.
    CAPPParamItem gone;
    // An event carries its records as item children under items. This one is built by hand, so a
    // deletion reaches the view without any service call.
    CAPPParamItem* goneItem = gone.AddChild("items", "")->AddChild("item", "");
    goneItem->AddChild("id", newId);
    goneItem->AddChild("is_deleted", "1");
    dialog->DeliverDataEvent("rz_tracking_list", 2, &gone);
    // No messages are pumped in between, so the row must be gone by the time DeliverDataEvent
    // returns.
    EXPECT_EQ(GridOf(*dialog, kTransportTrackTracks)->GetItemCount(), 2);
    const size_t before = fake.CallsTo("/api/queryTrack").size();
    CAPPParamItem anonymous;
    anonymous.AddChild("items", "")->AddChild("item", "")->AddChild("descr", "x");
    dialog->DeliverDataEvent("rz_tracking_list", 1, &anonymous);
    // Gives a request started by the event time to appear before the calls are counted.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryTrack").size(), before);
}

TEST_F(TransportTrackingTest, WithoutATripNothingIsAskedAndNoRecordCanBeMade)
{
    auto dialog = Open("");
    EXPECT_TRUE(WaitUntilDone());
    // Without an id the requests are left out altogether; they are not sent with an empty value.
    EXPECT_TRUE(fake.CallsTo("/api/queryRZTransportOrder").empty());
    EXPECT_TRUE(fake.CallsTo("/api/queryTrack").empty());
    // With a trip this button is on even when no row is chosen, so here it is the missing trip
    // that turns it off.
    EXPECT_FALSE(Enabled(*dialog, 1900));
}

TEST_F(TransportTrackingTest, TheAbnormalitySmsGoesToTheTickedWaybills)
{
    auto dialog = Open();
    ASSERT_TRUE(AwaitRows(*dialog, kTransportTrackWaybills, 3));
    // Puts a recording editor in place of the SMS dialog. The type and the receiver are set after
    // the open arguments are applied, so these values win if the arguments carry the same fields.
    RegisterDialogCreator("CSendSMSDlg", [this](const DialogOpenArgs& args) {
        auto sms = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*sms, args);
        sms->m_record.SetValue("sms_type", "abnormal");
        sms->m_record.SetValue("sms_receiver", "consignee");
        // The pointer is noted before ownership moves to the caller, so it is valid only while the
        // caller keeps the dialog.
        opened.push_back({"CSendSMSDlg", args, sms.get()});
        return std::unique_ptr<CMyDialog>(std::move(sms));
    });
    recorded.emplace_back("CSendSMSDlg");

    // Nothing ticked: no dialog and nothing sent.
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1929, BN_CLICKED), 0);
    EXPECT_TRUE(opened.empty());

    CMyListCtrl* waybills = GridOf(*dialog, kTransportTrackWaybills);
    // Rows 0 and 2 of three are ticked, leaving a gap, so the two ids expected at the end must
    // come from the ticks and not from the first rows. SetCheck takes a row id, hence the
    // conversion from the index.
    waybills->SetCheck(waybills->GetRowId(0), 0, 1);
    waybills->SetCheck(waybills->GetRowId(2), 0, 1);
    CControlItem* abnormal = dialog->FindItem("abnormal_descr");
    abnormal->ShowValue("wet boxes");
    abnormal->SetValue("wet boxes");
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1929, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/sendRZSMS"));
    const auto sent = SentParams("/api/sendRZSMS");
    EXPECT_EQ(sent->GetChildValue("order_id"), "71001");
    // The SMS request calls this kind of order transport_order, while the tracking requests use
    // transport for the same trip; the two are not interchangeable.
    EXPECT_EQ(sent->GetChildValue("order_type"), "transport_order");
    EXPECT_EQ(sent->GetChildValue("sms_type"), "abnormal");
    EXPECT_EQ(sent->GetChildValue("abnormal_descr"), "wet boxes");
    const CAPPParamItem* receivers = sent->FindChild("receiver");
    ASSERT_NE(receivers, nullptr);
    std::vector<std::string> ids;
    for (const auto& receiver : receivers->children)
        ids.push_back(receiver->GetChildValue("shipping_order_id"));
    // Sorted because the order of the receivers is not part of what is tested.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"61311", "61313"}));
}
