#pragma once
// Reading a printed PDF back beyond its text: pdfinfo's page facts, pdftotext's text with the
// radical forms it reads for some characters of the embedded font put back as unified ones, the
// words' places, and whether a ruled line cuts through a word.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// The value of the first line of `pdfinfo` that starts with the key ("Pages", "Page size").
inline std::string PdfInfoValue(const std::string& pdf, const std::string& key)
{
    const std::string command = "pdfinfo '" + pdf + "'";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            const std::string line = buffer;
            if (line.rfind(key, 0) == 0 && out.empty())
                out = line.substr(key.size());
        }
        pclose(pipe);
    }
    const size_t start = out.find_first_not_of(" :");
    const size_t end = out.find_last_not_of(" \n");
    return start == std::string::npos ? std::string() : out.substr(start, end - start + 1);
}

// The page size in points of the first page; false when pdfinfo gives none.
inline bool PdfPageSize(const std::string& pdf, double& width, double& height)
{
    return std::sscanf(PdfInfoValue(pdf, "Page size").c_str(), "%lf x %lf", &width, &height) == 2;
}

// pdftotext reads some characters of the embedded font as their radical forms; the note's words
// compare in the unified ones.
inline std::string UnifiedPdfText(std::string text)
{
    const std::pair<const char*, const char*> forms[] = {{"\xE2\xBC\x88", "\xE4\xBA\xBA"},  // 人
                                                         {"\xE2\xBD\x87", "\xE6\x97\xA5"},  // 日
                                                         {"\xE2\xBB\x8B", "\xE8\xBD\xA6"},  // 车
                                                         {"\xE2\xBC\x9A", "\xE5\x8E\x82"},  // 厂
                                                         {"\xE2\xBC\x8A", "\xE5\x85\xA5"},  // 入
                                                         {"\xE2\xBC\x80", "\xE4\xB8\x80"},  // 一
                                                         {"\xE2\xBB\x93", "\xE9\x95\xBF"}}; // 长
    for (const auto& [radical, unified] : forms) {
        for (size_t at = text.find(radical); at != std::string::npos; at = text.find(radical, at))
            text.replace(at, std::strlen(radical), unified);
    }
    return text;
}

// A drayage note on its paper: one page of 2100 x 1400 tenths of a millimetre (595.3 x 396.9
// points).
inline void ExpectOneNotePage(const std::string& pdf)
{
    EXPECT_EQ(PdfInfoValue(pdf, "Pages"), "1");
    double width = 0;
    double height = 0;
    ASSERT_TRUE(PdfPageSize(pdf, width, height));
    EXPECT_NEAR(width, 595.3, 1.0);
    EXPECT_NEAR(height, 396.9, 1.0);
}

// A word of the first page where pdftotext finds it, in points from the top left.
struct PdfWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

inline std::vector<PdfWord> PdfWords(const std::string& pdf)
{
    std::vector<PdfWord> words;
    const std::string command = "pdftotext -f 1 -l 1 -bbox '" + pdf + "' -";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[1024];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            PdfWord word;
            int start = 0;
            if (std::sscanf(buffer, " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%n",
                            &word.xMin, &word.yMin, &word.xMax, &word.yMax, &start) < 4 ||
                start == 0)
                continue;
            const std::string rest = buffer + start;
            word.text = rest.substr(0, rest.find("</word>"));
            words.push_back(word);
        }
        pclose(pipe);
    }
    return words;
}

// Whether a ruled line crosses the word where the first page prints it: a column of dark pixels
// through the word's whole height and beyond, as the edge of a cell too narrow for its text.
inline bool RuleCrossesWord(const std::string& pdf, const PdfWord& word)
{
    constexpr int kScale = 2; // 144 dots per inch: two per point
    const std::string image = pdf + ".rules";
    const std::string command = "pdftoppm -f 1 -l 1 -singlefile -gray -r 144 '" + pdf + "' '" + image + "'";
    if (std::system(command.c_str()) != 0)
        return false;
    std::ifstream file(image + ".pgm", std::ios::binary);
    std::string magic;
    int width = 0;
    int height = 0;
    int depth = 0;
    file >> magic >> width >> height >> depth;
    file.get();
    const std::string pixels((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (magic != "P5" || pixels.size() < static_cast<size_t>(width) * height)
        return false;
    const auto dark = [&](int x, int y) { return static_cast<unsigned char>(pixels[y * width + x]) < 160; };
    const int top = static_cast<int>(word.yMin * kScale) - 2;
    const int bottom = static_cast<int>(word.yMax * kScale) + 2;
    for (int x = static_cast<int>(word.xMin * kScale) + 1; x < static_cast<int>(word.xMax * kScale); ++x) {
        bool rule = top >= 0 && bottom < height && x < width;
        for (int y = top; rule && y <= bottom; ++y)
            rule = dark(x, y);
        if (rule)
            return true;
    }
    return false;
}
