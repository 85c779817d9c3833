#pragma once
// A printed page read back from its PDF against the boxes the program gave its texts: each word
// pdftotext finds must lie across, not past, the box of the text it belongs to. A value cut at
// its box's edge still carries its whole text in the PDF (only the ink is clipped), and a value
// run over its neighbour reaches past its box: both show as a word past its box.

#include "tests/walkthrough/PdfReadBack.h"

#include "platform/base/CodePage.h"
#include "platform/print/Printer.h"

#include <algorithm>
#include <string>
#include <vector>

struct WordPastItsBox {
    std::string word;  // UTF-8
    std::string text;  // the text the program drew, UTF-8
    double overPoints; // how far the word reaches past the box, in points
};

// The words of the PDF's first page that run past the box of the printed text they start in (the
// recorded page of the same job): of the boxes that hold a word's start, the one whose text has
// the word, else the smallest (pdftotext reads some characters as radical forms). Words that
// start in no recorded box (ruled tables drawn by hand, page marks) are not judged. Half a point
// of rounding is allowed.
inline std::vector<WordPastItsBox> WordsPastTheirBoxes(const platform::test::PrintedJob& job,
                                                       const std::string& pdf)
{
    std::vector<WordPastItsBox> faults;
    if (job.pages.empty() || job.dpi <= 0)
        return faults;
    const double toPoints = 72.0 / job.dpi;
    for (const PdfWord& word : PdfWords(pdf)) {
        const std::string read = UnifiedPdfText(word.text);
        const double startX = word.xMin + 0.5;
        const double middleY = (word.yMin + word.yMax) / 2;
        const platform::test::PrintedText* owner = nullptr;
        bool ownerHasWord = false;
        double ownerArea = 0;
        for (const platform::test::PrintedText& text : job.pages.front().texts) {
            const RECT& r = text.rect;
            if (startX < r.left * toPoints - 0.5 || startX > r.right * toPoints ||
                middleY < r.top * toPoints - 1 || middleY > r.bottom * toPoints + 1)
                continue;
            const bool hasWord =
                UnifiedPdfText(platform::GbkToUtf8String(text.text)).find(read) != std::string::npos;
            const double area = static_cast<double>(r.right - r.left) * (r.bottom - r.top);
            if (owner == nullptr || (hasWord && !ownerHasWord) ||
                (hasWord == ownerHasWord && area < ownerArea)) {
                owner = &text;
                ownerHasWord = hasWord;
                ownerArea = area;
            }
        }
        if (owner == nullptr)
            continue;
        const double over =
            std::max(word.xMax - owner->rect.right * toPoints, owner->rect.left * toPoints - word.xMin);
        if (over > 0.5)
            faults.push_back({read, platform::GbkToUtf8String(owner->text), over});
    }
    return faults;
}

// The first page's words run together in reading order: a value broken over two lines reads whole.
inline std::string PdfWordsText(const std::string& pdf)
{
    std::string text;
    for (const PdfWord& word : PdfWords(pdf))
        text += word.text;
    return text;
}

inline std::string DescribeWordsPastTheirBoxes(const std::vector<WordPastItsBox>& faults)
{
    std::string text;
    for (const WordPastItsBox& fault : faults)
        text += "\"" + fault.word + "\" of \"" + fault.text + "\" " + std::to_string(fault.overPoints) +
                " pt past its box\n";
    return text;
}
