#pragma once
// CArrivedConfirmDlg: "到货确认", the small dialog in which a user confirms a vehicle's arrival,
// cancels it ("取消到货确认") or records a departure ("发车信息"). It shows the document's number,
// carrier, driver and vehicle, asks for the date and, for one transport order, lets the user tick
// the unloading points that arrived. It sends nothing but the query of those points: the opener
// reads the date and the points after OK and sends the arrival itself.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "src/params/ParamItem.h"

class CArrivedConfirmDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kPointsList = "TRANSPORT_ORDER_UNLOADING_POINT";

    explicit CArrivedConfirmDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnQueryFinished(int code, const char* tag) override;
    // OK (1911): the date and the ticked points are kept before the dialog ends.
    void ConfirmForm(int code, int id) override;
    void UpdateButtons() override {}

    // 1 transport order, 2 transfer order, 3 drayage order, 4 departure, 10 vehicle dispatch bill,
    // 11 dispatch order, 12 transport or order task.
    int m_mode = 1;
    bool m_hideHeader = false;
    bool m_cancel = false;
    bool m_through = false;
    CString m_transportOrderId;
    // After OK: the date field's value, and one "item" with dest_station_name per ticked point.
    CString m_arrivedDate;
    CAPPParamItem m_chosenPoints;
    // Where the opener wants the chosen points as well (through the dialog factory); may be null.
    CAPPParamItem* m_resultTree = nullptr;

  private:
    void BuildForm();
};
