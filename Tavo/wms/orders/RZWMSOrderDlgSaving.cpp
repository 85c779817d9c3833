// The warehouse order editor: the reactions to edited fields (option boxes, fee totals, the
// unloading fee of the gross weight, the pallet limit), saving with the pages' rows, and the
// replies to a save and to the order's query.

#include "Tavo/wms/orders/RZWMSOrderDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/saving/StoredTimeOfDay.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/wms/orders/RZWMSOrderGoodsListSubDlg.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <string>

namespace
{

// Reacts to edits in the order form, builds the save request, and brings the dialog up to date
// when replies arrive. OnItemModified feeds money items into a fee total and starts fee steps for
// other items by name, either in its own branches or through kFeeReactions. SaveForm may wait or
// refuse first; it then gathers the form, the warehouse's consignor fields and the page rows into
// one request and posts it. OnSaveFinished and OnQueryFinished invalidate the stamps, hand the
// pages the parent record again and query their rows anew. The reactions, the save and the replies
// share m_record and the pages found by GetPage.
constexpr const char* kRowCapRefusal = "明细已达4000行上限，有未显示的行，本单不能保存！";

// A decimal integer of the record; no digits read 0, and a number past the range saturates.
long long ReadCount(const CString& text)
{
    const std::string value = text.str();
    long long result = 0;
    // Parsing stops at the first character that is not a digit, so "12.50" reads 12. A leading
    // space or plus sign is not accepted and reads 0.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
    // from_chars leaves result untouched when the number does not fit, so without this branch a
    // huge number would read as 0. The sign is taken from the text.
    if (error == std::errc::result_out_of_range)
        return value.starts_with('-') ? INT64_MIN : INT64_MAX;
    return end == value.data() ? 0 : result;
}

// "making_time" of a new order: a midnight time takes the current time of day; an empty or
// unreadable text is sent empty.
void CompleteMakingTime(CAPPParamItem& item)
{
    const std::string text = item.GetChildValue("making_time");
    struct tm parts = {};
    // tm_year counts from 1900, so a zero or negative value means no usable year.
    // ParseDateTimeParts returns 0 when it succeeds.
    if (text.empty() || ParseDateTimeParts(text, &parts) != 0 || parts.tm_year <= 0 || parts.tm_mday <= 0) {
        item.SetChildValue("making_time", "");
        return;
    }
    // One non-zero part is enough to keep the text as it was collected. A date with 00:00:00 saved
    // at 14:30:05 goes out with 14:30:05, even if midnight was typed on purpose.
    if (parts.tm_hour != 0 || parts.tm_min != 0 || parts.tm_sec != 0)
        return;
    SYSTEMTIME now{};
    GetLocalTime(&now);
    parts.tm_hour = now.wHour;
    parts.tm_min = now.wMinute;
    parts.tm_sec = now.wSecond;
    item.SetChildValue("making_time", FormatTm(parts));
}

// The order-entry base's fee step each edited item starts; the first row naming it applies.
struct FeeReaction {
    // Rows with fewer than four names leave the rest null, and FindFeeReaction skips those.
    const char* names[4];
    void (CMyOrderDlg::*calc)();
};

// No name stands in two rows at present, so the row order has no effect. A name entered twice
// would start the step of its first row only.
constexpr FeeReaction kFeeReactions[] = {
    {{"v_unloading_rate", "v_unloading", "w_unloading_rate", "w_unloading"}, &CMyOrderDlg::CalcUnloadingFee},
    {{"v_forklift_rate", "v_forklift", "w_forklift_rate", "w_forklift"}, &CMyOrderDlg::CalcForkliftFee},
    {{"label_rate", "label_count"}, &CMyOrderDlg::CalcLabelingFee},
    {{"coding_rate", "coding_count"}, &CMyOrderDlg::CalcCodingFee},
    {{"reinforce_rate", "reinforce_count"}, &CMyOrderDlg::CalcReinforceFee},
    {{"tear_rate", "tear_count"}, &CMyOrderDlg::CalcTearFee},
    {{"daub_rate", "daub_count"}, &CMyOrderDlg::CalcDaubFee},
    {{"packing_rate", "packing_count"}, &CMyOrderDlg::CalcPackingFee},
    {{"winding_count", "winding_rate"}, &CMyOrderDlg::CalcWindingFee},
    {{"sorting_count", "sorting_rate"}, &CMyOrderDlg::CalcSortingFee},
    {{"scan_count", "scan_rate"}, &CMyOrderDlg::CalcScanFee},
    {{"nucleic_acid_rate", "nucleic_acid_count"}, &CMyOrderDlg::CalcNucleicAcidFee},
    {{"b_40", "b_20", "b_40_rate", "b_20_rate"}, &CMyOrderDlg::CalcUnstuffingFee},
    {{"pallet_b", "pallet_s", "pallet_b_rate", "pallet_s_rate"}, &CMyOrderDlg::CalcPalletizingFee},
    {{"in_weight_rate", "in_volume_rate"}, &CMyOrderDlg::CalcInFee},
    {{"out_weight_rate", "out_volume_rate"}, &CMyOrderDlg::CalcOutFee},
    {{"freight_w_rate", "freight_v_rate"}, &CMyOrderDlg::CalcWeightVolumeFreight},
    {{"f1_w_rate", "f1_v_rate"}, &CMyOrderDlg::CalcWmsFee1},
    {{"f2_w_rate", "f2_v_rate"}, &CMyOrderDlg::CalcWmsFee2},
};

// Returns a pointer into the constant table, so it stays valid, or null when no row names the
// item.
const FeeReaction* FindFeeReaction(const CString& name)
{
    for (const FeeReaction& reaction : kFeeReactions) {
        for (const char* candidate : reaction.names) {
            if (candidate && name == candidate)
                return &reaction;
        }
    }
    return nullptr;
}

} // namespace

// Adds up the fields that the total's children name and writes the sum into the total. The result
// tells whether the item is a part of this total, not whether the sum succeeded: 0 lets the caller
// try another total, 1 ends the search even after an overflow. Parts of 12.50 and 7.25 are summed
// as 1250 + 725 = 1975 and written as 19.75.
int CRZWMSOrderDlg::SumFeeParts(CControlItem* item, const char* totalName)
{
    CControlItem* total = FormItem(totalName);
    if (!item || !total || !total->FindItemSz(item->name.str().c_str()))
        return 0;
    INT64 sum = 0;
    for (const CControlItem* part : total->GetChildren()) {
        // The total's children only supply names; the amounts are read from the form's items of
        // the same names. A child without such an item adds nothing.
        const CControlItem* field = FormItem(part->name.str().c_str());
        if (!field)
            continue;
        INT64 value = 0;
        // A sum past 64 bits is never written: the total keeps its value.
        if (!ParseFixedPointChecked(field->GetValue().str().c_str(), 2, value) ||
            !FixedCheckedAdd(sum, value, sum)) {
            ShowWarning("计费金额超出范围");
            return 1;
        }
    }
    total->SetValue(FixedToString(sum, 2).c_str());
    return 1;
}

// Does for a money item without a window what OnItemModified does for an edited one: r_total_fee
// is tried first, and total_fee only when the item is no part of it. The two totals are left out
// so that neither is treated as a part.
void CRZWMSOrderDlg::SumWindowlessFee(CControlItem* item)
{
    if (!item || item->window || item->db_type != ValueKind::Money || item->name == "r_total_fee" ||
        item->name == "total_fee")
        return;
    if (FormItem("r_total_fee") && SumFeeParts(item, "r_total_fee"))
        return;
    CControlItem* total = FormItem("total_fee");
    // A total_fee without a window gets its payment step here, with the same arguments
    // OnItemModified passes when total_fee itself is edited.
    if (total && SumFeeParts(item, "total_fee") && !total->window)
        OnPaymentChanged("prepay_monthly", total, total->GetValue());
}

void CRZWMSOrderDlg::CalcGrossUnloadingFee(CControlItem* item)
{
    // A zero rate leaves the fee as it stands; it is not cleared.
    const INT64 rate = ParseFixedPoint(m_record.GetValue("unloading_rate").str(), 2);
    if (rate == 0)
        return;
    CControlItem* fee = FormItem("r_unloading_fee");
    INT64 gross = 0;
    if (!fee || !ParseFixedPointChecked(item->GetValue().str().c_str(), 6, gross))
        return;
    // Eight decimals, half away from zero at the cent, then cut to two.
    const __int128 product = static_cast<__int128>(gross) * rate;
    // Half a cent is 500000 at eight decimals. Adding it with the sign of the product makes the
    // later cut round correctly for negative amounts too.
    const __int128 rounded = product + (product < 0 ? -500000 : 500000);
    fee->SetValue(TruncateDecimals(FixedToString128(rounded, 8), 2).c_str());
}

// Warns when the entered pallets and the stock together exceed the limit; the edit itself is not
// undone. With limit 100 and stock 80, a count of 20 passes and 21 warns. A limit of zero or less,
// which includes an empty one, means no check.
void CRZWMSOrderDlg::CheckPalletLimit(CControlItem* item)
{
    const long long limit = ReadCount(m_record.GetValue("pallet_limit"));
    const long long stock = ReadCount(m_record.GetValue("pallet_inventory"));
    const long long count = ReadCount(item->GetValue());
    if (limit <= 0)
        return;
    // Compared without overflow: count + stock > limit.
    if (count > limit - stock) {
        char text[96];
        std::snprintf(text, sizeof text, "库存托盘数量超出限制数量,限制数量为%d", static_cast<int>(limit));
        ShowWarning(text);
    }
}

// Handles an edit in stages: options first, then the edit-mode check, the fee totals, the step
// chosen by name, and last the order base's handler. Two names leave early: consignee_name goes
// straight to CMyDialog's handler, and total_fee ends after its payment step.
void CRZWMSOrderDlg::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (!item)
        return;
    const CString& name = item->name;
    // These options are settings, not order data, so they are stored before the edit-mode check
    // and take effect on an order that is only being viewed.
    if (name == "merge_out_goods_and_wlc" || name == "wms_out_list_unit_save_as_order" ||
        name == "wms_in_list_unit_save_as_order") {
        (void)SetConfigValue(name, item->GetValue());
        return;
    }
    if (!m_editModify && !m_editNew)
        return;
    if (name != "r_total_fee" && name != "total_fee" && item->db_type == ValueKind::Money) {
        // An item that belongs to r_total_fee does not go on to total_fee, even when its sum
        // overflowed, because SumFeeParts still returns 1 then.
        const bool inReceivable = FormItem("r_total_fee") && SumFeeParts(item, "r_total_fee");
        if (!inReceivable && FormItem("total_fee"))
            (void)SumFeeParts(item, "total_fee");
    }
    const bool inOrder = m_record.GetValue("order_type") == "in";
    if (name == "gross") {
        CalcGrossUnloadingFee(item);
    } else if (name == "consignee_name") {
        ArmCustomerLookup(name);
        // The call names CMyDialog, so CMyOrderDlg's own reaction to the edit is passed over for
        // this field.
        CMyDialog::OnItemModified(code, id);
        return;
    } else if (name == "total_fee") {
        OnPaymentChanged("prepay_monthly", item, item->GetValue());
        return;
    } else if (name == "total_weight" || name == "total_volume" || name == "total_gross") {
        // A changed total can affect several fees at once, so all the steps run. The order type
        // picks between the in and out fee, and every type other than "in" counts as out.
        CalcBoxUnstuffingFee();
        inOrder ? CalcInFee() : CalcOutFee();
        CalcWeightVolumeFreight();
        CalcWmsFee1();
        CalcWmsFee2();
    } else if (name == "pallet_rate" || name == "pallet_quantity") {
        inOrder ? CalcInFee() : CalcOutFee();
    } else if (const FeeReaction* reaction = FindFeeReaction(name)) {
        (this->*reaction->calc)();
    }
    // Asked after the fee step and outside the chain above, because pallet_quantity has already
    // used its branch there.
    if (name == "pallet_quantity")
        CheckPalletLimit(item);
    CMyOrderDlg::OnItemModified(code, id);
}

// Builds the request in a fixed order and sends it only in the last statement, so every return
// before that leaves the order unsaved. The tree is local and is discarded with the function.
void CRZWMSOrderDlg::SaveForm(int /*code*/, int /*id*/)
{
    // Pressed before the customer's or the goods' rates are in: the fees they price go with the
    // save, which runs by itself once they are.
    if (saveAfterRates.Defers(*this, RatesDue(), "正在读取费率，读完后自动保存，请稍候..."))
        return;
    // A page at its cap may have rows that are not shown, so the save is refused before anything
    // is collected.
    if (AnyPageAtRowCap()) {
        ShowWarning(kRowCapRefusal);
        return;
    }
    CControlItem* form = m_tableName.IsEmpty() ? nullptr : FindItem(m_tableName);
    if (!form)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    form->CollectParams(items, TRUE);
    // CollectParams files the form's values under the table's name. The node has to be found by
    // that name before it is renamed to "item" below.
    CAPPParamItem* item = items->FindChild(m_tableName.str().c_str());
    if (!item)
        return;
    KeepStoredTimesOfDay(*form, m_record, *item);
    item->name = "item";
    const CDialogEnvironment& session = DialogEnvironment();
    // The consignor fields are overwritten with the data of the warehouse whose id equals the
    // current department, so this has to follow the collecting of the form. Without a match the
    // collected values stay. The phone comes from the warehouse's "mobile".
    if (const CAPPParamItem* warehouses = session.GetWarehouseList()) {
        const std::string department = session.GetCurrentDepartmentId().str();
        for (const auto& node : warehouses->children) {
            if (node->GetChildValue("id") != department)
                continue;
            for (const auto& [field, source] :
                 {std::pair{"consignor_province", "province"}, std::pair{"consignor_city", "city"},
                  std::pair{"consignor_county", "county"}, std::pair{"consignor_address", "address"},
                  std::pair{"consignor_contact", "contact"}, std::pair{"consignor_phone", "mobile"}})
                item->SetChildValue(field, node->GetChildValue(source));
            break;
        }
    }
    for (const PageSlot slot : {kTOrderPage, kGoodsItemPage, kGoodsListPage}) {
        CRZWMSOrderListSubDlg* page = GetPage(slot);
        // A page that was not created counts as 0. The other pages' results are ignored; only the
        // goods list reports a line number that stops the save.
        const int line = page != nullptr ? page->CollectForSave(item) : 0;
        // A goods line without a positive quantity keeps the order back; the service would
        // refuse it anyway, and the user can mend the line here.
        if (slot == kGoodsListPage && line > 0) {
            ShowWarning(CRZWMSOrderGoodsListSubDlg::QuantityRefusal(line).c_str());
            return;
        }
    }
    // An order with a positive id is updated; an empty id or "0" makes it an insert.
    const bool update = IsPositiveIntString(item->GetChildValue("id"));
    if (!update && !session.IsWmsInOutDateHasTime() && m_editNew)
        CompleteMakingTime(*item);
    PostSave(update ? m_apiPaths[kPathUpdate] : m_apiPaths[kPathInsert], m_tableName, &request, 0);
}

// Brings the pages in line with the saved order. A failed reply returns at once and leaves edits,
// row states and stamps alone.
void CRZWMSOrderDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    if (code != 0)
        return;
    // An action's reply may not carry the whole order: the order is read again after it.
    const std::string path = api ? api : "";
    // A missing or empty path counts as a plain save, so it does not cause a reload.
    const bool action =
        !path.empty() && path != m_apiPaths[kPathInsert].str() && path != m_apiPaths[kPathUpdate].str();
    InvalidateStamps();
    if (tag && m_tableName == tag) {
        SetGridsEditable(FALSE);
        // The marks of the saved rows are cleared before the pages are queried again. The charge
        // and expense pages take part only in the second loop.
        for (const PageSlot slot : {kGoodsListPage, kTOrderPage, kGoodsItemPage, kSortingInPage}) {
            if (CRZWMSOrderListSubDlg* page = GetPage(slot)) {
                page->ResetItemStates();
                page->ForgetSavedLines();
            }
        }
        for (const PageSlot slot :
             {kGoodsListPage, kGoodsItemPage, kTOrderPage, kChargePage, kExpensePage, kSortingInPage}) {
            if (CRZWMSOrderListSubDlg* page = GetPage(slot)) {
                // The parent record comes first because the query takes its ids from it. After an
                // insert, a page such as the goods items would otherwise still see no order id and
                // send nothing.
                page->LoadParentRecord();
                page->QueryForParentRecord();
            }
        }
        if (action)
            ReloadOrder(FALSE);
    }
    UpdateButtons();
}

// Sorts the replies by tag: the order itself, the rate queries, and the storekeeper list. A failed
// reply or one without a tag changes nothing.
void CRZWMSOrderDlg::OnQueryFinished(int code, const char* tag)
{
    if (code != 0 || !tag)
        return;
    InvalidateStamps();
    const std::string name = tag;
    if (name == "WMS_ORDER") {
        for (CControlItem* item : GetItems()) {
            // The type is checked as well as the name, so that the barcode item is the one
            // redrawn, not a text field of the same name. The first match is enough.
            if (item->name == "note_number" &&
                (item->type == ControlKind::Code39 || item->type == ControlKind::Code128)) {
                item->ShowValue(m_record.GetValue("note_number"));
                break;
            }
        }
        ShowItemById(kCmdChangeStockInTime, m_record.GetValue("wms_order_state") == "done" ? TRUE : FALSE);
        recordLoaded = 1;
        // The flag works for one load: when it has been cleared, this reply leaves the pages
        // alone, and it is set again below so that the next load refreshes them.
        if (refreshPagesOnLoad) {
            for (const PageSlot slot : {kGoodsListPage, kGoodsItemPage}) {
                if (CRZWMSOrderListSubDlg* page = GetPage(slot)) {
                    page->LoadParentRecord();
                    page->QueryForParentRecord();
                }
            }
            // These two pages only receive the new parent record here; no query is sent for them
            // from this place.
            for (const PageSlot slot : {kChargePage, kExpensePage}) {
                if (CRZWMSOrderListSubDlg* page = GetPage(slot))
                    page->LoadParentRecord();
            }
        }
        refreshPagesOnLoad = 1;
        // The customer is known now: its own handling rates, once.
        QueryCustomerRecord();
        if (m_record.GetValue("is_batch") == "1")
            CalcOrderFees();
    } else if (name == "RZ_CUSTOMER" || name == "customer_rate" || name == "goods_rate") {
        OnRateQueryFinished(name);
    } else if (name == "keeper_name") {
        // One storekeeper only: he is the choice.
        if (CControlItem* keeper = FormItem("keeper_name");
            keeper && keeper->type == ControlKind::Combo && keeper->GetChildCount() == 1)
            keeper->SetValue(keeper->GetChild(0)->name);
    }
}
