#pragma once
// The unloading-point picker "选择卸货点": one combo of the company's sites (for a transport
// of type "ltll") or of the transport orders' name history; a station may also be typed.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CSelectDestStationDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kCombo = "dest_station_name";

    explicit CSelectDestStationDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    // Changes of a typed combo go to the order form's type-ahead; drop lists are left alone.
    void OnItemModified(int code, int id) override;
    BOOL ValidateForm() override;
    void UpdateButtons() override {}
    // Fills the combo from the sites or the name history, by the transport type.
    void LoadStations();

    CString transport_type;
    // The chosen or typed station after OK (UTF-8, as the combo's value).
    CString station_name;
};
