#pragma once
// CRZTMSShippingOrderChangeListDlg "运单增减款记录": one waybill's fee changes, each opened to be
// looked at in the increase/decrease dialog, or invalidated.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSShippingOrderChangeListDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kChangeList = "s_order_change_list";

    explicit CRZTMSShippingOrderChangeListDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // The waybill's facts, then the change's own fields, as the layout captions them.
    void BuildListColumns(CControlItem* list) override;
    void OnListActivate(int code, int listId) override;

    void BuildList();

  private:
    void AddToolButtons(CControlItem* list);
};
