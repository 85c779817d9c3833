#pragma once
// CRZTMSSmartDispatchBaseInfoSubDlg: the "基本信息" tab of the loading workbench: the header of the
// current vehicle's document (a transport order, or a dispatch bill in the other two modes),
// with its drop lists, the oil-card choice and the save that hands the saved document back to
// the workbench's vehicle.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/orders/MyOrderDlg.h"

class CDispatchVehicle;
class CRZTMSSmartDispatchSubDlg;

class CRZTMSSmartDispatchBaseInfoSubDlg : public CMyOrderDlg
{
  public:
    explicit CRZTMSSmartDispatchBaseInfoSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnItemModified(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;
    // A save reply for a vehicle no longer shown updates that vehicle, not the form.
    void OnSaveItemsReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;

    void SetVehicle(CDispatchVehicle* vehicle);
    [[nodiscard]] CDispatchVehicle* GetVehicle() const { return m_vehicle; }
    void BuildDispatchLayout();
    void BuildTransportOrderLayout();
    void SendInitialLookups();
    // Command 1590: the oil cards through the picker, their balances into advance_oil.
    void ChooseOilCards();
    // The value width of one form column for the caption width.
    [[nodiscard]] int ValueWidth(int captionWidth) const;

    CRZTMSSmartDispatchSubDlg* m_page = nullptr;

  private:
    CControlItem* Form() const;
    CDispatchVehicle* m_vehicle = nullptr;
    // The saved document, kept until the framework's save handling is over.
    CRZTable m_saved;
    bool m_hasSaved = false;
    bool m_savedIsShown = false;
    int m_leftMargin = 0;
    int m_topMargin = 10;
    int m_bottomReserve = 50;
};
