#pragma once
// CTrackInfoDlg: "运输跟踪信息", one tracking record of an order: shown and edited by id, entered
// new for an order, or only collected for a caller that posts it itself (confirm mode). A new
// record's description starts with today's date or minute, as the machine's setting
// "track_time_type" chooses.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CTrackInfoDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_TRACKING_LIST";
    static constexpr const char* kTimeTypeSetting = "track_time_type";

    explicit CTrackInfoDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    void OnItemModified(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    BOOL ValidateForm() override;

    // The order a new record belongs to; written into the record before start-up.
    void SetOrder(const CString& orderType, const CString& orderId);
    // Shows the description the stored time type asks for, replacing what was typed.
    void ApplyTrackTimeType();
    // The description a new record starts with for that time type, at the wall clock's time.
    [[nodiscard]] static CString DescriptionPrefill(const CString& timeType);
    // The stored time type; "auto_minute" when none is stored.
    [[nodiscard]] static CString StoredTimeType();

    // The caller wants the three values back instead of a save.
    bool m_confirmMode = false;
    CString m_opTime;
    CString m_descr;
    CString m_opType;

  private:
    void BuildLayout();
    [[nodiscard]] bool EntersValues() const { return m_confirmMode || !IsSavedRecordId(); }
    [[nodiscard]] bool IsSavedRecordId() const;
};
