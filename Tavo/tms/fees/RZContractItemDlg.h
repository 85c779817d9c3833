#pragma once
// CRZContractItemDlg: the base of the contract item dialogs whose items carry an od_type: the
// type opens the box type, vehicle type, factory or part number it needs, and saving refuses
// an item that lacks its part number or vehicle type.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZContractItemDlg : public CRZBaseDlg
{
  public:
    explicit CRZContractItemDlg(CWnd* owner);

    // The od_type checks, then the required items.
    int CheckRequiredFields() override;
    void OnModify(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    // box_type for "back_box" and "ocean", vehicle_type for "vehicle", factory and serial for
    // "ltll"; the other three closed.
    void EnableOdTypeFields(const CString& odType);
};
