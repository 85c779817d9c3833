#pragma once
// CTrackTransportDlg: "运输跟踪", the tracking view of one transport order: the trip's key data,
// its tracking records (added, opened and, when hand-entered, deleted here) and the waybills it
// carries, to which an abnormality SMS can be sent. Saved records come back through the
// "rz_tracking_list" event and are merged by id through an index, so a long list stays quick.

#include "Tavo/tms/services/TrackDlg.h"

#include <string>
#include <unordered_map>

struct TrackTransportForm;

class CTrackTransportDlg : public CTrackDlg
{
  public:
    static constexpr const char* kHeader = "RZ_TRANSPORT_ORDER";
    static constexpr const char* kTrackList = "TRANSPORT_ORDER_TRACK_LIST";
    static constexpr const char* kGoodsList = "RZ_TRANSPORT_ORDER_RELATE_GOODS";
    static constexpr const char* kTrackEvent = "rz_tracking_list";

    explicit CTrackTransportDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    void OnRecordChanged(const CString& eventName, CAPPParamItem* row) override;
    void RefreshEventRow(const CString& eventName, CAPPParamItem* row) override;
    void UpdateButtons() override;
    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void DeleteRecord(int code, int id) override;
    void OnListCellClicked(WPARAM /*listId*/, LPARAM /*lParam*/) override {}
    void ApplyReplyRows(CControlItem* list, CAPPParamItem* items) override;
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;

    // The layout in the opener's width: header, buttons, tracking list, abnormality row and
    // waybill list.
    void BuildLayout();
    // Opens the selected tracking row in the record dialog; nothing without one.
    void OpenSelectedTrack();
    // The SMS dialog, then the abnormality SMS to the consignees of the ticked waybills.
    void SendOrderSMS();
    // The question 删除 asks for that row.
    [[nodiscard]] static CString DeleteQuestion(const CRZTable& row);

  private:
    [[nodiscard]] TrackTransportForm MeasureForm();
    void AddHeaderFields(CControlItem& header, const TrackTransportForm& form);
    void AddTrackList(const TrackTransportForm& form);
    void AddAbnormalityRow(const TrackTransportForm& form);
    void AddGoodsList(CControlItem& header, const TrackTransportForm& form);
    [[nodiscard]] CMyListCtrl* TrackGrid() const;
    // The grid row showing the tracking record of that id; 0 when none does.
    int TrackRowOf(const std::string& id);
    void RebuildTrackIndex();
    void RemoveTrackRow(const std::string& id);

    // Tracking record id -> grid row id; rebuilt whenever the grid's row count moved on
    // without it (a fresh fill).
    std::unordered_map<std::string, int> m_trackRows;
    int m_indexedRows = -1;
};
