#pragma once
// The location picker: the locations of the record's "warehouse_id" in a combo whose code can
// also be typed; the record gets the chosen or typed "code".

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSelectLocationDlg : public CRZBaseDlg
{
  public:
    explicit CSelectLocationDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // A typed or chosen code searches the warehouse's locations again.
    void OnItemModified(int code, int id) override;
    // Refused while no location is chosen or typed.
    BOOL ValidateForm() override;
};
