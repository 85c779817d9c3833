#pragma once
// The load gauges at the right of a transport order's goods grid, as the info page and the direct
// note show them: a column for the weight and one for the volume, each a caption above, a bar,
// and the load's percentage below.

#include "platform/base/Geometry.h"
#include "platform/controls/ProgressCtrl.h"

class CControlItem;
class CMyDialog;

class LoadGauges
{
  public:
    static constexpr int kColumn = 32;

    // The captions and percentage labels of the two columns standing in area (2 * kColumn wide).
    void AddLabels(CMyDialog& page, const CRect& area);
    // The bars between the labels. captionBand: how far below the client top the page draws its
    // items; the bars are windows of the client area.
    void CreateBars(CMyDialog& page, int captionBand);
    // The load against the capacity (none: 0%) on the bar and its label; the label, if the page has it.
    CControlItem* Show(CMyDialog& page, bool byWeight, double load, double capacity);

    [[nodiscard]] CProgressCtrl& Weight() { return m_weight; }
    [[nodiscard]] CProgressCtrl& Volume() { return m_volume; }

  private:
    CRect m_area;
    CProgressCtrl m_weight;
    CProgressCtrl m_volume;
};
