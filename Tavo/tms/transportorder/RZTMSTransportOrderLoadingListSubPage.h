#pragma once
// CRZTMSTransportOrderLoadingListSubPage (装车清单): the transport-order dialog's tab that shows the
// order's loading list in a scrolling view above a bar of options, and prints and exports it:
// per-waybill fee selection, fee printing, truck-delivery goods, the printer and the copies, the
// fee line under the table, and the server export's kinds. The boxes keep their state in the
// local settings from one run to the next; the fee selection does not.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderScrollSubPage.h"

class CRZTMSTransportOrderLoadingListSubDlg;

class CRZTMSTransportOrderLoadingListSubPage : public CRZTMSTransportOrderScrollSubPage
{
  public:
    static constexpr const char* kPrintType = "ltll_goods_list_temp";

    explicit CRZTMSTransportOrderLoadingListSubPage(CWnd* pParentWnd);
    ~CRZTMSTransportOrderLoadingListSubPage() override;

    BOOL OnInitDialog() override;
    void SetParentRecord(const CRZTable& record) override;
    void SetGoodsRows(CRZTableContainer* goods) override;
    void ReloadPage() override;
    void LoadParentRecord() override;
    void OnItemModified(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void UpdateButtons() override;

    // The options' export kind: the ticked export boxes' names joined by "|".
    [[nodiscard]] CString ExportKind() const;
    [[nodiscard]] CRZTMSTransportOrderLoadingListSubDlg* LoadingList() const { return m_loadingList; }

  private:
    void BuildBottomBar();
    void RestorePrinter();
    void CreateLoadingList();
    void Print();
    [[nodiscard]] CString BoxValue(const char* name) const;
    // The first print template of the type in use here, "0" when there is none.
    [[nodiscard]] CString FirstTemplateId() const;

    // The printer the service was last told of (or that was restored); another choice is sent.
    CString m_sentPrinter;
    CRZTMSTransportOrderLoadingListSubDlg* m_loadingList = nullptr; // owned by the scroll view
};
