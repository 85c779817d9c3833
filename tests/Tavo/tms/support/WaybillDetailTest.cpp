// The waybill detail view against the fake service's sample waybill: the query it sends, the
// legs, receipts, write-offs and statement it shows, the legs' editors it opens, the receipt
// link, the picture's export and the upload, which need a waybill the service knows.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/services/TrackingHarness.h"

#include "Tavo/controls/MyPicWnd.h"
#include "Tavo/core/Session.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/support/ShippingOrderInfoDlg.h"
#include "Tavo/tms/support/ShippingOrderMainInfoSubDlg.h"
#include "Tavo/tms/support/WaybillFeeSections.h"
#include "Tavo/tms/support/WaybillReceiptLink.h"
#include "platform/system/Files.h"
#include "platform/system/Shell.h"
#include "src/text/Encoding.h"
#include "src/text/Utf8Literal.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{

// Opens the waybill detail window on a sample waybill and checks the request it sends, the fields
// it shows and what its commands open, export or upload. DetailEnvironment answers the lookups the
// tests depend on and hands the rest to its base; the fixture installs it after the base set-up,
// and Open then builds the window and waits for the reply to reach the page's record. Launches
// gather in this list outside the fixture, because the launcher hook is a free function, and SetUp
// empties it for each test. The last two tests need no window and call the receipt link and
// payment type functions directly.
std::vector<std::string> g_detailLaunched;

bool RecordDetailLaunch(const std::vector<std::string>& argv)
{
    // The last argument is the target being opened, so only that is kept; argv must not be empty.
    // Returning true reports a successful launch while nothing is started.
    g_detailLaunched.push_back(argv.back());
    return true;
}

// The transport session with the payment types of the login's constants and its hosts.
class DetailEnvironment : public WaybillEnvironment
{
  public:
    // The type is wrapped in a std::string because comparing two C strings with == would compare
    // addresses. A pair not named here falls through to the base.
    CString GetConstantDescr(const char* type, const CString& code) const override
    {
        // The login's constants, in the service's UTF-8.
        if (std::string(type) == "payment_type" && code == "cash")
            return CString(Utf8(u8"现金"));
        if (std::string(type) == "payment_type" && code == "bank")
            return CString(Utf8(u8"银行转账"));
        return WaybillEnvironment::GetConstantDescr(type, code);
    }
    // The file host is answered apart from the others so that the upload test can tell which host
    // its address was built from.
    CString GetHostUrl(const char* hostType) const override
    {
        if (std::string(hostType) == "file")
            return fileHost;
        return WaybillEnvironment::GetHostUrl(hostType);
    }
    // Kept without a trailing slash; the upload test expects the path to be joined to it with one.
    CString fileHost = "https://file.tavo56.com";
};

class WaybillDetailTest : public TrackingTest
{
  protected:
    void SetUp() override
    {
        TrackingTest::SetUp();
        // The client is set before the environment is installed, so nobody can reach the
        // environment without one.
        detail.client = &client;
        InstallDialogEnvironment(&detail);
        login->departmentTitle = "杭州顺远物流";
        g_detailLaunched.clear();
    }
    // The window goes before the base tear-down, and its handle before its object. The launcher
    // hook is shared by the whole program, so it is put back here even for tests that never set
    // it.
    void TearDown() override
    {
        if (window != nullptr && window->GetSafeHwnd() != nullptr)
            window->DestroyWindow();
        window.reset();
        platform::SetShellLauncher(nullptr);
        TrackingTest::TearDown();
    }
    // The view on a waybill, once its reply is shown (or at once when nothing is asked).
    CShippingOrderMainInfoSubDlg& Open(const char* id, bool answered = true)
    {
        // Assigning drops the object of an earlier view, so a test that opens twice destroys the
        // first window itself beforehand.
        window = std::make_unique<CShippingOrderInfoDlg>(&host);
        // The id and department must be in the record before Create, since creating the window is
        // what starts the query.
        window->m_record.SetValue("id", id);
        window->m_record.SetValue("department_id", "12");
        window->SetDialogSize(1024, 800);
        EXPECT_TRUE(window->Create(CRZBaseDlg::kEmptyTemplate, &host));
        CShippingOrderMainInfoSubDlg& page = *window->GetPage();
        // Only the id and department were filled in above, so a number in the page's record can
        // have come only from the reply. Pass false when no request is expected, or this waits the
        // full ten seconds and fails.
        if (answered) {
            EXPECT_TRUE(platform::test::PumpUntil([&] { return !page.m_record.GetValue("number").IsEmpty(); },
                                                  10000));
        }
        platform::test::ProcessEvents();
        return page;
    }
    // A picture field as a designed form carries one, at a known place on the page.
    static CControlItem* AddPicture(CShippingOrderMainInfoSubDlg& page)
    {
        CControlItem* form = page.FindItem(CShippingOrderMainInfoSubDlg::kForm);
        CControlItem* picture = form->AddItem("pic", "", "", "string", "picture", 0);
        // The rectangle is set by hand so a test knows where to click: two pixels in from its
        // corner is the point (22, 22).
        picture->value_rect.SetRect(20, 20, 120, 120);
        return picture;
    }
    static CString Shown(CShippingOrderMainInfoSubDlg& page, const char* name)
    {
        const CControlItem* item = page.FindItemIn(CShippingOrderMainInfoSubDlg::kForm, name);
        CString value = item != nullptr ? item->GetValue() : CString("<none>");
        Utf8ToGbk(value);
        return value;
    }

    // Installed by address, and declared before the window so that it is destroyed after it.
    DetailEnvironment detail;
    std::unique_ptr<CShippingOrderInfoDlg> window;
};

TEST_F(WaybillDetailTest, ASampleWaybillShowsItsLegsReceiptsWriteOffsAndStatement)
{
    CShippingOrderMainInfoSubDlg& page = Open("60001");
    const auto sent = SentParams("/api/queryRZSOrder");
    EXPECT_EQ(sent->GetChildValue("id"), "60001");
    EXPECT_EQ(sent->GetChildValue("department_id"), "12");
    // The whole string is compared, so a section added, dropped or moved in the request fails
    // here.
    EXPECT_EQ(sent->GetChildValue("rz_query_type"),
              "receipt|fee|finance|rpc|goods|transport|drayage_fee|transit_fee|distribution|settlement");
    // The cells can be read only once all three legs are in the list.
    ASSERT_TRUE(AwaitRows(page, CShippingOrderMainInfoSubDlg::kTransportList, 3));
    // Every leg's state in the one state column.
    for (int pos = 0; pos < 3; ++pos)
        EXPECT_NE(Cell(page, CShippingOrderMainInfoSubDlg::kTransportList, pos, "transport_order_state"), "")
            << pos;
    CString count = page.FindItem("receipt_count")->GetValue();
    Utf8ToGbk(count);
    EXPECT_EQ(count, "电子回单3份");
    EXPECT_TRUE(Enabled(page, kCmdViewReceipt));
    EXPECT_EQ(page.ReceiptLink(),
              "https://www.tavo56.com/queryPicture.html?order_id=60001&type=rz_receipt&offset=0&rows=80");
    EXPECT_EQ(Shown(page, "s_prepay"), "200.00");
    // Cash twice and a bank transfer: each once, joined; the transit fee's rows change nothing.
    EXPECT_EQ(Shown(page, "pt_prepay"), "现金,银行转账");
    EXPECT_EQ(Shown(page, "pt_transit_fee"), "");
    EXPECT_EQ(page.FindItemIn("RZ_SHIPPING_ORDER_STATEMENT", "number")->GetValue(), "DZ2612001");
    // Read-only: no field takes input.
    for (const char* name : {"consignor_name", "consignee_phone", "remark"}) {
        const CControlItem* field = page.FindItemIn(CShippingOrderMainInfoSubDlg::kForm, name);
        ASSERT_NE(field, nullptr) << name;
        // Only this bit is looked at; the field may have other state bits set.
        EXPECT_EQ(field->state & 0x4U, 0U) << name;
    }
}

// The legs' state and type are codes the list shows through the service's constants of that name.
TEST_F(WaybillDetailTest, TheLegsStateAndTypeAreShownThroughTheirConstants)
{
    CShippingOrderMainInfoSubDlg& page = Open("60001");
    const CControlItem* legs =
        page.FindItemIn(CShippingOrderMainInfoSubDlg::kForm, CShippingOrderMainInfoSubDlg::kTransportList);
    ASSERT_NE(legs, nullptr);
    ExpectLegsCodedByTheirConstants(*legs);
}

TEST_F(WaybillDetailTest, ALegOpensItsDocumentsEditorByItsType)
{
    // Opening one of the named dialogs adds its name and arguments to the opened list, which the
    // checks below read.
    RecordDialogs({"CRZTMSTransferOrderDlg", "CRZTMSDrayageOrderDlg", "CRZTMSTransportOrderDlg"});
    CShippingOrderMainInfoSubDlg& page = Open("60001");
    ASSERT_TRUE(AwaitRows(page, CShippingOrderMainInfoSubDlg::kTransportList, 3));
    const CControlItem* legs =
        page.FindItemIn(CShippingOrderMainInfoSubDlg::kForm, CShippingOrderMainInfoSubDlg::kTransportList);
    struct Case {
        const char* id;
        const char* editor;
    };
    for (const Case& c : {Case{"71001", "CRZTMSTransportOrderDlg"}, Case{"75001", "CRZTMSTransferOrderDlg"},
                          Case{"80001", "CRZTMSDrayageOrderDlg"}}) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(Select(page, CShippingOrderMainInfoSubDlg::kTransportList, "id", c.id));
        // The list keeps growing through the loop, so each leg is checked by the increase of one
        // and by the last entry.
        const size_t before = opened.size();
        // The cancel must be queued before the activation, because the editor's modal box is
        // answered inside that call.
        platform::test::PushModalAnswer(IDCANCEL);
        // The handler is called directly with the list's control id and acts on the selected row,
        // so the selection above has to succeed first.
        page.OnListActivate(0, legs->id);
        ASSERT_EQ(opened.size(), before + 1);
        EXPECT_EQ(opened.back().name, c.editor);
        EXPECT_EQ(opened.back().args.GetField("id"), c.id);
    }
    // A leg without a positive id, or of another kind, opens nothing.
    CMyListCtrl* grid = GridOf(page, CShippingOrderMainInfoSubDlg::kTransportList);
    ASSERT_TRUE(Select(page, CShippingOrderMainInfoSubDlg::kTransportList, "id", "80001"));
    // The type is rewritten in the data of the third row, which the test takes to be the leg just
    // selected. The new type matches none of the three editors.
    grid->GetItemData(grid->GetRowId(2))->SetValue("transport_type", "ship");
    const size_t before = opened.size();
    // No answer is queued this time, since no box should appear.
    page.OnListActivate(0, legs->id);
    EXPECT_EQ(opened.size(), before);
}

TEST_F(WaybillDetailTest, AWaybillKnownByItsIdAndNumberIsAskedForAgainByItsIdAlone)
{
    CShippingOrderMainInfoSubDlg& page = Open("60001");
    // Without a number in the record the second query would prove nothing, so this is checked
    // first.
    ASSERT_FALSE(page.m_record.GetValue("number").IsEmpty());
    page.QueryWaybill();
    EXPECT_TRUE(WaitUntilDone());
    const auto sent = SentParams("/api/queryRZSOrder");
    EXPECT_EQ(sent->GetChildValue("id"), "60001");
    // The number must be absent from the request altogether; an empty child would fail this too.
    EXPECT_EQ(sent->FindChild("number"), nullptr);
}

TEST_F(WaybillDetailTest, WithoutAnIdOrNumberNothingIsAskedAndNoReceiptsOpen)
{
    // Calls are compared with a count taken before the window opens, so earlier ones do not
    // matter.
    const size_t before = fake.CallsTo("/api/queryRZSOrder").size();
    // The text "abc" is no positive id and no number is given, so Open must not wait for a reply.
    CShippingOrderMainInfoSubDlg& page = Open("abc", false);
    // Waiting until work is done gives a request sent by mistake the time to be counted.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/queryRZSOrder").size(), before);
    CString count = page.FindItem("receipt_count")->GetValue();
    Utf8ToGbk(count);
    EXPECT_EQ(count, "电子回单0份");
    EXPECT_FALSE(Enabled(page, kCmdViewReceipt));
}

TEST_F(WaybillDetailTest, ACustomersAccountSeesNeitherLegsNorFinance)
{
    // Set before Open, because the page is built for the account that is logged in at that moment.
    login->accountType = "custom";
    CShippingOrderMainInfoSubDlg& page = Open("60001");
    // The list must not exist on the form at all; a hidden one would still be found.
    EXPECT_EQ(
        page.FindItemIn(CShippingOrderMainInfoSubDlg::kForm, CShippingOrderMainInfoSubDlg::kTransportList),
        nullptr);
    EXPECT_EQ(page.FindItem("RZ_SHIPPING_ORDER_STATEMENT"), nullptr);
    EXPECT_EQ(page.FindItemIn(CShippingOrderMainInfoSubDlg::kForm, "s_prepay"), nullptr);
    // The amounts are still copied into the record.
    EXPECT_EQ(page.m_record.GetValue("s_prepay"), "200.00");
}

TEST_F(WaybillDetailTest, OnlyTheServicesOwnPagesOpenAndAHostilePictureDoesNot)
{
    // The recorder is in place before the first click, so no real browser or program starts.
    platform::SetShellLauncher(&RecordDetailLaunch);
    CShippingOrderMainInfoSubDlg& page = Open("60001");
    // SendMessage returns after the command was handled, so the launch can be checked on the next
    // line.
    page.SendMessage(WM_COMMAND, kCmdViewReceipt, 0);
    ASSERT_EQ(g_detailLaunched.size(), 1u);
    EXPECT_EQ(g_detailLaunched[0], page.ReceiptLink().str());
    CControlItem* picture = AddPicture(page);
    ASSERT_NE(picture, nullptr);
    // A local file link, a program's path and a page on a foreign host: each must leave the count
    // at the one launch made by the receipt command.
    for (const char* hostile : {"file:///etc/passwd", "/usr/bin/xterm", "https://evil.example/x.jpg"}) {
        SCOPED_TRACE(hostile);
        picture->SetValue(hostile);
        const CRect box = picture->value_rect;
        // The double-click lands inside the picture, so the absence of a launch comes from the
        // target and not from a missed click.
        page.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(box.left + 2, box.top + 2));
        EXPECT_EQ(g_detailLaunched.size(), 1u);
    }
}

TEST_F(WaybillDetailTest, APictureIsExportedWholeOrNotAtAll)
{
    CShippingOrderMainInfoSubDlg& page = Open("60001");
    CControlItem* picture = AddPicture(page);
    ASSERT_NE(picture, nullptr);
    TempDir folder;
    const std::string target = folder.File("receipt.jpg");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // export looks at the target.
    std::ofstream(target) << "old picture";
    // No local copy yet: a warning, and the old file stays.
    picture->SetValue("https://www.tavo56.com/pic/missing-60001.jpg");
    // The failed export raises a warning, which would otherwise stay open waiting for an answer.
    platform::test::PushModalAnswer(IDOK);
    EXPECT_FALSE(page.ExportPicture(target.c_str()));
    std::stringstream kept;
    kept << std::ifstream(target).rdbuf();
    EXPECT_EQ(kept.str(), "old picture");
    // With the local copy the target is replaced and no temporary is left.
    picture->SetValue("https://www.tavo56.com/pic/HZ2612170001.jpg");
    // The local copy's path is derived from the picture's address, so the value must be set first.
    // A file planted there plays the part of a finished download.
    const std::string copy = CMyPicWnd::LocalCopyPath(picture->GetValue().str());
    (void)CreateDirectory((platform::ProgramFolder() + "data").c_str(), nullptr);
    // Plain text is enough, because the export copies the content without reading it as an image.
    std::ofstream(copy) << "new picture";
    EXPECT_TRUE(page.ExportPicture(target.c_str()));
    std::stringstream written;
    written << std::ifstream(target).rdbuf();
    EXPECT_EQ(written.str(), "new picture");
    // The ".part" name is the export's temporary beside the target; finding it would mean the last
    // step was not completed.
    EXPECT_FALSE(PathFileExists((target + ".part").c_str()));
    (void)DeleteFile(copy.c_str());
}

TEST_F(WaybillDetailTest, AnUploadNeedsAWaybillTheServiceKnows)
{
    RecordDialogs({"CUploadDownLoadPicDlg"});
    CShippingOrderMainInfoSubDlg& page = Open("abc", false);
    // A chosen file is offered, so the upload stops for want of a known waybill and not for want
    // of a file.
    platform::test::PushFileAnswer({"/tmp/receipt.jpg"});
    page.UploadPhotos(0, kCmdUploadPictures);
    EXPECT_TRUE(opened.empty());
    window->DestroyWindow();
    // The refused upload may leave its file answer unused; clearing it keeps the second upload
    // from picking up the wrong one.
    platform::test::ClearModalScript();
    CShippingOrderMainInfoSubDlg& known = Open("60001");
    platform::test::PushFileAnswer({"/tmp/receipt.jpg"});
    // The second answer closes the upload dialog, which follows the choice of the file.
    platform::test::PushModalAnswer(IDOK);
    known.UploadPhotos(0, kCmdUploadPictures);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.GetField("id"), "60001");
    EXPECT_EQ(opened[0].args.GetField("type"), "rz_receipt");
    EXPECT_EQ(opened[0].args.GetField("upload_url"), "https://file.tavo56.com/uploadfile");
}

TEST(WaybillReceiptLinkTest, TheLinkFollowsTheWebHostAndNeedsAPositiveId)
{
    struct Case {
        const char* web;
        const char* fallback;
        const char* id;
        const char* link;
    };
    // A web host wins over the fallback and gives the same link with or without its trailing
    // slash. The fallback alone adds a folder to the path. The id "7&type=x" is refused whole
    // instead of being cut to 7, so an id cannot add parameters to the link. An id of 0, or no
    // host at all, gives an empty link.
    const Case cases[] = {
        {"https://w.tavo56.com/", "https://www.tavo56.com", "7",
         "https://w.tavo56.com/queryPicture.html?order_id=7&type=rz_receipt&offset=0&rows=80"},
        {"https://w.tavo56.com", "", "7",
         "https://w.tavo56.com/queryPicture.html?order_id=7&type=rz_receipt&offset=0&rows=80"},
        {"", "https://www.tavo56.com", "7",
         "https://www.tavo56.com/zevadmin/queryPicture.html?order_id=7&type=rz_receipt&offset=0&rows=80"},
        {"https://w.tavo56.com", "", "7&type=x", ""},
        {"https://w.tavo56.com", "", "0", ""},
        {"", "", "7", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(BuildWaybillReceiptLink(c.web, c.fallback, c.id), c.link);
    }
}

TEST(WaybillFeeSectionsTest, PaymentTypesOfAKindAreEachShownOnce)
{
    struct Row {
        const char* kind;
        const char* type;
    };
    struct Case {
        std::vector<Row> rows;
        std::string expected;
    };
    DetailEnvironment environment;
    // There is no fixture here, so the environment that names the payment types is installed by
    // hand.
    InstallDialogEnvironment(&environment);
    // Cash twice gives one name, and cash then bank gives both, joined by a comma in the order
    // met. The kind must match exactly: "collect " with a trailing space is another kind, so the
    // third case comes out empty.
    const Case cases[] = {
        {{{"collect", "cash"}, {"collect", "cash"}}, Utf8(u8"现金")},
        {{{"collect", "cash"}, {"collect", "bank"}}, Utf8(u8"现金,银行转账")},
        {{{"prepay", "cash"}, {"collect ", "bank"}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        CAPPParamItem rows;
        for (const Row& row : c.rows) {
            CAPPParamItem* item = rows.AddObject("item");
            item->AddChild("fee_type", row.kind);
            item->AddChild("payment_type", row.type);
        }
        EXPECT_EQ(WaybillPaymentTypesOf(rows, "collect").str(), c.expected);
    }
    // The installed pointer refers to a local object, so it is removed before that object goes out
    // of scope.
    InstallDialogEnvironment(nullptr);
}

} // namespace
