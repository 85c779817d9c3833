#pragma once
// CRZTMSShippingOrderDrayageDlg "运单短驳记录": the waybill editor's drayage window, a pickup form
// above the drayage grid. Nothing here is saved, so the form is shown read-only rather than
// take input that would be lost on closing.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSShippingOrderDrayageDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kForm = "RZ_DRAYAGE_ORDER";
    static constexpr const char* kDrayageList = "rz_drayage_order_list";

    explicit CRZTMSShippingOrderDrayageDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void BuildList();
    // Mode 1 a pickup form, any other a delivery form.
    void BuildForm(int mode, int left, int captionWidth, int valueWidth, int rowHeight);
    // A field's frame, marks, look-up and first value by its name.
    static void LookDrayageField(CControlItem& item, const char* transport, bool driverFirst);

  private:
    void FillTransportTypes(CControlItem& form);
};
