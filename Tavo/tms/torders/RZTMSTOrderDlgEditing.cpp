// The T-order dialog while an order is entered: its caption and command states by mode, a new
// or copied order, the goods lines (appended, checked, priced, deleted and carried into the
// save), and what a successful save leaves behind in the local histories.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/tms/torders/RZTMSTOrderDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/GoodsComputations.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/StoreTransaction.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <set>
#include <string>

namespace
{

// What the service keeps for an order of its own: a copy starts without any of it.
constexpr const char* kTOrderBookkeeping[] = {
    "p_state",   "m_state",      "d_state",        "w_state",      "p_count",      "m_count",
    "d_count",   "verifier",     "verified_date",  "op",           "created_time", "update_count",
    "is_submit", "make_invoice", "invoice_number", "is_rate_done", "error_msg",    "note_count",
    "td_count",  "uc",           "damage_count",   "reject_count", "is_invalid",   "transport_id"};

// Goods cells whose text must be a number; a wrong one shows the stored value again.
constexpr const char* kTOrderMeasureCells[] = {"piece", "weight", "area", "length", "volume"};

bool IsOneOfNames(const CString& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names)
        if (name == candidate)
            return true;
    return false;
}

CString TrimmedUtf8(const CString& text)
{
    CString trimmed = text;
    trimmed.Trim();
    return trimmed.IsEmpty() ? trimmed : CString(platform::GbkToUtf8String(trimmed.str()).c_str());
}

} // namespace

CMyListCtrl* CRZTMSTOrderDlg::GoodsGrid() const
{
    CControlItem* list = FindItemIn(kTable, kGoodsList);
    return list != nullptr && list->type == ControlKind::List ? dynamic_cast<CMyListCtrl*>(list->window)
                                                              : nullptr;
}

void CRZTMSTOrderDlg::UpdateCaption()
{
    if (m_editNew) {
        m_captionText = "订单录入";
    } else {
        m_captionText = "订单信息";
        const CString number = m_record.GetValue("order_number");
        if (!number.IsEmpty())
            m_captionText += "【" + number + "】";
    }
    CRZBaseDlg::UpdateCaption();
}

void CRZTMSTOrderDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    const auto enable = [this](int id, bool on) { EnableItemById(id, on ? TRUE : FALSE); };
    enable(kCmdExit, true);
    enable(kCmdPrint, !m_editNew);
    enable(kCmdScreenshot, true);
    const bool verified = m_record.GetValue("is_verified") == "1";
    const bool closed = m_record.GetValue("is_closed") == "1";
    const bool company = DialogEnvironment().GetUserType() == "company";
    if ((verified || closed) && !company) {
        for (const int id : {kCmdCopyNew, kCmdNew, kCmdPrint})
            enable(id, true);
        for (const int id : {kCmdDelete, kCmdSave, kCmdModify, kCmdCancel, kCmdInvalidateForm, kCmdTransfer,
                             kCmdDirectTransport, kCmdSaveAndPrint})
            enable(id, false);
        return;
    }
    const CControlItem* form = FindItem(kTable);
    const bool modified = form != nullptr && form->modified_count > 0;
    const CString state = verified ? CString("verified") : m_record.GetValue("tos");
    const bool saving = m_saveInFlight;
    enable(kCmdSave, !saving && (m_editNew || (modified && m_editModify)));
    enable(kCmdSaveAndPrint, !saving && (m_editNew || (modified && m_editModify)));
    enable(kCmdInvalidateForm, state == "waiting" || state == "waiting_pickup");
    enable(kCmdModify, !m_editNew && !m_editModify && !ModifyWaitsForRecord() && state != "verified" &&
                           state != "invalid");
    enable(kCmdCancel, modified && m_editModify);
    const bool editing = m_editNew || m_editModify;
    enable(kCmdAddGoods, editing);
    CMyListCtrl* grid = GoodsGrid();
    enable(kCmdDeleteRow, editing && grid != nullptr && grid->GetSelectedItem() != 0);
    enable(kCmdNew, !m_editNew);
    enable(kCmdCopyNew, !m_editNew);
    enable(kCmdTransfer, state == "waiting" && !modified);
    enable(kCmdDirectTransport, state == "waiting" && !modified);
}

void CRZTMSTOrderDlg::SaveForm(int code, int id)
{
    // One save at a time: 保存 stays disabled until the reply of the one on its way.
    if (!m_saveInFlight)
        CRZBaseDlg::SaveForm(code, id);
}

int CRZTMSTOrderDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    const int posted = CRZBaseDlg::PostSave(api, tag, params, flags);
    // The client answers 0 once the request is on its way, a negative code when it is not.
    m_saveInFlight = posted == 0;
    UpdateButtons();
    return posted;
}

void CRZTMSTOrderDlg::OnSaveItems(CAPPParamItem* request)
{
    CAPPParamItem* items = request != nullptr ? request->FindChild("items") : nullptr;
    CAPPParamItem* order = items != nullptr ? items->FindChild("item") : nullptr;
    const CRZTableContainer* lines = FindTableContainer(kGoodsList);
    if (order == nullptr || lines == nullptr)
        return;
    // Saved lines deleted from the grid go with the order, marked, so the service drops them.
    CAPPParamItem* sent = order->FindChild(kGoodsList);
    for (const CRZTable* line : lines->Records()) {
        if (line == nullptr || line->GetValue("is_deleted") != "1" ||
            !IsPositiveIntString(line->GetValue("id").str()))
            continue;
        if (sent == nullptr)
            sent = order->AddArray(kGoodsList);
        CAPPParamItem* row = sent->AddObject("item");
        row->AddChild("id", line->GetValue("id").str());
        row->AddChild("is_deleted", "1");
    }
}

void CRZTMSTOrderDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    m_saveInFlight = false;
    // Every reply ends what waited for the save; only a successful one prints.
    const bool print = m_printAfterSave;
    const bool printDialog = m_printDialogAfterSave;
    m_printAfterSave = false;
    m_printDialogAfterSave = false;
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (code != 0)
        return;
    RememberHistories();
    ShowCarrierSection(false);
    if (theSession != nullptr && theSession->tOrderWithProvinceCityCounty) {
        for (const char* name : {"consignor_province", "consignor_city", "consignor_county"})
            (void)SetConfigValue(name, FieldText(name));
    }
    // The saved lines are the service's now: nothing is left to delete.
    if (CRZTableContainer* lines = FindTableContainer(kGoodsList)) {
        std::vector<CRZTable*> gone;
        for (CRZTable* line : lines->Records())
            if (line != nullptr && line->GetValue("is_deleted") == "1")
                gone.push_back(line);
        for (CRZTable* line : gone)
            lines->RemoveTable(line);
    }
    UpdateButtons();
    if (print)
        PrintAfterSave();
    if (printDialog)
        OpenPrintDialog();
}

void CRZTMSTOrderDlg::RememberHistories()
{
    const CString company = DialogEnvironment().GetCompanyId();
    const CString department = m_record.GetValue("department_id");
    const CString stamp(std::to_string(static_cast<unsigned long>(GetWallClockTime())).c_str());
    // One save's names go to the store in one transaction, each name once.
    CStoreTransaction unit(theLogisticsDB);
    if (!unit.IsOpen())
        return;
    std::set<std::string> goods;
    std::set<std::string> packages;
    const auto remember = [&](std::set<std::string>& seen, const CString& text, bool goodsName) {
        const CString name = TrimmedUtf8(text);
        if (name.IsEmpty() || !seen.insert(name.str()).second)
            return;
        if (goodsName)
            (void)theLogisticsDB.SaveGoodsNameHistory(company, department, name, stamp);
        else
            (void)theLogisticsDB.SavePackageNameHistory(company, department, name, stamp);
    };
    if (CMyListCtrl* grid = GoodsGrid()) {
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            remember(goods, grid->GetItemTextByName(rowId, "goods_name"), true);
            remember(packages, grid->GetItemTextByName(rowId, "package_name"), false);
        }
    } else {
        remember(goods, FieldText("goods_name"), true);
        remember(packages, FieldText("package_name"), false);
    }
    std::set<std::string> stations;
    for (const char* field : {"origin_station", "via_station", "dest_station"}) {
        const CString name = TrimmedUtf8(FieldText(field));
        if (!name.IsEmpty() && stations.insert(name.str()).second)
            (void)theLogisticsDB.SaveOriginStationHistory(company, department, name, stamp);
    }
    (void)unit.Commit();
}

void CRZTMSTOrderDlg::OnNew(int /*code*/, int /*id*/)
{
    m_editNew = 1;
    m_editModify = 0;
    m_record.ClearValues();
    ApplyNewDefaults();
    m_record.SetValue("tos", "draft");
    StartNewOrder();
}

void CRZTMSTOrderDlg::OnCopyNew(int /*code*/, int /*id*/)
{
    ResetRecordForNew();
    // A copy is a draft of its own: the state and the bookkeeping of the copied order stay
    // with that order.
    m_record.SetValue("tos", "draft");
    for (const char* name : kTOrderBookkeeping)
        m_record.SetValue(name, "");
    for (const char* name : {"need_pickup", "piece", "weight", "volume", "urgent", "is_self_insurance"})
        m_record.SetValue(name, "0");
    for (const char* name :
         {"is_rebate_paid", "number_of_receipt", "recede_number", "envelope_number", "receipt_type"})
        m_record.SetValue(name, "");
    if (const CControlItem* table = theTableContainer.FindTable(kTable)) {
        for (const CControlItem* column : table->GetChildren())
            if (column->db_type == ValueKind::Money)
                m_record.SetValue(column->name, "");
    }
    m_editNew = 1;
    m_editModify = 0;
    // A copy is a new order: t4 asks again who carries it.
    ShowCarrierSection(true);
    StartNewOrder();
}

void CRZTMSTOrderDlg::StartNewOrder()
{
    ++m_changeLock;
    ClearGoodsList();
    ResetItemStates();
    if (CControlItem* form = FindItem(kTable)) {
        item_windows::ClearAll(*form);
        ShowRecordInForm();
        item_windows::Enable(*form, TRUE);
        AddGoodsRow(form->FindItemSz(kGoodsList));
    }
    --m_changeLock;
    UpdateCaption();
    Invalidate();
    UpdateButtons();
}

void CRZTMSTOrderDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    CRZBaseDlg::ShowRowInForm(form, row);
    // The order's reply carries its goods lines; the grid shows them in place of what it held.
    CAPPParamItem* lines = row != nullptr ? row->FindChild(kGoodsList) : nullptr;
    CControlItem* list = FindItemIn(kTable, kGoodsList);
    if (form == nullptr || form->name != kTable || lines == nullptr || list == nullptr ||
        list->type != ControlKind::List)
        return;
    ++m_changeLock;
    ClearGoodsList();
    FillListFromReply(list, lines, 0);
    --m_changeLock;
    SumGoodsAmounts();
}

void CRZTMSTOrderDlg::ClearGoodsList()
{
    CControlItem* list = FindItemIn(kTable, kGoodsList);
    if (list == nullptr || list->type != ControlKind::List)
        return;
    if (CMyListCtrl* grid = GoodsGrid())
        grid->DeleteAllItems();
    if (CRZTableContainer* lines = FindTableContainer(kGoodsList))
        lines->Clear();
}

void CRZTMSTOrderDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    CMyListCtrl* grid = GoodsGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    CRZTable* line = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (line == nullptr)
        return;
    line->SetValue("is_deleted", "1");
    (void)grid->DeleteItem(rowId);
    CRZTableContainer* lines = FindTableContainer(kGoodsList);
    if (!IsPositiveIntString(line->GetValue("id").str())) {
        // A line never saved is forgotten at once.
        if (lines != nullptr)
            lines->RemoveTable(line);
    } else if (CControlItem* list = FindItemIn(kTable, kGoodsList)) {
        list->SetModified(TRUE);
    }
    for (const char* column : {"piece", "weight", "volume"})
        SetFieldText(column, grid->GetColumnTotal(column).c_str());
    SumGoodsLines();
    CalcFreight();
    SumGoodsAmounts();
    UpdateButtons();
}

void CRZTMSTOrderDlg::OnListEditNextRow(int /*code*/, int listId)
{
    CControlItem* list = FindItemIn(kTable, kGoodsList);
    CMyListCtrl* grid = GoodsGrid();
    if (list == nullptr || grid == nullptr || list->id != listId || FieldText("order_type") != "transport" ||
        !(m_editNew || m_editModify))
        return;
    if (grid->GetItemCount() > 0 && !LineHoldsData(*list, *grid, grid->GetRowId(grid->GetItemCount() - 1)))
        return;
    AddGoodsRow(list);
    // The user's own line: the goods lines read again (a stored order's come after 修改) keep it.
    grid->MarkUsersLine(grid->GetRowId(grid->GetItemCount() - 1));
    grid->EditFirstCell();
}

bool CRZTMSTOrderDlg::LineHoldsData(const CControlItem& list, CMyListCtrl& grid, int rowId)
{
    for (const CControlItem* column : list.GetChildren()) {
        const CString text = grid.GetItemTextByName(rowId, column->name.str().c_str());
        if (text.IsEmpty() || (column->fmt & kFmtReadOnly) != 0)
            continue;
        if (IsOneOfNames(column->db_type, {"int", "float", "weight", "volume", "money"})) {
            if (ParseFixedPoint(text.str(), 6) != ParseFixedPoint(column->default_value.str(), 6))
                return true;
        } else {
            return true;
        }
    }
    return false;
}

void CRZTMSTOrderDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = FindItemIn(kTable, kGoodsList);
    CMyListCtrl* grid = GoodsGrid();
    if (list == nullptr || grid == nullptr || static_cast<int>(listId) != list->id ||
        !(m_editNew || m_editModify)) {
        CRZBaseDlg::OnListRowChanged(listId, lParam);
        return;
    }
    // The grid's own packing of the cell: row ids past 65535 stay exact.
    const int rowId = GridParamRowId(lParam);
    const ColumnInfo* info = grid->GetColumn(GridParamColumn(lParam));
    const CControlItem* column = info != nullptr ? info->m_item : nullptr;
    CRZTable* line = grid->GetItemData(rowId);
    if (column == nullptr || line == nullptr) {
        CRZBaseDlg::OnListRowChanged(listId, lParam);
        return;
    }
    const CString name = column->name;
    bool measure = false;
    for (const char* cell : kTOrderMeasureCells)
        measure = measure || name == cell;
    if (measure) {
        const CString text = grid->GetItemTextByName(rowId, name.str().c_str());
        if (!text.IsEmpty() && !IsNumberString(text.str().c_str())) {
            (void)grid->SetItemTextByName(rowId, name.str().c_str(), line->GetValue(name));
            return;
        }
        line->SetValue(name, text);
        SumGoodsLines();
        CalcFreight();
    }
    if (IsOneOfNames(name, {"price", "weight", "volume", "area", "length", "quantity", "price_type"}))
        CalcLineAmount(*grid, rowId);
    CRZBaseDlg::OnListRowChanged(listId, lParam);
    UpdateButtons();
}

void CRZTMSTOrderDlg::AddGoods()
{
    // A purchase picks the customer's goods to come in; a sale picks stock rows in the two-list
    // picker, or ticks them in the single list when the company chose that manner.
    const bool tickedFromStock = theSession != nullptr && theSession->tOrderAddGoods;
    const CString type = FieldText("order_type");
    if (type == "purchase")
        PickStockGoodsForOut(0);
    else if (type == "sales" && tickedFromStock)
        AddGoodsFromStock();
    else if (type == "sales")
        PickStockGoodsForOut(1);
    SumGoodsLines();
}

void CRZTMSTOrderDlg::AddGoodsFromStock()
{
    if (FindItemIn(kTable, kGoodsList) == nullptr || GoodsGrid() == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    // The picker reads these as the record holds them (UTF-8); a form without a customer id
    // field keeps the order's customer in its record.
    for (const char* name : {"customer_id", "customer_name", "warehouse_id"}) {
        const CControlItem* field = Field(name);
        const CString value =
            field != nullptr && !field->GetValue().IsEmpty() ? field->GetValue() : m_record.GetValue(name);
        if (!value.IsEmpty())
            args.SetField(name, value);
    }
    const CSize size = FitSizeToScreen(1200, 700);
    args.width = size.cx;
    args.height = size.cy;
    CAPPParamItem picked;
    args.resultTree = &picked;
    if (OpenDialogModal(kStockPicker, args) != IDOK || picked.children.empty())
        return;
    // Replies ran while the picker was open: the list is found again, not kept across it.
    CControlItem* list = FindItemIn(kTable, kGoodsList);
    CMyListCtrl* grid = GoodsGrid();
    if (list == nullptr || grid == nullptr)
        return;
    int added = 0;
    int first = -1;
    bool fits = true;
    grid->BeginUpdate();
    while (CAPPParamItem* node = picked.PopFirstChild()) {
        const std::unique_ptr<CAPPParamItem> owned(node);
        auto record = std::make_unique<CRZTable>();
        record->LoadFromItem(node);
        record->SetValue("id", "");
        if (record->GetValue("number").IsEmpty())
            continue;
        record->SetValue("package_name", record->GetValue("package_unit"));
        record->SetValue("goods_code", record->GetValue("number"));
        record->SetValue("goods_name", record->GetValue("name"));
        fits = RecalcGoodsLineTotals(record.get(), nullptr, "quantity", 0) && fits;
        const int position = grid->GetItemCount();
        // The list keeps the record once it is added; a refused one is dropped here.
        if (AddRecordToList(record.get(), list, position) == 0)
            continue;
        (void)record.release();
        grid->MarkUsersLine(grid->GetRowId(position));
        UpdatePackageQuantityColumn(grid, grid->GetRowId(position));
        if (first < 0)
            first = position;
        ++added;
    }
    grid->EndUpdate();
    if (!fits)
        ShowWarning(kGoodsQuantityOutOfRange);
    if (first >= 0)
        (void)grid->SetCurSel(first);
    if (added > 0) {
        CalcFreight();
        list->SetModified(TRUE);
    }
    grid->SetFocus();
}
