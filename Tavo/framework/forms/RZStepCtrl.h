#pragma once
// CRZStepCtrl: a vertical list of numbered wizard steps, each drawn with the picture and the
// colour of its state (pending grey, current red, done green) and joined by a line to the step
// above it.

#include "Tavo/controls/Palette.h"
#include "platform/windows/Dialog.h"

#include <vector>

class CRZStepCtrl : public CDialog
{
  public:
    enum State { kPending = 0, kCurrent = 1, kDone = 2 };

    explicit CRZStepCtrl(CWnd* pParent = nullptr);
    ~CRZStepCtrl() override;

    void OnOK() override {}
    void OnCancel() override {}

    // Appends a step numbered one more than the last.
    void AddStep(const char* title, int state);
    // That step current, the ones before it done, the ones after it pending.
    void SetCurrentStep(int number);

    struct Step {
        int state = kPending;
        int number = 0;
        CString title;
    };
    [[nodiscard]] const std::vector<Step>& GetSteps() const { return m_steps; }
    [[nodiscard]] int GetPaintedHeight() const { return m_paintedHeight; }

    COLORREF m_stateColors[3] = {kPaletteGrey120StepState, kPaletteRedStepState,
                                 kPaletteMediumSeaGreenStepState};
    UINT m_stateImages[3] = {179, 177, 178};
    int m_top = 10;
    int m_left = 4;
    int m_bottomMargin = 10;
    int m_rowHeight = 50;
    COLORREF m_backColor = kPaletteWhiteBack;

  protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

  private:
    int m_paintedHeight = 0;
    std::vector<Step> m_steps;
};
