#pragma once
// CShippingOrderInDecreaseFeeDlg: one increase or decrease of a waybill's charges (运单增减款),
// entered for the waybill the opener names or shown by the change's own id. A verified change
// is locked.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>
#include <optional>
#include <string>

struct DialogOpenArgs;
struct FormGrid;

// rate x quantity as the form shows it: the rate read with 3 decimals, the quantity with 6, the
// product with up to 9 and no redundant zeros, empty for a zero product; none when the product
// lies beyond 64 bits.
[[nodiscard]] std::optional<std::string> ChangeAmountText(const std::string& rate,
                                                          const std::string& quantity);

class CShippingOrderInDecreaseFeeDlg : public CRZBaseDlg
{
  public:
    explicit CShippingOrderInDecreaseFeeDlg(CWnd* pParentWnd = nullptr);
    // A new change for the waybill in "shipping_order_id" (mode 1 an increase, 0 a decrease),
    // or the stored change in "id".
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    void OnItemModified(int code, int id) override;

    int m_increase = 0;

  private:
    void BuildForm();
    // The change's own fields from top, on the summary's grid of cells.
    void AddChangeFields(const FormGrid& grid, int top);
};
