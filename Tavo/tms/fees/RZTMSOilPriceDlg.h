#pragma once
// CRZTMSOilPriceDlg: the form "油价信息" of one oil price: the project it applies to, the date
// it is adjusted on and the price.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSOilPriceDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_OIL_PRICE";

    explicit CRZTMSOilPriceDlg(CWnd* owner);

    BOOL OnInitDialog() override;
    // One centred column: project, project type, adjustment date (today) and price.
    void BuildLayout();
};
