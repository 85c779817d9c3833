// The warehouse order editor's rate side: the hidden holders of the customer's rate lines, the
// rate queries (paged until a short chunk, so that a large rate is never cut), the reactions to
// their replies, and goods added from the customer-goods picker.

#include "Tavo/wms/orders/RZWMSOrderDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemEntries.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"
#include "Tavo/wms/orders/WmsFeeParts.h"
#include "Tavo/wms/orders/WmsGoodsNumbers.h"
#include "Tavo/wms/stock/WarehouseSelectGoodsForInDlg.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/Encoding.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_set>

namespace
{

// Asks the service for the rates of the order's customer and goods and brings the answers into the
// form. SendRateQuery keeps a copy of each query under its sequence number, and OnQueryReply uses
// that copy to ask for the next chunk. Once a query is complete, OnRateQueryFinished fills prices
// and box types or posts a fee computation that several goods replies share. AddRateHolders has to
// run first, because the customer queries return when their holder is missing. A save that waits
// for rates is resumed after replies and after the computation.
constexpr const char* kRatePath = "/api/queryWMSRate";
constexpr const char* kCustomerRateTag = "customer_rate";
constexpr const char* kGoodsRateTag = "goods_rate";
constexpr const char* kCustomerGroup = "RZ_CUSTOMER";
// Names of the child items the customer's record is read into: the unloading and forklift_u rates
// serve stock-in, the other two stock-out.
constexpr const char* kCustomerRates[] = {"loading_rate", "unloading_rate", "forklift_rate",
                                          "forklift_u_rate"};

bool IsRateTag(const std::string& tag)
{
    return tag == kCustomerRateTag || tag == kGoodsRateTag;
}

// A goods query does not name the customer; lines the service holds for another customer of the
// same goods code never price this order.
void DropOtherCustomersLines(CAPPParamItem* reply, const CString& customerId)
{
    CAPPParamItem* items = reply ? reply->FindChild("items") : nullptr;
    // Without a customer id there is nothing to compare with, so the lines stay as they came.
    if (!items || customerId.IsEmpty())
        return;
    // A line without an owner applies to anyone and is kept. For customer "12" the owners "" and
    // "12" stay and "15" goes.
    erase_if(items->children, [&](const auto& line) {
        const std::string owner = GetParamValue(line.get(), "customer_id");
        return !owner.empty() && owner != customerId.str();
    });
}

} // namespace

// Decides whether a name sent by the service may be used to set a price, so that a rate line
// cannot overwrite a key or a state. "customer_id" is refused even if its value kind is "price".
bool IsRateFeeItemName(const CString& name, const CString& valueKind)
{
    const std::string text = name.str();
    // Only lower case letters, digits and underscores pass; a name with a space or a capital, such
    // as "Loading fee", is refused outright.
    if (text.empty() || text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
        return false;
    // Keys, the state and flags are never a fee, whatever their value kind says.
    if (text == "id" || text.ends_with("_id") || text == "wms_order_state" || text.starts_with("is_"))
        return false;
    // The known parts of the total are fees whatever their value kind; other names need the kind
    // "money" or "price".
    for (const char* part : kWmsTotalFeeParts) {
        if (text == part)
            return true;
    }
    return valueKind == "money" || valueKind == "price";
}

void CRZWMSOrderDlg::AddRateHolders()
{
    // Guards against adding the group twice, so a repeated call leaves the first one in place.
    if (!FindItem(kCustomerGroup)) {
        auto* group = new CControlItem;
        group->name = kCustomerGroup;
        group->type = "table";
        group->db_type = "table";
        for (const char* rate : kCustomerRates)
            (void)group->AddItem(rate, "", "", nullptr, nullptr, 0);
        AddItem(group);
    }
    AddHolderItem(kCustomerRateTag);
    AddHolderItem(kGoodsRateTag);
}

void CRZWMSOrderDlg::SendRateQuery(const char* tag, CAPPParamItem& params)
{
    if (DialogEnvironment().IsOffline())
        return; // the service alone knows the rate
    // The number comes back as q_seq in the reply and leads to the kept query, so each query needs
    // its own.
    const int seq = ++rateQuerySeq;
    // The caller's params go out of scope when it returns, while later chunks still need the same
    // conditions. The copy is stored before posting, so that a reply finds it.
    auto kept = std::make_unique<CAPPParamItem>();
    kept->CopyFrom(&params);
    rateQueries[seq] = {tag, std::move(kept)};
    (void)PostRequest(seq, kRatePath, tag, kFlagQuiet, &params, 0, m_pageSize);
}

void CRZWMSOrderDlg::QueryCustomerRate()
{
    const CString customer = m_record.GetValue("customer_name");
    // Without the holder the reply would have no place to go, and without a customer there is
    // nothing to ask.
    if (!FindItem(kCustomerRateTag) || customer.IsEmpty())
        return;
    const bool w3 = DialogEnvironment().GetWmsOrderUi() == "w3";
    const char* form = m_tableName.str().c_str();
    CAPPParamItem params;
    params.AddChild("customer_name", customer.str());
    // Under bill type "A" the type is part of the price conditions. It is read from the form, not
    // the record, so a type just picked counts at once.
    if (m_record.GetValue("bill_type") == "A")
        params.AddChild("wms_type", GetItemValue(form, "wms_type").str());
    params.AddChild("strict", "1");
    if (w3)
        params.AddChild("fee_type", "3");
    else
        params.AddChild("t", "1");
    params.AddChild("is_disabled", "0");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendRateQuery(kCustomerRateTag, params);
}

// Asks for one goods code. The customer is not among the conditions, which is why the reply is
// filtered before it is used.
void CRZWMSOrderDlg::QueryGoodsRate(const CString& number)
{
    const char* form = m_tableName.str().c_str();
    CAPPParamItem params;
    params.AddChild("number", number.str());
    params.AddChild("t", "2");
    params.AddChild("is_disabled", "0");
    if (m_record.GetValue("bill_type") == "A")
        params.AddChild("wms_type", GetItemValue(form, "wms_type").str());
    params.AddChild("strict", "1");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendRateQuery(kGoodsRateTag, params);
}

void CRZWMSOrderDlg::QueryCustomerRecord()
{
    const CString customer = m_record.GetValue("customer_name");
    if (customerRecordAsked || !FindItem(kCustomerGroup) || customer.IsEmpty() ||
        DialogEnvironment().IsOffline())
        return;
    // Set before posting and not cleared here, so the customer's record is asked for once, even if
    // the request fails.
    customerRecordAsked = 1;
    CAPPParamItem params;
    params.AddChild("name", customer.str());
    params.AddChild("strict", "1");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    // Becomes 1 only if the request was accepted. A refused one brings no reply that could set it
    // back to 0.
    customerRecordDue =
        PostRequest(0, "/api/queryRZCustomer", kCustomerGroup, kFlagQuiet, &params, 0, 1) >= 0 ? 1 : 0;
}

// Returns null unless the grid has a live window. The list item is handed out through the pointer
// in either case, so callers have to test the grid.
CMyListCtrl* CRZWMSOrderDlg::GoodsListGrid(CControlItem** listItem) const
{
    const CRZWMSOrderListSubDlg* page = GetPage(kGoodsListPage);
    CControlItem* list = page && !m_mainListName.IsEmpty() ? page->FindItem(m_mainListName) : nullptr;
    auto* grid = list ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    if (listItem)
        *listItem = list;
    return grid && grid->GetSafeHwnd() ? grid : nullptr;
}

void CRZWMSOrderDlg::QueryGoodsRatesOfLines()
{
    CMyListCtrl* grid = GoodsListGrid();
    if (!grid)
        return;
    // One query for each distinct code, so lines that share a code do not ask twice.
    for (const CString& number : GoodsNumbersOnce(*grid))
        QueryGoodsRate(number);
}

void CRZWMSOrderDlg::AddGoodsFromPicker()
{
    CControlItem* list = nullptr;
    CMyListCtrl* grid = GoodsListGrid(&list);
    CRZWMSOrderListSubDlg* page = GetPage(kGoodsListPage);
    if (!grid || !page)
        return;
    const char* form = m_tableName.str().c_str();
    CWarehouseSelectGoodsForInDlg picker(this);
    picker.customerId = GetItemValue(form, "customer_id");
    picker.customerName = GetItemValue(form, "customer_name");
    picker.warehouseId = GetItemValue(form, "warehouse_id");
    picker.SetDialogSize(1024, 700);
    if (picker.DoModal() != IDOK)
        return;

    CRZTableContainer* container = page->FindTableContainer(list->name);
    // The codes the list holds, so that each goods code stays one line.
    std::unordered_set<std::string> numbers;
    // A missing container leaves the set empty, and then only repeats within the selection are
    // caught.
    if (container) {
        for (const CRZTable* line : container->Records())
            numbers.insert(line->GetValue("number").str());
    }
    const CString orderType = m_record.GetValue("order_type");
    // Under charging by goods each line carries its own handling rates, so the customer's are
    // copied in below.
    const bool goodsMode = DialogEnvironment().GetWmsEditorOptions().feeChargeType == "goods";
    grid->BeginUpdate();
    int added = 0;
    int firstRow = 0;
    for (CRZTable* record : picker.TakeSelectedRecords()) {
        // Each picked record belongs to this loop, so the early exits below free it.
        std::unique_ptr<CRZTable> owned(record);
        // The picked record's id is removed, since the line on this order is a new one.
        owned->SetValue("id", "");
        const CString number = owned->GetValue("number");
        // insert() tests and records in one step, so repeats within the selection are caught as
        // well. With A1 listed and A1, B2, B2 picked, a single B2 is added.
        if (number.IsEmpty() || !numbers.insert(number.str()).second)
            continue;
        if (orderType == "in")
            owned->SetValue("is_bonded", "0");
        if (goodsMode && (orderType == "in" || orderType == "out")) {
            const bool in = orderType == "in";
            // Stock-in takes the unloading rate and stock-out the loading rate, but both end up in
            // w_unloading_rate: an unloading_rate of 15 on a stock-in order makes it 15.
            const CString unloading = GetItemValue(kCustomerGroup, in ? "unloading_rate" : "loading_rate");
            const CString forklift = GetItemValue(kCustomerGroup, in ? "forklift_u_rate" : "forklift_rate");
            // An empty customer rate leaves the goods' own.
            if (!unloading.IsEmpty())
                owned->SetValue("w_unloading_rate", unloading);
            if (!forklift.IsEmpty())
                owned->SetValue("w_forklift_rate", forklift);
        }
        CRZTable* line = owned.get();
        const int rowId = page->AddRecordToList(line, list, -1);
        // A row id of 0 or less means the line was not taken. Ownership is still here then, and
        // the record is freed.
        if (rowId <= 0)
            continue;
        (void)owned.release(); // the list's container holds it now
        // Works on the stored line after it was added, because the grid cells can only be set once
        // the row id is known.
        if (CalcLinePackageQuantities(line, "quantity")) {
            for (const char* field : {"package_quantity", "bulk_quantity"})
                grid->SetItemTextByName(rowId, field, line->GetValue(field));
        }
        // The price arrives later with the reply; the line stands in the list without waiting for
        // it.
        QueryGoodsRate(number);
        ++added;
        if (!firstRow)
            firstRow = rowId;
    }
    grid->EndUpdate();
    // Selection goes by position, so the id of the first added row is turned into its index after
    // the grid is updated.
    if (firstRow)
        grid->SetCurSel(grid->GetRowIndex(firstRow));
    if (added > 0)
        list->SetModified(TRUE);
    grid->SetFocus();
}

// Sorts replies by tag: the customer's record and foreign tags go to the base class, and rate
// replies pass through the paging. Only the last chunk of a rate query reaches the reactions.
void CRZWMSOrderDlg::OnQueryReply(CAPPParamItem* reply)
{
    const std::string tag = GetParamValue(reply, "tag");
    if (reply && tag == kCustomerGroup) {
        // Answered or failed, the customer's record is no longer waited for.
        customerRecordDue = 0;
        CRZBaseDlg::OnQueryReply(reply);
        ResumeSaveAfterRates();
        return;
    }
    if (!reply || !IsRateTag(tag)) {
        CRZBaseDlg::OnQueryReply(reply);
        return;
    }
    // The form's customer comes first because it may have been changed since the record was
    // loaded; the filter has to run before any row is stored.
    if (tag == kGoodsRateTag) {
        CString customerId = GetItemValue(m_tableName.str().c_str(), "customer_id");
        if (customerId.IsEmpty())
            customerId = m_record.GetValue("customer_id");
        DropOtherCustomersLines(reply, customerId);
    }
    const int seq = std::atoi(GetParamValue(reply, "q_seq").c_str());
    auto query = rateQueries.find(seq);
    const int offset = GetReplyOffset(reply);
    const int rows = GetReplyRows(reply);
    // A chunk as long as the page may have more behind it; a shorter or failed one ends the query.
    const bool full = ReplySucceeded(reply) && rows >= m_pageSize;
    // With pages of 100 and a limit of 500, a full first reply asks again from 100, and a reply of
    // 40 rows ends the walk. A full chunk at offset 400 ends it as well, since 400 + 100 is not
    // below 500.
    if (full && query != rateQueries.end() && offset + rows < m_autoLoadLimit) {
        // The rows are kept and the next chunk is asked; the reactions wait for the last one.
        OnQueryData(reply);
        // The next chunk goes out under the same number and conditions, and the kept query stays
        // for the reply after it.
        CAPPParamItem params;
        params.CopyFrom(query->second.second.get());
        (void)PostRequest(seq, kRatePath, tag.c_str(), kFlagQuiet, &params, offset + rows, m_pageSize);
        return;
    }
    // Removed before the reactions run, so a finished query no longer counts among those still
    // open.
    if (query != rateQueries.end())
        rateQueries.erase(query);
    CRZBaseDlg::OnQueryReply(reply);
    // At the load limit the rate is as complete as it will be: the reactions run on it.
    if (full)
        OnQueryFinished(0, tag.c_str());
    ResumeSaveAfterRates();
}

// Called after replies and after the fee computation; the save goes ahead only when the waiting
// state agrees that no rate is due.
void CRZWMSOrderDlg::ResumeSaveAfterRates()
{
    if (saveAfterRates.Resumes(RatesDue()))
        SaveForm(0, kCmdSave);
}

void CRZWMSOrderDlg::ApplyCustomerRateLines()
{
    const CAPPParamItem* lines = FindHolderRows(kCustomerRateTag);
    if (!lines)
        return;
    for (const auto& line : lines->children) {
        // Only lines of c_type "7" carry a price for a form field named by fee_name.
        if (GetParamValue(line.get(), "c_type") != "7")
            continue;
        const CString feeName(GetParamValue(line.get(), "fee_name"));
        CControlItem* item = FormItem(feeName.str().c_str());
        // The name comes from the service: only a fee item takes a price by it.
        if (!item || !IsRateFeeItemName(feeName, item->db_type))
            continue;
        item->SetValue(CString(GetParamValue(line.get(), "price")));
        // Follows the setting of the price, since it has to work with the new value.
        SumWindowlessFee(item);
    }
}

void CRZWMSOrderDlg::OnRateQueryFinished(const std::string& tag)
{
    const bool isNew = m_editNew != 0;
    const bool editing = m_editModify != 0;
    if (tag == kCustomerGroup) {
        // The customer's handling rates go onto the form only for a new order charged as a whole;
        // charged by goods, they are put on the lines in AddGoodsFromPicker.
        if (!isNew || DialogEnvironment().GetWmsEditorOptions().feeChargeType != "order")
            return;
        const char* form = m_tableName.str().c_str();
        // Kind 3 takes the unloading side, another kind the loading side. The first rate goes into
        // w_unloading_rate for both, the forklift rate into a field of its own for each.
        const bool in = orderKind == 3;
        SetItemValue(form, "w_unloading_rate",
                     GetItemValue(kCustomerGroup, in ? "unloading_rate" : "loading_rate"));
        if (in)
            SetItemValue(form, "forklift_u_rate", GetItemValue(kCustomerGroup, "forklift_u_rate"));
        else
            SetItemValue(form, "forklift_rate", GetItemValue(kCustomerGroup, "forklift_rate"));
    } else if (tag == kCustomerRateTag) {
        CControlItem* boxType = FormItem("box_type");
        auto* combo = boxType && boxType->type == ControlKind::Combo
                          ? dynamic_cast<CMyComboBox*>(boxType->window)
                          : nullptr;
        // The box types are rebuilt only while the order can be edited and the combo has a window.
        // An empty entry comes first, so the field can be left blank.
        if ((isNew || editing) && combo && combo->GetSafeHwnd()) {
            combo->ResetContent();
            combo->AddItem("", "", nullptr, FALSE);
            if (const CAPPParamItem* lines = FindHolderRows(kCustomerRateTag)) {
                for (const auto& line : lines->children) {
                    CString text(GetParamValue(line.get(), "box_type"));
                    if (text.IsEmpty())
                        continue;
                    // The service's text is UTF-8 and is converted to GBK before it enters the
                    // combo.
                    Utf8ToGbk(text);
                    combo->AddItem(text, "", nullptr, FALSE);
                }
            }
        }
        ApplyCustomerRateLines();
    } else if (tag == kGoodsRateTag) {
        const bool newWithGoods = GetPage(kGoodsListPage) && isNew;
        // A batch order under modification is computed on arrival of rates only while its total
        // fee is zero: "0.00" triggers it, "12.50" leaves the fees as they are.
        const bool unpricedBatch =
            editing && m_record.GetValue("is_batch") == "1" &&
            ParseFixedPoint(GetItemValue(m_tableName.str().c_str(), "total_fee").str(), 2) == 0;
        if (newWithGoods || unpricedBatch)
            PostFeeRecalc();
    }
}

void CRZWMSOrderDlg::PostFeeRecalc()
{
    // Replies of one walk arrive together: one computation after the last of them.
    if (feeRecalcPosted || !GetSafeHwnd())
        return;
    // Stays set until OnFeeRecalc takes the message, so ten goods replies before that lead to one
    // computation.
    feeRecalcPosted = 1;
    PostMessage(kFeeRecalcMessage, 0, 0);
}

void CRZWMSOrderDlg::RecalcFeeLines()
{
    if (!m_editNew && !m_editModify)
        return;
    // Without a window no message can be posted, so the fees are computed at once.
    if (!GetSafeHwnd()) {
        CalcOrderFees();
        return;
    }
    // Set before posting, so a computation already waiting for rate answers becomes one for the
    // user's edit too.
    feeRecalcForEdit = 1;
    PostFeeRecalc();
}

LRESULT CRZWMSOrderDlg::OnFeeRecalc(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    // Both flags are cleared before the computation, so a request raised while it runs posts a new
    // message and is not lost.
    feeRecalcPosted = 0;
    const bool forEdit = feeRecalcForEdit != 0;
    feeRecalcForEdit = 0;
    {
        // Posted for rate answers alone, the computation is their late fill: a fee the user
        // typed meanwhile stays as typed.
        std::optional<item_entries::ReplyFillScope> fill;
        // The scope is opened only for rate answers and lasts until the fees are computed. If an
        // edit and a reply share one message, the edit decides and no scope is opened.
        if (!forEdit)
            fill.emplace();
        CalcOrderFees();
    }
    // Comes after the computation, so a waiting save stores the new fees.
    ResumeSaveAfterRates();
    return 0;
}
