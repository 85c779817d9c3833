// 打印 on a saved supplier statement and on a saved carrier statement: the preview shows the
// statement under its printed title, and its 打印 writes a PDF whose text reads back the title,
// the period, the total with its caption, the party, the number, the lines and the signature
// bar with the name of whoever prints; the heading's party caption and phone print whole.

#include "tests/walkthrough/PdfReadBack.h"
#include "tests/walkthrough/PrintWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace partner_statement_print_walk
{

struct PrintCase {
    const char* user; // the staff account whose statements they are
    const char* tile;
    const char* number;
    const char* editor;  // the editor's caption
    const char* title;   // the printed title
    const char* caption; // the total's caption, printed before it
    const char* total;
    const char* party;
    const char* partyCaption;
    const char* phone;
    const char* signCaption;
    std::vector<const char*> lines; // the documents on the statement
    const char* png;
    const char* maker; // the person of the account, who made the statement's printout
};

// Whether the heading prints the text as a word of its own that no other word runs into: a
// caption cut off by its value, or a value drawn under the next caption, shares its place.
void ExpectWholeWord(const std::vector<PdfWord>& words, const std::string& text)
{
    const PdfWord* found = nullptr;
    for (const PdfWord& word : words)
        if (UnifiedPdfText(word.text) == text)
            found = &word;
    ASSERT_NE(found, nullptr) << text << " is no word of its own on the page";
    for (const PdfWord& other : words) {
        const double middle = (other.yMin + other.yMax) / 2;
        const bool sameLine = middle > found->yMin && middle < found->yMax;
        const bool across = other.xMin < found->xMax && found->xMin < other.xMax;
        EXPECT_FALSE(&other != found && sameLine && across) << other.text << " runs into " << text;
    }
}

// The text of the PDF, its words packed together as pdftotext may split them.
std::string Packed(const std::string& text)
{
    std::string packed;
    for (const char c : text)
        if (c != ' ' && c != '\n' && c != '\f')
            packed += c;
    return packed;
}

// Shows: a partner statement prints through 打印预览 to PDF with title, period, party, total and lines
TEST(PartnerStatementPrintWalk, ASavedStatementPrintsItsTitlePeriodTotalAndLines)
{
    const PrintCase cases[] = {
        {"finance",
         "供应商对账",
         "GY26121001",
         "供应商对账单【GY26121001】",
         "杭州总部供应商【对账单】",
         "应付:",
         "2920.5",
         "浙江通途运输有限公司",
         "供应商名称:",
         "0571-88230011",
         "供应商签章:",
         {"DD261230101", "DD261230202"},
         "supplier-statement",
         "徐丽"},
        // The carrier statement's heading prints its total, the payable, under the caption its
        // printout has always had.
        {"tmsclerk",
         "承运商对账",
         "CY26121005",
         "承运商对账单【CY26121005】",
         "杭州总部承运商【对账单】",
         "应收:",
         "2660",
         "杭州顺丰车队",
         "承运商名称:",
         "0571-86112233",
         "承运商签章:",
         {"PC261240101", "PC261240202"},
         "carrier-statement",
         "谢芸"},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.png);
        Walkthrough walk(1600, 900);
        walk.Run([&c](Walkthrough& w) {
            w.LogIn(c.user);
            OpenFarTile(w, c.tile);
            w.Expect(c.number);
            const HWND grid = w.Grid(c.number);
            ExpectIdle(w, grid);
            w.ClickAt(w.Rows(grid)[RowOf(w, grid, c.number)].cells.back().Centre());
            w.Click("查看");
            const HWND editor = w.ExpectWindow(c.editor);
            w.Expect(c.lines.front(), editor);

            w.Click("打印", editor);
            const HWND preview = w.ExpectWindow("打印预览");
            ASSERT_NE(preview, nullptr);
            // The preview draws the statement as it will print: its title over its lines.
            w.Expect(c.title, preview);
            w.Expect(c.lines.front(), preview);
            w.SavePng(preview, std::string(c.png) + "-preview");
            w.Click("打印", preview);
            const platform::test::ShownFileDialog picker = w.ExpectFileDialog();
            ExpectChineseFileDialog(picker, "将打印输出另存为", "保存(S)");
            const std::string pdf = w.Folder().File(std::string(c.png) + ".pdf");
            w.AnswerFileDialog(pdf);
            const std::string text = Packed(UnifiedPdfText(PdfText(w, pdf)));
            // The heading's party caption and phone print whole, clear of their neighbours.
            const std::vector<PdfWord> words = PdfWords(pdf);
            ExpectWholeWord(words, Utf8(c.partyCaption));
            ExpectWholeWord(words, c.phone);
            // So does the party's signature caption in the bottom bar.
            ExpectWholeWord(words, Utf8(c.signCaption));
            w.Click("×", preview);
            w.ExpectGone("打印预览");

            // The period, then the total straight after its caption.
            for (const std::string& printed :
                 {std::string(c.title), std::string("账单周期:2026-12-01"), std::string("2026-12-31"),
                  std::string(c.caption) + c.total, std::string(c.party), std::string(c.number),
                  std::string("制表人:") + c.maker})
                EXPECT_NE(text.find(Utf8(printed)), std::string::npos) << Utf8(printed) << " not in " << text;
            for (const char* line : c.lines)
                EXPECT_NE(text.find(line), std::string::npos) << line << " not in " << text;
            w.Click("退出", editor);
            w.ExpectGone(c.editor);
        });
    }
}

} // namespace partner_statement_print_walk
