#pragma once
// CRZWMSSortingDlg: the editor of one sorting order (分拣单): goods of one customer taken out of
// stock, sorted and put back. On the warehouse order editor base it builds its header form with
// the receivable-fee block, its five grid pages, its save of the three goods pages, its edit rules
// by state, its three prints and its built-in note.

#include "Tavo/wms/orders/RZWMSOrderDlg.h"

class CRZWMSSortingDlg : public CRZWMSOrderDlg
{
  public:
    CRZWMSSortingDlg(UINT nIDTemplate, CWnd* pParentWnd);
    ~CRZWMSSortingDlg() override;

    BOOL OnInitDialog() override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnModify(int code, int id) override;
    void SaveForm(int code, int id) override;
    void SetGridsEditable(BOOL editable) override;
    int OnCommandId(int code, int id) override;
    // The header form built anew (fee fields included), with "op" and "op_name"; it makes no
    // window and sends nothing, so a grid may take it from an editor it never shows.
    CControlItem* AddOperatorField() override;
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;

    // The header form and the button row; the form.
    CControlItem* BuildForm();
    // The prints 2001 (out list), 1902 (sorted goods) and 2000 (in list) of a saved order.
    void PrintSorting(int commandId);

  private:
    void BuildButtonRow();
    int customerRateAsked = 0;
};
