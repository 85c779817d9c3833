#pragma once
// CRZCustomerBillDlg: the customer bill editor (客户账单): the bill's header, its three pages
// (summary, by document, fee lines), charges attached and lines removed, the header saved once at
// a time, the bill invalidated, its summary printed, chosen pages exported by the service, the fee
// adjustment and the bill's invoices. The service keeps every amount; the editor reads the bill
// again after each change that can move one.

#include "Tavo/finance/statements/RZFinanceStatementDlg.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RZSubSheet.h"

class CRZCustomerBillSubDlg;
class CRZCustomerBillSummarySubDlg;
class CRZCustomerBillOrderSubDlg;
class CRZCustomerBillDetailSubDlg;

// Shown once an insert's reply is lost: the bill may exist, so it is not sent again.
inline constexpr const char* kCustomerBillInsertUnknownText =
    "保存结果未知：账单可能已经保存，请关闭后在列表中查询，不要重复保存！";

class CRZCustomerBillDlg : public CRZFinanceStatementDlg
{
  public:
    static constexpr const char* kTable = "RZ_CUSTOMER_BILL";
    static constexpr const char* kPrintType = "customer_bill";
    static constexpr int kMostCopies = 99;

    explicit CRZCustomerBillDlg(CWnd* parent = nullptr);
    ~CRZCustomerBillDlg() override;

    BOOL OnInitDialog() override;
    int OnCommandId(int code, int id) override;
    void OnAdd(int code, int id) override;
    void DeleteRecord(int code, int id) override;
    void SaveForm(int code, int id) override;
    void OnSaveReply(CAPPParamItem* reply) override;
    void OnSaveFinished(int code, const char* tag, const char* api) override;
    int OnAdjust(int code, int id) override;
    int OnAdjustFee(int /*code*/, int /*id*/) override { return 1; }
    void OnModify(int code, int id) override;
    void QueryItems() override;
    void QueryParties() override;
    void UpdateButtons() override;
    void UpdateCaption() override;
    CAPPParamItem* GetPrintTemplate(const char* /*printType*/) override { return nullptr; }
    void SetupEditableColumns(CControlItem* list) override;
    void OnQueryFinished(int code, const char* tag) override;

    // The bill and with it every page read again (the detail page asks after its changes).
    void ReloadBill();
    // The bill read again after lines left it or were adjusted: the fee lines page already shows
    // what is left, or reads the adjusted lines itself.
    void ReloadBillKeepingLines();
    // The summary printed with the copies and printer of the print bar.
    void PrintCurrent();
    // The chosen pages written to an Excel file by the service.
    void ExportBill();
    // The detail page goes first: the editor no longer points at it.
    void ForgetDetailPage(const CRZCustomerBillDetailSubDlg* page);

    void BuildBillForm();
    // The form's measures and its container with the hidden id, kind, customer and department.
    FormCursor BeginBillForm();
    // Number, period, state; customer, code, phone; remark; the amounts with 核销 and 核销明细.
    void AddBillFields(FormCursor& c);
    // "导出内容选择:" with its three choices and 导出EXCEL.
    void AddExportChoices(int rowTop);
    // 费用调整, 核销记录, 添加发票 and 发票记录 at the right.
    void AddBillCommands(int buttonTop);
    void BuildBottomButtons();
    void BuildPrintBar();
    bool AddBillPage(CRZCustomerBillSubDlg* page, const char* title, int width, int position);

    [[nodiscard]] CRZCustomerBillSummarySubDlg* SummaryPage() const { return m_summaryPage; }
    [[nodiscard]] CRZCustomerBillOrderSubDlg* OrderPage() const { return m_orderPage; }
    [[nodiscard]] CRZCustomerBillDetailSubDlg* DetailPage() const { return m_detailPage; }
    [[nodiscard]] bool IsSaveInFlight() const { return m_saveInFlight; }
    [[nodiscard]] bool IsInsertUnknown() const { return m_insertUnknown; }

    CRZSubSheet m_sheet;

  private:
    [[nodiscard]] bool HasSavedId() const;

    CRZCustomerBillSummarySubDlg* m_summaryPage = nullptr;
    CRZCustomerBillOrderSubDlg* m_orderPage = nullptr;
    CRZCustomerBillDetailSubDlg* m_detailPage = nullptr;
    CRect m_sheetRect;
    bool m_saveInFlight = false;
    bool m_insertInFlight = false;
    bool m_insertUnknown = false;
    bool m_lastSaveOk = false;
    bool m_lastSaveUnknown = false;
    bool m_saveFailed = false;
    // The next read of the bill leaves the fee lines page as it stands.
    bool m_detailCurrent = false;
};

// The copies of the print bar's text, held to 1 to 99 (an empty field is one copy); -1 for a text
// that is not a whole number, which prints nothing.
[[nodiscard]] int CustomerBillCopies(const CString& text);

// The first (or last) day of the month as a new bill's period shows it ("%d-%02d-01").
[[nodiscard]] CString CustomerBillPeriodDay(int year, int month, bool last);
