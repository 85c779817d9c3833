// The warehouse goods picker base: the goods editor behind "添加商品", the quantity arithmetic
// of an edited row, and the picked records handed to the opener.

#include "Tavo/wms/stock/WarehouseSelectGoodsDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/Log.h"
#include "src/ParamItem.h"

#include <memory>

namespace
{

} // namespace

CWarehouseSelectGoodsDlg::CWarehouseSelectGoodsDlg(CWnd* pParentWnd) : CSelectOrderDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "出库货物挑选";
    m_tableName = "WAREHOUSE_GOODS_ITEM";
    m_queryType = "select";
    m_fillColor = RGB(224, 224, 224);
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 10;
    m_buttonMargin[3] = 50;
}

CWarehouseSelectGoodsDlg::~CWarehouseSelectGoodsDlg() = default;

int CWarehouseSelectGoodsDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAddGoods) {
        DialogOpenArgs args;
        args.owner = this;
        args.newRecord = true;
        args.width = 760;
        args.height = 740;
        args.SetField("customer_name", customerName);
        if (OpenDialogModal("CWarehouseGoodsInfoDlg", args) < 0)
            theLog.Write(kLogDebug, "%s,%d\n no goods editor", "WarehouseSelectGoodsDlg", __LINE__);
        QueryGoods();
    }
    switch (id) {
    case kCmdCloseForm:
    case kCmdCancel:
        CDialog::OnCancel();
        return 1;
    case kCmdOk:
        CDialog::OnOK();
        return 1;
    default:
        return CSelectOrderDlg::OnCommandId(code, id);
    }
}

void CWarehouseSelectGoodsDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItemById(static_cast<int>(listId));
    auto* grid = list ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    if (!grid)
        return;
    const int column = GridParamColumn(lParam);
    const int rowId = GridParamRowId(lParam);
    CRZTable* record = grid->GetItemData(rowId);
    if (!record)
        return;
    const CString name = grid->GetColumnName(column);
    if (name == "quantity") {
        record->SetValue("quantity", grid->GetItemTextByName(rowId, "quantity"));
        const std::unique_ptr<CAPPParamItem> item(record->ToItem(true));
        // A quantity past the range leaves the row as it was.
        if (!CalcStockPackageQuantities(0, item.get(), "quantity", FALSE))
            return;
        record->LoadFromItem(item.get());
        for (const char* field : {"piece", "weight", "volume"})
            grid->SetItemTextByName(rowId, field, record->GetValue(field));
    } else if (name == "package_quantity" || name == "bulk_quantity") {
        CalcGoodsServiceFees(record, grid, rowId, 0, "quantity");
    }
}

std::vector<CRZTable*> CWarehouseSelectGoodsDlg::TakeSelectedRecords()
{
    // No row may keep pointing at a record that leaves.
    if (CControlItem* list = FindItemIn("", m_selectedListName)) {
        if (auto* grid = dynamic_cast<CMyListCtrl*>(list->window); grid && grid->GetSafeHwnd())
            grid->DeleteAllItems();
    }
    std::vector<CRZTable*> records(m_selectedRecords.Records().begin(), m_selectedRecords.Records().end());
    m_selectedRecords.ClearList();
    return records;
}
