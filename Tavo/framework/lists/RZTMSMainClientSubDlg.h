#pragma once
// CRZTMSMainClientSubDlg: the base of the transport-side list pages (waybills, T orders, order
// tasks, transport, transfer and drayage orders, dispatch bills and their finance pages). Beside
// everything of the list-page base it enables the transport commands by the states of the ticked
// rows, dispatches them, departs and arrives documents, saves fees typed into the grid, signs
// self-pickups and opens the transport editors beside the page.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <string>
#include <vector>

struct DialogOpenArgs;
struct TmsEditField;

class CRZTMSMainClientSubDlg : public CRZMainClientSubDlg
{
  public:
    // Choices handed to the arrival dialog beside its mode (DialogOpenArgs::options).
    static constexpr unsigned kArrivalEditable = 0x1;
    static constexpr unsigned kArrivalBatch = 0x2;
    static constexpr unsigned kArrivalCancel = 0x4;
    // The batch transfer dialog's second-transfer flag (DialogOpenArgs::options).
    static constexpr unsigned kSecondTransfer = 0x1;

    explicit CRZTMSMainClientSubDlg(CWnd* pParentWnd);
    // A transport-side page described by its def (ListPageDef.h).
    CRZTMSMainClientSubDlg(CWnd* pParentWnd, const ListPageDef& def);

    // Replies on the arrival and cancel-arrival paths are announced as updates; every other path
    // as the dialog base decides.
    void AfterRequest(const char* table, const char* api, CAPPParamItem* items) override;
    // The dialog base's rules, then the transport rules in place of the list-page base's.
    void UpdateButtons() override;
    // Enter in the grid, or a double click no column opener took: the row's document by table.
    void OnListActivate(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    void OnQueryFinished(int code, const char* tag) override;
    // In fee-entry mode a committed cell marks its row as edited.
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;

    // What the transport rules count over the ticked rows.
    struct TickedRowCounts {
        int rows = 0;
        int invalid = 0;
        int working = 0;
        int arrived = 0;
        int tos = 0;
        int closed = 0;
        int verified = 0;
    };
    // The counts over the ticked rows, each row read once; a page that keeps them while rows
    // are ticked answers without reading the rows again.
    virtual TickedRowCounts CountTickedRows(CControlItem* list);
    // One ticked row's part of those counts.
    void CountTickedRow(const CRZTable& record, TickedRowCounts& counts) const;

    // ---- selection helpers for the pages ----
    // The ticked rows (else the current row) counted by state; the number of rows considered.
    int CountSelectedByState(int& invalid, int& loaded, int& working, int& arrived, int& verified);
    // Appends the positive ids of the ticked rows, else of the current row.
    void CollectSelectedIds(std::vector<CString>& ids);
    [[nodiscard]] static bool IsWaybillStateEditable(const CString& state);
    [[nodiscard]] static bool CanInvalidateWaybill(const CString& state, const CRZTable* record);
    [[nodiscard]] static bool IsStateWaitingOrInvalid(const CString& state);

    // ---- collect-freight and collection-fee menu commands ----
    void OnCloseCollectFreight();
    void OnUncloseCollectFreight();
    void OnCloseCollectionFee();
    void OnUncloseCollectionFee();
    void OnVerifyCollectFreight();
    void OnVerifyCollectionFee();

    // ---- departure and arrival ----
    void DepartRows();
    void UndepartRows();
    void ConfirmArrivalOfCurrentRow();
    void ConfirmArrivalOfCheckedRows();
    void CancelArrivalOfCurrentRow();
    void CancelArrivalOfCheckedRows();

    // ---- fees and weights typed into the grid: 1 when the grid may leave editing ----
    int SaveTransferOrderEdits();
    int SaveDistributionFeeEdits();
    int SaveTOrderWeightEdits();
    int SaveOrderTaskFeeEdits();
    int SaveTransportFeeEdits();

    // ---- waybill operations and modal dialogs (mode 1 new, else the current row) ----
    void CustomerPickup(int mode);
    void EditDifference(int mode);
    void EditWaybillExpense(int mode);
    void ShowWaybillExpenseDlg(int mode, const CString& id);
    void EditCustomerOrder(int mode);
    void EditCustomerOrderExpense(int mode);
    void EditTOrderExpense(int mode);
    void EditTOrderIncome(int mode);
    void EditTOrderTask(int mode);
    void ShowTransportTracking();
    void ShowTrackRecords(const char* orderType);
    void ShowPageTrackRecords();

    // ---- modeless document editors ----
    void EditDrayageOrder(int mode, int kind);
    void EditTransferOrder(int mode, int kind);
    void EditTransportOrder(int mode, int through);
    void EditDirectTransportOrder(int mode);
    void EditDispatchBill(int mode, int kind);
    void EditTOrder(int mode);
    // Called back by the waybill and T-order editors this page opened, with their record id.
    void OpenThroughDocument(const CString& waybillId);
    void OpenTransferDocument(const CString& waybillId);

    // ---- batch transfer, simple transports, lines and read-only views ----
    void OpenBatchTransfer(int command);
    void OpenTransportSimpleDlg(const char* legKind);
    void OpenLineDlg(int mode);
    void ViewDispatchInfo();
    void ViewOrderInfo();
    // The service's public tracking page of the current waybill in the user's browser.
    void OpenTrackingPage();

    // 1 while the grid is open for typing fees or weights.
    int m_feeEntryMode = 0;
    CString m_arrivalPath;
    CString m_cancelArrivalPath;
    // The tracking page's address up to the waybill number ("/spc.html?gn=" on the web host).
    CString m_trackingPagePrefix;

  protected:
    DECLARE_MESSAGE_MAP()

  protected:
    // The main list item when the page has a list name and the item its grid window; else null.
    [[nodiscard]] CControlItem* MainListWithGrid() const;
    // The record of the main grid's current row; null without one.
    [[nodiscard]] CRZTable* CurrentRow() const;
    // A page of the service's web host (path and query up to the value, e.g.
    // "/track/tracking.html?track_id=") for the value, in the user's browser; nothing without
    // an http(s) host.
    void OpenWebHostPage(const char* pathAndKey, const CString& value);

  private:
    // The tracking page every transport-side page starts with, and the paging of one without a def.
    void SetUpTransportPage();
    // The service's web host as the installation names it ("scheme://host[:port]"); empty
    // without one.
    [[nodiscard]] static CString ConfiguredWebHost();
    // Fee-entry mode on (1360) or the grid's edits saved and the mode left (1361).
    void EnterFeeEntry();
    void LeaveFeeEntry();
    void SetDirectDelivery(bool direct);
    void CancelCustomerPickup();
    void ShowPickupInfo();
    void ShowDrayageDocuments();
    void ShowTrackingByTable();
    void ViewByTable();
    void OpenDispatchTransport(bool through);
    // The command of the pickup, delivery and second drayage buttons, by the pressed item's name.
    void OpenDrayageCommand(int command);
    // The arrival dialog's mode of the page's table; 0 for a table that has no arrival.
    [[nodiscard]] int ArrivalMode() const;
    // Runs the arrival dialog; 1 on OK with the confirmed time and, when asked, its result items.
    INT_PTR RunArrivalDialog(int mode, unsigned options, int height, const CRZTable& merged, CString& time,
                             CAPPParamItem* results);
    // The request with the rows the save sends; false when a row's value is refused.
    bool CollectGridEdits(const TmsEditField* fields, size_t count, unsigned checks, CAPPParamItem& items);
    int SaveGridEdits(const char* path, const TmsEditField* fields, size_t count, unsigned checks);
    // Clears the edited mark of the rows whose saved edits the service took.
    void ClearSavedEditMarks();
    // The arguments of a dialog of the page: its owner, its size (fitted to the screen or as
    // given) and the page's distribution-centre flag.
    [[nodiscard]] DialogOpenArgs DialogArgs(int width, int height, bool fitted);
    // A modal record dialog of the page, fitted: on a new record (mode 1) or on the current
    // row's record. A new record of a child kind (parentField given) belongs to the current row.
    // Nothing opens without the row it needs.
    void OpenRecordDialog(const char* className, int width, int height, int mode,
                          const char* parentField = nullptr);
    // Makes the editor of the class, gives it the document id (empty for a new document) and a
    // table name when one is given, and shows it beside the page.
    void OpenEditor(EditorKind kind, const char* className, const DialogOpenArgs& args, const CString& id,
                    bool closeOldest, const CString& tableName = CString());
    // The unsaved editor of the kind brought to the front (true), or, when it has no window or
    // replace is asked, taken out of its list (false).
    bool HandleUnsavedEditor(EditorKind kind, bool replace);
    // The editor of that document taken out of its list; one with unsaved input is brought to
    // the front instead (true).
    bool RetireEditorOfRecord(EditorKind kind, const CString& id);
    [[nodiscard]] CSize TransportOrderEditorSize();
    void RefreshPickedUpRow(const CString& waybillId);

    // The ids and path of the last grid save, whose marks go when the service took it.
    std::vector<std::string> m_savedEditIds;
    std::string m_savedEditPath;
};
