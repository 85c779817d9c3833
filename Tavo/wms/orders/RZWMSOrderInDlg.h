#pragma once
// CRZWMSOrderInDlg: the editor of one stock-in order (入库单): its configuration, the defaults of
// a new order, the standard form with its receivable-fee panel, the button row and the grid
// pages under the form.

#include "Tavo/wms/orders/RZWMSOrderDlg.h"

class UITableDef;

class CRZWMSOrderInDlg : public CRZWMSOrderDlg
{
  public:
    CRZWMSOrderInDlg(UINT nIDTemplate, CWnd* pParentWnd);
    ~CRZWMSOrderInDlg() override;

    BOOL OnInitDialog() override;
    // The stock-in and receiving notes; the stock-out types are the stock-out editor's.
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    CControlItem* BuildInOrderNote(const CString& printType, int landscape);
    // The form model of a stock-in order on an editor without a window; null without a form.
    CControlItem* AddOperatorField() override;

    // The standard form, the compact form w1, the fee-quantity form w3 and the fee-item form w4;
    // the container.
    CControlItem* BuildLayoutStandard();
    CControlItem* BuildLayoutW1();
    CControlItem* BuildLayoutW3();
    CControlItem* BuildLayoutW4();
    // The form the session chooses; w3 and w4 only where offered.
    CControlItem* BuildChosenLayout(bool offerW3, bool offerW4);
    // The form container with its hidden items, the title and the first title bar, lifted by
    // `lift` pixels, whose y it gives.
    CControlItem* BuildFormFrame(int& barY, int lift = 0);
    // 改入库时间 on the first title bar, just left of the field after the caption box, for users who
    // may change the time; moved when it exists.
    void PlaceTimeButton(int y, int captionWidth = 80);
    void BuildButtonRow();
    // The receivable-fee panels from (margin, y), by the company's fee-charging mode.
    void BuildFeePanelSimple(CControlItem* form, const UITableDef* uiTable, int y, int rowHeight,
                             int captionWidth, int valueWidth);
    void BuildFeePanelGoods(CControlItem* form, const UITableDef* uiTable, int y, int rowHeight,
                            int captionWidth, int valueWidth);
    void BuildFeePanelOrder(CControlItem* form, const UITableDef* uiTable, int y, int rowHeight,
                            int captionWidth, int valueWidth);
};
