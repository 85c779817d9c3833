// 运单管理's 批量操作 → 打印空白单据: a template is picked, then 批量打印空白单据 prints one copy per
// number from the start number on (here to PDF files), shows the copies printed, and proposes
// the next free number when it opens again for the template.

#include "tests/walkthrough/PrintWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace print_defaults_blank_bills_walk
{

// The edit box on the caption's line in the window.
Spot FieldOf(Walkthrough& w, HWND window, const std::string& caption)
{
    return BoxRightOf(w, window, w.Expect(caption, window));
}

// The word after the caption in a page's text ("" when the caption is not there).
std::string WordAfter(const std::string& text, const std::string& caption)
{
    size_t at = text.find(caption);
    if (at == std::string::npos)
        return {};
    at += caption.size();
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\n' && text[end] != '\t')
        ++end;
    return text.substr(at, end - at);
}

// 批量操作 → 打印空白单据, the first 标准托运单 picked: the blank-bill window.
HWND OpenBlankBills(Walkthrough& w)
{
    w.Click("批量操作");
    w.ChooseMenuItem("打印空白单据");
    HWND picker = w.Root(w.Expect("选择打印模板").window);
    ChooseEntryRightOf(w, picker, "模板名称:", "标准托运单");
    w.Click("确定", picker);
    w.ExpectGone("选择打印模板");
    HWND bills = w.Root(w.Expect("批量打印空白单据").window);
    w.Expect("标准托运单", bills);
    return bills;
}

// Shows: 打印空白单据 prints numbered blank waybills and remembers the next number
TEST(PrintDefaultsBlankBillsWalk, ARunPrintsTheNumbersInTurnAndTheNextOpeningGoesOnFromThere)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        OpenWaybills(w);
        HWND bills = OpenBlankBills(w);
        for (const char* caption : {"模板名称:", "起始单号:", "打印份数:", "已打份数:"})
            w.Expect(caption, bills);
        w.TypeIntoBox(FieldOf(w, bills, "起始单号:"), "7");
        w.TypeIntoBox(FieldOf(w, bills, "打印份数:"), "3");
        w.SavePng(bills, "blank-bills-typed");
        w.Click("打印", bills);
        // Each copy is a document of its own on the PDF printer.
        for (const char* number : {"7", "8", "9"}) {
            w.ExpectFileDialog();
            const std::string pdf = w.Folder().File(std::string("blank-") + number + ".pdf");
            w.AnswerFileDialogOfRun(pdf);
            const std::string text = PdfText(w, pdf);
            EXPECT_EQ(WordAfter(text, Utf8("运单号:")), number) << text;
        }
        EXPECT_EQ(FieldOf(w, bills, "已打份数:").text, "3");
        EXPECT_EQ(FieldOf(w, bills, "起始单号:").text, "9");
        w.SavePng(bills, "blank-bills-printed");
        w.Key(VK_ESCAPE);
        w.ExpectGone("批量打印空白单据");

        bills = OpenBlankBills(w);
        EXPECT_EQ(FieldOf(w, bills, "起始单号:").text, "10");
        w.Key(VK_ESCAPE);
    });
}

} // namespace print_defaults_blank_bills_walk
