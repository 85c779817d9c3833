#pragma once
// CRZTMSTOrderTaskDlg ("发包信息"): a dispatch note of T orders handed to a supplier, its lines
// kept under "order_task_relate_order". Picking the supplier or the business type fills the
// lines with the supplier's T orders in stock; the freight typed on the form is shared over the
// lines, or typed per line and totalled on the form.

#include "Tavo/tms/dispatch/RZTMSDispatchDlg.h"

class CRZTMSTOrderTaskDlg : public CRZTMSDispatchDlg
{
  public:
    static constexpr const char* kTable = "RZ_T_ORDER_TASK";
    static constexpr const char* kLines = "order_task_relate_order";

    explicit CRZTMSTOrderTaskDlg(CWnd* pParentWnd);
    // The seam's creator: new mode, sizes and the leg mode of the opener (1 from command 1909).
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void OnModify(int code, int id) override;
    void ApplyFeeShareTypes() override;
    // The print page of the editor's print type (2100 x 1400 tenths of a millimetre), printed
    // where no template of the type is stored.
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    // The whole item tree of the form, or of the print page.
    CControlItem* LayoutForm(bool printMode);
    // The rows of dispatch fields under the cursor's row, five cells a row; the last row's top.
    int AddTaskFieldRows(FormCursor cursor, int cellCaption, int cellValue, bool printMode,
                         bool chosenBusiness);

    // The supplier's T orders in stock for the form's leg and business type.
    void QueryStockOrders();

  protected:
    [[nodiscard]] const char* LineSaveNode() const override { return kTable; }
    [[nodiscard]] const char* LineReplyChild() const override { return "RZ_T_ORDER"; }
    [[nodiscard]] std::vector<CString> LineTotalFees() const override;
    [[nodiscard]] std::vector<CString> SavedLineCells() const override;
    void PrepareAddedLine(CRZTable& line) const override;
    void ConfigurePicker(DialogOpenArgs& args) override;
    void OnPicked(const CControlItem& item) override;
    void RunLineAction(int id) override;
    [[nodiscard]] bool CanAddLines() const override;
    void BuildForm() override;
    // The form open for typing, the suppliers, drivers and vehicles.
    void LoadNewLookups() override;

  private:
    void ClearLines();
};
