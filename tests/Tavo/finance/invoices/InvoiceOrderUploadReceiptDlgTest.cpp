// The invoice receipt upload against the fake service: the order first, then the photo counts,
// the uploads of each kind through the file picker (other files skipped), a count reply without
// an id keeping the opener's order, and 单据上传 posting that order alone.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/statements/StatementListHarness.h"

#include "Tavo/finance/invoices/InvoiceOrderUploadReceiptDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/windows/FileDialog.h"
#include "src/params/ParamItem.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

// The session of the login with its file host, where photos go.
class ReceiptEnvironment : public TmsEnvironment
{
  public:
    // Requests for the file host get a fixed address, and other host types still go to the base
    // class. The text is compared as a string, since comparing the pointers would not compare the
    // names; it must not be null.
    CString GetHostUrl(const char* hostType) const override
    {
        return std::string(hostType) == "file" ? CString("http://files.example.com:8081")
                                               : TmsEnvironment::GetHostUrl(hostType);
    }
};

// The fixture swaps in an environment with a file host and replaces the upload dialog by a
// recorded one, so the tests can read the arguments each upload was opened with.
class InvoiceReceiptDlgTest : public StatementListTest
{
  protected:
    void SetUp() override
    {
        StatementListTest::SetUp();
        receipts.client = &client;
        // This comes after the base set-up, so that this environment is the one in force while the
        // test runs. It has its client by then.
        InstallDialogEnvironment(&receipts);
        RecordDialogs({"CUploadDownLoadPicDlg"});
    }
    void TearDown() override
    {
        // The empty creator takes the place of the recorder. The environment is switched back as
        // well, before receipts is destroyed with the fixture and while the base class has yet to
        // tear down.
        RegisterDialogCreator("CUploadDownLoadPicDlg", {});
        InstallDialogEnvironment(&tms);
        StatementListTest::TearDown();
    }
    // The upload dialogs of the next command end at once, as after their transfer.
    static void EndUploads(int count)
    {
        // One action is queued for each expected dialog. Callers clear the script after the
        // command, so an unused action cannot close a later dialog.
        for (int i = 0; i < count; ++i)
            platform::test::PushModalAction(
                [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    }
    ReceiptEnvironment receipts;
    // The order's id and state go into the record before Create, because the dialog starts its
    // queries from there. Pass false for waitForCounts when the order query is meant to fail,
    // since the count request then never comes and the wait would fail the test.
    std::unique_ptr<CInvoiceOrderUploadReceiptDlg> Open(const char* id, bool waitForCounts = true)
    {
        auto dialog = std::make_unique<CInvoiceOrderUploadReceiptDlg>(&host);
        dialog->SetDialogSize(600, 640);
        dialog->m_record.SetValue("id", id);
        dialog->m_record.SetValue("inv_state", "done");
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return !fake.CallsTo("/api/queryRZTransportOrder").empty(); }, 20000));
        if (waitForCounts) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return !fake.CallsTo(CInvoiceOrderUploadReceiptDlg::kCountPath).empty(); }, 5000));
        }
        // The waits above see the requests arrive, not the replies being handled, so the dialog is
        // read after this one.
        EXPECT_TRUE(WaitUntilDone());
        return dialog;
    }
    // Parses the body of the latest call to the path into the shared member and returns a pointer
    // to it. The next call clears that member, so a result must be used before asking for another.
    // Without any call the result is empty.
    CAPPParamItem* LastSent(const std::string& path)
    {
        sent.Clear();
        const auto calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(&sent, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        return &sent;
    }
    // The field is the kind with a suffix, so "loading" reads loading_count.
    static CString Count(CMyDialog& dialog, const char* kind)
    {
        return dialog.GetItemValue(CInvoiceOrderUploadReceiptDlg::kTable,
                                   (std::string(kind) + "_count").c_str());
    }
    CAPPParamItem sent;
};

TEST_F(InvoiceReceiptDlgTest, TheOrderIsShownFirstAndItsPhotoCountsFollow)
{
    auto dialog = Open("4101");
    ASSERT_EQ(fake.CallsTo("/api/queryRZTransportOrder").size(), 1U);
    ASSERT_EQ(fake.CallsTo(CInvoiceOrderUploadReceiptDlg::kCountPath).size(), 1U);
    // Both paths were asserted to have exactly one call, so each index is surely set in the loop
    // and the starting 0 cannot be mistaken for a result.
    size_t orderAt = 0;
    size_t countsAt = 0;
    const auto calls = fake.Calls();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].path == "/api/queryRZTransportOrder")
            orderAt = i;
        if (calls[i].path == CInvoiceOrderUploadReceiptDlg::kCountPath)
            countsAt = i;
    }
    EXPECT_LT(orderAt, countsAt);
    EXPECT_EQ(LastSent("/api/queryRZTransportOrder")->GetChildValue("id"), "4101");
    // The earlier result has been used by now, which matters because this call overwrites it.
    CAPPParamItem* asked = LastSent(CInvoiceOrderUploadReceiptDlg::kCountPath);
    EXPECT_EQ(asked->GetChildValue("id"), "4101");
    EXPECT_EQ(asked->GetChildValue("rz_query_type"), "count");
    EXPECT_EQ(asked->GetChildValue("rows"), "50");
    // The fake's counts of that order.
    EXPECT_EQ(Count(*dialog, "loading"), "2");
    EXPECT_EQ(Count(*dialog, "load_bill"), "1");
    EXPECT_EQ(Count(*dialog, "unloading"), "0");
    EXPECT_EQ(Count(*dialog, "unload_bill"), "0");
    EXPECT_EQ(dialog->GetCaptionText(), "开票单据上传");
    for (const char* field :
         {"tgn", "inv_state", "number", "batch_number", "transport_type", "out_type", "driver_name",
          "driver_phone", "vehicle_number", "veh_color", "veh_type", "veh_size"})
        EXPECT_NE(dialog->FindItemIn(CInvoiceOrderUploadReceiptDlg::kOrderTable, field), nullptr) << field;
    EXPECT_EQ(dialog->FindItemIn(CInvoiceOrderUploadReceiptDlg::kOrderTable, "driver_name")->displayname,
              "司　　机:");
    // The picture: the four upload buttons right of their counts, 单据上传 centred at the foot.
    const platform::test::Snapshot shot = platform::test::RenderWindow(dialog->GetSafeHwnd());
    EXPECT_EQ(shot.width, 600);
    EXPECT_EQ(shot.height, 640);
    const CControlItem* report = dialog->FindItemById(kCmdUploadPictures);
    ASSERT_NE(report, nullptr);
    // Left plus right equal to the dialog's width means the button is centred, whatever its own
    // width: 250 and 350 would do, for example.
    EXPECT_EQ(report->name_rc.left + report->name_rc.right, 600);
    for (int id : {2499, 2498, 2497, 2496}) {
        const CControlItem* button = dialog->FindItemById(id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->name_rc.Width(), 70);
        // Each upload button ends at the same line, 20 px plus the button margin from the right
        // edge.
        EXPECT_EQ(button->name_rc.right + dialog->m_buttonMargin[0], 600 - 20);
    }
    // The picture is saved when the variable names a folder. The result is ignored, so a failed
    // save does not fail the test.
    if (const char* shots = std::getenv("TAVO_SHOT_DIR"))
        (void)shot.SavePng((std::string(shots) + "/invoice_receipt_upload.png").c_str());
    dialog->DestroyWindow();
}

TEST_F(InvoiceReceiptDlgTest, AFailedOrderQueryAsksNoCounts)
{
    fake.FailPath("/api/queryRZTransportOrder", FakeFault::ServiceError, 1);
    // The action is queued before the dialog opens, because a modal box raised by the failed query
    // would block the wait inside Open. What remains unused is cleared right after.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    auto dialog = Open("4101", false);
    platform::test::ClearModalScript();
    EXPECT_TRUE(fake.CallsTo(CInvoiceOrderUploadReceiptDlg::kCountPath).empty());
    // The count stays empty and is not shown as "0", so an unknown count can be told from a real
    // zero.
    EXPECT_EQ(Count(*dialog, "loading"), "");
    dialog->DestroyWindow();
}

TEST_F(InvoiceReceiptDlgTest, EachUploadButtonSendsThePickedPicturesOfItsKindForTheOrder)
{
    struct Case {
        int button;
        const char* kind;
    };
    // The ids run downwards while the kinds follow the order of the form, so the pairs are written
    // out.
    const Case cases[] = {{2499, "loading"}, {2498, "load_bill"}, {2497, "unloading"}, {2496, "unload_bill"}};
    auto dialog = Open("4101");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The records of the previous button are dropped, so the indexes below refer to this one.
        opened.clear();
        // Three files are picked and two may pass: the text file is skipped, and the upper-case
        // .JPEG shows that the letter case of the extension does not matter.
        platform::test::PushFileAnswer({"/data/scene-1.jpg", "/data/notes.txt", "/data/scene-2.JPEG"});
        // The picker and the upload dialogs run inside the command, so their answers have to be
        // queued before it.
        EndUploads(2);
        dialog->OnCommandId(0, c.button);
        platform::test::ClearModalScript();
        ASSERT_EQ(opened.size(), 2U);
        for (const OpenedDialog& upload : opened) {
            EXPECT_EQ(upload.args.GetField("id"), "4101");
            EXPECT_EQ(upload.args.GetField("type"), c.kind);
            EXPECT_EQ(upload.args.GetField("media_subtype"), "jpg");
            // The address is the file host of this fixture's environment followed by the upload
            // path.
            EXPECT_EQ(upload.args.GetField("upload_url"), "http://files.example.com:8081/api/uploadfile");
        }
        EXPECT_EQ(opened[0].args.GetField("file_path"), "/data/scene-1.jpg");
        EXPECT_EQ(opened[1].args.GetField("file_path"), "/data/scene-2.JPEG");
    }
    // The counts are not asked again.
    EXPECT_EQ(fake.CallsTo(CInvoiceOrderUploadReceiptDlg::kCountPath).size(), 1U);
    dialog->DestroyWindow();
}

TEST_F(InvoiceReceiptDlgTest, ACountReplyWithoutAnIdKeepsTheOpenersOrderForUploadsAndTheReport)
{
    // The reply has the four counts but no id, so a dialog that copied the reply over its record
    // could lose the order it was opened for.
    fake.ServePath(CInvoiceOrderUploadReceiptDlg::kCountPath, [](const CAPPParamItem&) {
        return std::string(R"({"code":"0","items":[{"loading_count":"1","load_bill_count":"0",)"
                           R"("unloading_count":"0","unload_bill_count":"0"}],"rows":"1"})");
    });
    auto dialog = Open("4102");
    EXPECT_EQ(Count(*dialog, "loading"), "1");
    EXPECT_EQ(dialog->m_record.GetValue("id"), "4102");
    // A .png file is accepted as well as the JPEG names used above.
    platform::test::PushFileAnswer({"/data/bill.png"});
    EndUploads(1);
    dialog->OnCommandId(0, 2498);
    platform::test::ClearModalScript();
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].args.GetField("id"), "4102");

    dialog->OnCommandId(0, kCmdUploadPictures);
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo(CInvoiceOrderUploadReceiptDlg::kReportPath).empty(); }, 5000));
    CAPPParamItem* report = LastSent(CInvoiceOrderUploadReceiptDlg::kReportPath);
    const CAPPParamItem* items = report->FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 1U);
    // The order must be the one given by the opener, although the count reply did not name it.
    EXPECT_EQ(items->children.front()->GetChildValue("id"), "4102");
    // One child means that the id is the whole content of the reported item.
    EXPECT_EQ(items->children.front()->children.size(), 1U);
    EXPECT_TRUE(WaitUntilDone());
    dialog->DestroyWindow();
    // The null handler takes the special count reply away again.
    fake.ServePath(CInvoiceOrderUploadReceiptDlg::kCountPath, nullptr);
}

TEST_F(InvoiceReceiptDlgTest, WithoutAPositiveOrderNothingIsUploadedOrReported)
{
    // Even with an empty id both queries go out, since Open waits for them. It is the upload and
    // the report that must be refused.
    auto dialog = Open("");
    platform::test::PushFileAnswer({"/data/bill.png"});
    dialog->OnCommandId(0, 2499);
    EXPECT_TRUE(opened.empty());
    // Nobody asked for files: the pushed answer still waits.
    CFileDialog probe(TRUE);
    // OK shows that the answer was still queued, and taking it here leaves none behind for a later
    // picker.
    EXPECT_EQ(probe.DoModal(), IDOK);
    dialog->OnCommandId(0, kCmdUploadPictures);
    // A report sent by mistake would need time to arrive, so the list of calls is read after this
    // wait.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo(CInvoiceOrderUploadReceiptDlg::kReportPath).empty());
    dialog->DestroyWindow();
}

} // namespace
