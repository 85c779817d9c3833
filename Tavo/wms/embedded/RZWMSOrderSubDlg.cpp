// The embedded warehouse order form: construction, start, layout and end, and the small
// operations its other parts share.

#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/wms/embedded/WmsRateIndex.h"
#include "Tavo/wms/locationmap/WarehouseLocationViewSubDlg.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/PaintDC.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <cstdio>

namespace
{

// The page's two fonts: from the screen's dots per inch, else fixed pixel heights.
void CreateSubDlgFont(CFont& font, int points, int weight, int fixedHeight, CDC* screen)
{
    LOGFONT description{};
    // A negative height asks GDI for the character height: 11 points at 96 dots per inch give
    // -MulDiv(11, 96, 72) = -15, and 10 points give -13. Without a screen the height passed in is
    // positive and sets the cell height in pixels.
    description.lfHeight = screen ? -MulDiv(points, screen->GetDeviceCaps(LOGPIXELSY), 72) : fixedHeight;
    description.lfWeight = screen ? weight : 800;
    description.lfCharSet = GB2312_CHARSET;
    if (screen) {
        description.lfOutPrecision = OUT_STROKE_PRECIS;
        description.lfQuality = DRAFT_QUALITY;
        description.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    }
    std::snprintf(description.lfFaceName, sizeof(description.lfFaceName), "%s", "微软雅黑");
    // A CFont holds one handle at a time, so the old one goes before the new one is attached; on a
    // fresh font this does nothing.
    font.DeleteObject();
    font.CreateFontIndirect(&description);
}

} // namespace

BEGIN_MESSAGE_MAP(CRZWMSOrderSubDlg, CMyOrderDlg)
ON_WM_DESTROY()
ON_WM_TIMER()
END_MESSAGE_MAP()

CRZWMSOrderSubDlg::CRZWMSOrderSubDlg(CWnd* pParentWnd)
    : CMyOrderDlg(kTemplate, pParentWnd),
      locationMap(std::make_unique<CWarehouseLocationViewSubDlg>(nullptr)),
      rateIndex(std::make_unique<WmsRateIndex>())
{
    RegisterChildPageTemplate();
    m_tableName = "WMS_ORDER";
    m_stateField = "wms_order_state";
    m_minItemHeight = 24;
    m_showStateStamp = 1;
    m_backgroundColor = kPaletteGrey213Back;
    m_textColor = kPaletteMediumBlueText;
    m_buttonMargin[0] = 0;
    m_buttonMargin[1] = 4;
    m_buttonMargin[2] = 0;
    m_buttonMargin[3] = 56;
    RecreateBrushes();
    if (HDC screen = ::GetDC(nullptr)) {
        CreateSubDlgFont(m_measureFont, 11, 800, 18, CDC::FromHandle(screen));
        CreateSubDlgFont(m_font, 10, 400, 20, CDC::FromHandle(screen));
        ::ReleaseDC(nullptr, screen);
    } else {
        CreateSubDlgFont(m_font, 10, 400, 20, nullptr);
        CreateSubDlgFont(m_measureFont, 11, 800, 18, nullptr);
    }
    m_reconciledStampX = 188;
    m_reconciledStampY = 8;
    m_verifiedStampX = 120;
    m_verifiedStampY = 8;
    m_closedStampX = 256;
    m_closedStampY = 8;
}

CRZWMSOrderSubDlg::~CRZWMSOrderSubDlg()
{
    // OnDestroy empties these containers too, but it runs only when the page had a window; a page
    // built and dropped without one ends here.
    goodsSearchRecords.Clear();
    locationStockRecords.Clear();
}

// The pointer is read again later, by IsInOrder and UpdateButtons, so the host's record must
// outlive its use here or be replaced by another call. Changes the host makes afterwards show
// through parentRecord at once, but reach m_record only with the next merge.
void CRZWMSOrderSubDlg::SetParentRecord(const CRZTable* record)
{
    parentRecord = record;
    if (record)
        m_record.MergeFrom(*record);
    else
        m_record.ClearValues();
}

void CRZWMSOrderSubDlg::LoadParentRecord()
{
    if (!parentRecord || m_tableName.IsEmpty())
        return;
    // The form may be missing, and the page's own record is still brought up to date below.
    if (CControlItem* form = FormTable())
        item_windows::SetValuesFromRecord(*form, parentRecord);
    m_record.MergeFrom(*parentRecord);
}

int CRZWMSOrderSubDlg::CollectQueryParams(CAPPParamItem* params)
{
    if (params)
        params->AddChild("wms_order_id", m_record.GetValue("id").str());
    return 1;
}

BOOL CRZWMSOrderSubDlg::OnInitDialog()
{
    (void)CMyOrderDlg::OnInitDialog();
    // The totals are added only where the form lacks them, so a form that already defines one
    // keeps its own item and no name occurs twice.
    if (CControlItem* form = FormTable()) {
        for (const char* name : {"total_piece", "total_weight", "total_volume"}) {
            if (!form->FindItemSz(name))
                (void)form->AddItem(name, "", "", "float", "", 0);
        }
    }
    if (CControlItem* date = FindItemById(kCmdChangeStockInTime))
        item_windows::Show(*date, FALSE);
    SetLookupPeriod(kLookupPeriod);
    // Only an order that already has an id is fetched, and its form then starts disabled. A new
    // order skips both and stays open for input.
    if (!m_editNew && !m_record.GetValue("id").IsEmpty()) {
        CAPPParamItem params;
        params.AddChild("id", m_record.GetValue("id").str());
        params.AddChild("rz_query_type", "all");
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], m_tableName, &params, 0, 1, kFlagQuiet);
        EnableRecordForm(FALSE);
    }
    QueryEmployeesByPosition("storekeeper", "keeper_name", false);
    FillAddressBookCombo("consignee_name", "out", "consignee_name", nullptr, CString(), 3);
    // The group comes from AddRateHolders, so the host has to call that before the window is
    // created, or the customer query is left out.
    if (FindItem("RZ_CUSTOMER") && !m_record.GetValue("customer_name").IsEmpty()) {
        CAPPParamItem params;
        params.AddChild("name", m_record.GetValue("customer_name").str());
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery("/api/queryRZCustomer", "RZ_CUSTOMER", &params, 0, 1, kFlagQuiet);
    }
    QueryCustomerRate();
    return TRUE;
}

void CRZWMSOrderSubDlg::OnDestroy()
{
    // The window handle is still valid while WM_DESTROY is handled, so the timer can be stopped
    // after the base has finished.
    CMyOrderDlg::OnDestroy();
    KillTimer(kLookupTimer);
    goodsSearchRecords.Clear();
    locationStockRecords.Clear();
    // This ends only a window the map may have been given; the object itself stays until the page
    // is destroyed.
    if (locationMap && locationMap->GetSafeHwnd())
        locationMap->DestroyWindow();
}

void CRZWMSOrderSubDlg::OnSaveFinished(int code, const char* /*tag*/, const char* /*api*/)
{
    // A failed save leaves stamps, buttons and layout as they were.
    if (code != 0)
        return;
    InvalidateStamps();
    UpdateButtons();
    RecalcLayout();
}

void CRZWMSOrderSubDlg::OnDeleteFinished(int code, const char* tag)
{
    // Only deletions from the goods grid change the fee sums; a reply tagged for another list is
    // passed over.
    if (code == 0 && tag && m_mainListName == tag)
        UpdateFeeTotals();
}

void CRZWMSOrderSubDlg::RecalcLayout()
{
    m_stampPositions[0] = 4;
    m_stampPositions[1] = -4;
    CMyOrderDlg::RecalcLayout();
}

CControlItem* CRZWMSOrderSubDlg::GoodsList() const
{
    return m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
}

CMyListCtrl* CRZWMSOrderSubDlg::GoodsGrid() const
{
    CControlItem* list = GoodsList();
    // The kind, the window pointer and the live handle are checked before the cast, so before the
    // grid is created and after it is destroyed the result is null. Callers such as
    // CountUnsavedGoodsRows need just that one test.
    if (!list || list->type != ControlKind::List || !list->window || !list->window->GetSafeHwnd())
        return nullptr;
    return dynamic_cast<CMyListCtrl*>(list->window);
}

CControlItem* CRZWMSOrderSubDlg::FormTable() const
{
    return m_tableName.IsEmpty() ? nullptr : FindItem(m_tableName);
}

bool CRZWMSOrderSubDlg::IsInOrder() const
{
    // This reads the host's order, not m_record. Without a host order the answer is false, so
    // false alone does not mean a stock-out order.
    return parentRecord && parentRecord->GetValue("order_type") == "in";
}

int CRZWMSOrderSubDlg::CountUnsavedGoodsRows() const
{
    CMyListCtrl* grid = GoodsGrid();
    if (!grid)
        return 0;
    int count = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        // Rows are walked by position, and each position is turned into a row id before its record
        // is fetched. Three rows with the id 15, an empty id and no record count as 2.
        const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        if (!record || AtoiClamp(record->GetValue("id").GetString()) == 0)
            ++count;
    }
    return count;
}

bool CRZWMSOrderSubDlg::SumIntoTotal(CControlItem* edited, CControlItem* total)
{
    // The edited item is looked up by name among the total's own parts. An unrelated edit returns
    // false and leaves the total untouched, while true says only that the item is a part, even if
    // the base then leaves the sum alone.
    if (!edited || !total || !total->FindItem(edited->name))
        return false;
    // The base sums the namesakes with 2 decimals and leaves a sum past 64 bits alone.
    SumItemsInto(total);
    return true;
}

bool CRZWMSOrderSubDlg::EnableGoodsGrid(bool enable)
{
    CControlItem* list = GoodsList();
    if (!list)
        return false;
    if (enable)
        PrepareGoodsColumnsForEdit(list);
    // Disabling skips the column set-up and changes only the item's state. The true returned means
    // that the list item exists, not that its window does.
    item_windows::Enable(*list, enable ? TRUE : FALSE);
    return true;
}

void CRZWMSOrderSubDlg::ResetLocationCombo(CControlItem* grid)
{
    CControlItem* column = grid ? grid->FindItemSz("warehouse_location_code") : nullptr;
    if (!column || column->type != ControlKind::Combo)
        return;
    // A column whose combo has no live window yet has nothing to empty.
    if (CMyComboBox* combo = item_windows::LiveComboOf(column))
        combo->ResetContent();
}

void CRZWMSOrderSubDlg::SetGoodsQuantityDescr(CMyListCtrl* grid, int rowId, const CRZTable* goods,
                                              INT64 quantity)
{
    if (!grid)
        return;
    CString text = FormatGoodsQuantity(quantity, goods);
    // With no text to show, the cell keeps its earlier content instead of being blanked.
    if (text.IsEmpty())
        return;
    // The text is built in UTF-8 and the grid cell takes GBK, so Chinese unit names would come out
    // garbled without this step.
    Utf8ToGbk(text);
    (void)grid->SetItemTextByName(rowId, "descr", text);
}
