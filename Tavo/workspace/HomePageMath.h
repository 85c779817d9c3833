#pragma once
// The figures of the home page that follow from its size and the date alone: where the tiles,
// chart and handles stand, the month labels of the chart, the time window of the statistics
// query and where a reply's month lands.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

struct HomeGeometry {
    int leftMargin = 0;
    int rightMargin = 0;
    int gap = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int chartTop = 0;
    int handleX = 0;
};

// The page's background picture, tiled behind the page and its statistics.
inline constexpr UINT kHomeBackgroundPicture = 307;
inline constexpr int kHomeChartHeight = 380;
inline constexpr int kHomeMonthSlots = 12;

// Up to 1200 pixels the tiles shrink with the page; wider pages keep 220 x 110 tiles.
[[nodiscard]] HomeGeometry ComputeHomeGeometry(int width, int height);
// The label of a chart slot (0 to 11) for the month index (0 = January) and year of the page's
// start: "二月", and under a year change a second line with that year.
[[nodiscard]] CString HomeMonthLabel(int slot, int monthIndex, int year);
// The query window: from the first day of slot 0's month to the end of today.
[[nodiscard]] CString HomeQueryStart(int monthIndex, int year);
[[nodiscard]] CString HomeQueryStop(int year, int month, int day);
// The chart slot of a reply's "month" (1 to 12) for the page's month index.
[[nodiscard]] int HomeMonthSlot(int month, int monthIndex);
// An amount of yuan as the chart shows it, in ten thousands ("123456" gives 12.3456).
[[nodiscard]] double HomeTenThousands(const CString& amount);
