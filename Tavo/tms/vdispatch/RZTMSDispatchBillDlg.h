#pragma once
// CRZTMSDispatchBillDlg (派车单): one vehicle dispatch bill, its truck, driver, crew, stations and
// costs over the waybill cargo lines loaded on it. A cost entered per line shows its column total
// in the header; a cost with a share type is entered in the header and shared over the lines so
// that they add up to it exactly. The bill is saved with its lines, and single lines are moved
// to arrival or rejection.

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/tms/dispatch/RZTMSRowsFeeEditorDlg.h"

#include <array>
#include <memory>
#include <vector>

class CRZTable;

class CRZTMSDispatchBillDlg : public CRZTMSRowsFeeEditorDlg
{
  public:
    static constexpr const char* kTable = "RZ_TMS_DISPATCH";
    static constexpr const char* kLines = "RZ_TMS_DISPATCH_RELATE_GOODS";
    // The parts of "total_fee", in the order the total and the sharing walk them.
    static constexpr std::array<const char*, 20> kTotalFeeParts = {
        "freight",    "forklift_fee", "loading_fee",  "warehouse_in_fee", "other_fee",
        "point_fee",  "fuel_fee",     "subsidy",      "hotel_fee",        "bridge_fee",
        "fixed_fee",  "port_fee",     "manage_fee",   "labor_fee",        "ferry_fee",
        "change_fee", "meal_fee",     "maintain_fee", "park_fee",         "road_fee"};

    static const RowsEditorShape kRowsShape;

    explicit CRZTMSDispatchBillDlg(CWnd* pParentWnd);

    // The built-in print page of the print type "tms_dispatch" (2100 x 1400).
    CControlItem* BuildPrintLayout(const CString& printType, int landscape) override;
    void UpdateButtons() override;
    void UpdateCaption() override;
    int OnCommandId(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;

    // Combo sources of the form (new bill and on entering edit mode).
    void LoadLookups() override;
    // One line after an edit of that column: freight from price, the line total, the header.
    void RecalcCargoRow(int rowId, int column);
    // Each header cost shown from its line column's total, then the bill total.
    void SumRowFeesToHeader() override;
    void ShareAllFees() override;
    // The header cost shared over every line, the last taking the remainder.
    void ShareFee(const char* fee);
    // The form tree of a layout; the print page is the standard one in print mode.
    CControlItem* BuildStandardLayout(bool printMode);
    CControlItem* BuildLayoutD2();

    // Work counters for tests: cells written by sharing, lines visited by the header sums.
    [[nodiscard]] long long SharedCellWrites() const { return m_sharedCellWrites; }

  protected:
    void PresetNewRecord() override;
    void BuildForm() override;
    void NewRecordShown() override;
    // A new cargo line of the bill: a waybill's stock row carries no dispatch kind of its own,
    // so the line shows the bill's, as a stored line does.
    bool AddPickedRow(std::unique_ptr<CRZTable> line) override;

  private:
    CControlItem* BuildLayout(bool printMode, bool d2);
    // The page's measures and the parts of its layout.
    struct BillGeometry;
    // A field of the UI table's column at (x, y) with the record's value as its default; on the
    // print page every choice shows as plain text.
    CControlItem* PlaceBillField(CControlItem& form, const BillGeometry& page, const char* name,
                                 const char* kind, int x, int y, int valueWidth);
    // The fields in rows of the page's columns under y; the last row's top.
    int FlowBillFields(CControlItem& form, const BillGeometry& page, const std::vector<::FormField>& run,
                       int y);
    void AddBillPrintLines(CControlItem& form, const BillGeometry& page, int y);
    // The print page's cargo columns by what each holds, filling the list's width.
    static void SharePrintColumns(CControlItem& lines);
    void QueryFirstStockLine();
    void RecalcTotal();
    void OpenTotalFeeShareSettings();

    long long m_sharedCellWrites = 0;
};
