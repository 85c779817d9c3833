#pragma once
// CRZWMSOrderGoodsListSubDlg: the goods list of one warehouse order inside its editor (stock-in
// or stock-out lines, and either side of a sorting order). Its paths, list, buttons and print
// type follow the order it is given; it loads the order's lines, hands them to the editor's
// save, opens the columns its bill type allows, and merges rows for the delivery and stock-out
// notes.

#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"

#include <string>
#include <vector>

struct GoodsGridPlacement;

class CRZWMSOrderGoodsListSubDlg : public CRZWMSOrderListSubDlg
{
  public:
    explicit CRZWMSOrderGoodsListSubDlg(CWnd* pParentWnd);
    ~CRZWMSOrderGoodsListSubDlg() override;

    BOOL OnInitDialog() override;
    // The order's lines, for a saved order only.
    void QueryForParentRecord() override;
    // The rows into the order node of the editor's save, numbered by "iseq" up to the first row
    // without a positive quantity; that row's position (from 1), or 0.
    int CollectForSave(CAPPParamItem* order) override;
    // What the editor says when it keeps an order back for the line CollectForSave named.
    static std::string QuantityRefusal(int line);
    int CollectQueryParams(CAPPParamItem* params) override;
    // The default columns of the list when the user has no saved layout.
    void BuildListColumns(CControlItem* list) override;
    // The in-place editors of the columns by the order's bill type and order type.
    void SetupEditableColumns(CControlItem* list) override;
    // The corrections a finished bill-type-"D" order allows when it is made editable.
    void SetupColumns(CControlItem* list) override;
    // A stock-out or delivery note prints the merged rows of the hidden delivery list.
    void PrintOrder(const CString& printType, const CString& templateId) override;
    // The editor's print routing: the print with the merged rows where the print type merges.
    int PrintBill(const CString& printType, const CString& templateId, int copies,
                  const CString& printerName);
    // The delivery list filled with the main list's rows merged for the print type.
    void MergeRowsForPrint(const CString& printType);

    // 1 for the stock-in side of a sorting order.
    int isSortingInList = 0;

  private:
    // The merge; false when the print type does not merge or a list is missing.
    bool MergeRowsForPrintInto(const CString& printType);
    // The button row and the lists.
    void BuildGoodsListUI();
    // The line buttons of the order's kind and state above the grid.
    void AddLineButtons(const GoodsGridPlacement& placement);
    void AddGoodsGrid(const GoodsGridPlacement& placement);
    // An out order's delivery lines beside its goods.
    void AddDeliveryGrid();

    // The buttons a done or verified order does not show.
    std::vector<int> hiddenButtons;
};
