#pragma once
// CRZTMSTransportOrderLoadingListSubDlg (货物清单): the loading list of one truck transport order
// as it prints: the order's header, the waybills loaded on it and hidden totals that templates
// may print. Its layout is the branch's first print template of its type, else a built-in A4
// landscape page. The loading-list tab hosts it; the print designer builds it without a window
// to take the built-in layout as a starting template.

#include "Tavo/framework/dialog/MyDialog.h"

class CRZTable;
class CRZTableContainer;
struct LoadingNoteForm;

class CRZTMSTransportOrderLoadingListSubDlg : public CMyDialog
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT_ORDER";
    static constexpr const char* kGoodsList = "TRANSPORT_ORDER_GOODS_LIST";
    static constexpr const char* kPrintType = "ltll_goods_list_temp";
    // The largest page side a template may size the window with, in tenths of a millimetre.
    static constexpr int kMaxPageSide = 12000;

    explicit CRZTMSTransportOrderLoadingListSubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void SetParentRecord(const CRZTable& record) override;
    void LoadParentRecord() override;
    void AddExportParams(CAPPParamItem* request) override;
    void OnListCellClicked(WPARAM listId, LPARAM lParam) override;

    // The template's layout, or the built-in one, made the dialog's form; sizes the dialog.
    void LoadLayout();
    // Adds the built-in layout's root to the dialog's items on a 2970 x 2100 page; needs no
    // window, record or store.
    void BuildDefaultLayout();
    // The goods list refilled from the bound goods rows.
    void FillGoodsList();
    // The header's freight fields blanked, or shown again from the order.
    void HideFreightFields(bool hide);
    void SetPrintWaybillFees(bool on);
    void SetSelectWaybillFees(bool on);
    void SetPrintTruckDelivery(bool on);
    // Sets the print-truck-delivery flag without refilling the list.
    void PresetPrintTruckDelivery(bool on) { m_printTruckDelivery = on; }
    void PresetPrintWaybillFees(bool on) { m_printWaybillFees = on; }
    // The dialog's own record made a copy of the order, for the print engine.
    void CopyRecordForPrint();
    void SetTitle();

    void SetGoodsRows(CRZTableContainer* goods) { m_goods = goods; }
    [[nodiscard]] CRZTable* TransportOrder() const { return m_transportOrder; }
    [[nodiscard]] const CString& TemplateId() const { return m_templateId; }
    [[nodiscard]] bool PrintsWaybillFees() const { return m_printWaybillFees; }
    [[nodiscard]] bool PrintsTruckDelivery() const { return m_printTruckDelivery; }
    [[nodiscard]] CMyListCtrl* GoodsGrid() const;
    // Whether the column's cells hold a fee that the fee options hide.
    [[nodiscard]] static bool IsFeeColumn(const CString& column);

  private:
    // The template's tree made the form; false when it cannot serve (the built-in one is used).
    bool AdoptTemplate(CControlItem* root);
    void CompleteLayout(CControlItem* root);
    void AddHiddenFields(CControlItem* root);
    // The default layout's parts: the title and the maker, the two header rows (the second's
    // right edge returned) and the goods list under them.
    void AddLoadingTitle(CControlItem& root, const LoadingNoteForm& note);
    void AddLoadingRowOne(CControlItem& root, const LoadingNoteForm& note);
    int AddLoadingRowTwo(CControlItem& root, const LoadingNoteForm& note);
    void AddLoadingGoodsList(CControlItem& root, const LoadingNoteForm& note, int right);
    // The row's fee cells: the record's values, or blank; collect left alone unless withCollect.
    void ShowRowFees(CMyListCtrl* grid, int rowId, bool shown, bool withCollect);

    CString m_templateId;
    bool m_printWaybillFees = false;
    bool m_printTruckDelivery = false;
    bool m_selectWaybillFees = false;
    CRZTable* m_transportOrder = nullptr;
    CRZTableContainer* m_goods = nullptr;
};
