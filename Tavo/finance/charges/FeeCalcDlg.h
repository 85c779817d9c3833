#pragma once
// CFeeCalcDlg: 费用计算器, freight priced by weight (重量) or by volume (体积): a row's freight is
// its quantity times its unit price as soon as either is typed; Enter takes the row as the result
// and tells the parent (WM_USER+201).

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <string>

class CFeeCalcDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kList = "fee_calc_list";
    static constexpr UINT kResultMessage = WM_USER + 201;

    explicit CFeeCalcDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;
    void OnListActivate(int code, int listId) override;

    void BuildForm();
    void SetWeightQuantity(const CString& text);
    void SetWeightPrice(const CString& text);
    void SetVolumeQuantity(const CString& text);
    void SetVolumePrice(const CString& text);

    // The freight text of quantity x price (4 and 3 decimals), as the freight cell shows it;
    // empty for zero and when the product leaves the 64-bit range.
    [[nodiscard]] static std::string FreightText(const char* quantity, const char* price);

    // The result of the last Enter; empty until then.
    CString m_freight;
    CString m_price;
    CString m_priceType;

  private:
    void SetCell(int row, const char* column, const CString& text);
    [[nodiscard]] CMyListCtrl* Grid() const;
};
