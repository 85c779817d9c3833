#pragma once
// CRZToolSubDlg: a small floating tool window that opens where it was last closed; its place is
// kept in the local settings "pox_x" and "pox_y" (after the dialog's page path, which it leaves
// empty).

#include "Tavo/framework/dialog/MyDialog.h"

class CRZToolSubDlg : public CMyDialog
{
  public:
    // An empty popup of 227 x 114 dialog units.
    static constexpr UINT kTemplate = 247;

    explicit CRZToolSubDlg(CWnd* pParentWnd);
    ~CRZToolSubDlg() override;

    BOOL OnInitDialog() override;

    int x = 0;
    int y = 0;

  protected:
    void OnDestroy();
    void OnMove(int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
