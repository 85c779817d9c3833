#pragma once
// CRZTMSOilPriceMgSubDlg: the page "油价维护" of the projects' oil prices by adjustment date, with
// new, modify and delete.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZTMSOilPriceMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "ui_rz_oil_price_mg_table";

    explicit CRZTMSOilPriceMgSubDlg(CWnd* parent);

    int OnCommandId(int code, int id) override;
    // 新建 (by its right): a new oil price.
    void OnNew(int code, int id) override;
    // Enter or a double click: the current oil price, to look at.
    void OnListActivate(int code, int id) override;
    // Mode 1 a new oil price, 2 the current one to edit, 3 the current one to look at; modal.
    void OpenOilPrice(int mode);
};
