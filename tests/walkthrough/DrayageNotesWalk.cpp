// The pickup and delivery notes of a new drayage run from 运单管理: on screen the note's title,
// its fields, the goods list with the waybill and the red notice, nothing over the buttons and
// every text inside the window; printed, a PDF of the note's paper size with the title, the
// goods line and the two signature lines.

#include "tests/walkthrough/PdfReadBack.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct DrayageNote {
    const char* waybill;
    const char* button;
    const char* window;
    const char* title;
    const char* shareCaption;
    const char* fieldCaptions[2];
    const char* carrierSignature;
    const char* goodsTexts[2]; // of the waybill's line, as the note's narrow columns show them
    const char* pdfName;
};

void DrayageShowAndPrintNote(Walkthrough& w, const DrayageNote& note)
{
    HWND grid = OpenWaybills(w);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, note.waybill)].cells.front().Centre());
    w.Click(note.button);
    HWND editor = w.ExpectWindow(note.window);
    ASSERT_NE(editor, nullptr);
    // The note: its title, its fields by their captions, the goods list with the waybill, the notice.
    w.Expect(note.title, editor);
    w.Expect(note.shareCaption, editor);
    for (const char* caption : note.fieldCaptions)
        w.Expect(caption, editor);
    HWND lines = w.Grid(note.waybill, editor);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(w.Root(lines), editor);
    w.ExpectRows(lines, 1);
    w.Expect("【运费】为在货物列表的【运费】栏分别输入的运费的合计！", editor);
    for (const char* button : {"保存", "打印"})
        walk_picture::ExpectButtonClear(w, editor, button);
    walk_picture::ExpectTextsInside(w, editor);
    w.SavePng(editor, std::string("evidence77_") + note.pdfName);

    // Printed: the note's paper, its title, the goods line and the signature lines.
    w.Click("打印", editor);
    w.ExpectFileDialog();
    const std::string pdf = w.Folder().File(std::string(note.pdfName) + ".pdf");
    w.AnswerFileDialog(pdf);
    const std::string text = UnifiedPdfText(PdfText(w, pdf));
    for (const char* shown :
         {note.title, note.goodsTexts[0], note.goodsTexts[1], "制单人：", note.carrierSignature})
        EXPECT_NE(text.find(platform::GbkToUtf8String(shown)), std::string::npos)
            << platform::GbkToUtf8String(shown) << " not in the printed note";
    ExpectOneNotePage(pdf);
}

// Shows: 提货 shows the pickup note with its waybill line and prints it with 制单人 and 提货人
TEST(DrayageNotesWalk, ThePickupNoteShowsItsTitleFieldsGoodsAndNoticeAndPrintsWithItsSignatures)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        DrayageShowAndPrintNote(w, {"HZ2612170003",
                                    "提货",
                                    "新建提货单",
                                    "杭州总部【提货单】",
                                    "提运费分摊:",
                                    {"运费:", "司机:"},
                                    "提货人：",
                                    {"绍兴永盛化纤厂", "化纤"},
                                    "pickup_note"});
    });
}

// Shows: 送货 shows the delivery note with its waybill line and prints it with 制单人 and 送货人
TEST(DrayageNotesWalk, TheDeliveryNoteShowsItsTitleFieldsGoodsAndNoticeAndPrintsWithItsSignatures)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        DrayageShowAndPrintNote(w, {"HZ2612170001",
                                    "送货",
                                    "新建送货单",
                                    "杭州总部【送货单】",
                                    "送货费分摊:",
                                    {"车牌号码", "司机"},
                                    "送货人：",
                                    {"李红", "服装"},
                                    "delivery_note"});
    });
}

} // namespace
