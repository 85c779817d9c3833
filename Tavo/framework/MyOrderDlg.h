#pragma once
// CMyOrderDlg: the base of every entry form, and so of the detail, edit and picker dialogs and
// the embedded pages. It keeps what an order form shares: the stamp places, the order kind,
// the pending type-ahead and history lookups and the contact marks of the two parties.

#include "Tavo/framework/MyDialog.h"

class CMyListCtrl;

class CMyOrderDlg : public CMyDialog
{
  public:
    CMyOrderDlg(UINT nIDTemplate, CWnd* pParentWnd);
    ~CMyOrderDlg() override;

    // The goods rows' pieces, weights and volumes into the order's totals; nothing here.
    virtual void SumGoodsQuantities(BOOL /*totalsMode*/, BOOL /*receivableMode*/) {}
    // The goods list's column sums into the same-named form fields; nothing here.
    virtual void UpdateTotalsFromList() {}
    // One goods row again after a cell of the column changed; nothing here.
    virtual void RecalcGoodsRow(CMyListCtrl* /*grid*/, int /*rowId*/, int /*column*/) {}

    // ---- forms: print templates ----
    // The note tree of the template in use of the print type for the session's company and the
    // record's department (the store's first such row); the caller owns it; null when none.
    [[nodiscard]] CControlItem* LoadPrintTemplate(const CString& printType);

    // Stamps over the form when the record carries their flag ("对账", "审核", "结清").
    int m_reconciledStampOn = 0;
    int m_reconciledStampX = 0;
    int m_reconciledStampY = 0;
    int m_verifiedStampOn = 0;
    int m_verifiedStampX = 0;
    int m_verifiedStampY = 0;
    int m_closedStampOn = 0;
    int m_closedStampX = 0;
    int m_closedStampY = 0;
    // The form's order kind ("shipping", "dispatch", "order", "t_order", "transport", "out").
    CString m_orderType;
    // Actions of derived editors that wait for the save under way.
    int m_afterSaveActionA = 0;
    int m_afterSaveActionB = 0;
    // The bank text last appended to "remark" for a card amount.
    CString m_cardRemarkText;
    // The history lookup due on the next tick: its item, key field and key value.
    CString m_pendingInfoItem;
    CString m_pendingInfoKeyName;
    CString m_pendingInfoKeyValue;
    CString m_extraLookupText;
    CString m_pendingInfoKeyText;
    // The type-ahead lookup due on the next tick and the text last sent.
    CString m_pendingLookupItem;
    CString m_lastLookupText;
    int m_lookupDue = 0;
    int m_infoLookupDue = 0;
    // The list page that opened this editor; the base never reads it.
    CMyDialog* m_openerPage = nullptr;
    // Contact marks: -1 free for automatic filling, 1 typed by the user.
    int m_consignorNameMark = -1;
    int m_consigneeNameMark = -1;
    int m_consignorContactMark = -1;
    int m_consigneeContactMark = -1;
    int m_consignorPhoneMark = -1;
    int m_consigneePhoneMark = -1;
    int m_consignorAddressMark = -1;
    int m_consigneeAddressMark = -1;
};
