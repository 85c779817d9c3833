#pragma once
// COrderRFeeDlg: 费用配置, one order fee link: a fee of the fee-name list tied to an order type, with
// the order's quantity field that measures it. No page opens it yet.

#include "Tavo/framework/forms/RZBaseDlg.h"

#include <memory>

struct DialogOpenArgs;

class COrderRFeeDlg : public CRZBaseDlg
{
  public:
    explicit COrderRFeeDlg(CWnd* pParentWnd = nullptr);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    BOOL OnInitDialog() override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnItemChanged(int code, int id) override;
    void BuildForm();
    // The quantity (and control) field choices of the WMS order types, from the order quantity
    // table; each fill replaces what the combos offered before.
    void FillFieldChoices();
};
