// The cargo tracking window: its page geometry, the search, a chosen waybill's detail with its
// tracking events, transport legs, receipts, receipt address and stamps, the department rule of
// the detail path, the legs' editors and the picture and receipt addresses it may open.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/services/TrackingHarness.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/services/CargoReceiptUrl.h"
#include "Tavo/tms/services/RZTMSCargoTrackingDlg.h"
#include "Tavo/tms/services/RZTMSCargoTrackingInfoSubDlg.h"
#include "platform/gdi/GdiImageList.h"
#include "platform/system/Shell.h"
#include "src/text/Encoding.h"
#include "src/text/Utf8Literal.h"

#include <gtest/gtest.h>

namespace
{

constexpr const char* kCargoChecks = "rz_shipping_order_check_list";
constexpr const char* kCargoEvents = "rz_shipping_order_tracking_list";

// Filled by a free function, so it lives at file scope and keeps its contents from one test to the
// next until `SetUp` clears it.
std::vector<std::string> g_cargoLaunched;

// Stands in for the desktop's launcher and starts nothing. It keeps the last argument, which the
// tests compare with the address that was to be opened, so `argv` must not be empty.
bool RecordCargoLaunch(const std::vector<std::string>& argv)
{
    g_cargoLaunched.push_back(argv.back());
    return true;
}

// The program's receipt stamps come from its resources, which the tests do not carry: eight
// cells of one colour stand in when the list is empty.
void FillCargoReceiptStamps()
{
    // The early return makes a second call harmless: a list that already has its images does not
    // get another eight.
    CImageList* list = GetReceiptStampImages();
    if (list->GetImageCount() > 0)
        return;
    // Each cell is 80 by 56 pixels. The pixel comparison of the stamps further down counts over an
    // area of exactly this size.
    if (!list->GetSafeHandle())
        list->Create(80, 56, ILC_COLOR24 | ILC_MASK, 2, 1);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap strip;
    // The strip is 640 pixels wide; `Add` divides it by the cell width of 80 and so takes it in as
    // eight images.
    strip.CreateCompatibleBitmap(&dc, 80 * 8, 56);
    CBitmap* old = dc.SelectObject(&strip);
    dc.FillSolidRect(0, 0, 80 * 8, 56, RGB(200, 30, 30));
    // The strip has to leave the device context before `Add`, because an image list cannot take a
    // bitmap that is still selected into one.
    dc.SelectObject(old);
    // White is the transparent colour. The strip was filled with a red that contains no white, so
    // each stamp stays opaque over its full cell and shows up in a rendered page.
    list->Add(&strip, RGB(255, 255, 255));
}

// Drives the window as a user would: `Open` builds it, `Search` fills the list of waybills,
// `Choose` picks one and `AwaitDetail` waits until its form is complete. Replies arrive while
// messages are pumped, so a test has to wait for a step's result before it reads the page.
class CargoTrackingTest : public TrackingTest
{
  protected:
    void SetUp() override
    {
        TrackingTest::SetUp();
        // What an earlier test (or an earlier repeat) opened is not this test's.
        g_cargoLaunched.clear();
    }
    void TearDown() override
    {
        // The window is a child of `host`, so it is destroyed and released before the base class
        // takes its own things down. A test that failed before `Open` has no window, hence the
        // null check.
        if (window != nullptr && window->GetSafeHwnd() != nullptr)
            window->DestroyWindow();
        window.reset();
        platform::SetShellLauncher(nullptr);
        TrackingTest::TearDown();
    }
    // The page belongs to `window`, so the reference is good until `TearDown` or another call of
    // `Open`. The checks are EXPECT and not ASSERT because a function that returns a value cannot
    // use the fatal form.
    CRZTMSCargoTrackingInfoSubDlg& Open()
    {
        window = std::make_unique<CRZTMSCargoTrackingDlg>(&host);
        // The sizes expected in the tests rest on this one: at 1024 the page inside the window
        // renders 1016 pixels wide.
        window->SetDialogSize(1024, 900);
        EXPECT_TRUE(window->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_NE(window->GetPage(), nullptr);
        return *window->GetPage();
    }
    // Searches by the number text and waits for that many waybills.
    void Search(CRZTMSCargoTrackingInfoSubDlg& page, const char* number, int rows)
    {
        CControlItem* box = page.FindItemIn("query_condition", "number");
        box->ShowValue(number);
        box->SetValue(number);
        // `SendMessage` returns once the button's handler has run, but the handler only sends the
        // query; the rows come with the reply, which is awaited next.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(1978, BN_CLICKED), 0);
        // A failed ASSERT leaves this helper only. The calling test carries on and then fails at
        // its own next check.
        ASSERT_TRUE(AwaitRows(page, kCargoChecks, rows));
    }
    // Chooses the waybill as a click in the list does; the list's change notice does the rest.
    void Choose(CRZTMSCargoTrackingInfoSubDlg& page, const char* number)
    {
        // The calls are counted before the row is selected, so a request made for an earlier
        // waybill cannot end the wait. With one call already made, for example, the wait ends at
        // the second.
        const size_t asked = fake.CallsTo("/api/queryRZSOrderTracking").size();
        ASSERT_TRUE(Select(page, kCargoChecks, "number", number));
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/queryRZSOrderTracking").size() > asked; }, 30000));
    }
    // All three conditions are needed: the form shows the chosen number, the receipt count has its
    // text (`Find` gives -1 while the unit is missing), and no reply is outstanding. The number
    // alone could appear while other parts still belong to the previous waybill. Gives false after
    // 30 seconds.
    bool AwaitDetail(CRZTMSCargoTrackingInfoSubDlg& page, const char* number)
    {
        return platform::test::PumpUntil(
            [&] {
                return page.FindItemIn("RZ_SHIPPING_ORDER", "number")->GetValue() == number &&
                       page.FindItem("receipt_count")->GetText().Find("份") >= 0 &&
                       page.PendingReplyCount() == 0;
            },
            30000);
    }
    static CString ReceiptText(CRZTMSCargoTrackingInfoSubDlg& page)
    {
        return page.FindItem("receipt_count")->GetText();
    }

    std::unique_ptr<CRZTMSCargoTrackingDlg> window;
};

} // namespace

TEST_F(CargoTrackingTest, ThePageIsLaidOutOnItsColumnUnits)
{
    CRZTMSCargoTrackingInfoSubDlg& page = Open();
    EXPECT_EQ(window->m_captionText, CString("查货"));
    const CControlItem* checks = page.FindItem(kCargoChecks);
    // The list runs from 10 to 982, which is its left edge plus the width of 972.
    EXPECT_EQ(checks->value_rc.left, 10);
    EXPECT_EQ(checks->value_rc.Width(), 972);
    EXPECT_EQ(checks->value_rc.top, 93);
    const CControlItem* events = page.FindItem(kCargoEvents);
    EXPECT_EQ(events->value_rc.top, 351);
    // The heading starts 22 pixels above the rows, at 329 against 351.
    EXPECT_EQ(events->name_rc.top, 329);
    EXPECT_EQ(events->FindItemSz("descr")->name_rc.right, 624);
    // The search fields form a grid: the left edges 10, 150 and 361 repeat in both rows, and the
    // rows lie 30 pixels apart.
    const struct {
        const char* name;
        int left;
        int top;
    } bar[] = {{"number", 10, 10},       {"consignor_all", 150, 10}, {"consignor_phone", 361, 10},
               {"dest_station", 10, 40}, {"consignee_all", 150, 40}, {"consignee_phone", 361, 40}};
    for (const auto& c : bar) {
        const CControlItem* item = page.FindItemIn("query_condition", c.name);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->name_rc.left, c.left) << c.name;
        EXPECT_EQ(item->name_rc.top, c.top) << c.name;
    }
    EXPECT_EQ(page.FindItemById(kCmdQuery)->name_rc.left, 550);
    // The borrowed form keeps no title, date delta or QR code, and its ids follow the page's.
    CControlItem* form = page.FindItem("RZ_SHIPPING_ORDER");
    for (const char* gone : {"title", "accept_date_delta", "weixin_qr_code"})
        EXPECT_EQ(form->FindItemSz(gone), nullptr) << gone;
    EXPECT_NE(page.FindItemIn("RZ_SHIPPING_ORDER", "TRANSPORT_LIST"), nullptr);
    // The distance of 233 includes the section of transport legs. Without that section it is 40,
    // as the customer account's test expects, so the legs take up 193 pixels.
    EXPECT_EQ(page.m_receiptTop, page.m_formBottom + 233);
    EXPECT_EQ(page.GetInitialHeight(), page.m_receiptTop + 311);
    // This style gives the window its own button on the taskbar.
    EXPECT_EQ(window->GetExStyle() & WS_EX_APPWINDOW, static_cast<DWORD>(WS_EX_APPWINDOW));
}

// The legs' state and type are codes the list shows through the service's constants of that name.
TEST_F(CargoTrackingTest, TheLegsStateAndTypeAreShownThroughTheirConstants)
{
    CRZTMSCargoTrackingInfoSubDlg& page = Open();
    const CControlItem* legs = page.FindItemIn("RZ_SHIPPING_ORDER", "TRANSPORT_LIST");
    ASSERT_NE(legs, nullptr);
    ExpectLegsCodedByTheirConstants(*legs);
}

TEST_F(CargoTrackingTest, ACustomerAccountSeesNoTransportLegs)
{
    // Has to be set before `Open`, because the page is already built, with or without the legs,
    // when `Open` returns.
    login->accountType = "custom";
    CRZTMSCargoTrackingInfoSubDlg& page = Open();
    EXPECT_EQ(page.FindItemIn("RZ_SHIPPING_ORDER", "TRANSPORT_LIST"), nullptr);
    EXPECT_EQ(page.m_receiptTop, page.m_formBottom + 40);
    // The section's heading has to go along with its list, or an empty title would remain. It is
    // looked for by its displayed text among all the page's items.
    for (const CControlItem* item : page.GetItems())
        EXPECT_NE(item->displayname, CString("运输信息"));
}

TEST_F(CargoTrackingTest, FromSearchToTheWaybillsTrackingLegsAndReceipts)
{
    // Without images in the list no stamp would be drawn, and the comparison of the two renderings
    // below would find no difference.
    FillCargoReceiptStamps();
    platform::SetShellLauncher(&RecordCargoLaunch);
    CRZTMSCargoTrackingInfoSubDlg& page = Open();
    // The stored waybills whose numbers hold it: the list's eight and HZ2612130024.
    Search(page, "HZ26121300", 9);
    // The search is limited to the department the session works in.
    EXPECT_EQ(SentParams("/api/queryRZShippingOrder")->GetChildValue("department_id"), "12");
    Choose(page, "HZ2612130001");
    ASSERT_TRUE(AwaitDetail(page, "HZ2612130001"));
    // The tracking events come from a request of their own, so their rows are awaited separately
    // from the detail form.
    ASSERT_TRUE(AwaitRows(page, kCargoEvents, 3));
    ASSERT_TRUE(AwaitRows(page, "TRANSPORT_LIST", 3));

    // The detail is asked for by the waybill's id, 60001, and not by the number the user searched
    // for.
    const auto detail = SentParams("/api/queryRZSOrder");
    EXPECT_EQ(detail->GetChildValue("id"), "60001");
    EXPECT_EQ(detail->GetChildValue("rz_query_type"), "receipt|fee|finance|rpc|goods|transport");
    const auto events = SentParams("/api/queryRZSOrderTracking");
    // The names are compared as a complete list, so a parameter added to this request fails the
    // test just as a missing one does.
    EXPECT_EQ(ChildNames(*events), (std::vector<std::string>{"department_id", "id", "offset", "rows"}));
    EXPECT_EQ(Cell(page, kCargoEvents, 2, "descr"), Utf8(u8"到达宁波分公司"));
    // Every kind of leg shows its state in the one state column.
    EXPECT_EQ(Cell(page, "TRANSPORT_LIST", 1, "transport_order_state"), "done");
    EXPECT_EQ(Cell(page, "TRANSPORT_LIST", 2, "transport_order_state"), "working");
    EXPECT_EQ(page.m_record.GetValue("s_prepay"), page.m_record.GetValue("prepay"));
    EXPECT_EQ(page.FindItemIn("RZ_SHIPPING_ORDER", "receipt_signer")->GetText(), CString("李红"));

    EXPECT_EQ(ReceiptText(page), CString("电子回单3份"));
    // The button follows the receipt count: it is enabled here with three receipts and disabled in
    // the test below where the count is 0.
    EXPECT_TRUE(Enabled(page, 1418));
    const std::string receipts =
        "https://www.tavo56.com/queryPicture.html?shipping_order_id=60001&type=rz_receipt&offset=0&rows=80";
    EXPECT_EQ(page.ReceiptUrl(), CString(receipts.c_str()));
    // The handler runs inside `SendMessage`, so the launch is already recorded on the next line
    // and needs no wait.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(1418, BN_CLICKED), 0);
    EXPECT_EQ(g_cargoLaunched, (std::vector<std::string>{receipts}));

    // The receipt came back: the signed and received stamps lie over their sections, the
    // returned one does not, and the page is as tall as its last section.
    const platform::test::Snapshot shot = platform::test::RenderWindow(page.GetSafeHwnd());
    EXPECT_TRUE(shot.SavePng(ShotPath(store.Folder(), "cargo_tracking_page.png").c_str()));
    // The height equals the page's initial height, so the rendering reaches the last section and
    // includes the place of each of the three stamps.
    EXPECT_EQ(shot.width, 1016);
    EXPECT_EQ(shot.height, page.m_receiptTop + 311);
    // Emptying the state takes the stamps away and leaves the rest of the page as it was. The
    // pixels that differ between the two renderings are therefore the stamps themselves.
    page.m_record.SetValue("receipt_state", "");
    page.Invalidate(TRUE);
    const platform::test::Snapshot plain = platform::test::RenderWindow(page.GetSafeHwnd());
    // Counts the differing pixels in one stamp's cell, x from 150 to 229 and 56 rows down from
    // `top`, 4480 pixels in all. The limit of 100 used below leaves room for text or lines that
    // look alike in both renderings.
    const auto changed = [&](int top) {
        int count = 0;
        for (int y = top; y < top + 56; ++y)
            for (int x = 150; x < 230; ++x)
                count += shot.Pixel(x, y) != plain.Pixel(x, y) ? 1 : 0;
        return count;
    };
    // The three places are 107 pixels apart: -20 for the signed stamp, 87 for the received one and
    // 194 for the returned one. The last must show no difference at all, since that stamp was not
    // drawn in either rendering.
    EXPECT_GT(changed(page.m_receiptTop - 20), 100);
    EXPECT_GT(changed(page.m_receiptTop + 87), 100);
    EXPECT_EQ(changed(page.m_receiptTop + 194), 0);
    EXPECT_TRUE(platform::test::RenderWindow(window->GetSafeHwnd())
                    .SavePng(ShotPath(store.Folder(), "cargo_tracking.png").c_str()));
}

TEST_F(CargoTrackingTest, AnotherDepartmentsWaybillIsReadFromTheCentresPath)
{
    CRZTMSCargoTrackingInfoSubDlg& page = Open();
    // `other` is the value expected in the page's flag, and it goes together with the path: false
    // with the department's own query, true with the centre's.
    const struct {
        const char* number;
        const char* path;
        bool other;
    } cases[] = {{"HZ2612130001", "/api/queryRZSOrder", false}, {"NB2612160004", "/api/queryDCSOrder", true}};
    for (const auto& c : cases) {
        // Both searches end with a single row, so on the second round the row count alone is
        // already met by the first round's list. That is why the number shown is awaited as well.
        Search(page, c.number, 1);
        // The list holds the waybill searched for once its reply is in.
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return Shows(page, kCargoChecks, "number", c.number); }, 30000));
        // Taken before the choice, so that `before + 1` can only be reached by the request this
        // choice sends.
        const size_t before = fake.CallsTo(c.path).size();
        Choose(page, c.number);
        EXPECT_EQ(page.m_otherDepartment, c.other) << c.number;
        EXPECT_TRUE(AwaitPost(c.path, before + 1)) << c.number;
        EXPECT_EQ(SentParams(c.path)->GetChildValue("rz_query_type"),
                  "receipt|fee|finance|rpc|goods|transport");
        ASSERT_TRUE(AwaitDetail(page, c.number));
    }
}

TEST_F(CargoTrackingTest, ChoosingAnotherWaybillForgetsTheReceiptsOfThePreviousOne)
{
    CRZTMSCargoTrackingInfoSubDlg& page = Open();
    // The stored waybills whose numbers hold it: the list's eight and HZ2612130024.
    Search(page, "HZ26121300", 9);
    Choose(page, "HZ2612130001");
    ASSERT_TRUE(AwaitDetail(page, "HZ2612130001"));
    ASSERT_TRUE(Enabled(page, 1418));

    // The next waybill's detail fails: nothing may open the first one's receipts meanwhile.
    fake.FailPath("/api/queryRZSOrder", FakeFault::ServiceError, 1);
    // `AwaitDetail` cannot be used for this waybill, as it waits for the form to show a number
    // that the failed reply does not bring. The wait is instead for the request to be made and for
    // no reply to be outstanding.
    const size_t failed = fake.CallsTo("/api/queryRZSOrder").size();
    Choose(page, "HZ2612130004");
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryRZSOrder").size() > failed && page.PendingReplyCount() == 0; },
        30000));
    EXPECT_TRUE(WaitUntilDone());
    // The address, the button and the count have to be reset together; if any of them kept the
    // first waybill's value, the page would show or open receipts that belong to another waybill.
    EXPECT_TRUE(page.ReceiptUrl().IsEmpty());
    EXPECT_FALSE(Enabled(page, 1418));
    EXPECT_EQ(ReceiptText(page), CString("电子回单0份"));

    Choose(page, "HZ2612130003");
    ASSERT_TRUE(AwaitDetail(page, "HZ2612130003"));
    EXPECT_EQ(ReceiptText(page), CString("电子回单0份"));
    EXPECT_FALSE(Enabled(page, 1418));
    // This detail succeeds but has no receipts. The address is filled in again, for 60003, while
    // the button stays disabled, so the button depends on the count and not on whether there is an
    // address.
    EXPECT_NE(page.ReceiptUrl().Find("shipping_order_id=60003"), -1);
}

TEST_F(CargoTrackingTest, EachTransportLegOpensInItsOwnEditor)
{
    RecordDialogs({"CRZTMSTransportOrderDlg", "CRZTMSTransferOrderDlg", "CRZTMSDrayageOrderDlg"});
    // An editor opens as a modal dialog and holds up `OnListActivate` until it is closed. The
    // actions that close them are therefore queued beforehand, one for each of the three legs
    // opened below; with one too few, the last editor would have nothing to close it.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    CRZTMSCargoTrackingInfoSubDlg& page = Open();
    Search(page, "HZ2612130001", 1);
    Choose(page, "HZ2612130001");
    ASSERT_TRUE(AwaitRows(page, "TRANSPORT_LIST", 3));
    // `OnListActivate` identifies the list by its control id, so the id is looked up from the page
    // and not written as a number.
    const int legs = page.FindItemIn("RZ_SHIPPING_ORDER", "TRANSPORT_LIST")->id;
    for (const char* number : {"YS202612170001", "ZZ2612170001", "PS2612180001"}) {
        ASSERT_TRUE(Select(page, "TRANSPORT_LIST", "number", number));
        page.OnListActivate(0, legs);
    }
    EXPECT_EQ(OpenedNames(), (std::vector<std::string>{"CRZTMSTransportOrderDlg", "CRZTMSTransferOrderDlg",
                                                       "CRZTMSDrayageOrderDlg"}));
    // Each editor gets the id of its own leg, 71001, 75001 and 80001, and not the waybill's 60001.
    // The entries in `opened` follow the order in which the legs were activated.
    EXPECT_EQ(opened[0].args.GetField("transport_type"), CString("throuth"));
    EXPECT_EQ(opened[0].args.GetField("id"), CString("71001"));
    EXPECT_EQ(opened[1].args.GetField("id"), CString("75001"));
    EXPECT_EQ(opened[2].args.GetField("id"), CString("80001"));
}

TEST_F(CargoTrackingTest, TheReceiptPageAddressFollowsTheWebHost)
{
    // A web host that already ends in a slash or a backslash is used as it is, otherwise a slash
    // is added. With no web host the fallback is used, and then the `zevadmin` folder goes in
    // before the page. With neither host the result is empty. An id of 0, or one with anything but
    // digits such as `61&x=1`, also gives an empty address; it is not cut down to its leading
    // digits.
    const struct {
        const char* web;
        const char* fallback;
        const char* id;
        const char* url;
    } cases[] = {
        {"https://www.tavo56.com/", "", "61",
         "https://www.tavo56.com/queryPicture.html?shipping_order_id=61&type=rz_receipt&offset=0&rows=80"},
        {"https://www.tavo56.com\\", "", "61",
         "https://www.tavo56.com\\queryPicture.html?shipping_order_id=61&type=rz_receipt&offset=0&rows=80"},
        {"https://www.tavo56.com", "", "61",
         "https://www.tavo56.com/queryPicture.html?shipping_order_id=61&type=rz_receipt&offset=0&rows=80"},
        {"", "http://web.tavo56.com", "61",
         "http://web.tavo56.com/zevadmin/"
         "queryPicture.html?shipping_order_id=61&type=rz_receipt&offset=0&rows=80"},
        {"", "", "61", ""},
        {"https://www.tavo56.com", "", "0", ""},
        {"https://www.tavo56.com", "", "61&x=1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildCargoReceiptUrl(c.web, c.fallback, c.id), CString(c.url)) << c.web << "|" << c.id;
}

TEST_F(CargoTrackingTest, APageOpenedOnAWaybillStartsWithItsReceiptPictures)
{
    // This address is built from the configured host, so the value has to be stored before a page
    // is created.
    ASSERT_TRUE(SetConfigValue("default_web_host", "http://web.tavo56.com"));
    RegisterChildPageTemplate();
    // The address a page starts with asks for type `receipt`, whereas the one built after a
    // waybill's detail has come asks for `rz_receipt`. An id of 0 or an empty one gives no
    // address.
    const struct {
        const char* id;
        const char* url;
    } cases[] = {
        {"61", "http://web.tavo56.com/zevadmin/"
               "queryPicture.html?shipping_order_id=61&type=receipt&offset=0&rows=80"},
        {"0", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CRZTMSCargoTrackingInfoSubDlg page(nullptr);
        page.SetDialogSize(1000, 900);
        // The id goes into the record before `Create`, because the address is expected to be there
        // as soon as `Create` returns, with no search and no reply.
        page.m_record.SetValue("id", c.id);
        ASSERT_TRUE(page.Create(kScrollViewTemplateId, &host));
        EXPECT_EQ(page.ReceiptUrl(), CString(c.url));
        // The page is a local object, so its window is destroyed before the object goes out of
        // scope at the end of the round.
        page.DestroyWindow();
    }
    EXPECT_EQ(BuildCargoStartReceiptUrl("", "61"), "");
}

TEST_F(CargoTrackingTest, OnlyTheServicesWebPagesAreHandedToTheDesktop)
{
    // The whole host name has to match one of the two given hosts; letter case and a port make no
    // difference. A longer name that merely begins with the host does not match, nor does the host
    // written before an `@`, where it is a user name and not the host. Other schemes, plain file
    // paths and an empty text are turned down too.
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://www.tavo56.com/pic/HZ1.jpg", true},
        {"http://WWW.Tavo56.com:8080/pic/HZ1.jpg", true},
        {"https://files.tavo56.com/pic/HZ1.jpg", true},
        {"https://www.tavo56.com.evil.example/pic.jpg", false},
        {"https://www.tavo56.com@evil.example/pic.jpg", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsServiceWebUrl(c.url, "https://www.tavo56.com", "https://files.tavo56.com"), c.allowed)
            << c.url;
}

TEST_F(CargoTrackingTest, ADoubleClickOnThePictureOpensOnlyTheServicesAddress)
{
    platform::SetShellLauncher(&RecordCargoLaunch);
    g_cargoLaunched.clear();
    CRZTMSCargoTrackingInfoSubDlg& page = Open();
    // The form of this company's layout has no picture field; one as another layout places it.
    auto* picture = new CControlItem;
    picture->name = "pic";
    picture->type = "edit";
    picture->db_type = "string";
    picture->value = "https://www.tavo56.com/pic/HZ2612170001.jpg";
    picture->value_rect = CRect(100, 100, 300, 160);
    ASSERT_TRUE(page.FindItem("RZ_SHIPPING_ORDER")->AddChild(picture));
    // The rectangle's centre is (200, 130). The point tried first is (305, 165), five pixels
    // beyond the right and bottom edges, so it must open nothing.
    const CPoint inside = picture->value_rect.CenterPoint();
    EXPECT_FALSE(page.OpenPictureAt(CPoint(picture->value_rect.right + 5, picture->value_rect.bottom + 5)));
    EXPECT_TRUE(page.OpenPictureAt(inside));
    EXPECT_EQ(g_cargoLaunched, (std::vector<std::string>{"https://www.tavo56.com/pic/HZ2612170001.jpg"}));
    // The same field at the same point, now holding a local file: the call reports false and the
    // number of launches stays at 1.
    picture->value = "file:///etc/passwd";
    EXPECT_FALSE(page.OpenPictureAt(inside));
    EXPECT_EQ(g_cargoLaunched.size(), 1u);
}
