#pragma once
// CRZTMSTransportDlg ("运输节点信息"): a transport node that dispatches T orders to a carrier or a
// vehicle, its lines kept in "RZ_TRANSPORT_RELATE_ORDER". Each line carries the further carrier
// fees of the T-order expense table and its own total; the per-line actions post the chosen
// lines' arrival, cancellation and rejection.

#include "Tavo/tms/dispatch/RZTMSDispatchDlg.h"

class CRZTMSTransportDlg : public CRZTMSDispatchDlg
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT";
    static constexpr const char* kLines = "RZ_TRANSPORT_RELATE_ORDER";

    explicit CRZTMSTransportDlg(CWnd* pParentWnd);
    // The seam's creator: new mode, sizes, leg mode and the record fields of the opener.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    void BuildListColumns(CControlItem* list) override;
    void SetupEditableColumns(CControlItem* list) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnModify(int code, int id) override;
    // The print page of the print type "transport" (2100 x 1400 tenths of a millimetre).
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    void ApplyFeeShareTypes() override;

    // The whole item tree of the form, or of the print page.
    CControlItem* LayoutForm(bool printMode);

  protected:
    [[nodiscard]] const char* LineSaveNode() const override { return kLines; }
    [[nodiscard]] const char* LineReplyChild() const override { return kLines; }
    [[nodiscard]] std::vector<CString> LineTotalFees() const override;
    [[nodiscard]] std::vector<CString> SavedLineCells() const override;
    void ConfigurePicker(DialogOpenArgs& args) override;
    void RecomputeLineTotal(int rowId) override;
    void OnPicked(const CControlItem& item) override;
    void RunLineAction(int id) override;
    [[nodiscard]] bool CanAddLines() const override;

    void BuildForm() override;
    // The suppliers, drivers, vehicles, the two stations' address book and the vehicle types.
    void LoadNewLookups() override;
    // A run opened from a T order starts with that order's line.
    void NewRecordShown() override;

  private:
    void QueryFirstLine();
    // The fee columns of the T-order expense table that the line list shows, in the table's order.
    [[nodiscard]] std::vector<CString> ExpenseFeeColumns() const;
};
