// The bill-type form: its fields from the bill's layout, the customer's storage rates for a
// storage bill, and the choice left in the record.

#include "Tavo/finance/wmsbills/SelectWMSBillTypeDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// Names both the form item and its table; the lookups through FindItemIn depend on the form
// bearing this name.
constexpr const char* kBillTable = "WMS_BILL";
constexpr const char* kBillLayout = "ui_table_wms_bill";
constexpr int kBillTypeRow = 32;

} // namespace

// January steps back into the year before: (2025, 1) gives 2024-12-01 and 2024-12-31, while (2024,
// 3) gives 2024-02-01 and 2024-02-29. A month below 1 is treated like January.
std::pair<std::string, std::string> DefaultBillPeriod(int year, int month)
{
    if (month <= 1) {
        --year;
        month = 12;
    } else {
        --month;
    }
    return {FirstDayOfMonthOf(year, month), LastDayOfMonthOf(year, month)};
}

CSelectWMSBillTypeDlg::CSelectWMSBillTypeDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "创建仓储账单类型";
    // Keeps a strip of 50 free at the bottom; BuildUI takes it off the form's height.
    m_buttonMargin[3] = 50;
    m_tableName = kBillTable;
    m_editNew = 1;
}

CSelectWMSBillTypeDlg::~CSelectWMSBillTypeDlg() = default;

// The fields are built before the base class initialises the dialog, and the warehouse list is
// filled afterwards. The rate box starts disabled and opens when bill type "1" is chosen.
BOOL CSelectWMSBillTypeDlg::OnInitDialog()
{
    BuildUI();
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* warehouse = FindItemIn(kBillTable, "warehouse_name"))
        FillWarehouseCombo(warehouse);
    EnableItem(kBillTable, "c_type", FALSE);
    UpdateCaption();
    return TRUE;
}

void CSelectWMSBillTypeDlg::BuildUI()
{
    UseRequestedSizeForLayout();
    const int m = m_buttonMargin[0];
    // The fallbacks, 400 here and 450 for the height, equal the size the bills page asks for.
    const int width = RequestedWidthOr(*this, 400);
    const UITableDef* layout = theTableContainer.FindUITable(kBillLayout);

    CControlItem* form = FindItem(kBillTable);
    if (form == nullptr) {
        form = new CControlItem;
        form->name = kBillTable;
        form->type = "table";
        form->db_type = "table";
        form->table_name = kBillTable;
        form->alias = "o";
        form->name_font_name = "微软雅黑";
        form->name_font_size = 9;
        form->value_font_name = "微软雅黑";
        form->value_font_size = 11;
        AddItem(form);
    }
    const int top = m_buttonMargin[1];
    form->value_rc.SetRect(m, top, width - m, RequestedHeightOr(*this, 450) - m_buttonMargin[3]);

    // Both dates start as last month's first and last day; the user may change them.
    const auto period = DefaultBillPeriod(GetCurrentYear(), GetCurrentMonth());
    const struct {
        const char* name;
        const char* kind;
        bool readOnly;
    } fields[] = {{"warehouse_name", "combo", false}, {"customer_name", "edit", true},
                  {"begin_date", "date", false},      {"end_date", "date", false},
                  {"bill_type", "combo", false},      {"c_type", "combo", false},
                  {"remark", "edit", false}};
    // Moves down just for fields that end up in the form, so a refused one leaves no gap. At a
    // width of 400 and a margin of 10, each value is 400 - 20 - 88 = 292 wide.
    int y = top;
    for (const auto& field : fields) {
        CControlItem* item = form->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        (void)ApplyColumnDef(item, layout, field.kind, m, y, 80, width - 2 * m - 88, kBillTypeRow, true);
        // The customer shown is the one chosen before. (On a combo the flag would make its first
        // entry read as no choice, and the first bill type or rate could not be chosen.)
        if (field.readOnly)
            item->fmt |= kFmtReadOnly;
        // Defaults go into newly made fields alone, so building the form again does not overwrite
        // what the user entered.
        if (made) {
            const CString name = item->name;
            if (name == "customer_name")
                item->value = m_record.GetValue("customer_name");
            else if (name == "begin_date")
                item->value = period.first.c_str();
            else if (name == "end_date")
                item->value = period.second.c_str();
            // A field the form did not take still belongs to this loop and is freed here; the rest
            // of the pass must be skipped, since it would use the item.
            if (!form->AddChild(item)) {
                delete item;
                continue;
            }
        }
        // The rates keep their rows, so that OK can name the chosen one.
        if (item->name == "c_type")
            GetOrAddTableContainer(*item);
        y += kBillTypeRow;
    }
    StyleFormItems(form);
    AddOkCancelButtons(true);
}

void CSelectWMSBillTypeDlg::OnItemChanged(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    // The name alone is not enough: the changed item must be the very one in this form, not
    // another that shares its name.
    if (item != nullptr && item->name == "bill_type" && FindItemIn(kBillTable, "bill_type") == item) {
        const CString billType = item->GetValue();
        if (billType == "1") {
            EnableItem(kBillTable, "c_type", TRUE);
            QueryWMSRates(billType);
        } else {
            // The rates listed before stay, chosen or not.
            EnableItem(kBillTable, "c_type", FALSE);
        }
    }
    CMyOrderDlg::OnItemChanged(code, id);
}

// Asks for the rates by customer name and department. The tag "c_type" ties the reply to the rate
// box and is what OnQueryReply checks.
void CSelectWMSBillTypeDlg::QueryWMSRates(const CString& billType)
{
    if (billType != "1")
        return;
    CAPPParamItem params;
    params.AddChild("f_type", "1");
    // The customer's name came from the picker's record, UTF-8 as the service sent it.
    params.AddChild("customer_name", m_record.GetValue("customer_name").str());
    params.AddChild("t", "1");
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    // Stays false when the query could not be sent, so that OK does not wait for a reply that will
    // never come.
    m_ratesDue = SendQuery("/api/queryWMSRate", "c_type", &params, 0, 20, kFlagQuiet) == 0;
}

// Finishes an OK that was pressed while the rates were loading. If rates have arrived and none is
// selected, the user is asked to choose and must press OK again; with an empty list the
// confirmation goes on and the bill is sent without a rate.
void CSelectWMSBillTypeDlg::OnQueryReply(CAPPParamItem* reply)
{
    CRZBaseDlg::OnQueryReply(reply);
    if (GetParamValue(reply, "tag") != "c_type")
        return;
    // Cleared before the waiting OK is resumed; otherwise ValidateForm would put it off once more.
    m_ratesDue = false;
    if (!m_confirmAfterRates.Resumes(m_ratesDue))
        return;
    // The rate is the user's choice: offered now, it is asked for before the bill is made.
    CControlItem* rates = FindItemIn(kBillTable, "c_type");
    const CRZTableContainer* offered = rates != nullptr ? FindTableContainer(rates->name) : nullptr;
    if (offered != nullptr && !offered->Records().empty() &&
        item_windows::GetSelectedRecord(*rates) == nullptr) {
        ShowTipAtItem(rates, "请选择计费方式后再点确定");
        return;
    }
    ConfirmForm(0, IDOK);
}

// Copies the choices into the record, from which the bills page builds its insert after the dialog
// closes. customer_name is not copied, as it came from that record.
BOOL CSelectWMSBillTypeDlg::ValidateForm()
{
    // Waits just while type "1" is still selected: a user who switches to another type during the
    // query can confirm at once.
    if (m_confirmAfterRates.Defers(*this, m_ratesDue && GetItemValue(kBillTable, "bill_type") == "1",
                                   "正在读取计费方式，请稍候..."))
        return FALSE;
    for (const char* field : {"begin_date", "end_date", "bill_type", "remark", "warehouse_name"})
        m_record.SetValue(field, GetItemValue(kBillTable, field));
    // Removed first, so that a rate stored by an earlier OK does not survive when none is selected
    // now.
    m_record.RemoveValue("wms_rate_id");
    const CControlItem* rates = FindItemIn(kBillTable, "c_type");
    const CRZTable* rate = rates != nullptr ? item_windows::GetSelectedRecord(*rates) : nullptr;
    // A row whose id is not a positive number counts as no rate, and the field stays absent from
    // the record.
    if (rate != nullptr && IsPositiveIntString(rate->GetValue("id").str()))
        m_record.SetValue("wms_rate_id", rate->GetValue("id"));
    return TRUE;
}
