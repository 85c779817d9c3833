// The warehouse order editor base: opening, the grid pages added through the dialog seam, the
// readiness of the order and its rows, the buttons by the order's state and edit mode.

#include "Tavo/wms/orders/RZWMSOrderDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

#include <charconv>
#include <string>

namespace
{

// The id read as a decimal integer is above 0; text that is no number reads 0.
bool HasPositiveId(const CString& id)
{
    // The text is copied because from_chars needs a stable range. It reads leading digits only:
    // "17" and "17x" both give 17, while an empty text, "+17", a leading blank or a number too
    // large for long long gives false.
    const std::string text = id.str();
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end != text.data() && value > 0;
}

// The item and every item under it numbered from the dialog's sequence.
void RenumberItems(CControlItem& item, CMyDialog& dialog)
{
    // A parent is numbered before its children: with the next id at 500, an item with two plain
    // children takes 500, 501 and 502 and leaves the sequence at 503.
    item.id = dialog.m_nextControlId++;
    for (CControlItem* child : item.GetChildren())
        RenumberItems(*child, dialog);
}

} // namespace

BEGIN_MESSAGE_MAP(CRZWMSOrderDlg, CRZBaseDlg)
ON_WM_DESTROY()
ON_MESSAGE(CRZWMSOrderDlg::kFeeRecalcMessage, OnFeeRecalc)
END_MESSAGE_MAP()

int ModifiedItemCount(const CMyDialog& dialog)
{
    // The sum mixes a counter and a flag per item, so it is a measure of change and not a number
    // of items; UpdateButtons only asks whether it is above 0. It looks at the items the dialog
    // lists itself and doesn't descend into their children.
    int count = 0;
    for (const CControlItem* item : dialog.GetItems())
        count += item->modified_count + item->modified;
    return count;
}

CRZWMSOrderDlg::CRZWMSOrderDlg(UINT nIDTemplate, CWnd* pParentWnd)
    : CRZBaseDlg(nIDTemplate, pParentWnd), subSheet(nullptr)
{
    m_reconciledStampX = 188;
    m_reconciledStampY = 8;
    m_verifiedStampX = 120;
    m_verifiedStampY = 8;
    m_closedStampX = 256;
    m_closedStampY = 8;
    // The order's state stamp stands in the head's free left corner, below the caption band:
    // over the band it hid the window's title.
    m_stampPositions[0] = margin + 4;
    m_stampPositions[1] = captionBand + 4;
}

// The pages the editor still owns go with their windows before the editor's own.
CRZWMSOrderDlg::~CRZWMSOrderDlg()
{
    // DestroyWindow comes before the reset so that a page handles the end of its window while it
    // is still a whole object. Pages released to the sheet are null here and are skipped.
    for (auto& page : ownedPages) {
        if (page && page->GetSafeHwnd())
            page->DestroyWindow();
        page.reset();
    }
}

void CRZWMSOrderDlg::OnDestroy()
{
    // The sheet deletes the pages it shows as it goes; none of them is reached after this.
    for (int slot = 0; slot < kPageSlotCount; ++slot) {
        // Windows sends WM_DESTROY to a parent before its children, so the pointers are dropped
        // before the sheet's pages go. A page still in ownedPages stays reachable, since the
        // destructor deletes it.
        if (!ownedPages[slot])
            pages[slot] = nullptr;
    }
    CRZBaseDlg::OnDestroy();
}

BOOL CRZWMSOrderDlg::OnInitDialog()
{
    // Any order type other than "in" counts as 4. It is set before the base class initialises, and
    // replaces a kind set earlier through UseStockOrder.
    orderKind = m_record.GetValue("order_type") == "in" ? 3 : 4;
    (void)CRZBaseDlg::OnInitDialog();
    const bool saved = m_editNew == 0;
    if (CControlItem* form = FindItem(m_tableName)) {
        // The totals get items without caption or control when the form's layout has none, so
        // their values have a place in the form either way.
        for (const char* name : {"total_piece", "total_weight", "total_volume"}) {
            if (!form->FindItemSz(name))
                (void)form->AddItem(name, "", "", "float", "", 0);
        }
        if (!saved)
            ShowRecordInForm();
        else
            SetRecordId(m_record.GetValue("id").str().c_str()); // the order's reply is matched by it
    }
    if (saved) {
        // A new order has not been reconciled, verified or closed yet, so the three stamps are
        // switched on only for a saved one.
        m_reconciledStampOn = 1;
        m_verifiedStampOn = 1;
        m_closedStampOn = 1;
    }
    if (FindItemIn(m_tableName.str().c_str(), "keeper_name"))
        QueryEmployeesByPosition("storekeeper", "keeper_name", false);
    // The service spells the position so.
    if (FindItemIn(m_tableName.str().c_str(), "stevedore"))
        QueryEmployeesByPosition("stevedure", "stevedore", false);
    SetupFeeTotals();
    QueryCustomerRate();
    // A saved order already carries its customer's data in its record; only a new one has to fetch
    // it.
    if (!saved)
        QueryCustomerRecord();
    UpdateButtons();
    return TRUE;
}

// Makes a page by class name and records it in two arrays: pages is the plain pointer used
// everywhere, ownedPages holds the ownership until a tab takes it. Returns null if the class is
// unknown or not an order list page. A returned page may still have no window, so callers check
// for one.
CRZWMSOrderListSubDlg* CRZWMSOrderDlg::AddSubPage(PageSlot slot, const char* className, const char* title,
                                                  int tabWidth, int tabIndex,
                                                  const std::function<void(CRZWMSOrderListSubDlg&)>& prepare)
{
    if (!HasDialogCreator(className)) {
        // The page comes with its subsystem; until then the order shows without it.
        theLog.Write(kLogDebug, "%s,%d\n no page class %s", "RZWMSOrderDlg", __LINE__, className);
        return nullptr;
    }
    std::unique_ptr<CMyDialog> made = CreateDialogByName(className, {});
    // If the cast fails, the unique_ptr still owns the dialog and deletes it on return; ownership
    // is given up only after the type is known.
    auto* page = dynamic_cast<CRZWMSOrderListSubDlg*>(made.get());
    if (!page)
        return nullptr;
    (void)made.release();
    pages[slot] = page;
    ownedPages[slot].reset(page);
    // Everything the page needs from the order is set before its window is created, so it is there
    // when the page initialises. The prepare callback comes last and can change any of it.
    page->m_tableName = m_tableName;
    page->m_editNew = m_editNew;
    page->m_ownerPage = this;
    page->parentDialog = this;
    page->SetDialogSize(m_requestedWidth - 2 * m_buttonMargin[0], sheetHeight - 30);
    page->SetParentRecord(m_record);
    if (prepare)
        prepare(*page);
    // The chain stops at the first step that fails, and the page then stays in ownedPages. Without
    // a sheet window it isn't even created, which CreateOrderPages uses for its single grid.
    if (subSheet.GetSafeHwnd() && page->Create(CRZWMSOrderListSubDlg::kTemplate, &subSheet) &&
        subSheet.AddPage(tabWidth, title, page, 0, 0, 0, tabIndex))
        (void)ownedPages[slot].release(); // the sheet's tab owns the page now
    return page;
}

// An order that needs just the goods list shows it directly, without tabs. Batch orders and bill
// type O get the order list, goods items and goods list; type A gets the last two; fee rights add
// the charge and expense tabs to any of them.
void CRZWMSOrderDlg::CreateOrderPages(const char* goodsListTitle, const char* rightPrefix)
{
    const std::string prefix = rightPrefix;
    // Either right is enough to show both fee pages: for a prefix x these are x_charge_query and
    // x_charge_insert.
    const bool feeRights = HasPermission((prefix + "_charge_query").c_str()) ||
                           HasPermission((prefix + "_charge_insert").c_str());
    const CString billType = m_record.GetValue("bill_type");
    const bool tOrders = m_record.GetValue("is_batch") == "1" || billType == "O";
    const int width = m_requestedWidth - 2 * margin;
    if (!tOrders && billType != "A" && !feeRights) {
        CRZWMSOrderListSubDlg* page =
            AddSubPage(kGoodsListPage, "CRZWMSOrderGoodsListSubDlg", goodsListTitle, 80, 1);
        // No sheet window exists on this path, so AddSubPage has left the page without a window.
        // It becomes a child of the editor itself, and ownedPages keeps owning it.
        if (page && GetSafeHwnd() && page->Create(CRZWMSOrderListSubDlg::kTemplate, this)) {
            page->MoveWindow(sheetX, sheetY + captionBand, width, sheetHeight);
            page->ShowWindow(SW_SHOW);
        }
        return;
    }
    // The sheet is created only once, and must exist before the pages are added, as AddSubPage
    // creates them inside it.
    if (GetSafeHwnd() && !subSheet.GetSafeHwnd()) {
        subSheet.SetDialogSize(width, sheetHeight);
        subSheet.m_backgroundColor = m_backgroundColor;
        if (subSheet.Create(CRZWMSOrderListSubDlg::kTemplate, this)) {
            subSheet.MoveWindow(sheetX, sheetY + captionBand, width, sheetHeight);
            subSheet.ShowWindow(SW_SHOW);
        }
    }
    if (tOrders)
        (void)AddSubPage(kTOrderPage, "CRZWMSOrderTOrderListSubDlg", "订单列表", 80, 0);
    if (tOrders || billType == "A")
        (void)AddSubPage(kGoodsItemPage, "CRZWMSOrderGoodsItemSubDlg", "商品列表", 80, 1);
    (void)AddSubPage(kGoodsListPage, "CRZWMSOrderGoodsListSubDlg", goodsListTitle, 80, 2);
    if (feeRights) {
        (void)AddSubPage(kChargePage, "CRZWMSOrderChargeListSubDlg", "收入明细", 80, 3);
        (void)AddSubPage(kExpensePage, "CRZWMSOrderExpenseListSubDlg", "支出明细", 80, 4);
    }
    // The batch test wins over the bill type, in the same order as the tabs were chosen above.
    const PageSlot selected = tOrders ? kTOrderPage : billType == "A" ? kGoodsItemPage : kGoodsListPage;
    if (const CRZWMSOrderListSubDlg* page = GetPage(selected); page && page->GetSafeHwnd())
        subSheet.SelectTabByPageId(page->GetDialogId());
}

// Covers the order, goods item and goods list pages; the two fee pages keep their own state.
void CRZWMSOrderDlg::SetGridsEditable(BOOL editable)
{
    for (const PageSlot slot : {kTOrderPage, kGoodsItemPage, kGoodsListPage}) {
        if (CRZWMSOrderListSubDlg* page = pages[slot]) {
            page->m_editModify = editable ? 1 : 0;
            page->SetEditable(editable);
        }
    }
}

// Invalid outranks verified, and both outrank the stored state: a record with is_verified at 1 and
// the state "done" counts as "verified".
CString CRZWMSOrderDlg::GetEffectiveState() const
{
    if (m_record.GetValue("is_invalid") == "1")
        return "invalid";
    if (m_record.GetValue("is_verified") == "1")
        return "verified";
    return m_record.GetValue("wms_order_state");
}

void CRZWMSOrderDlg::ReloadOrder(BOOL refreshPages)
{
    // Set before the reload starts, so that it is in place whenever the reply comes in.
    refreshPagesOnLoad = refreshPages ? 1 : 0;
    ReloadRecord(CString());
}

void CRZWMSOrderDlg::RefreshGoodsItems()
{
    if (CRZWMSOrderListSubDlg* page = pages[kGoodsItemPage])
        page->QueryForParentRecord();
}

// The except page is normally one that needs no new query; with null all four are asked again. The
// order list page is not among them.
void CRZWMSOrderDlg::RefreshOtherPages(CMyDialog* except)
{
    for (const PageSlot slot : {kGoodsItemPage, kGoodsListPage, kChargePage, kExpensePage}) {
        CRZWMSOrderListSubDlg* page = pages[slot];
        if (page && page != except)
            page->QueryForParentRecord();
    }
}

// Without an open goods item page the row is dropped silently.
void CRZWMSOrderDlg::AddGoodsItemRow(const CRZTable& record)
{
    CRZWMSOrderListSubDlg* page = pages[kGoodsItemPage];
    if (page && page->GetSafeHwnd())
        page->AddRowFromRecord(record);
}

// The flags are only ever raised here, so a page that loads its rows again doesn't take the order
// back to unready.
void CRZWMSOrderDlg::UpdateDirtyFlags()
{
    if (const CRZWMSOrderListSubDlg* page = pages[kGoodsListPage]; page && page->rowsLoaded)
        goodsListLoaded = 1;
    if (const CRZWMSOrderListSubDlg* page = pages[kGoodsItemPage]; page && page->rowsLoaded)
        goodsItemsLoaded = 1;
    // 入库 and 出库 waited for the goods items.
    UpdateButtons();
}

// An order without a goods item page, or whose page has no window, never waits for one.
bool CRZWMSOrderDlg::GoodsItemsDue() const
{
    const CRZWMSOrderListSubDlg* page = pages[kGoodsItemPage];
    return page && page->GetSafeHwnd() && !goodsItemsLoaded;
}

// Despite the name, 1 means ready: the order's record and the rows of both goods pages have
// arrived. A page that is missing or has no window counts as ready. With the record loaded but an
// open goods item page still waiting, the result is 0.
int CRZWMSOrderDlg::IsRecordDirty()
{
    const auto ready = [](const CRZWMSOrderListSubDlg* page, int loaded) {
        return !page || !page->GetSafeHwnd() || loaded;
    };
    m_dirty = recordLoaded && ready(pages[kGoodsItemPage], goodsItemsLoaded) &&
                      ready(pages[kGoodsListPage], goodsListLoaded)
                  ? 1
                  : 0;
    return m_dirty;
}

CControlItem* CRZWMSOrderDlg::FormItem(const char* name) const
{
    return FindItemIn(m_tableName.str().c_str(), name);
}

// Picks one row of button states for the order's effective state, then lets the row cap and
// pending goods items switch buttons off, and applies the result last. It works from current data,
// so it can be called after any change.
void CRZWMSOrderDlg::UpdateButtons()
{
    const CString state = GetEffectiveState();
    const bool editing = m_editModify != 0;
    const bool isNew = m_editNew != 0;
    // Changes in the editor's own items are kept apart from those in the pages, because finishing
    // an order is held back by the former only.
    const bool ownChanges = ModifiedItemCount(*this) > 0;
    bool changes = ownChanges;
    for (const PageSlot slot : {kTOrderPage, kGoodsItemPage, kGoodsListPage, kSortingInPage}) {
        if (const CRZWMSOrderListSubDlg* page = pages[slot])
            changes = changes || ModifiedItemCount(*page) > 0;
    }
    const bool hasId = HasPositiveId(m_record.GetValue("id"));
    // A new order can be saved even when nothing has been changed; a stored one needs both edit
    // mode and a change.
    const bool save = (changes && editing) || isNew;

    // -1 leaves the button as it is.
    struct Row {
        // The rows below are filled by position, so a new or moved field means changing each of
        // them.
        int add, modify, saveButton, stockIn, stockOut, done, undone, b1937, b1460, b1903, b1547;
    };
    const int off = 0;
    const int keep = -1;
    Row row{};
    if (state == "verified") {
        row = {off, off, off, off, off, off, off, off, off, off, keep};
    } else if (state == "done") {
        // A finished order can still be modified, but only for these three tables. Undone is on in
        // either case.
        const bool orderTable =
            m_tableName == "WMS_IN_ORDER" || m_tableName == "WMS_OUT_ORDER" || m_tableName == "WMS_ORDER";
        row = {off, orderTable && !editing, save, off, off, off, 1, off, off, off, off};
    } else if (state == "in") {
        row = {off, off, off, off, off, off, off, off, off, off, off};
    } else if (state == "working") {
        row = {off, off, off, keep, keep, !ownChanges, off, off, editing, off, keep};
    } else if (state == "draft") {
        row = {editing || isNew, !(editing || isNew), save, off, off, off, off, off, editing, keep, keep};
    } else if (state == "waiting") {
        // Stock-in and stock-out need a stored order and no unsaved change anywhere. For an order
        // with id 17 and one changed grid row, both are off while done stays on, since that change
        // is not the editor's own.
        const int act = !changes && hasId;
        row = {editing || isNew,
               !(editing || isNew),
               save,
               act,
               act,
               hasId && !ownChanges,
               off,
               hasId,
               editing,
               keep,
               keep};
    } else {
        // Every state not named above ends here, "invalid" and an empty state included.
        row = {off, !(editing || isNew), save, off, off, off, off, off, editing, keep, keep};
    }
    // Comes after the state table, so a page at its row cap blocks saving whatever the state
    // allows.
    if (AnyPageAtRowCap())
        row.saveButton = off;
    // An off or on value becomes off, but keep stays keep: in "waiting" both buttons go off until
    // the goods items are in, while in "working" they are left alone.
    if (GoodsItemsDue()) {
        row.stockIn = row.stockIn == keep ? keep : off;
        row.stockOut = row.stockOut == keep ? keep : off;
    }
    const std::pair<int, int> cells[] = {{1912, row.add},     {1938, row.modify},   {1901, row.saveButton},
                                         {1552, row.stockIn}, {1553, row.stockOut}, {1357, row.done},
                                         {1358, row.undone},  {1937, row.b1937},    {1460, row.b1460},
                                         {1903, row.b1903},   {1547, row.b1547}};
    for (const auto& [id, enable] : cells) {
        if (enable != keep)
            EnableItemById(id, enable ? TRUE : FALSE);
    }
}

// Switches the editor from viewing to editing. What opens depends on the state, and the flags must
// be set before ResetItemStates and UpdateButtons read the new mode.
void CRZWMSOrderDlg::OnModify(int /*code*/, int /*id*/)
{
    EnableItemById(kCmdModify, FALSE);
    EnableItemById(kCmdSave, TRUE);
    // Invalid is not looked at here: an invalidated order stays as its state leaves it.
    const CString state = m_record.GetValue("is_invalid") == "1"    ? CString("invalid")
                          : m_record.GetValue("is_verified") == "1" ? CString("verified")
                                                                    : m_record.GetValue("wms_order_state");
    m_editNew = 0;
    m_editModify = 1;
    CControlItem* form = FindItem(m_tableName);
    // "waiting" opens the form and three grids, "done" the form and the two goods grids, and
    // "verified" or "invalid" closes everything. Other states, such as "draft", leave form and
    // grids as they are.
    if (state == "waiting") {
        if (form)
            EnableRecordForm(TRUE);
        SetGridsEditable(TRUE);
    } else if (state == "done") {
        if (form)
            EnableRecordForm(TRUE);
        for (const PageSlot slot : {kGoodsItemPage, kGoodsListPage}) {
            CRZWMSOrderListSubDlg* page = pages[slot];
            if (page && page->GetSafeHwnd()) {
                page->SetEditable(TRUE);
                page->m_editModify = 1;
            }
        }
    } else if (state == "verified" || state == "invalid") {
        if (form)
            EnableRecordForm(FALSE);
        SetGridsEditable(FALSE);
    }
    ResetItemStates();
    QueryCustomerRate();
    if (DialogEnvironment().GetWmsOrderUi() != "w3")
        QueryGoodsRatesOfLines();
    if (CControlItem* contract = FormItem("contract_number"); contract && contract->window)
        contract->window->SetFocus();
    else if (GetSafeHwnd())
        SetFocus();
    // Runs last and overrules the two buttons set at the top: save goes off again for a verified
    // order, and for a waiting one until something is changed.
    UpdateButtons();
}

// Adds the items only where they are missing, so calling it twice does no harm. Null is passed
// through as null.
CControlItem* CRZWMSOrderDlg::WithOperatorItems(CControlItem* form)
{
    if (!form)
        return nullptr;
    for (const char* name : {"op", "op_name"}) {
        if (!form->FindItemSz(name))
            (void)form->AddItem(name, "制单人", "", "string", "", 0);
    }
    return form;
}

// Moves the form out of this editor, which can't find its items any more afterwards; the adopter
// holds it from then on. Returns null, with nothing moved, if there is no form.
CControlItem* CRZWMSOrderDlg::HandOverOrderForm(CMyDialog& adopter)
{
    CControlItem* form = AddOperatorField();
    if (!form)
        return nullptr;
    // Taken out of this editor first, so that the form is never listed in two dialogs at once.
    RemoveItem(form);
    form->ClearKinds();
    // Every item of the form still names this editor as its owner, and this editor is about to
    // go: the adopter takes over the whole tree before any item can report a change. The ids
    // come from the adopter's own sequence, so that none shadows an item of the adopter.
    form->SetOwner(&adopter);
    RenumberItems(*form, adopter);
    adopter.AddItem(form);
    return form;
}

// One page at its cap is enough; UpdateButtons then keeps save off.
bool CRZWMSOrderDlg::AnyPageAtRowCap() const
{
    for (const CRZWMSOrderListSubDlg* page : pages) {
        if (page && page->IsAtRowCap())
            return true;
    }
    return false;
}

void CRZWMSOrderDlg::StartNewOrder(const char* orderType)
{
    const CDialogEnvironment& session = DialogEnvironment();
    m_record.SetValue("order_type", orderType);
    m_record.SetValue("making_time", FormatTime(GetWallClockTime()).c_str());
    // A warehouse already set in the record wins; the session's current one only fills the gap, id
    // and name together so that they match.
    if (!IsPositiveIntString(m_record.GetValue("warehouse_id").str())) {
        m_record.SetValue("warehouse_id", session.GetCurrentWarehouseId());
        m_record.SetValue("warehouse_name", session.GetCurrentWarehouseName());
    }
}

// True means only that the query was sent, not that the order was found. Without a positive id
// nothing is sent and the caller gets false.
bool CRZWMSOrderDlg::QueryStoredOrder()
{
    if (!IsPositiveIntString(m_record.GetValue("id").str()))
        return false;
    CAPPParamItem params;
    params.AddChild("id", m_record.GetValue("id").str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendQuery(m_apiPaths[kPathMainQuery], m_tableName, &params, 0, 1, kFlagQuiet);
    return true;
}

void CRZWMSOrderDlg::StartNewStockOrder(const char* direction)
{
    const CDialogEnvironment& session = DialogEnvironment();
    StartNewOrder(direction);
    // UpdateButtons reads this state, so a new stock order starts with the buttons of a draft.
    m_record.SetValue("wms_order_state", "draft");
    m_record.SetValue("op", session.GetLoginName());
    m_record.SetValue("op_name", session.GetWmsEditorOptions().employeeName);
}

// Both directions share one table and state field; the caption, goods list, print type and service
// addresses come from the given kind. It has to run before the first query, which takes its
// address from m_apiPaths.
void CRZWMSOrderDlg::UseStockOrder(const StockOrderKind& stockKind)
{
    m_captionText = stockKind.caption;
    m_mainListName = stockKind.goodsList;
    m_printType = stockKind.printType;
    orderKind = stockKind.orderKind;
    const char* kind = stockKind.direction;
    const std::string base = std::string("/api/v1/wms/") + kind + "/";
    m_tableName = "WMS_ORDER";
    m_stateField = "wms_order_state";
    m_apiPaths[kPathMainQuery] = (base + "query").c_str();
    m_apiPaths[kPathInsert] = (base + "insert").c_str();
    m_apiPaths[kPathUpdate] = (base + "update").c_str();
    m_apiPaths[kPathDelete] = (base + "list/delete").c_str();
    // The direction serves as folder and as action: "in" gives /api/v1/wms/in/in for done and
    // /api/v1/wms/in/unin for undone.
    m_apiPaths[kPathDone] = (base + kind).c_str();
    m_apiPaths[kPathUndone] = (base + "un" + kind).c_str();
}

void CRZWMSOrderDlg::AddWaybillChoice(CControlItem& form)
{
    // Made among the dialog's items, then moved into the form.
    CControlItem* box = AddCheckBox("to_s_order", "生成运单", m_requestedWidth / 2 - 350, 2, 100, 28);
    box->db_type = "bool";
    // Must come before AddChild, or the box would stand both among the dialog's items and in the
    // form.
    RemoveItem(box);
    form.AddChild(box);
}

// The result suits the return value of OnInitDialog: FALSE once the focus has been set, so that
// MFC leaves it there, and TRUE if the field or its window is missing.
BOOL CRZWMSOrderDlg::FocusContractNumber()
{
    CControlItem* contract = FindItemIn(m_tableName.str().c_str(), "contract_number");
    if (contract == nullptr || contract->window == nullptr)
        return TRUE;
    contract->window->SetFocus();
    return FALSE;
}
