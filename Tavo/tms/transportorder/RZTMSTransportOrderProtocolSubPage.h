#pragma once
// CRZTMSTransportOrderProtocolSubPage (运输协议): the transport-order dialog's tab that shows the
// order's goods transport agreement in a scrolling view above a bar of 修改, 保存 and 打印 with
// the printer, the copies and 一张纸打印两版. The form does the correcting and saving; the page
// prints it.

#include "Tavo/tms/transportorder/RZTMSTransportOrderScrollSubPage.h"

class CRZTMSTransportOrderProtocolSubDlg;

class CRZTMSTransportOrderProtocolSubPage : public CRZTMSTransportOrderScrollSubPage
{
  public:
    static constexpr const char* kPrintType = "ltll_agreement";

    explicit CRZTMSTransportOrderProtocolSubPage(CWnd* pParentWnd);
    ~CRZTMSTransportOrderProtocolSubPage() override;

    BOOL OnInitDialog() override;
    void SetParentRecord(const CRZTable& record) override;
    void SetGoodsRows(CRZTableContainer* goods) override;
    void ReloadPage() override;
    void LoadParentRecord() override;
    void OnItemModified(int code, int id) override;
    int OnCommandId(int code, int id) override;
    // The form sets the commands' states.
    void UpdateButtons() override;

    [[nodiscard]] CRZTMSTransportOrderProtocolSubDlg* Agreement() const { return m_agreement; }

  private:
    void BuildBottomBar();
    void CreateAgreement();
    void RestorePrinter();
    void Print();

    // The options the service was last told of (or that were restored); a change is sent.
    [[nodiscard]] CString OptionsShown() const;
    CString m_sentOptions;
    CRZTMSTransportOrderProtocolSubDlg* m_agreement = nullptr; // owned by the scroll view
};
