#pragma once
// CRZWMSOrderOutDlg: the editor of one stock-out order (出库单): its configuration, the defaults
// of a new order, the standard form with the stations row and its receivable-fee panel, the
// button row and the grid pages under the form.

#include "Tavo/wms/orders/RZWMSOrderDlg.h"

class UITableDef;

class CRZWMSOrderOutDlg : public CRZWMSOrderDlg
{
  public:
    CRZWMSOrderOutDlg(UINT nIDTemplate, CWnd* pParentWnd);
    ~CRZWMSOrderOutDlg() override;

    BOOL OnInitDialog() override;
    // 1912 takes goods from the warehouse's stock; every other command as the base.
    int OnCommandId(int code, int id) override;
    // The stock-out and delivery notes; no layout for any other type.
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    CControlItem* BuildOutOrderNote(int landscape);
    CControlItem* BuildDeliveryNote(int landscape);
    // The form model of a stock-out order on an editor without a window; null without a form.
    CControlItem* AddOperatorField() override;

    // The standard form; the container.
    CControlItem* BuildLayoutStandard();
    CControlItem* BuildLayoutW1();
    CControlItem* BuildLayoutW3();
    CControlItem* BuildLayoutW4();
    // The form the session chooses; w3 and w4 only where offered.
    CControlItem* BuildChosenLayout(bool offerW3, bool offerW4);
    // The field rows of the standard form (also those of w4) from the first title bar at y; the
    // y of the last row.
    int PlaceStandardRows(CControlItem* form, const UITableDef* uiTable, int y);
    // The form container with its hidden items, the title and the first title bar, whose y it
    // gives.
    CControlItem* BuildFormFrame(int& barY);
    void BuildButtonRow();
    // The stations and numbers on the first title bar, from x.
    void AddStationsRow(const UITableDef* columns, CControlItem* form, int x, int y, int captionWidth,
                        int valueWidth, int h);
    void BuildFeePanelSimple(CControlItem* form, const UITableDef* uiTable, int y, int rowHeight,
                             int captionWidth, int valueWidth);
    void BuildFeePanelGoods(CControlItem* form, const UITableDef* uiTable, int y, int rowHeight,
                            int captionWidth, int valueWidth);
    void BuildFeePanelOrder(CControlItem* form, const UITableDef* uiTable, int y, int rowHeight,
                            int captionWidth, int valueWidth);

    int margin = 10;
    int formTop = 28;
    int rowHeight = 26;
    int buttonRowHeight = 50;
    int captionBand = 30;
};
