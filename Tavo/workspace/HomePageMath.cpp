/*
 * Pure arithmetic for the home page, without state or windows. The chart's twelve slots form a
 * window that starts two months after the page's month in the year's cycle; labels, query start
 * and reply slots all depend on that one offset and must change together.
 */
#include "Tavo/workspace/HomePageMath.h"

#include "src/numbers/FixedPoint.h"

#include <cstdio>
#include <cstdlib>

namespace
{

constexpr const char* kMonthNames[kHomeMonthSlots] = {"一月", "二月", "三月", "四月", "五月",   "六月",
                                                      "七月", "八月", "九月", "十月", "十一月", "十二月"};

// The month index shown in a slot: slot 10 is the page's month, slot 11 the next one.
int SlotMonth(int slot, int monthIndex)
{
    return (monthIndex + slot + 2) % kHomeMonthSlots;
}

} // namespace

HomeGeometry ComputeHomeGeometry(int width, int height)
{
    HomeGeometry g;
    if (width <= 1200) {
        g.leftMargin = 20;
        g.rightMargin = 40;
        // Width 1000 gives gap 9 and tiles 180 x 90: five tiles and four gaps take 936 of the 940
        // pixels between the margins.
        g.gap = (width - 60) / 100;
        g.tileWidth = (width - 4 * g.gap - 60) / 5;
        g.tileHeight = g.tileWidth / 2;
    } else {
        g.leftMargin = 60;
        g.rightMargin = 100;
        g.tileWidth = 220;
        g.tileHeight = 110;
        g.gap = (width - 1260) / 4;
    }
    g.chartTop = (height - kHomeChartHeight) / 2 + (height - kHomeChartHeight) / 8;
    g.handleX = width - g.rightMargin + 10;
    return g;
}

CString HomeMonthLabel(int slot, int monthIndex, int year)
{
    const int shown = SlotMonth(slot, monthIndex);
    CString label = kMonthNames[shown];
    CString second;
    // For May 2024 (index 4) slot 0 is July and carries 2023. From November on the window starts
    // in the page's own year, so the year goes under January instead: slot 0 in November, slot 11
    // with the next year in December.
    if (monthIndex < 10) {
        if (slot == 0)
            second.Format("\n%d", year - 1);
    } else if (shown == 0) {
        second.Format("\n%d", monthIndex == 11 ? year + 1 : year);
    }
    return label + second;
}

CString HomeQueryStart(int monthIndex, int year)
{
    CString text;
    text.Format("%04d-%02d-01 00:00:00", monthIndex < 10 ? year - 1 : year, SlotMonth(0, monthIndex) + 1);
    return text;
}

CString HomeQueryStop(int year, int month, int day)
{
    CString text;
    text.Format("%04d-%02d-%02d 23:59:59", year, month, day);
    return text;
}

int HomeMonthSlot(int month, int monthIndex)
{
    // Inverse of SlotMonth: May on a May page is (5 - 4 + 21) % 12 = 10. The second modulo keeps
    // the slot in 0 to 11 for a negative remainder too.
    return ((month - monthIndex + 21) % kHomeMonthSlots + kHomeMonthSlots) % kHomeMonthSlots;
}

double HomeTenThousands(const CString& amount)
{
    char buffer[64];
    // atoll stops at the decimal point, so fractions of a yuan are dropped before the division; an
    // empty amount gives 0.
    std::snprintf(buffer, sizeof buffer, "%8.4f",
                  static_cast<double>(std::atoll(amount.GetString())) / 10000.0);
    TrimNumberZeros(buffer);
    return std::atof(buffer);
}
