#pragma once
// CPrintShippingOrderDlg: "托运单打印". The used templates of a waybill's four print kinds
// (the waybill, its envelope, its labels and its receipt), up to three rows a kind, each with its
// print buttons; every print goes back through the opening editor's print hook. It asks before a
// second print of the same thing, keeps the label settings the engine reads, and tells the
// service a waybill was printed.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "platform/gdi/GdiBitmap.h"

#include <map>

class CPrintShippingOrderDlg : public CRZBaseDlg
{
  public:
    explicit CPrintShippingOrderDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnItemModified(int code, int id) override;

    // One print by the button's kind; nothing for an item that names no kind.
    void PrintByButton(CControlItem* button);
    // The waybill, the envelope and the labels of the first rows, each with its own checks.
    void PrintContinuous();
    // The mark of a button: the last result of its print (non-zero = printed).
    [[nodiscard]] int GetPrintedMark(int buttonId) const;

    // Set by the opener: its print hook, whether it is the T-order editor, its piece count.
    CMyDialog* m_editor = nullptr;
    bool m_tOrderEditor = false;
    CString m_pieceText;

  protected:
    // The dialog's painting, then the printed markers of the buttons.
    void OnPaintDialog(CDC* dc) override;

  private:
    // The rows of every kind and the continuous-print bar; the bottom of the last bar.
    int BuildTemplateRows();
    int AddRowsOfKind(int kind, int y, int width);
    void AddLabelFields(int row, const CAPPParamItem& entry, int x, int y);
    CControlItem* AddPrintButton(const char* name, const char* caption, const CString& templateId, int right,
                                 int y, int height);
    void DrawMarker(CDC* dc, const CRect& button, bool printed);

    CAPPParamItem m_templates;
    std::map<int, int> m_marks;     // button id -> last print result
    std::map<int, int> m_labelRows; // label button id -> row index
    int m_nextButtonId = 2100;
    // The row markers: printed (bitmap 267, 已打) and not printed (276, 未打).
    CBitmap m_printedMarker;
    CBitmap m_notPrintedMarker;
};
