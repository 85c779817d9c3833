// The warehouse bill dialog: its kind by bill type, the item query after the header arrived,
// the cap notice, row colours, the export menu and the buttons.

#include "Tavo/finance/wmsbills/RZWMSBillListDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

namespace
{

// WmsBillKindOf searches these by code; the first entry also lends its title and grid to unknown
// types.
const WmsBillKind kWmsBillKinds[] = {
    {"1", "仓储账单信息", "ui_table_wms_bill_item", "ui_table_wms_bill_item"},
    {"2", "入库费账单信息", "wms_bill_in_list", "ui_table_wms_order_fee_list"},
    {"3", "出库费账单信息", "wms_bill_out_list", "ui_table_wms_order_fee_list"},
    {"4", "进出库过户费账单信息", "wms_bill_in_out_list", "ui_table_wms_order_fee_list"},
};

// Cell backgrounds of the storage columns (0x00BBGGRR); "fee_days" is kept although no bill
// grid lists it.
struct BillCellColor {
    const char* column;
    COLORREF background;
};
const BillCellColor kBillCellColors[] = {
    {"d_type", kPaletteLightSkyBlueCell},   {"stock", kPaletteLightPinkCell},
    {"b_stock", kPalettePaleGoldenrodCell}, {"c_stock", kPaletteLavenderCell},
    {"c_quantity", kPalettePinkCell},       {"rate", kPaletteLemonChiffonCell},
    {"days", kPaletteLightSkyBlue2Cell},    {"fee_days", kPaletteTanCell},
    {"fee", kPaletteLightSalmonCell},
};

constexpr UINT kBillExportMenu = 311;

} // namespace

// An unknown type such as "9" gets an empty code and the storage bill's title and grid, but the
// fee list as its last value.
WmsBillKind WmsBillKindOf(const CString& billType)
{
    for (const WmsBillKind& kind : kWmsBillKinds)
        if (billType == kind.code)
            return kind;
    return {"", kWmsBillKinds[0].title, kWmsBillKinds[0].grid, "ui_table_wms_order_fee_list"};
}

// The bill type is not looked at yet, so everything is set for a storage bill; OnInitDialog
// switches the names for types 2 to 4.
CRZWMSBillListDlg::CRZWMSBillListDlg(CWnd* parent) : CRZFinanceStatementDlg(parent)
{
    SetUpListDialog(*this, "仓储账单信息", kTable, "ui_table_wms_bill_item", "/api/queryWMSBill");
    m_apiPaths[kPathExport] = kItemPath;
    m_apiPaths[kPathUpdate] = "/api/updateWMSBill";
    m_itemTable = m_mainListName;
    m_stateField = "statement_state";
    m_buttonMargin[3] = 50;
}

CRZWMSBillListDlg::~CRZWMSBillListDlg() = default;

// m_record must hold bill_type before this runs. The title and grid names are switched before
// BuildForm and the base's set-up, so the form and the later item query use the same grid. Type
// "1" and unknown types keep the constructor's names.
BOOL CRZWMSBillListDlg::OnInitDialog()
{
    const CString billType = m_record.GetValue("bill_type");
    if (billType == "2" || billType == "3" || billType == "4") {
        const WmsBillKind kind = WmsBillKindOf(billType);
        m_captionText = kind.title;
        m_mainListName = kind.grid;
        m_itemTable = kind.grid;
    }
    BuildForm();
    // The statement base loads the header (only for a positive id); the items follow it.
    CRZFinanceStatementDlg::OnInitDialog();
    UpdateCaption();
    UpdateButtons();
    return TRUE;
}

// Bills other than type "1" follow the user's fee option alone. For type "1", a c_type of
// "zone_day" or a q_type of "2" or "3" rules goods out. A c_type of "r_day" or an r_type of "2"
// rules it out for the item query only: an "r_day" bill with q_type "1" gives false for
// QueryBillItems but true for CollectQueryParams.
bool CRZWMSBillListDlg::QueriesByGoods(bool itemQuery) const
{
    if (m_record.GetValue("bill_type") != "1")
        return DialogEnvironment().GetWmsEditorOptions().feeChargeType == "goods";
    const CString cType = m_record.GetValue("c_type");
    const CString qType = m_record.GetValue("q_type");
    if (cType == "zone_day" || qType == "2" || qType == "3")
        return false;
    return !itemQuery || (cType != "r_day" && m_record.GetValue("r_type") != "2");
}

// A failed header query sends no item query. The items go out under m_itemTable and not
// m_tableName, so their own finish does not start another round.
void CRZWMSBillListDlg::OnQueryFinished(int code, const char* tag)
{
    if (code != 0 || tag == nullptr)
        return;
    // The items follow the header; the statement base's own totals are not a bill's.
    if (m_tableName == tag)
        QueryBillItems();
}

void CRZWMSBillListDlg::QueryBillItems()
{
    CAPPParamItem params;
    if (QueriesByGoods(true))
        params.AddChild("rz_query_type", "goods");
    params.AddChild("bill_type", m_record.GetValue("bill_type").str());
    params.AddChild("wms_bill_id", m_record.GetValue("id").str());
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    // The lines are marked as loading and the notice is re-armed before the query goes, so a
    // reload that hits the cap again warns again.
    MarkLinesLoading();
    m_capNoticeShown = false;
    SendQuery(kItemPath, m_itemTable, &params, 0, m_pageSize, kFlagQuiet);
}

// The bill's own id is added only while ExportDetailFromServer has m_exportingDetail raised. A
// null params gives 0, otherwise the result is 1.
int CRZWMSBillListDlg::CollectQueryParams(CAPPParamItem* params)
{
    if (params == nullptr)
        return 0;
    if (QueriesByGoods(false))
        params->SetChildValue("rz_query_type", "goods");
    params->SetChildValue("bill_type", m_record.GetValue("bill_type").str());
    params->SetChildValue("wms_bill_id", m_record.GetValue("id").str());
    if (m_exportingDetail)
        params->SetChildValue("id", m_record.GetValue("id").str());
    return 1;
}

// The base takes the reply first, since the cap can only be judged once the lines are in. The flag
// is raised before the warning shows, so a reply handled while the message is open does not show a
// second one.
void CRZWMSBillListDlg::OnQueryReply(CAPPParamItem* reply)
{
    CRZFinanceStatementDlg::OnQueryReply(reply);
    // A bill longer than the grid holds says so once; its header still saves.
    if (AreLinesCapped() && !m_capNoticeShown && GetSafeHwnd() != nullptr) {
        m_capNoticeShown = true;
        (void)ShowWarning(kCapNotice);
    }
}

// The row's colours are set first and the cells after, so that a listed column's background
// replaces the row's. Columns are matched by name, so their order in the grid does not matter.
void CRZWMSBillListDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    grid->SetRowTextColor(rowId, kPaletteText);
    grid->SetRowBkColor(rowId, 0);
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (column == nullptr)
            continue;
        for (const BillCellColor& cell : kBillCellColors) {
            if (column->Name() == cell.column) {
                grid->SetItemTextColor(rowId, index, kPaletteText);
                grid->SetItemBkColor(rowId, index, cell.background);
                break;
            }
        }
    }
}

UINT CRZWMSBillListDlg::ExportMenuId() const
{
    // Bills charged by zone and day also export their details.
    return m_record.GetValue("c_type") == "zone_day" ? kCmdExportDetailMenu : kBillExportMenu;
}

// The base method is reused by lending it the items path as the main query path. The path and the
// flag hold only during that call, and CollectQueryParams and AddExportColumns read the flag
// meanwhile. Both must be put back, or later header queries would go to the items path.
void CRZWMSBillListDlg::ExportDetailFromServer()
{
    // The details come from the items path, for this bill.
    const CString recordPath = m_apiPaths[kPathMainQuery];
    m_apiPaths[kPathMainQuery] = m_apiPaths[kPathExport];
    m_exportingDetail = true;
    CRZFinanceStatementDlg::ExportDetailFromServer();
    m_exportingDetail = false;
    m_apiPaths[kPathMainQuery] = recordPath;
}

// A detail export sends no column list from here; other exports keep the base's.
void CRZWMSBillListDlg::AddExportColumns(CAPPParamItem* request)
{
    if (!m_exportingDetail)
        CRZFinanceStatementDlg::AddExportColumns(request);
}

// The tax is worked out again only in a new or edited bill, and only for the header's own
// tax_rate; an item of the same name elsewhere is passed over. The base runs afterwards and so
// sees the new tax.
void CRZWMSBillListDlg::OnItemChanged(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "tax_rate" && (m_editNew || m_editModify) &&
        FindItemIn(m_tableName, "tax_rate") == item)
        CalcTax(FindItemIn(m_tableName, "total_fee"), m_tableName);
    CRZFinanceStatementDlg::OnItemChanged(code, id);
}

// The save button is set after the base, so this answer replaces the base's: one changed header
// field is enough to turn it on.
void CRZWMSBillListDlg::UpdateButtons()
{
    CRZFinanceStatementDlg::UpdateButtons();
    // The save posts the header alone, so the items' loading does not hold it back.
    const CControlItem* form = FindItem(m_tableName);
    EnableItemById(kCmdSave, form != nullptr && form->modified_count > 0 ? TRUE : FALSE);
}
