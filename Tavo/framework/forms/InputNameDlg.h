#pragma once
// Asks for one line of text, or for one of the four damage kinds from a drop list; the value is
// the initial text on entry and the confirmed text on exit.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <string>

class CInputNameDlg : public CRZBaseDlg
{
  public:
    explicit CInputNameDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    BOOL ValidateForm() override;
    // Typed text beyond the limit is cut back at once.
    void HandleItemChange(CControlItem* item) override;
    // The longest start of the GBK text within the byte limit that ends on a whole character.
    [[nodiscard]] static std::string FitToByteLimit(const std::string& text, int limit);

    CString m_notice;       // shown above the input when not empty
    int m_bigButtons = 0;   // 1: 80x32 buttons, 0: 60x26
    int m_comboMode = 0;    // 1: drop list of damage kinds, 0: free text
    int m_lengthLimit = 16; // maximum bytes of GBK text
    std::string m_label;    // the name of the value asked for
    std::string m_value;
};
