#pragma once
// CRZTMSOrderMainInfoSubDlg: the page of the order view: the order form, read-only, with the
// order's expenses ("订单支出列表:") and its statement number under it. Nothing on it is saved.

#include "Tavo/framework/dialog/MyDialog.h"

class CRZTMSOrderMainInfoSubDlg : public CMyDialog
{
  public:
    static constexpr const char* kTable = "RZ_ORDER";
    static constexpr const char* kExpenseList = "RZ_ORDER_EXPENSE";
    static constexpr UINT kTemplate = 130;

    explicit CRZTMSOrderMainInfoSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void OnQueryFinished(int code, const char* tag) override;
    // The order into the form; the expenses that come with it into their list.
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;
    // The business types of the order type, as the editor offers them, then a relayout.
    void ApplyOrderType();
    // The height the page takes, which sets how far the view scrolls.
    [[nodiscard]] int PageHeight() const { return m_pageHeight; }

  private:
    int m_itemsMade = 0;
    int m_pageHeight = 0;
};
