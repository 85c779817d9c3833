#pragma once
// A dialog's own form printed as its layout. The form's boxes are screen pixels, while the print
// engine reads a layout's boxes as tenths of a millimetre and its fonts as points: printed as it
// stands, a form comes out at about a third of its size with its texts at full size, every value
// over or cut at its box. For the print, the form is laid out at the size it shows on a 96-dpi
// screen, and goes back to its own boxes when the print is over.

#include "platform/base/Geometry.h"

#include <vector>

class CControlItem;

class CFormAtPaperScale
{
  public:
    // Tenths of a millimetre per screen pixel at 96 dots per inch.
    static constexpr double kTenthsPerPixel = 254.0 / 96.0;

    explicit CFormAtPaperScale(CControlItem& form);
    ~CFormAtPaperScale();
    CFormAtPaperScale(const CFormAtPaperScale&) = delete;
    CFormAtPaperScale& operator=(const CFormAtPaperScale&) = delete;

  private:
    struct KeptBoxes {
        CControlItem* item;
        CRect name;
        CRect value;
        int rowHeight;
    };
    void Scale(CControlItem& item);
    std::vector<KeptBoxes> m_kept;
};
