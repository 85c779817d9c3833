#pragma once
// CRZWMSAllocationDlg (调拨单信息): the entry form of a warehouse allocation order, laid out once
// when the dialog starts: title, unit choices, the order's basic fields, the row buttons, the
// notice line, the goods grid and the bottom command bar. It handles no command of its own.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZWMSAllocationDlg : public CRZBaseDlg
{
  public:
    explicit CRZWMSAllocationDlg(CWnd* pParentWnd);
    ~CRZWMSAllocationDlg() override;

    BOOL OnInitDialog() override;
    void BuildForm();

    // The field widths of the last build: plain and wide.
    int fieldWidth = 0;
    int wideFieldWidth = 0;

  private:
    // The parts of the form, top to bottom: the record container (made on every build) with
    // the title, the unit choices at the top right, the basic fields on two rows, the row
    // buttons with the notice line after them, the goods grid and the bottom bar.
    CControlItem* AddRecordForm();
    void AddUnitChoices(CControlItem& form);
    void PlaceBasicFields(CControlItem& form, int basicTop);
    void AddRowButtons(int rowButtonsTop);
    void AddGoodsGrid(CControlItem& form, int gridTop);
    void AddBottomBar(CControlItem& form);
};
