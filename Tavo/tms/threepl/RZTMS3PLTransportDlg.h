#pragma once
// CRZTMS3PLTransportDlg (运输节点信息): one vehicle run of a 3PL project with the project orders
// it carries. The run's freight is either the total of the freight typed per order or, with a
// share type, typed in the header and shared over the orders so that they add up to it to the
// cent. Single orders are confirmed arrived, run empty or rejected, and those moves undone.

#include "Tavo/tms/dispatch/RZTMSRowsFeeEditorDlg.h"

#include <memory>

struct DialogOpenArgs;

class CRZTMS3PLTransportDlg : public CRZTMSRowsFeeEditorDlg
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT";
    static constexpr const char* kOrders = "RZ_TRANSPORT_RELATE_ORDER";
    // The one fee of the run that can be shared over its orders; form field and grid column
    // carry the same name.
    static constexpr const char* kSharedFee = "r_freight";

    static const RowsEditorShape kRowsShape;

    explicit CRZTMS3PLTransportDlg(CWnd* pParentWnd);
    // The seam's creator: new mode, sizes, the record id and the opener's preset fields.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    void UpdateButtons() override;
    void UpdateCaption() override;
    int OnCommandId(int code, int id) override;
    void OnItemModified(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void OnListRowChanged(WPARAM listId, LPARAM lParam) override;

    // Combo sources of the form (a new run and on entering edit mode).
    void LoadLookups() override;
    // One order row after an edit: its freight from price and price type, then the header.
    void RecalcOrderRow(int rowId, int column);
    // The header's freight and other fee from their grid columns' totals.
    void SumRowFeesToHeader() override;
    void ShareAllFees() override;
    // The header's fee shared over every order row, the last taking the remainder.
    void ShareFee(const char* fee);

  protected:
    void PresetNewRecord() override;
    void BuildForm() override;

  private:
    CControlItem* BuildHeader(int width);
    // The header's measures and its rows.
    struct HeaderForm;
    void AddHeaderFirstRow(const HeaderForm& layout);
    void AddHeaderCarriageRows(const HeaderForm& layout, int y);
    // A field at x on row y, its caption the form's own where it has one; x moves past it.
    CControlItem* PlaceRunField(const HeaderForm& layout, int& x, const char* name, const char* kind, int y,
                                int captionWidth, int valueWidth);
};
