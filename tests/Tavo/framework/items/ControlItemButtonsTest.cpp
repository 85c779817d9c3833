/*
 * Turns form items into live button, edit-button and picture windows on a test host and checks
 * what they show, draw and report. A test fills in the item's fields first, then calls
 * CreateControls, because the windows take their settings from the items at that point. Results
 * are read back from the window's members, from rendered pixels, or from the WM_MY_NOTIFY messages
 * a recorder collects at the host. Picture boxes are fed from a copy on disk or from a local HTTP
 * server, and their loading finishes only while messages are pumped. A second fixture drives the
 * edit button directly, without a form.
 */
#include "Tavo/controls/WindowMessages.h"
#include "tests/Tavo/framework/dialog/FrameworkWindowTest.h"

#include "Tavo/controls/EditButton.h"
#include "Tavo/controls/MyButton.h"
#include "Tavo/controls/MyPicWnd.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

#include "tests/Tavo/schema/registry/ControlItemFakeServices.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDir.h"

#include "platform/controls/Edit.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Jpeg.h"
#include "platform/gdi/PaintDC.h"
#include "platform/system/Files.h"
#include "src/crypto/MD5Builder.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

using namespace platform::test;

class ItemButtons : public FrameworkWindowTest
{
  protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the services and the recorder below both refer
        // to its host window.
        FrameworkWindowTest::SetUp();
        services.ownerWindow = &host;
        // The negative height asks for a character height of 12 rather than a cell height. One
        // handle serves as label and control font, so the tests can compare a window's font with
        // this member.
        labelFont = ::CreateFont(-12, 0, 0, 0, 400, FALSE, FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
        services.labelFont = labelFont;
        services.controlFont = labelFont;
        form.owner = FakeOwner();
        form.type = "container";
        recorder = std::make_unique<MessageRecorder>(host.m_hWnd);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the recorder lets go of the host first, the controls are
        // destroyed before the font they were given is deleted, and the base class finishes.
        recorder.reset();
        item_windows::DestroyControls(form);
        ::DeleteObject(reinterpret_cast<HGDIOBJ>(labelFont));
        FrameworkWindowTest::TearDown();
    }
    CControlItem* Add(const char* itemName, const char* kind, int itemId)
    {
        CControlItem* item = form.AddItem(itemName, itemName, nullptr, "string", kind, 0);
        // The id is set after adding so that a test can choose the control id it later looks for
        // in the window and in the notifications. The item stays in the form, so callers must not
        // delete the returned pointer.
        item->id = itemId;
        return item;
    }
    // The WM_MY_NOTIFY codes the host got from one control id, in order.
    std::vector<WPARAM> Codes(int controlId) const
    {
        std::vector<WPARAM> codes;
        // In these messages wParam carries the notification code and lParam the id of the control
        // that sent it. Keeping repeats and order lets a test prove that something was reported
        // exactly once.
        for (const MSG& m : recorder->Messages(WM_MY_NOTIFY)) {
            if (m.lParam == controlId)
                codes.push_back(m.wParam);
        }
        return codes;
    }

    CFakeItemWindowServices services;
    HFONT labelFont = nullptr;
    CControlItem form;
    std::unique_ptr<MessageRecorder> recorder;
};

TEST_F(ItemButtons, ButtonTakesCaptionSizeColoursAndBitmapsOfItsItem)
{
    CControlItem* save = Add("save", "button", 1901);
    save->displayname = "保存";
    save->name_rc = CRect(10, 10, 90, 40);
    save->fmt = kFmtFilled;
    save->bk_color = RGB(1, 2, 3);
    save->focus_bk_color = RGB(4, 5, 6);
    save->alt_bk_color = RGB(7, 8, 9);
    save->text_color = RGB(10, 11, 12);
    save->focus_text_color = RGB(13, 14, 15);
    save->alt_text_color = RGB(16, 17, 18);
    save->line_color = RGB(19, 20, 21);
    save->name_font_size = 11;
    save->name_font_weight = 700;
    CControlItem* icons = Add("icons", "button", 1902);
    icons->fmt2 = 0x2;
    icons->image_ids[0] = 501;
    icons->image_ids[1] = 502;
    icons->image_ids[2] = 503;
    item_windows::CreateControls(form, &host, 0);

    auto* button = dynamic_cast<CMyButton*>(save->window);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetDlgCtrlID(), 1901);
    EXPECT_EQ(button->GetStyle(), 0x5001000Bu);
    CRect rect;
    button->GetWindowRect(&rect);
    // The size comes from the item's rectangle: 90 - 10 = 80 wide and 40 - 10 = 30 high.
    EXPECT_EQ(rect.Size(), CSize(80, 30));
    EXPECT_EQ(button->m_caption, CString("保存"));
    EXPECT_TRUE(button->m_squareFace);
    EXPECT_EQ(button->m_fontSize, 11);
    EXPECT_EQ(button->m_fontWeight, 700);
    // The button's back colour is taken from line_color; bk_color goes to the first face slot
    // instead.
    EXPECT_EQ(button->m_backColor, RGB(19, 20, 21));
    // Three item colours are spread over nine face slots: slot 0 gets the plain colour, slots 1 to
    // 5 the focus colour and slots 6 to 8 the alternative one. The text colours follow the same
    // split.
    const COLORREF faces[] = {RGB(1, 2, 3), RGB(4, 5, 6), RGB(4, 5, 6), RGB(4, 5, 6), RGB(4, 5, 6),
                              RGB(4, 5, 6), RGB(7, 8, 9), RGB(7, 8, 9), RGB(7, 8, 9)};
    const COLORREF texts[] = {RGB(10, 11, 12), RGB(13, 14, 15), RGB(13, 14, 15),
                              RGB(13, 14, 15), RGB(13, 14, 15), RGB(13, 14, 15),
                              RGB(16, 17, 18), RGB(16, 17, 18), RGB(16, 17, 18)};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(button->m_faceColors[i], faces[i]) << i;
        EXPECT_EQ(button->m_textColors[i], texts[i]) << i;
    }
    auto* iconButton = static_cast<CMyButton*>(icons->window);
    EXPECT_EQ(iconButton->m_images[0], 501u);
    EXPECT_EQ(iconButton->m_images[2], 503u);
    // This item was not given kFmtFilled, so the square face of the first button must not show up
    // here as a default.
    EXPECT_FALSE(iconButton->m_squareFace);
}

TEST_F(ItemButtons, ACaptionWiderThanItsFaceShowsWholeInsideIt)
{
    // Faces as the pages lay them at the largest font: wide enough, and narrower than the text.
    const struct {
        const char* caption;
        int width;
    } cases[] = {
        {"取消审核", 120}, {"绑定承运商", 120}, {"取消审核", 60}, {"绑定承运商", 64}, {"导入收货信息", 70}};
    // Recording has to be on before the buttons paint, or DrawnTexts below would find nothing.
    NoteDrawnTexts(true);
    int id = 1950;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " " + std::to_string(c.width));
        // Earlier buttons stay in the form while CreateControls runs again, so each case gets a
        // name and id of its own: b1950, b1951 and so on.
        CControlItem* item = Add(("b" + std::to_string(id)).c_str(), "button", id);
        ++id;
        item->displayname = c.caption;
        item->name_rc = CRect(10, 10, 10 + c.width, 36);
        item->name_font_size = 16;
        item->name_font_weight = 700;
        item_windows::CreateControls(form, &host, 0);
        auto* button = dynamic_cast<CMyButton*>(item->window);
        ASSERT_NE(button, nullptr);
        button->ShowWindow(SW_SHOW);
        // UpdateWindow paints at once, but only if some area is invalid; invalidating first makes
        // sure there is a paint to record without pumping messages.
        button->Invalidate(FALSE);
        button->UpdateWindow();
        const std::vector<DrawnText> drawn = DrawnTexts(button->m_hWnd);
        // The caption must come out in a single draw, so splitting it over two lines would fail
        // here.
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].text, c.caption);
        EXPECT_FALSE(drawn[0].cut);
        EXPECT_GE(drawn[0].box.left, 0);
        // The limit is the face's own width, because the rectangle runs from 10 to 10 + width. For
        // the 60 wide case the four characters must end at or before x = 60.
        EXPECT_LE(drawn[0].box.right, c.width);
    }
    NoteDrawnTexts(false);
}

TEST_F(ItemButtons, BuilderPictureFillsTheFirstPictureSlotAheadOfTheImageIds)
{
    CBitmap picture; // the builder's; the button only keeps its address
    // With a builder's picture the first image slot must be 0 although the item also names id 501;
    // without one, 501 moves into that slot.
    const struct {
        CBitmap* image;
        UINT firstPng;
    } cases[] = {{&picture, 0}, {nullptr, 501}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstPng);
        CControlItem* tile = Add("tile", "button", 1903);
        tile->name_rc = CRect(0, 0, 120, 80);
        tile->button_image = c.image;
        tile->button_image_cx = 48;
        tile->button_image_cy = 40;
        tile->image_color = RGB(30, 144, 255);
        tile->fmt2 = 0x2;
        tile->image_ids[0] = 501;
        item_windows::CreateControls(form, &host, 0);
        auto* button = dynamic_cast<CMyButton*>(tile->window);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->m_images[0], c.firstPng);
        EXPECT_EQ(button->m_pictureSlot.image, c.image);
        // The item has 48 x 40 and a colour in both cases, but they reach the button only along
        // with a picture; otherwise the slot stays zeroed.
        EXPECT_EQ(button->m_pictureSlot.cx, c.image ? 48 : 0);
        EXPECT_EQ(button->m_pictureSlot.cy, c.image ? 40 : 0);
        EXPECT_EQ(button->m_pictureSlot.color, c.image ? RGB(30, 144, 255) : 0u);
        // The window goes before its item, since DestroyControls finds the windows through the
        // form's items. Both must be gone before the next round adds "tile" with the same id.
        item_windows::DestroyControls(form);
        form.DeleteChildren();
    }
}

// A builder's picture: a square of one colour with a dark one-pixel border.
void MakePicture(CBitmap& picture, int size, COLORREF fill)
{
    CClientDC screen(nullptr);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    // The bitmap is made compatible with the screen, not with the memory DC: a new memory DC holds
    // a one-pixel monochrome bitmap, and a bitmap made to match it would lose the colours.
    picture.CreateCompatibleBitmap(&screen, size, size);
    CBitmap* old = dc.SelectObject(&picture);
    dc.FillSolidRect(0, 0, size, size, RGB(20, 20, 20));
    // Leaves one pixel of the dark square on each side; for size 16 the fill covers 14 x 14
    // pixels, from 1 to 14.
    dc.FillSolidRect(1, 1, size - 2, size - 2, fill);
    // GDI lets a bitmap be selected into just one DC at a time, so it must be released here before
    // a button can draw from it.
    dc.SelectObject(old);
}

TEST_F(ItemButtons, BuilderPictureIsDrawnAtItsGeometryOnTheFace)
{
    CBitmap picture;
    MakePicture(picture, 16, RGB(230, 40, 40));
    struct Case {
        const char* name;
        UINT style;   // the item's text alignment: how the face places its picture
        int cx, cy;   // geometry words; 0: the picture's own size
        CRect sure;   // the picture's fill covers this, button coordinates
        // When the picture is stretched, the border grows and may blend into the fill, so the sure
        // area is smaller than these bounds; at its own size the two are equal.
        CRect bounds; // and shows nowhere outside this
    };
    // The face is 120 x 50. A 16 pixel picture centred on it starts at (120 - 16) / 2 = 52 and (50
    // - 16) / 2 = 17, so inside its border the fill runs from 53, 18 to 67, 32. Stretched to 40 x
    // 24 the picture starts at 40, 13 and ends at 80, 37.
    const Case cases[] = {
        {"own size, centred", 0, 0, 0, CRect(53, 18, 67, 32), CRect(53, 18, 67, 32)},
        {"stretched to its words", 0, 40, 24, CRect(45, 18, 75, 32), CRect(40, 13, 80, 37)},
        {"in the coloured circle", 0x20000000, 0, 0, CRect(31, 18, 45, 32), CRect(31, 18, 45, 32)},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CControlItem* tile = Add("tile", "button", 1904);
        tile->name_rc = CRect(0, 0, 120, 50);
        tile->namealign = c.style;
        tile->button_image = &picture;
        tile->button_image_cx = c.cx;
        tile->button_image_cy = c.cy;
        tile->image_color = RGB(30, 144, 255);
        tile->bk_color = RGB(250, 250, 250);
        tile->line_color = RGB(250, 250, 250);
        item_windows::CreateControls(form, &host, 0);
        auto* button = dynamic_cast<CMyButton*>(tile->window);
        ASSERT_NE(button, nullptr);
        button->ShowWindow(SW_SHOW);
        const Snapshot shot = RenderWindow(button->GetSafeHwnd());
        // The case name becomes part of the file name, with blanks and commas turned into dashes:
        // "own size, centred" gives own-size--centred.
        std::string file = std::string(c.name);
        for (char& ch : file)
            ch = ch == ' ' || ch == ',' ? '-' : ch;
        EXPECT_TRUE(shot.SavePng((dir.Path() + "button-picture-" + file + ".png").c_str()));
        int inside = 0;
        for (int y = c.sure.top; y < c.sure.bottom; ++y)
            for (int x = c.sure.left; x < c.sure.right; ++x)
                inside += shot.Pixel(x, y) == RGB(230, 40, 40) ? 1 : 0;
        // Every pixel of the sure area must have the exact fill colour; for the first case that is
        // 14 * 14 = 196.
        EXPECT_EQ(inside, c.sure.Width() * c.sure.Height());
        int outside = 0;
        // Scans the whole shot, so a second or misplaced copy of the picture is caught too. The
        // dark border does not count, as only the fill colour is compared.
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                outside += !c.bounds.PtInRect(CPoint(x, y)) && shot.Pixel(x, y) == RGB(230, 40, 40) ? 1 : 0;
        EXPECT_EQ(outside, 0);
        // In the circle case the picture's fill starts at x = 31, so the pixel at 27, 25 lies just
        // left of the picture at mid-height, where the circle's colour must show.
        if (c.style == 0x20000000) // the colour rings the picture
            EXPECT_EQ(shot.Pixel(27, 25), RGB(30, 144, 255));
        else // the face around it
            EXPECT_EQ(shot.Pixel(3, 3), RGB(250, 250, 250));
        item_windows::DestroyControls(form);
        form.DeleteChildren();
    }
}

TEST_F(ItemButtons, EditButtonShowsItsValueAndReportsItOnceUnderItsOwnId)
{
    CControlItem* driver = Add("driver", "edit_button", 2600);
    // The item's value is UTF-8, while the window text is compared with a plain narrow literal
    // below, so showing a value includes a conversion.
    driver->value = U8(u8"老王");
    driver->length = 8;
    driver->bk_color = RGB(200, 210, 220);
    driver->alt_bk_color = RGB(1, 1, 1);
    CControlItem* coded = Add("carrier_id", "edit_button", 2601);
    coded->value = "7";
    coded->table_name = "RZ_CUSTOMER";
    coded->fmt = kFmtCoded;
    // The fake lookup that turns code 7 into a name; it has to be filled before CreateControls,
    // which already shows the value.
    services.customers["7"] = reinterpret_cast<const char*>(u8"顺丰");
    item_windows::CreateControls(form, &host, 0);
    ProcessEvents();

    auto* box = dynamic_cast<CEditButton*>(driver->window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetDlgCtrlID(), 2600);
    EXPECT_EQ(box->GetStyle() & 0xFFFF0000u, 0x50010000u);
    CString shown;
    box->GetEdit().GetWindowText(shown);
    EXPECT_EQ(shown, CString("老王"));
    // The item's length becomes the inner edit's text limit.
    EXPECT_EQ(box->GetEdit().GetLimitText(), 8u);
    EXPECT_EQ(box->m_backColor, RGB(200, 210, 220));
    // The two colours land in different members: bk_color in m_backColor and alt_bk_color in
    // m_plainBackColor.
    EXPECT_EQ(box->m_plainBackColor, RGB(1, 1, 1));
    EXPECT_EQ(box->m_font->GetSafeHandle(), reinterpret_cast<HGDIOBJ>(labelFont));
    // Showing the first value counts as one text change, and it must arrive under the box's id,
    // not under an id of the inner edit.
    EXPECT_EQ(Codes(2600), (std::vector<WPARAM>{NOTIFY_TEXT_CHANGED}));
    // A code is shown through its lookup text, never raw.
    auto* codeBox = static_cast<CEditButton*>(coded->window);
    codeBox->GetEdit().GetWindowText(shown);
    EXPECT_EQ(shown, CString("顺丰"));
    EXPECT_EQ(Codes(2601), (std::vector<WPARAM>{NOTIFY_TEXT_CHANGED}));
    // For an edit_button the form's GetItemValue gives an empty string, so the shown text has to
    // be read with GetText on the item.
    EXPECT_EQ(form.GetItemValue("driver"), CString());
    EXPECT_EQ(driver->GetText(), CString("老王"));
}

TEST_F(ItemButtons, WebPictureBoxSitsOnTheOwnerWithTheCaptionFont)
{
    CControlItem* photo = Add("photo", "pic_url", 2700);
    CWnd panel;
    ASSERT_TRUE(panel.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), &host, 10));
    // The panel is passed as parent on purpose: the box must still end up on services.ownerWindow,
    // which is the host, so the two have to be different windows.
    item_windows::CreateControls(form, &panel, 0);
    auto* box = dynamic_cast<CMyPicWnd*>(photo->window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetParent(), &host); // always the owner's window
    EXPECT_EQ(box->GetDlgCtrlID(), 2700);
    EXPECT_EQ(box->GetStyle(), 0x52030000u);
    EXPECT_EQ(reinterpret_cast<HFONT>(box->SendMessage(WM_GETFONT)), labelFont);
    // Text that is no address is not taken over, and GetUrl stays empty.
    photo->ShowValue("not a url");
    EXPECT_EQ(box->GetUrl(), "");
    // The form's controls go before the local panel window. TearDown calls DestroyControls on the
    // same form again, so that call has to cope with controls already destroyed.
    item_windows::DestroyControls(form);
    panel.DestroyWindow();
}

TEST_F(ItemButtons, KeptCopyOfAPictureIsShownWithoutDownloading)
{
    CControlItem* photo = Add("photo", "pic_url", 2701);
    item_windows::CreateControls(form, &host, 0);
    auto* box = static_cast<CMyPicWnd*>(photo->window);
    // Port 9 on the loopback answers nothing, so only the kept copy can fill the box.
    const std::string url = "http://127.0.0.1:9/items-test/kept.jpg";
    // The box looks for its kept copy under exactly this path, so the file must be complete there
    // before ShowValue is called.
    const std::string path = CMyPicWnd::LocalCopyPath(url);
    (void)CreateDirectory((platform::ProgramFolder() + "data").c_str(), nullptr);
    std::vector<BYTE> rgb(16 * 16 * 3, 128);
    std::vector<BYTE> jpeg;
    // The fourth argument is the row length in bytes: 16 pixels * 3 = 48.
    ASSERT_TRUE(platform::EncodeJpeg(rgb.data(), 16, 16, 48, 90, jpeg));
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(jpeg.data(), 1, jpeg.size(), file);
    std::fclose(file);
    photo->ShowValue(CString(url));
    EXPECT_EQ(box->GetUrl(), url);
    // The picture is loaded while messages are handled, so the test pumps until the file is
    // reported or five seconds have passed.
    EXPECT_TRUE(PumpUntil([&] { return box->GetPictureFile() == path; }, 5000));
    photo->ShowValue(CString(url)); // the same address starts nothing new
    EXPECT_EQ(box->GetPictureFile(), path);
    // The data folder sits beside the program and outlives the test, so the copy has to be removed
    // by hand.
    std::remove(path.c_str());
}

TEST_F(ItemButtons, MissingPictureIsDownloadedOnceAndKeptForTheNextBox)
{
    std::vector<BYTE> rgb(8 * 8 * 3, 200);
    std::vector<BYTE> jpeg;
    ASSERT_TRUE(platform::EncodeJpeg(rgb.data(), 8, 8, 24, 90, jpeg));
    HttpTestServer server;
    server.SetDefault(HttpReply::Sized(200, std::string(jpeg.begin(), jpeg.end())));
    const std::string url = server.Url("/items-test/fresh.jpg");
    const std::string path = CMyPicWnd::LocalCopyPath(url);
    // A copy left by an earlier run would be shown straight away, and the server would count no
    // request instead of one.
    std::remove(path.c_str());
    CControlItem* first = Add("photo", "pic_url", 2702);
    CControlItem* second = Add("photo2", "pic_url", 2703);
    item_windows::CreateControls(form, &host, 0);
    auto* box = static_cast<CMyPicWnd*>(first->window);
    first->ShowValue(CString(url));
    // Repeated before any message is pumped, while the first download cannot have been reported
    // yet; it must not start a second one.
    first->ShowValue(CString(url));
    ASSERT_TRUE(PumpUntil([&] { return box->GetPictureFile() == path; }, 5000));
    auto* other = static_cast<CMyPicWnd*>(second->window);
    second->ShowValue(CString(url));
    ASSERT_TRUE(PumpUntil([&] { return other->GetPictureFile() == path; }, 5000));
    // Three ShowValue calls on two boxes add up to one request: the repeat on the first box starts
    // none, and the second box uses the kept copy.
    EXPECT_EQ(server.Requests().size(), 1u);
    std::remove(path.c_str());
}

TEST(MyPicWnd, LocalCopiesAreNamedAfterTheAddress)
{
    const std::string url = "http://127.0.0.1:9/pic/a.jpg";
    // The digest covers the whole address, so two pictures both called a.jpg under different
    // addresses get different files.
    EXPECT_EQ(CMyPicWnd::LocalCopyPath(url),
              platform::ProgramFolder() + "data/" + CMD5Builder().Append(url).HexDigest() + ".jpg");
}

// Puts an edit button straight on the host, next to a plain edit that serves as a place for the
// focus to go.
class EditButtonBox : public FrameworkWindowTest
{
  protected:
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 36), &host, kId));
        ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(10, 50, 110, 70), &host, 77));
        recorder = std::make_unique<MessageRecorder>(host.m_hWnd);
    }
    void TearDown() override
    {
        recorder.reset();
        box.DestroyWindow();
        other.DestroyWindow();
        FrameworkWindowTest::TearDown();
    }
    int Count(WPARAM code) const
    {
        int n = 0;
        // Counts a message only if both code and id match; a report under another id therefore
        // shows up as a missing one.
        for (const MSG& m : recorder->Messages(WM_MY_NOTIFY))
            n += m.wParam == code && m.lParam == kId ? 1 : 0;
        return n;
    }
    static constexpr int kId = 2800;
    CEditButton box;
    CEdit other;
    std::unique_ptr<MessageRecorder> recorder;
};

TEST_F(EditButtonBox, TypingReportsOnceWithTheBoxIdAndTheButtonReportsAClick)
{
    box.GetEdit().SetFocus();
    ProcessEvents();
    // Taking the focus may itself send notifications, so they are pumped through and dropped
    // before the typing is counted.
    recorder->Clear();
    TypeText("a");
    ProcessEvents();
    EXPECT_EQ(Count(NOTIFY_TEXT_CHANGED), 1);
    // Checks the total as well, so an extra message with another code or id would fail even though
    // the count above is right.
    EXPECT_TRUE(recorder->Messages(WM_MY_NOTIFY).size() == 1u);
    CString shown;
    box.GetWindowText(shown);
    EXPECT_EQ(shown, CString("a"));
    CRect button;
    box.GetButton().GetClientRect(&button);
    Click(box.GetButton().m_hWnd, button.CenterPoint());
    ProcessEvents();
    EXPECT_EQ(Count(NOTIFY_COMMAND), 1);
}

TEST_F(EditButtonBox, FocusLeavesTheBoxOnlyWhenItGoesElsewhere)
{
    box.GetEdit().SetFocus();
    ProcessEvents();
    recorder->Clear();
    box.GetButton().SetFocus();
    ProcessEvents();
    // Moving from the edit to the button stays within the box, so the inner edit losing the focus
    // must not be passed on.
    EXPECT_EQ(Count(NOTIFY_FOCUS_LOST), 0);
    box.GetEdit().SetFocus();
    ProcessEvents();
    other.SetFocus();
    ProcessEvents();
    // The count covers the whole sequence: edit to button and back adds nothing, and leaving for
    // the other edit adds one.
    EXPECT_EQ(Count(NOTIFY_FOCUS_LOST), 1);
    EXPECT_EQ(box.IsFocused(), FALSE);
}

TEST_F(EditButtonBox, SettingTheShownTextAgainReportsNothing)
{
    box.SetText("甲");
    box.SetText("甲");
    ProcessEvents();
    // A second report would make this 2; the messages are pumped first so that a late one is
    // counted as well.
    EXPECT_EQ(Count(NOTIFY_TEXT_CHANGED), 1);
}

TEST_F(EditButtonBox, NarrowBoxKeepsItsButtonVisible)
{
    // The button keeps its 24 pixels and the edit shrinks to 2. Aligned to the right edge the
    // button would start at 20 - 24 = -4, so it is placed after the edit at 2 instead.
    box.MoveWindow(10, 10, 20, 24);
    CRect button;
    box.GetButton().GetWindowRect(&button);
    box.ScreenToClient(&button);
    EXPECT_EQ(button.left, 2);
    EXPECT_EQ(button.Width(), 24);
    CRect edit;
    box.GetEdit().GetWindowRect(&edit);
    EXPECT_EQ(edit.Width(), 2);
    box.MoveWindow(10, 10, 200, 30);
    box.GetButton().GetWindowRect(&button);
    box.ScreenToClient(&button);
    // With room enough the button sits at the right edge, 200 - 24 = 176, and is centred
    // vertically, (30 - 24) / 2 = 3.
    EXPECT_EQ(button.left, 176);
    EXPECT_EQ(button.top, 3);
}

TEST(TitleBar, IsATransparentCaptionWithAGreyLine)
{
    // MakeTitleBar hands over a new item that no form owns, so the caller has to delete it.
    std::unique_ptr<CControlItem> bar(MakeTitleBar("goods_title", "货物信息", 10, 20, 300, 28));
    EXPECT_EQ(bar->type, CString("title_bar"));
    EXPECT_EQ(bar->displayname, CString("货物信息"));
    EXPECT_NE(bar->fmt & 0x80, 0u);
    EXPECT_EQ(bar->namealign, 0x11000000u);
    EXPECT_EQ(bar->line_color, RGB(160, 160, 160));
    // The last two arguments are width and height: the right edge is 10 + 300 = 310 and the bottom
    // 20 + 28 = 48.
    EXPECT_EQ(bar->name_rc, CRect(10, 20, 310, 48));
}

class ItemPicture : public ItemButtons
{
  protected:
    // A JPEG of width x height: red on the left half, blue on the right.
    std::string WriteJpeg(const char* fileName, int width, int height)
    {
        // The vector starts zeroed, so green stays 0 and the loop needs to set just red and blue.
        std::vector<BYTE> rgb(static_cast<size_t>(width * height * 3));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Rows are packed without padding, three bytes to a pixel. In a 30 wide picture
                // pixel 2 of row 1 starts at (30 + 2) * 3 = 96.
                BYTE* p = &rgb[static_cast<size_t>((y * width + x) * 3)];
                p[0] = x < width / 2 ? 255 : 0;
                p[2] = x < width / 2 ? 0 : 255;
            }
        }
        std::vector<BYTE> jpeg;
        EXPECT_TRUE(platform::EncodeJpeg(rgb.data(), width, height, width * 3, 95, jpeg));
        const std::string path = temp.File(fileName);
        FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(jpeg.data(), 1, jpeg.size(), file);
        std::fclose(file);
        return path;
    }
    TempDir temp;
};

TEST_F(ItemPicture, JpegFileBecomesABitmapOfRoundedWidthInItsOwnColours)
{
    CControlItem* logo = Add("logo_pic", "pic", 0);
    // No window is created here: the bitmap is loaded into the item itself.
    item_windows::LoadPictureFile(*logo, WriteJpeg("logo.jpg", 30, 10).c_str());
    ASSERT_NE(logo->picture, nullptr);
    BITMAP info = {};
    ASSERT_NE(::GetObject(logo->picture, sizeof info, &info), 0);
    // The width of 30 is rounded up to 32, while the height is kept.
    EXPECT_EQ(info.bmWidth, 32);
    EXPECT_EQ(info.bmHeight, 10);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), reinterpret_cast<HGDIOBJ>(logo->picture));
    // Both points keep clear of the red-blue border near x = 15, where JPEG blurs the colours. The
    // limits of 200 and 60 allow for its losses, yet swapped red and blue channels would still
    // fail.
    const COLORREF left = dc.GetPixel(2, 5);
    const COLORREF right = dc.GetPixel(27, 5);
    ::SelectObject(dc.GetSafeHdc(), old);
    EXPECT_GT(GetRValue(left), 200);
    EXPECT_LT(GetBValue(left), 60);
    EXPECT_GT(GetBValue(right), 200);
    EXPECT_LT(GetRValue(right), 60);
}

TEST_F(ItemPicture, MissingOrBrokenFilesLeaveNoPicture)
{
    CControlItem* logo = Add("logo_pic", "pic", 0);
    // A good picture is loaded first, so the null below proves that a failed load also drops the
    // old picture.
    item_windows::LoadPictureFile(*logo, WriteJpeg("logo.jpg", 8, 8).c_str());
    ASSERT_NE(logo->picture, nullptr);
    item_windows::LoadPictureFile(*logo, temp.File("missing.jpg").c_str());
    EXPECT_EQ(logo->picture, nullptr);
    // Unlike the missing file this one can be opened, so the load has to fail while decoding it.
    FILE* file = std::fopen(temp.File("cut.jpg").c_str(), "wb");
    std::fputs("\xFF\xD8\xFF\xE0 not a picture", file);
    std::fclose(file);
    item_windows::LoadPictureFile(*logo, temp.File("cut.jpg").c_str());
    EXPECT_EQ(logo->picture, nullptr);
}

} // namespace
