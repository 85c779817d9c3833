#pragma once
// CRZWMSRateDlg: the rate editor "仓储费率" of one warehouse rate: the document type and its fee
// item, validity dates, billing cycle and, for stock-in and stock-out rates, one tick box per
// in-type or out-type, besides the fields the older form shows.

#include "Tavo/wms/fees/rates/WmsRateFormDlg.h"

class CRZWMSRateDlg : public CWmsRateFormDlg
{
  public:
    static constexpr const char* kStorage = "WMS_GOODS_STOCK";

    explicit CRZWMSRateDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // Only in new and modify mode: price types rename the range prices, the document type
    // chooses lists and fee items, the fee item names the fee, the cycle lists its days.
    void OnItemChanged(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    // Goods classes again, the framework's modify, then the start steps of a non-storage rate.
    void OnModify(int code, int id) override;

    void BuildLayout();
    void OnDocTypeChanged(CControlItem* item);
    // 1 the in-type boxes, 2 the out-type boxes, 0 neither.
    void ShowTypeSections(int kind);
    // Disabling also unticks them.
    void EnableTypeFlags(bool on);
    void EnableStartSteps(bool on, bool clear);
    void FillBillingDays(const CString& cycle);

  private:
    void AddTypeSection(CControlItem* form, const char* groupName, const char* caption,
                        const char* constantType, int y);
    [[nodiscard]] bool Editing() const { return m_editNew != 0 || m_editModify != 0; }
    // The codes of the type boxes of the in-types (or out-types), in the constants' order.
    std::vector<CString> m_inTypes;
    std::vector<CString> m_outTypes;
};
