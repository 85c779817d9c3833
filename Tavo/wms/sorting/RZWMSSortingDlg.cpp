// The sorting order editor: configuration, opening, the grid pages, edit mode by state, saving
// the three goods pages with the header and the replies to the order's query.

#include "Tavo/wms/sorting/RZWMSSortingDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/wms/sorting/SortingNote.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/saving/StoredTimeOfDay.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/orders/RZWMSOrderGoodsListSubDlg.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

// The values set here must be in place before BuildForm runs, since it reads the table name and
// the layout numbers. SaveForm later picks one of the two save paths.
CRZWMSSortingDlg::CRZWMSSortingDlg(UINT nIDTemplate, CWnd* pParentWnd)
    : CRZWMSOrderDlg(nIDTemplate, pParentWnd)
{
    SetUpListDialog(*this, "分拣信息", "WMS_ORDER", "wms_sorting_list", "/api/queryWMSSorting");
    m_stateField = "wms_order_state";
    m_printType = "wms_sorting";
    m_apiPaths[kPathInsert] = "/api/insertWMSSorting";
    m_apiPaths[kPathUpdate] = "/api/updateWMSSorting";
    // With these numbers BuildForm puts the title at y 28 to 60, the basic information row at 60
    // to 92, two more field rows at 92 to 156, and the top of the grid sheet at 160.
    margin = 20;
    formTop = 28;
    rowHeight = 32;
    buttonRowHeight = 50;
    orderKind = 4;
}

CRZWMSSortingDlg::~CRZWMSSortingDlg() = default;

CControlItem* CRZWMSSortingDlg::AddOperatorField()
{
    return WithOperatorItems(BuildForm());
}

// The order of steps matters: the record is prepared first, BuildForm then copies ids from it and
// works out the sheet's place, the base opens the dialog, and only then are the sheet window and
// its pages added.
BOOL CRZWMSSortingDlg::OnInitDialog()
{
    // This precedes BuildForm because a newly made form takes warehouse_id and department_id from
    // m_record only once, at its creation.
    if (m_editNew) {
        // The warehouse the user chose at the opener stays.
        StartNewOrder("sort");
        m_record.SetValue("wms_order_state", "waiting");
    }
    (void)BuildForm();
    AddRateHolders();
    AddOperatorColumns();
    AddTotalsBar(2, 28, TRUE, TRUE, FALSE);
    AddUnitCombos(m_requestedWidth / 2 - 250, 2, 28);
    (void)CRZWMSOrderDlg::OnInitDialog();

    const int width = m_requestedWidth - 2 * margin;
    // The sheet needs this dialog's window as its parent and is created only once. Its position
    // and height come from BuildForm, and captionBand shifts it down from form coordinates to
    // window coordinates.
    if (GetSafeHwnd() && !subSheet.GetSafeHwnd()) {
        subSheet.SetDialogSize(width, sheetHeight);
        subSheet.m_backgroundColor = m_backgroundColor;
        if (subSheet.Create(CRZWMSOrderListSubDlg::kTemplate, this)) {
            subSheet.MoveWindow(sheetX, sheetY + captionBand, width, sheetHeight);
            subSheet.ShowWindow(SW_SHOW);
        }
    }
    // The sorted goods page gets a tab a quarter wider than the two goods lists: 100 when the
    // fitted width is 80.
    const int tab = FitLabelWidth(80);
    (void)AddSubPage(kGoodsListPage, "CRZWMSOrderGoodsListSubDlg", "出库清单", tab, 0);
    (void)AddSubPage(kGoodsItemPage, "CRZWMSOrderGoodsItemSubDlg", "分拣货品列表", tab * 5 / 4, 1);
    (void)AddSubPage(kSortingInPage, "CRZWMSOrderGoodsListSubDlg", "入库清单", tab, 2,
                     [](CRZWMSOrderListSubDlg& page) {
                         // The out list and the in list are the same page class, so this flag is
                         // what marks the second one as the in list. The callback receives the
                         // base type, hence the cast.
                         if (auto* list = dynamic_cast<CRZWMSOrderGoodsListSubDlg*>(&page))
                             list->isSortingInList = 1;
                     });
    // Without either right the two charge pages are not added, so code that fetches them through
    // GetPage has to accept null.
    if (HasPermission("wms_sorting_charge_query") || HasPermission("wms_sorting_charge_insert")) {
        (void)AddSubPage(kChargePage, "CRZWMSOrderChargeListSubDlg", "收入明细", 80, 3);
        (void)AddSubPage(kExpensePage, "CRZWMSOrderExpenseListSubDlg", "支出明细", 80, 4);
    }
    if (const CRZWMSOrderListSubDlg* out = GetPage(kGoodsListPage); out && out->GetSafeHwnd())
        subSheet.SelectTabByPageId(out->GetDialogId());

    // A new order already has its record and only needs it shown. A stored one is loaded by its
    // id, and its form stays locked until OnModify opens it.
    if (m_editNew) {
        ShowRecordInForm();
        QueryCustomerRate();
    } else if (IsPositiveIntString(m_record.GetValue("id").str())) {
        ReloadRecord(CString());
        EnableRecordForm(FALSE);
    }
    UpdateButtons();
    if (CControlItem* making = FormItem("making_time"); making && making->window) {
        making->window->SetFocus();
        // FALSE tells the dialog manager that the focus has been set here; with TRUE Windows would
        // move it to the first control in tab order.
        return FALSE;
    }
    return TRUE;
}

// A failed reply changes nothing. A successful one drops the stamps whatever its tag, but only the
// reply tagged with the order's own table passes the header on to the pages.
void CRZWMSSortingDlg::OnQueryFinished(int code, const char* tag)
{
    if (code != 0 || !tag)
        return;
    InvalidateStamps();
    if (std::string(tag) != m_tableName.str())
        return;
    recordLoaded = 1;
    // The goods pages take the new header and then query their own lines, while the charge pages
    // below only take the header.
    for (const PageSlot slot : {kSortingInPage, kGoodsListPage, kGoodsItemPage}) {
        if (CRZWMSOrderListSubDlg* page = GetPage(slot)) {
            page->LoadParentRecord();
            page->QueryForParentRecord();
        }
    }
    for (const PageSlot slot : {kChargePage, kExpensePage}) {
        if (CRZWMSOrderListSubDlg* page = GetPage(slot))
            page->LoadParentRecord();
    }
    // A saved order learns its customer only now: its rate prices the sorting fee once edited.
    if (!customerRateAsked && !m_record.GetValue("customer_name").IsEmpty()) {
        // The flag is set before the request, so reloading the order does not ask for the rate
        // again.
        customerRateAsked = 1;
        QueryCustomerRate();
    }
}

void CRZWMSSortingDlg::SetGridsEditable(BOOL editable)
{
    for (const PageSlot slot : {kSortingInPage, kGoodsListPage}) {
        if (CRZWMSOrderListSubDlg* page = GetPage(slot)) {
            page->m_editModify = editable ? 1 : 0;
            page->SetEditable(editable);
        }
    }
    CRZWMSOrderDlg::SetGridsEditable(editable);
}

// What opens for editing depends on the state: everything for a waiting order, the header with the
// sorted and returned goods for a done one, nothing for a verified one. In another state neither
// the form nor the grids are switched.
void CRZWMSSortingDlg::OnModify(int /*code*/, int /*id*/)
{
    EnableItemById(kCmdModify, FALSE);
    EnableItemById(kCmdSave, TRUE);
    m_editNew = 0;
    m_editModify = 1;
    // Verification outranks the stored state: an order with is_verified "1" and state "done" is
    // handled as verified and stays locked.
    const CString state =
        m_record.GetValue("is_verified") == "1" ? CString("verified") : m_record.GetValue("wms_order_state");
    if (state == "waiting") {
        EnableRecordForm(TRUE);
        SetGridsEditable(TRUE);
    } else if (state == "done") {
        EnableRecordForm(TRUE);
        // What left the stock stays as it went; the sorted goods and what comes back may change.
        for (const PageSlot slot : {kSortingInPage, kGoodsItemPage}) {
            if (CRZWMSOrderListSubDlg* page = GetPage(slot)) {
                page->m_editModify = 1;
                page->SetEditable(TRUE);
            }
        }
    } else if (state == "verified") {
        EnableRecordForm(FALSE);
        SetGridsEditable(FALSE);
    }
    ResetItemStates();
    if (GetSafeHwnd())
        SetFocus();
    UpdateButtons();
}

void CRZWMSSortingDlg::SaveForm(int /*code*/, int /*id*/)
{
    CControlItem* form = m_tableName.IsEmpty() ? nullptr : FindItem(m_tableName);
    if (!form)
        return;
    // Rows beyond the cap are not shown, so the order is refused before any of the request is
    // built.
    if (AnyPageAtRowCap()) {
        ShowWarning("明细已达4000行上限，有未显示的行，本单不能保存！");
        return;
    }
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    form->CollectParams(items, TRUE);
    // CollectParams files the header under the table name. It is found by that name and then
    // renamed to "item", and the goods lists are added below it as its children.
    CAPPParamItem* item = items->FindChild(m_tableName.str().c_str());
    if (!item)
        return;
    KeepStoredTimesOfDay(*form, m_record, *item);
    item->name = "item";
    // The position of a goods line without a positive quantity, or 0.
    const auto collect = [item](CRZWMSOrderListSubDlg* page, const char* renamed) {
        if (!page)
            return 0;
        // Only the lists this page adds are examined, so those an earlier page added and had
        // renamed stay untouched.
        const size_t before = item->children.size();
        const int line = page->CollectForSave(item);
        // The index moves on only when a list is kept: after an erase the next list slides into
        // the same position and must still be checked.
        for (size_t n = before; n < item->children.size();) {
            CAPPParamItem* lines = item->children[n].get();
            // A page without rows adds nothing: the order goes with its header alone.
            if (lines->children.empty()) {
                item->children.erase(item->children.begin() + static_cast<std::ptrdiff_t>(n));
                continue;
            }
            // Both goods list pages collect under the same name. Renaming right after each page's
            // turn is what lets the request tell outgoing goods from incoming ones.
            if (renamed && lines->name == "WMS_ORDER_GOODS_LIST")
                lines->name = renamed;
            ++n;
        }
        return line;
    };
    // Either side's goods line without a positive quantity keeps the order back.
    const int outLine = collect(GetPage(kGoodsListPage), "WMS_ORDER_OUT_GOODS_LIST");
    (void)collect(GetPage(kGoodsItemPage), nullptr);
    const int inLine = collect(GetPage(kSortingInPage), "WMS_ORDER_IN_GOODS_LIST");
    if (outLine > 0 || inLine > 0) {
        ShowWarning(CRZWMSOrderGoodsListSubDlg::QuantityRefusal(outLine > 0 ? outLine : inLine).c_str());
        return;
    }
    // An empty id or "0" means the order was never stored, so it is inserted; a positive id
    // updates it.
    const bool update = IsPositiveIntString(item->GetChildValue("id"));
    PostSave(update ? m_apiPaths[kPathUpdate] : m_apiPaths[kPathInsert], m_tableName, &request, 0);
}

int CRZWMSSortingDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdPrintStockOutNote:
    case kCmdPrint:
    case kCmdPrintStockInNote:
        PrintSorting(id);
        return 1;
    case kCmdModify:
    case kCmdSave:
        // Also reached by F4 and F2: only for a user who may enter or change sorting orders.
        if (!HasPermission("wms_sorting_new") && !HasPermission("wms_sorting_update"))
            return 1;
        return CRZWMSOrderDlg::OnCommandId(code, id);
    default:
        return CRZWMSOrderDlg::OnCommandId(code, id);
    }
}

// Each command prints its own goods page under its own print type; an id other than the first two
// falls to the in list.
void CRZWMSSortingDlg::PrintSorting(int commandId)
{
    const PageSlot slot = commandId == kCmdPrintStockOutNote ? kGoodsListPage
                          : commandId == kCmdPrint           ? kGoodsItemPage
                                                             : kSortingInPage;
    CRZWMSOrderListSubDlg* page = GetPage(slot);
    // An order counts as unsaved when it is new, has no positive id, or has changes in the dialog
    // or on the page about to be printed.
    const bool unsaved = m_editNew || !IsPositiveIntString(m_record.GetValue("id").str()) ||
                         ModifiedItemCount(*this) > 0 || (page && ModifiedItemCount(*page) > 0);
    if (unsaved) {
        ShowWarning("该分拣单还没有保存，请先保存后再打印!");
        return;
    }
    if (!page)
        return;
    page->PrintOrder(commandId == kCmdPrintStockOutNote ? "wms_sorting_out"
                     : commandId == kCmdPrint           ? "wms_sorting"
                                                        : "wms_sorting_in",
                     "");
}

// The print type is ignored, so the same note is built whichever print asks for it.
CControlItem* CRZWMSSortingDlg::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    const CDialogEnvironment::WmsEditorOptions options = DialogEnvironment().GetWmsEditorOptions();
    return BuildSortingNote({options.formTitle, options.employeeName}, landscape);
}
