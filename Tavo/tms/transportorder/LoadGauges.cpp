/*
 * Draws two upright progress bars with their labels and refreshes them from a load and a capacity.
 * AddLabels has to run first, because it stores the area that CreateBars measures from. Show finds
 * its label by name and checks the bar's window, so it also works before CreateBars or on a page
 * without the label.
 */
#include "Tavo/tms/transportorder/LoadGauges.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "platform/windows/WinUser.h"

#include <cstdio>

namespace
{

constexpr int kGaugeLabelHeight = 24;
constexpr int kGaugeBarWidth = 24;

} // namespace

void LoadGauges::AddLabels(CMyDialog& page, const CRect& area)
{
    m_area = area;
    const auto label = [&](const char* name, const char* caption, int column, int top) {
        CControlItem* text =
            page.AddTextItem(m_area.left + column * kColumn, top, kColumn, kGaugeLabelHeight, name, caption);
        text->namealign = kAlignCenter;
        // An empty caption marks the two percentage labels, which stay blank until Show fills
        // them.
        if (caption[0] == '\0')
            text->text_color = kPaletteVolumeBar;
    };
    label("progress_weight", "重量", 0, m_area.top);
    label("percent_weight", "", 0, m_area.bottom - kGaugeLabelHeight);
    label("progress_volume", "体积", 1, m_area.top);
    label("percent_volume", "", 1, m_area.bottom - kGaugeLabelHeight);
}

void LoadGauges::CreateBars(CMyDialog& page, int captionBand)
{
    CProgressCtrl* bars[] = {&m_weight, &m_volume};
    const COLORREF colours[] = {kPaletteWeightBar, kPaletteVolumeBar};
    for (int column = 0; column < 2; ++column) {
        // Centres the bar in its column: (32 - 24) / 2 leaves 4 on either side, so the bars start
        // at m_area.left + 4 and + 36.
        const int left = m_area.left + column * kColumn + (kColumn - kGaugeBarWidth) / 2;
        const CRect rect(left, captionBand + m_area.top + kGaugeLabelHeight, left + kGaugeBarWidth,
                         captionBand + m_area.bottom - kGaugeLabelHeight);
        if (!bars[column]->Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH | PBS_VERTICAL, rect, &page,
                                  static_cast<UINT>(page.m_nextControlId++)))
            continue;
        bars[column]->SetRange32(0, 100);
        (void)bars[column]->SetBkColor(kPaletteGrey80Back);
        (void)bars[column]->SetBarColor(colours[column]);
    }
}

CControlItem* LoadGauges::Show(CMyDialog& page, bool byWeight, double load, double capacity)
{
    // A zero capacity gives 0 instead of a division by zero. The cast below drops the fraction, so
    // 199 of 200 shows 99%, and an overload of 240 on 200 puts 120% on the label although the
    // bar's range ends at 100.
    const double percent = capacity == 0 ? 0 : load / capacity * 100;
    const int shown = static_cast<int>(percent);
    CProgressCtrl& bar = byWeight ? m_weight : m_volume;
    if (bar.GetSafeHwnd() != nullptr)
        (void)bar.SetPos(shown);
    char text[24];
    std::snprintf(text, sizeof(text), "%d%%", shown);
    CControlItem* label = page.FindItem(byWeight ? "percent_weight" : "percent_volume");
    if (label != nullptr)
        label->SetValue(text);
    return label;
}
