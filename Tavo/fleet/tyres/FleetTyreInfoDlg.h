#pragma once
// CFleetTyreInfoDlg: "轮胎信息", a tyre stock item, or in stock-in mode "轮胎入库", one stock-in of
// such an item with its quantity, amount, paid amount and invoice flag. A stock-in is booked
// once: after it the dialog stays locked.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>
#include <string>

struct DialogOpenArgs;

// The amount of a stock-in in units of 10^-feeDecimals: the whole quantity times the price read
// with two decimals; false, amount untouched, past 64 bits.
[[nodiscard]] bool TyreStockInAmount(const std::string& quantity, const std::string& price, int feeDecimals,
                                     INT64& amount);
// The whole count at the start of the text, saturating at the 64-bit limit; 0 without digits.
[[nodiscard]] INT64 TyreQuantityCount(const std::string& text);

class CFleetTyreInfoDlg : public CRZBaseDlg
{
  public:
    explicit CFleetTyreInfoDlg(CWnd* pParentWnd);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void BuildForm();
    void OnItemModified(int code, int id) override;
    void OnModify(int code, int id) override;
    void UpdateButtons() override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    int m_stockInMode = 0;
    // Set once a stock-in was booked: nothing may post it again.
    bool m_stockInBooked = false;

  private:
    void UpdateAmount();
};
