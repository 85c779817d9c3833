/*
 * Turns a window tree into indented text and compares that text with a stored file. DescribeLayout
 * calls itself for each child and returns one string, holding the window's own line, then its
 * drawn texts, then its children. CheckLayoutRecord either writes such a string to disk or reports
 * the first line that differs, as the environment variable decides. The tests paint the page with
 * text noting on before they describe it.
 */
#include "tests/dialogs/LayoutRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

std::string LayoutRectText(const RECT& r)
{
    std::ostringstream text;
    text << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    return text.str();
}

std::filesystem::path LayoutRecordFolder()
{
    return std::filesystem::path(TAVO_SOURCE_DIR) / "tests/dialogs/layout-record";
}

bool RewritingLayoutRecord()
{
    const char* mode = std::getenv("TAVO_LAYOUT_RECORD");
    return mode != nullptr && std::string(mode) == "write";
}

std::string DescribeLayout(HWND page, HWND window, bool textsByPlace, int depth)
{
    std::ostringstream out;
    char className[64] = {};
    GetClassName(window, className, sizeof className);
    char text[256] = {};
    GetWindowText(window, text, sizeof text);
    RECT box{};
    GetClientRect(window, &box);
    // The count of 2 makes the RECT two points: a 100x30 client area standing at 10,20 on the page
    // becomes 10,20,110,50.
    MapWindowPoints(window, page, reinterpret_cast<LPPOINT>(&box), 2);
    // A window's own visibility: the page itself is laid out unshown.
    const bool shown = (GetWindowLong(window, GWL_STYLE) & WS_VISIBLE) != 0;
    // Control ids are the page's own; a child dialog's id is the number it got among the dialogs
    // made so far, which depends on what ran before.
    const int id = GetDlgCtrlID(window);
    // Depth 1 indents the window by two spaces and its texts by four. Id 1001 prints as #1001; a
    // negative id or one from 0x10000 up prints as #dialog, so the record stays the same between
    // runs.
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << className << " #"
        << (id >= 0 && id < 0x10000 ? std::to_string(id) : std::string("dialog")) << " ["
        << LayoutRectText(box) << "]" << (shown ? "" : " hidden") << " \"" << text << "\"\n";
    std::vector<platform::test::DrawnText> texts = platform::test::DrawnTexts(window);
    if (textsByPlace)
        std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
            return std::tie(a.box.top, a.box.left, a.text) < std::tie(b.box.top, b.box.left, b.text);
        });
    for (const platform::test::DrawnText& drawn : texts)
        out << std::string(static_cast<size_t>(depth) * 2 + 2, ' ') << "text [" << LayoutRectText(drawn.box)
            << "]" << (drawn.cut ? " cut" : "") << " \"" << drawn.text << "\"\n";
    std::vector<std::pair<std::tuple<LONG, LONG, std::string>, std::string>> children;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT place{};
        GetClientRect(child, &place);
        MapWindowPoints(child, page, reinterpret_cast<LPPOINT>(&place), 2);
        std::string described = DescribeLayout(page, child, textsByPlace, depth + 1);
        // The braces evaluate left to right, so the key has its copy of the text before the move.
        children.push_back({{place.top, place.left, described}, std::move(described)});
    }
    // Orders by top, then left, then the whole description, so creation order has no effect even
    // on children at the same place.
    std::sort(children.begin(), children.end());
    for (const auto& child : children)
        out << child.second;
    return out.str();
}

void CheckLayoutRecord(const std::string& name, const std::filesystem::path& file, const std::string& record)
{
    if (RewritingLayoutRecord()) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << record;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream recorded;
    recorded << in.rdbuf();
    if (recorded.str() == record)
        return;
    // The first line that differs, with its section.
    std::istringstream was(recorded.str());
    std::istringstream now(record);
    std::string wasLine, nowLine, section;
    int line = 0;
    while (true) {
        const bool more = static_cast<bool>(std::getline(was, wasLine));
        const bool nowMore = static_cast<bool>(std::getline(now, nowLine));
        ++line;
        // A getline at the end may leave the previous line in place, so the marker is set on each
        // round.
        if (!more)
            wasLine = "(end)";
        if (!nowMore)
            nowLine = "(end)";
        if (nowLine.rfind('[', 0) == 0)
            section = nowLine;
        if (wasLine != nowLine || (!more && !nowMore))
            break;
    }
    ADD_FAILURE() << name << " moved (" << file.string() << ", line " << line << ", " << section
                  << ")\n  recorded: " << wasLine << "\n  now:      " << nowLine
                  << "\n  (a deliberate change: scripts/record-layouts)";
}
