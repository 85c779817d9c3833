#pragma once
// CTransportTrackInfoDlg: "运输跟踪信息表", the tracking view of an order of any kind (transport
// order, transfer order, transport, order task or waybill): the order's key data laid out for its
// kind, its tracking records with new, open and delete, and for transport orders and order tasks
// a ticked list of the orders of the same batch.

#include "Tavo/tms/services/TrackDlg.h"

class CTransportTrackInfoDlg : public CTrackDlg
{
  public:
    static constexpr const char* kTrackList = "TRANSPORT_TRACKING_LIST";
    static constexpr const char* kRelatedList = "track_transfer_order_list";

    explicit CTransportTrackInfoDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void UpdateButtons() override;
    int OnCommandId(int code, int id) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnListActivate(int code, int listId) override;
    void RefreshEventRow(const CString& eventName, CAPPParamItem* row) override;

    // The order the view shows, written into the record before start-up.
    void SetOrder(const CString& orderType, const CString& orderId);
    // Header, buttons, the tracking list and, for transport orders and tasks, the related list.
    void BuildLayout();
    // The header item's name for the order type; empty for kinds without a header.
    [[nodiscard]] static const char* HeaderName(const CString& orderType);

    CString m_orderType;
    CString m_orderId;
    CString m_relatedListName = kRelatedList;

  private:
    [[nodiscard]] bool HasRelatedList() const { return m_orderType == "transport" || m_orderType == "task"; }
    void QueryRelatedTasks();
    void RemoveSelectedRelatedRow();
};
