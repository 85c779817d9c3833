/*
 * Shows the quality changes of one stock row in a dialog whose single list is built in code on an
 * empty template. The constructor sets the title, table, list and path, which the later steps rely
 * on. OnInitDialog creates the list, lets the base class start, and then queries by the id the
 * opener put into m_record.
 */
#include "Tavo/wms/stockviews/RZWMSQualityListDlg.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr const char* kQualityColumns[] = {
    "created_time", "customer_name",           "number",  "name",   "model",
    "batch",        "warehouse_location_code", "quality", "op_name"};
constexpr int kQualityMargin = 10;

} // namespace

CRZWMSQualityListDlg::CRZWMSQualityListDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "品质修改记录", "WMS_QUALITY_LIST", kList, "/api/queryWMSQuality");
}

void CRZWMSQualityListDlg::CreateList()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1200, 700);
    const int top = kQualityMargin + 30;
    // The list's name is also its UI table's name, which is why kList is passed twice here and
    // looked up again in BuildListColumns.
    auto* list = NewListItem(kList, m_tableName, kList, ":");
    // Page default columns.
    list->fmt |= kFmtOwnColumns;
    // The caption gets a rectangle of no size, so the grid takes the whole width between the
    // margins.
    list->name_rc.SetRect(kQualityMargin, top, kQualityMargin, top);
    list->value_rc.SetRect(kQualityMargin, top, width - kQualityMargin, height - m_captionHeight - 50 - 8);
    AddItem(list);
    CreateItem(list);
    AddLayoutButtons(list, true);
    GetOrAddTableContainer(*list);
    AlignListColumns(list);
}

// Without a registered layout there is nothing to take column definitions from, so no columns are
// added.
void CRZWMSQualityListDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kList);
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* column : kQualityColumns)
        (void)AddTableItem(list, layout, column);
}

BOOL CRZWMSQualityListDlg::OnInitDialog()
{
    // The list is created before the base class starts, and the query comes after both because its
    // answer goes to that list.
    CreateList();
    CRZBaseDlg::OnInitDialog();
    const CString id = m_record.GetValue("id");
    // Without a stock row id no query is sent, so the dialog opens empty instead of asking for
    // unrelated changes.
    if (id.IsEmpty())
        return TRUE;
    CAPPParamItem params;
    params.AddChild("wms_gs_id", id.str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, m_pageSize, 0);
    return TRUE;
}
