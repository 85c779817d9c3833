#pragma once
// What a window shows, written down so that a later run can tell whether anything moved: every
// window below it (class, id, place, visibility, text) and every text drawn on each (its box,
// whether it was cut), kept in tests/dialogs/layout-record/. A deliberate change writes the record
// again with scripts/record-layouts.

#include "platform/testing/TestSeams.h"
#include "platform/windows/Wnd.h"

#include <filesystem>
#include <string>

// A rectangle as the records write it: "left,top,right,bottom".
std::string LayoutRectText(const RECT& r);
// Where the records are kept.
std::filesystem::path LayoutRecordFolder();
// Whether this run writes the records instead of comparing (TAVO_LAYOUT_RECORD=write).
bool RewritingLayoutRecord();
// The window and everything below it, places in the client coordinates of page, children listed
// by where they stand (a window may make its look-ups' windows in the order the replies come);
// with textsByPlace the texts drawn on each too, for windows painted again as replies come.
std::string DescribeLayout(HWND page, HWND window, bool textsByPlace = false, int depth = 0);
// Writes record to file when rewriting; otherwise a failure naming the first line that differs.
void CheckLayoutRecord(const std::string& name, const std::filesystem::path& file, const std::string& record);
// The font settings each record is taken at.
inline constexpr int kLayoutFontSettings[] = {0, 1, 2};

// A screen the list pages are laid out for, and the tab page a full-screen main window gives.
struct LayoutScreen {
    const char* name;
    int pageWidth;
    int pageHeight;
};
inline constexpr LayoutScreen kLayoutScreens[] = {{"1366x768", 1340, 620}, {"1600x900", 1574, 752}};
