// The rate-settings dialog of a customer or goods item: its customer field, the rates list with
// its buttons, the customer asked for first when the opener gave none, the rate forms, and the
// apply of checked rates to other customers for a period.

#include "Tavo/wms/fees/rates/RZWMSRateMgDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/lists/DisabledRowsDelete.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/fees/WarehouseSelectCustomDlg.h"
#include "Tavo/wms/fees/pickers/SelectStartStopDateDlg.h"
#include "Tavo/wms/fees/rates/WmsRateRows.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>
#include <vector>

namespace
{

// Shows the rates of one customer, or of one goods item, and sends changes to them through the
// base dialog's queries and commands. m_record holds the scope (customer_id, customer_name, t,
// relate_id): the opener or ChooseCustomer fills it, and QueryRates and ApplyToOtherCustomers read
// it, so the customer has to be known before the first query. OnInitDialog therefore builds the
// layout, runs the base set-up, settles the customer and queries last. Button commands arrive in
// OnCommandId, and ids without a case there go on to the base class.
constexpr const char* kRateDlgUITable = "ui_table_wms_rate";
// A check box in each row's sequence cell and the filter row.
constexpr UINT kRateDlgListFormat = kFmtListFilterRow | kFmtListCheckBoxes;

struct RateDlgButton {
    int id;
    const char* caption;
    int offset;
    int width;
};
// The offsets count from the left margin and form groups: 新建 ends at 170 and 删除 starts at 187, a
// gap of 17, while 停用 starts 35 after 删除 ends at 257. The apply button is not in the table because
// it depends on a permission.
constexpr RateDlgButton kRateDlgButtons[] = {{kCmdNew, "新建", 100, 70},
                                             {kCmdDelete, "删除", 187, 70},
                                             {kCmdDisable, "停用", 292, 70},
                                             {kCmdEnable, "启用", 379, 70},
                                             {kCmdRefresh, "刷新", 484, 70}};

// Ids equal as numbers; an id that is not all digits differs from every other.
bool SameCustomerId(const CString& a, const CString& b)
{
    // Empty text does not count as digits, so two empty ids are not the same customer.
    const auto digits = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!digits(a.str()) || !digits(b.str()))
        return false;
    // Compared as numbers of any length: leading zeros dropped.
    const auto number = [](const std::string& text) {
        // "007" becomes "7", and "000", which has no other digit, becomes "0" instead of an empty
        // string. Staying with text means that a long id cannot overflow an integer type.
        const size_t first = text.find_first_not_of('0');
        return first == std::string::npos ? std::string("0") : text.substr(first);
    };
    return number(a.str()) == number(b.str());
}

} // namespace

CRZWMSRateMgDlg::CRZWMSRateMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "仓储费率设置", "WMS_RATE", kList, "/api/queryWMSRate", "/api/deleteWMSRate");
    // FormatRow passes this field name on, but UpdateButtons reads is_disabled by its literal
    // name, so the two have to change together.
    m_stateField = "is_disabled";
    m_apiPaths[kPathEnableUsed] = "/api/enableWMSRate";
    m_apiPaths[kPathDisable] = "/api/disableWMSRate";
    m_deleteInvalidOnly = false;
    m_pagingMode = 0;
    m_buttonMargin[3] = 0;
}

BOOL CRZWMSRateMgDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    // A rate saved in a form shows here at once.
    (void)DialogEnvironment().SubscribeDataEvent("wms_rate", GetDialogId());
    // When the picker is cancelled or gives no id, the dialog stays open and the first query is
    // not sent.
    if (!IsPositiveIntString(m_record.GetValue("customer_id").str()) && !ChooseCustomer())
        return TRUE;
    QueryRates();
    if (CMyListCtrl* grid = GetMainListControl())
        grid->SetFocus();
    return TRUE;
}

void CRZWMSRateMgDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    // An existing list means the layout is already built, so a second call adds no duplicate
    // items.
    if (FindItem(kList) != nullptr)
        return;
    const auto [width, height] = RequestedSizeOr(*this, 1200, 700);
    const int m = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const UITableDef* layout = theTableContainer.FindUITable(kRateDlgUITable);

    // The field takes two of four columns. At width 1200 with a margin of 10, a column is (1200 -
    // 20 - 20) / 4 = 290, so the value gets 2 * 290 - 80 = 500 beside its caption of 80.
    auto* customer = new CControlItem;
    customer->name = "customer_name";
    (void)ApplyColumnDef(customer, layout, "edit", m, top, 80, ((width - 2 * m - 20) / 4) * 2 - 80, 36, true);
    // A typed name would leave customer_id in m_record unchanged, so the name changes only
    // together with the id, in ChooseCustomer.
    customer->fmt |= kFmtReadOnly;
    customer->value = m_record.GetValue("customer_name");
    AddItem(customer);

    CControlItem* list =
        MakePickerList(kList, "", kRateDlgUITable, m_tableName.str().c_str(), kRateDlgListFormat, 0);
    list->value_rc.SetRect(m, top + 66, width - m, height - m_captionHeight - 8);
    AddPickerList(*this, list);
    AddLayoutButtons(list, true);

    // The buttons are 22 high and start at top + 42, so they end at top + 64, just above the list
    // at top + 66.
    const int y = top + 66 - 24;
    for (const RateDlgButton& button : kRateDlgButtons)
        (void)AddButtonItem("small_button", button.caption, button.id, m + button.offset, y, button.width,
                            22);
    if (HasPermission("wms_rate_apply"))
        (void)AddButtonItem("small_button", "应用到其他客户", kCmdApply, m + 609, y, 140, 22);
}

bool CRZWMSRateMgDlg::ChooseCustomer()
{
    CWarehouseSelectCustomDlg picker(this);
    picker.SetDialogSize(700, 520);
    if (picker.DoModal() != IDOK)
        return false;
    const CString id = picker.m_record.GetValue("id");
    if (id.IsEmpty()) {
        (void)ShowWarning("客户信息选择错误，请选择正确的客户！");
        return false;
    }
    // The record changes only once a non-empty id is there; a cancelled picker leaves the scope as
    // it was.
    m_record.SetValue("customer_id", id);
    m_record.SetValue("customer_name", picker.m_record.GetValue("name"));
    // BuildLayout copied the name into the field before the picker ran, so the field has to be
    // filled again.
    if (CControlItem* customer = FindItem("customer_name"))
        customer->SetValue(picker.m_record.GetValue("name"));
    return true;
}

void CRZWMSRateMgDlg::QueryRates()
{
    CAPPParamItem params;
    // The customer is sent at both levels. Unless t is "2", the request names the customer alone.
    params.AddChild("customer_id", m_record.GetValue("customer_id").str());
    // The dialog of one goods item lists and acts on that goods item's rates, not the
    // customer's others.
    if (m_record.GetValue("t") == "2") {
        params.AddChild("t", "2");
        params.AddChild("relate_id", m_record.GetValue("relate_id").str());
    }
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, GetPageSize(), kFlagQuiet);
}

int CRZWMSRateMgDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdApply:
        ApplyToOtherCustomers();
        return 1;
    // Mode 1 enters a new rate; OnListActivate passes 3 to show the current one.
    case kCmdNew:
        OpenRateEditor(1);
        return 1;
    case kCmdRefresh:
        QueryRates();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZWMSRateMgDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenRateEditor(3);
}

void CRZWMSRateMgDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    DeleteDisabledRows(*this);
}

// Three steps must succeed before anything is posted: ticked rates, chosen customers, chosen
// period. The request then gets one item for each pairing of target customer and rate. With 2
// rates and 3 customers, one of them the dialog's own, that makes 2 * 2 = 4 items.
void CRZWMSRateMgDlg::ApplyToOtherCustomers()
{
    CMyListCtrl* grid = GetMainListControl();
    // The vector borrows the grid's records and owns none of them. They are read again when the
    // request is built, so they have to live until then.
    std::vector<const CRZTable*> rates;
    if (grid != nullptr)
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            // Positions run from 0 to the count, but the check state and the record are looked up
            // by row id, so each position is translated first.
            const int rowId = grid->GetRowId(pos);
            if (grid->GetCheck(rowId, 0) != 0)
                if (const CRZTable* rate = grid->GetItemData(rowId))
                    rates.push_back(rate);
        }
    if (rates.empty()) {
        (void)ShowWarning("请勾选需要应用的费率后再应用到其他客户！");
        return;
    }
    CWarehouseSelectCustomDlg picker(this);
    picker.multiSelect = 1;
    picker.SetDialogSize(700, 520);
    if (picker.DoModal() != IDOK)
        return;
    if (picker.m_result.Records().empty()) {
        (void)ShowWarning("客户信息选择错误，请选择正确的客户！");
        return;
    }
    CSelectStartStopDateDlg period(this);
    period.SetDialogSize(400, 400);
    if (period.DoModal() != IDOK)
        return;
    const CString from = m_record.GetValue("customer_id");
    const CString begin = period.m_record.GetValue("begin_date");
    const CString end = period.m_record.GetValue("end_date");
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    int added = 0;
    for (const CRZTable* customer : picker.m_result.Records()) {
        const CString to = customer->GetValue("id");
        // The source customer already has these rates. The comparison ignores leading zeros, so
        // "0012" and "12" are the same customer here.
        if (SameCustomerId(to, from))
            continue;
        for (const CRZTable* rate : rates) {
            CAPPParamItem* item = items->AddChild("item", "");
            item->AddChild("from_id", from.str());
            item->AddChild("to_id", to.str());
            item->AddChild("id", rate->GetValue("id").str());
            item->AddChild("begin_date", begin.str());
            item->AddChild("end_date", end.str());
            ++added;
        }
    }
    // Nothing is posted when the source customer was the only one picked.
    if (added > 0)
        (void)PostSave("/api/applyWMSRate", kList, &request, 0);
}

void CRZWMSRateMgDlg::UpdateButtons()
{
    // The base class sets its button states first, so that the rules below have the last word.
    CRZBaseDlg::UpdateButtons();
    CControlItem* list = FindItem(kList);
    const CRZTable* current = list ? GetCurrentRecord(list) : nullptr;
    // The states follow the current row, not the ticked ones. With no current row, or a state
    // other than "0" and "1", both flags are false and delete, enable and disable are all off.
    const bool disabled = current != nullptr && current->GetValue("is_disabled") == "1";
    const bool inForce = current != nullptr && current->GetValue("is_disabled") == "0";
    EnableItemById(kCmdDelete, disabled ? TRUE : FALSE);
    EnableItemById(kCmdEnable, disabled ? TRUE : FALSE);
    EnableItemById(kCmdDisable, inForce ? TRUE : FALSE);
    for (int id : {kCmdNew, kCmdRefresh, kCmdApply})
        EnableItemById(id, TRUE);
}

void CRZWMSRateMgDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    PaintWmsRateRow(grid, rowId, record, m_textColor, m_stateField);
}
