// Bar codes, QR symbols and amounts in capitals on printed forms: the encoders' width texts, the
// capital cells, and what a scanner reads back from the drawn symbols.

#include "Tavo/framework/print/CapitalAmount.h"
#include "Tavo/framework/print/Code128.h"
#include "Tavo/framework/print/Code39.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "src/numbers/Decimal.h"
#include "tests/Tavo/framework/dialog/BarcodeScan.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

// Adds up the digits of a width text, each being the width of one bar or gap in modules: "211412"
// gives 11.
int Modules(const CString& widths)
{
    int total = 0;
    for (int i = 0; i < widths.GetLength(); ++i)
        total += widths[i] - '0';
    return total;
}

// Splits a Code 128 width text back into symbol values (six digits each, seven for the stop).
std::vector<int> SymbolValues(const std::string& widths)
{
    std::vector<int> values;
    for (size_t at = 0; at + 6 <= widths.size();) {
        // Exactly seven digits left can only be the stop symbol. With 25 digits the symbols start
        // at 0, 6, 12 and 18, and 25 - 18 = 7. A part that matches no pattern adds no value, so
        // the list comes out short and the comparison fails.
        const size_t length = widths.size() - at == 7 ? 7 : 6;
        const std::string part = widths.substr(at, length);
        for (int v = 0; v < 107; ++v) {
            if (part == Code128Pattern(v)) {
                values.push_back(v);
                break;
            }
        }
        at += length;
    }
    return values;
}

TEST(Code128Test, TableHasOneDistinctSymbolOfElevenModulesPerValue)
{
    std::set<std::string> seen;
    for (int v = 0; v < 106; ++v) {
        const std::string p = Code128Pattern(v);
        ASSERT_EQ(p.size(), 6u) << v;
        int modules = 0;
        int bars = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            modules += p[i] - '0';
            // Even positions are bars and odd ones gaps. "211412" has bars 2 + 1 + 1 = 4, an even
            // sum.
            bars += i % 2 == 0 ? p[i] - '0' : 0;
        }
        EXPECT_EQ(modules, 11) << v;
        EXPECT_EQ(bars % 2, 0) << v; // the parity every symbol carries
        // The insert reports false for a pattern already in the set, which makes two equal symbols
        // fail.
        EXPECT_TRUE(seen.insert(p).second) << v;
    }
    EXPECT_STREQ(Code128Pattern(106), "2331112");
    // Values outside 0 to 106 give null, so a caller must check before making a string of the
    // result.
    EXPECT_EQ(Code128Pattern(107), nullptr);
    EXPECT_EQ(Code128Pattern(-1), nullptr);
}

struct Code128Case {
    char set;
    const char* text;
    std::vector<int> values; // start, data, check, stop
};

TEST(Code128Test, EncodesEachSetWithItsWeightedCheckSymbol)
{
    // The check value is the start value plus each data value times its position, modulo 103. For
    // "A" that is (103 + 1 * 33) % 103 = 33, so 33 stands there twice. In set A control characters
    // map to their code plus 64, byte 0x80 to 64, and 0xC1 to 0xC4 to the function symbols. Set C
    // packs two digits into one value.
    const Code128Case cases[] = {
        {'A', "A", {103, 33, 33, 106}},
        {'A',
         "ABC-123",
         {103, 33, 34, 35, 13, 17, 18, 19, (103 + 33 + 68 + 105 + 52 + 85 + 108 + 133) % 103, 106}},
        {'A', "\x01\x1F", {103, 65, 95, (103 + 65 + 190) % 103, 106}},
        {'A',
         "\x80\xC1\xC2\xC3\xC4",
         {103, 64, 102, 97, 96, 101, (103 + 64 + 204 + 291 + 384 + 505) % 103, 106}},
        {'B', "Ab~", {104, 33, 66, 94, (104 + 33 + 132 + 282) % 103, 106}},
        {'C', "123456", {105, 12, 34, 56, (105 + 12 + 68 + 168) % 103, 106}},
    };
    for (const Code128Case& c : cases) {
        CCode128 code;
        CString widths;
        // Sets A and B are named; whatever else a case holds goes to EncodeC.
        const int result = c.set == 'A'   ? code.EncodeA(c.text, &widths)
                           : c.set == 'B' ? code.EncodeB(c.text, &widths)
                                          : code.EncodeC(c.text, &widths);
        ASSERT_EQ(result, 0) << c.text;
        EXPECT_EQ(SymbolValues(widths.GetString()), c.values) << c.text;
    }
    CCode128 code;
    CString single;
    ASSERT_EQ(code.EncodeA("A", &single), 0);
    EXPECT_EQ(std::string(single.GetString()), "211412111323111323"
                                               "2331112");
    // Three symbols of six digits and the stop's seven make 25; three times 11 modules and the
    // stop's 13 make 46.
    EXPECT_EQ(single.GetLength(), 25);
    EXPECT_EQ(Modules(single), 46);
}

TEST(Code128Test, RefusesWhatASetCannotCarry)
{
    struct Refused {
        char set;
        const char* text;
    };
    // Set A has no lower case and set B no control characters. Byte 0xC1, which set A encodes, is
    // refused by set B. Set C needs an even number of characters, all digits, so "1 " fails
    // although its length is even.
    const Refused cases[] = {
        {'A', ""},     {'A', "a"},    {'A', "AB{"},  {'A', "\x7F"}, {'A', "\xB0\xA1"},
        {'A', "\xFF"}, {'A', "\x81"}, {'B', ""},     {'B', "\x1F"}, {'B', "\xC1"},
        {'C', ""},     {'C', "123"},  {'C', "12a4"}, {'C', "1 "},
    };
    for (const Refused& c : cases) {
        CCode128 code;
        CString widths;
        const int result = c.set == 'A'   ? code.EncodeA(c.text, &widths)
                           : c.set == 'B' ? code.EncodeB(c.text, &widths)
                                          : code.EncodeC(c.text, &widths);
        EXPECT_EQ(result, -1) << c.set << " " << c.text;
    }
    CCode128 code;
    EXPECT_EQ(code.EncodeA("A", nullptr), -1);
    // The check accepts an empty text that EncodeA refuses, so a 0 from it does not promise that
    // encoding will work.
    EXPECT_EQ(code.CheckA(""), 0);
    EXPECT_EQ(code.CheckA("a"), -1);
    EXPECT_EQ(code.CheckA("\xB0\xA1"), 0); // the check lets them through; the encoder refuses
    EXPECT_EQ(code.CheckB("~"), 0);
    EXPECT_EQ(code.CheckC("0099"), 0);
    EXPECT_EQ(code.CheckC("009"), -1);
}

TEST(Code39Test, EncodesWithGapsBetweenStartAndStop)
{
    CCode39 code;
    CString one;
    ASSERT_EQ(code.Encode("1", &one), 0);
    // The character between two copies of the start and stop symbol "*", with a gap of width 2 on
    // either side.
    EXPECT_EQ(std::string(one.GetString()), "121121211"
                                            "2"
                                            "211211112"
                                            "2"
                                            "121121211");
    // Three symbols of nine digits and two gaps make 29. Each symbol has six narrow and three wide
    // elements, 12 modules, so the sum is 36 + 4 = 40.
    EXPECT_EQ(one.GetLength(), 29);
    EXPECT_EQ(Modules(one), 40);
    CString star;
    ASSERT_EQ(code.Encode("A*B", &star), 0);
    // A star inside the text is encoded like any other character: the first 2 searched for is the
    // gap before it, the last one the gap behind it.
    EXPECT_NE(std::string(star.GetString())
                  .find("2121121211"
                        "2"),
              std::string::npos);
    const char* refused[] = {"", "A_B", "A#B", "a", "\xB0\xA1"};
    for (const char* text : refused) {
        CString widths;
        EXPECT_EQ(code.Check(text), -1) << text;
        EXPECT_EQ(code.Encode(text, &widths), -1) << text;
    }
    EXPECT_EQ(code.Encode("A", nullptr), -1);
    // Every character: nine elements, three of them wide.
    for (const char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*")) {
        // The pattern is looked up directly, so "*" is covered here as well as the characters of
        // ordinary values.
        const std::string p = Code39Pattern(c);
        ASSERT_EQ(p.size(), 9u) << c;
        EXPECT_EQ(std::count(p.begin(), p.end(), '2'), 3) << c;
    }
}

class CapitalCellsTest : public ::testing::Test
{
  protected:
    void SetUp() override { SetDecimalScale(8); }
};

// Puts each cell in brackets, so that empty cells stay visible and are counted in the comparison.
std::string Joined(const std::vector<CapitalCell>& cells)
{
    std::string text;
    for (const CapitalCell& c : cells)
        text += "[" + c.digit + c.unit + "]";
    return text;
}

TEST_F(CapitalCellsTest, CountsUnitsLeadingZerosAndSlashes)
{
    struct Case {
        const char* amount;
        bool decimals;
        bool units;
        bool slash;
        const char* cells;
    };
    // Five whole-number cells are the minimum and longer amounts add more; decimals add two.
    // Slashes fill leading cells only when no units are printed, and a plain 0 becomes slashes
    // throughout. Rounding can add a cell: 99999.995 becomes 100000.00 and takes 6 + 2. Without
    // decimals the fraction is dropped, so 12.345 gives the cells of 12.
    const Case cases[] = {
        {"12345", false, true, false, "[壹万][贰仟][叁佰][肆拾][伍元]"},
        {"300", false, false, false, "[][][叁][零][零]"},
        {"300", false, false, true, "[/][/][叁][零][零]"},
        {"300", false, true, true, "[][][叁佰][零拾][零元]"},
        {"100000", false, false, false, "[壹][零][零][零][零][零]"},
        {"9999999.99", true, false, false, "[玖][玖][玖][玖][玖][玖][玖][玖][玖]"},
        {"10000000", false, false, false, "[壹][零][零][零][零][零][零][零]"},
        {"123456789", false, true, false, "[壹亿][贰仟][叁佰][肆拾][伍万][陆仟][柒佰][捌拾][玖元]"},
        {"1234567890", false, false, false, "[壹][贰][叁][肆][伍][陆][柒][捌][玖][零]"},
        {"0.5", true, true, false, "[][][][][][伍角][零分]"},
        {"99999.995", true, false, false, "[壹][零][零][零][零][零][零][零]"},
        {"12.345", false, false, false, "[][][][壹][贰]"},
        {"0", false, false, true, "[/][/][/][/][/]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Joined(LayOutCapitalAmount(Decimal(c.amount), c.decimals, c.units, c.slash)), c.cells)
            << c.amount;
    }
}

TEST_F(CapitalCellsTest, AmountsWithoutCapitalFormGiveNoCells)
{
    // Ten whole digits still fit in the test above; these have a minus sign or eleven digits, and
    // give an empty list even with slashes asked for.
    for (const char* amount : {"-1", "-0.01", "10000000000", "12345678901.5"})
        EXPECT_TRUE(LayOutCapitalAmount(Decimal(amount), true, true, true).empty()) << amount;
}

// A white memory picture to draw symbols on and scan.
struct Picture {
    Picture(int width, int height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        // The bitmap selected before is kept, because the destructor has to put it back: members
        // are destroyed in reverse order, so the drawn bitmap goes before the device context and
        // must not be selected in it then.
        old = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    }
    ~Picture() { dc.SelectObject(old); }
    std::vector<ScannedCode> Scan() { return ScanBitmap(bitmap); }
    // Counts every pixel that is not pure white, so a grey background counts as ink too. The right
    // and bottom edges are excluded.
    int Ink(const CRect& rect)
    {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                n += dc.GetPixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
        return n;
    }
    CDC dc;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

class DrawnCodesTest : public DialogTestBase
{
};

TEST_F(DrawnCodesTest, ScannersReadTheDrawnBarCodesUpperCased)
{
    struct Case {
        bool code128;
        const char* text;
        const char* type;
        const char* read;
    };
    const Case cases[] = {
        {true, "abc-123", "CODE-128", "ABC-123"},
        {true, "SO2026121700042", "CODE-128", "SO2026121700042"},
        {false, "abc-123", "CODE-39", "ABC-123"},
        {false, "W 1.5$/+%", "CODE-39", "W 1.5$/+%"},
    };
    for (const Case& c : cases) {
        Picture picture(480, 120);
        picture.dc.FillSolidRect(0, 0, 480, 120, RGB(200, 200, 200)); // Code 128 whitens its box
        if (c.code128)
            CMyDialog::DrawCode128(c.text, &picture.dc, 20, 10, 440, 100);
        else {
            // For Code 39 the test itself lays the white ground again before drawing.
            picture.dc.FillSolidRect(0, 0, 480, 120, RGB(255, 255, 255));
            CMyDialog::DrawCode39(c.text, &picture.dc, 20, 10, 440, 100);
        }
        const std::vector<ScannedCode> found = picture.Scan();
        // Exactly one code must be found; the ASSERT also guards the access to the first element
        // below.
        ASSERT_EQ(found.size(), 1u) << c.text;
        EXPECT_EQ(found[0].type, c.type);
        EXPECT_EQ(found[0].data, c.read);
    }
}

TEST_F(DrawnCodesTest, UnencodableValuesDrawNothingNotEvenTheBackground)
{
    struct Case {
        bool code128;
        const char* text;
    };
    // The literal after \xC1 is split because a hex escape would otherwise take in the digits 1
    // and 2. The set A encoder accepts that byte, yet the drawing call must leave such a value
    // undrawn.
    const Case cases[] = {{true, ""},
                          {true, "AB{C"},
                          {true, "运单A1"},
                          {true, "\xC1"
                                 "12"},
                          {false, ""},
                          {false, "A_B"},
                          {false, "运单"}};
    for (const Case& c : cases) {
        Picture picture(200, 60);
        picture.dc.FillSolidRect(0, 0, 200, 60, RGB(200, 200, 200));
        if (c.code128)
            CMyDialog::DrawCode128(c.text, &picture.dc, 0, 0, 200, 60);
        else
            CMyDialog::DrawCode39(c.text, &picture.dc, 0, 0, 200, 60);
        // The middle of the box is still grey, so neither bars nor a white ground were laid there.
        EXPECT_EQ(picture.dc.GetPixel(100, 30), RGB(200, 200, 200)) << c.text;
    }
}

TEST_F(DrawnCodesTest, BarsAreWholeModulesCentredInTheBox)
{
    // "A": 46 modules; 200 - 200/32 = 194 gives 4-pixel modules, 184 pixels centred from 8.
    Picture picture(220, 80);
    CMyDialog::DrawCode128("A", &picture.dc, 0, 0, 200, 80);
    // The spare 200 - 184 = 16 pixels are split evenly, so ink may lie only from x = 8 up to 191.
    EXPECT_EQ(picture.Ink(CRect(0, 0, 8, 80)), 0);
    EXPECT_EQ(picture.Ink(CRect(192, 0, 220, 80)), 0);
    // The start symbol's first bar: two modules, 8 pixels, from y 5 for 70 rows.
    EXPECT_EQ(picture.Ink(CRect(8, 5, 16, 75)), 8 * 70);
    EXPECT_EQ(picture.Ink(CRect(8, 0, 16, 5)), 0);
    // The start symbol's widths begin 2, 1: the bar covers x = 8 to 15 and the gap starts at 16.
    EXPECT_EQ(picture.dc.GetPixel(16, 40), RGB(255, 255, 255));
}

TEST_F(DrawnCodesTest, QrSymbolsCarryTheirBytesExactlyGbkIncluded)
{
    // The last value holds a zero byte, so it is built with an explicit length, and the drawing
    // call gets pointer and size. Read as a C string it would end after "A".
    const std::string values[] = {
        "https://track.example.com/qn.html?gn=GN2026121700042",
        "运单号: SO-0042 收货人 张三", // GBK bytes, as the records hold them
        std::string("A\0B", 3),
    };
    for (const std::string& value : values) {
        Picture picture(300, 300);
        CMyDialog::DrawQRCode(20, 20, 240, value.data(), static_cast<int>(value.size()), &picture.dc);
        const std::vector<ScannedCode> found = picture.Scan();
        ASSERT_EQ(found.size(), 1u) << value;
        EXPECT_EQ(found[0].type, "QR-Code");
        EXPECT_EQ(found[0].data, value);
    }
}

TEST_F(DrawnCodesTest, QrModulesAreWholeSquaresFromTheCorner)
{
    // "1" is a version 1 symbol of 21 modules: 105 / 21 = 5 pixels a module, the finder's dark
    // corner at (10, 10), no quiet zone drawn.
    Picture picture(140, 140);
    picture.dc.FillSolidRect(0, 0, 140, 140, RGB(200, 200, 200));
    // The symbol covers x and y from 10 to 114. The grey ground laid before shows where the
    // drawing stops, which a white one would hide.
    CMyDialog::DrawQRCode(10, 10, 105, "1", 1, &picture.dc);
    EXPECT_EQ(picture.Ink(CRect(10, 10, 45, 15)), 35 * 5);              // the finder's top edge, 7 modules
    EXPECT_EQ(picture.dc.GetPixel(15 + 2, 15 + 2), RGB(255, 255, 255)); // its light ring
    EXPECT_EQ(picture.dc.GetPixel(9, 9), RGB(200, 200, 200));
    EXPECT_EQ(picture.dc.GetPixel(115, 115), RGB(200, 200, 200)); // 21 x 5 ends at 115
    // The last column of the symbol, in the top edge of its right-hand finder.
    EXPECT_NE(picture.dc.GetPixel(114, 10), RGB(200, 200, 200));
    Picture empty(50, 50);
    // A value of length 0 draws nothing at all.
    CMyDialog::DrawQRCode(0, 0, 40, "", 0, &empty.dc);
    EXPECT_EQ(empty.Ink(CRect(0, 0, 50, 50)), 0);
}

// Only gives the test an object to call PaintCapitalAmount on; it is never opened as a window.
class CCapitalDlg : public CMyDialog
{
  public:
    CCapitalDlg() : CMyDialog(kTestTemplate, nullptr) {}
};

TEST_F(DrawnCodesTest, CapitalCellsPrintDigitsLeftAndUnitsRightInEachCell)
{
    SetDecimalScale(8);
    // Offers a single printer named "Rec", the name the device context is created with below.
    // Recording is switched on before that, so the page can be read back as texts with their
    // rectangles.
    platform::test::SetPrinterSource([](std::vector<std::string>& names) {
        names = {"Rec"};
        return true;
    });
    platform::test::RecordPrintJobs(true, 254);
    CCapitalDlg dialog;
    CControlItem item;
    item.type = "capital_unit";
    HDC hdc = CreateDC(nullptr, "Rec", nullptr, nullptr);
    ASSERT_NE(hdc, nullptr);
    DOCINFO doc;
    doc.lpszDocName = "capitals";
    ASSERT_GT(StartDoc(hdc, &doc), 0);
    ASSERT_GT(StartPage(hdc), 0);
    // Five cells share 100 units of width, 20 each. The digit takes the left half and the unit the
    // right: the first cell prints its digit from 100 to 110 and its unit from 110 to 120.
    dialog.PaintCapitalAmount(CDC::FromHandle(hdc), &item, "12345", CRect(100, 50, 200, 80), FALSE);
    // The item's type decides whether units are printed. With "capital" the right halves stay
    // empty, and the TRUE below turns the leading empty cells into slashes.
    item.type = "capital";
    dialog.PaintCapitalAmount(CDC::FromHandle(hdc), &item, "300", CRect(100, 100, 200, 130), TRUE);
    // An empty amount and a negative one print no text: the expected list has nothing at y = 150.
    dialog.PaintCapitalAmount(CDC::FromHandle(hdc), &item, "", CRect(100, 150, 200, 180), TRUE);
    dialog.PaintCapitalAmount(CDC::FromHandle(hdc), &item, "-5", CRect(100, 150, 200, 180), TRUE);
    ASSERT_GT(EndPage(hdc), 0);
    ASSERT_GT(EndDoc(hdc), 0);
    DeleteDC(hdc);
    // The jobs are fetched first, then recording and the printer list are reset ahead of the
    // checks, so a failure further down does not leave them set for later tests.
    const auto jobs = platform::test::RecordedPrintJobs();
    platform::test::RecordPrintJobs(false);
    platform::test::SetPrinterSource(nullptr);
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0].pages.size(), 1u);
    std::vector<std::pair<std::string, CRect>> runs;
    for (const auto& t : jobs[0].pages[0].texts)
        runs.emplace_back(t.text, CRect(t.rect));
    // The order counts in this comparison: within a cell the unit is printed before the digit, and
    // cells run from left to right.
    const std::vector<std::pair<std::string, CRect>> expected = {
        {"万", CRect(110, 50, 120, 80)},   {"壹", CRect(100, 50, 110, 80)},
        {"仟", CRect(130, 50, 140, 80)},   {"贰", CRect(120, 50, 130, 80)},
        {"佰", CRect(150, 50, 160, 80)},   {"叁", CRect(140, 50, 150, 80)},
        {"拾", CRect(170, 50, 180, 80)},   {"肆", CRect(160, 50, 170, 80)},
        {"元", CRect(190, 50, 200, 80)},   {"伍", CRect(180, 50, 190, 80)},
        {"/", CRect(100, 100, 110, 130)},  {"/", CRect(120, 100, 130, 130)},
        {"叁", CRect(140, 100, 150, 130)}, {"零", CRect(160, 100, 170, 130)},
        {"零", CRect(180, 100, 190, 130)},
    };
    EXPECT_EQ(runs, expected);
}

} // namespace
