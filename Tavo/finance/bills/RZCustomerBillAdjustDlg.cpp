/*
 * Shows the lines of one bill and sends the changes made to them. The opener fills m_record, whose
 * fields key the query and the requests. AddCharges and RecalcCheckedCharges share
 * m_changeInFlight, so one post goes at a time; OnSaveReply notes its outcome, then OnSaveFinished
 * frees the flag and decides whether to announce the bill or read the lines again. An adjustment
 * runs in a dialog of its own and has just its line read again.
 */
#include "Tavo/finance/bills/RZCustomerBillAdjustDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/bills/RZCustomerBillSelectChargeDlg.h"
#include "Tavo/finance/bills/RZCustomerBillSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

namespace
{

constexpr const char* kAdjustInsertPath = "/api/insertCustomerBillItem";
// Tells the reply to a recalculation from that to an insert, which is posted with kList as its
// tag.
constexpr const char* kRecalcTag = "recalc";
constexpr const char* kLineLayout = "ui_charge_list";
// A line's charge, its amount and its adjustment lead the list: what the user comes here for
// stands on the first screen of a narrow screen too, the layout's other columns after it.
constexpr const char* kLeadColumns[] = {"charge_no", "fee_name", "total_fee", "charge_adjust",
                                        "adjust_remark"};

// 添加 and 删除 for holders of either right over the bill, 费用调整 for holders of the charge
// adjustment right: from a key or a post as from the button, which shows only to them.
bool LineCommandAllowed(int id)
{
    switch (id) {
    case kCmdAdd:
    case kCmdDelete:
        return HasPermission("customer_bill_new") || HasPermission("customer_bill_update");
    case kCmdAdjustFees:
        return HasPermission("charge_adjust");
    default:
        return true;
    }
}

} // namespace

CRZCustomerBillAdjustDlg::CRZCustomerBillAdjustDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "费用调整", "RZ_CUSTOMER_BILL_ITEM", kList, "/api/queryCustomerBillItem",
                    "/api/deleteCustomerBillItem");
    // A line is taken off the bill, never invalidated first.
    m_deleteInvalidOnly = false;
    m_pageSize = 100;
}

CRZCustomerBillAdjustDlg::~CRZCustomerBillAdjustDlg() = default;

BOOL CRZCustomerBillAdjustDlg::OnInitDialog()
{
    // The list has to exist before QueryLines, which names it as the target of the reply.
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    QueryLines();
    return TRUE;
}

void CRZCustomerBillAdjustDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    CSize measured;
    MeasureText("对账日期", measured);
    // One caption of four characters sets the width for all three buttons, with 80 as the least: a
    // text 60 wide gives 64 and so 80, one 90 wide gives 94.
    int w = std::max(80, static_cast<int>(measured.cx) + 4);
    int h = 22;
    MeasureButtonText("small_button", "对账日期", w, h, nullptr);
    h = std::max(h, 24);
    // The buttons' lower edge stays at top + 30, just above the list at top + 32, whatever their
    // height: a height of 24 starts at top + 6.
    const int y = top + 30 - h;
    int x = left + 10;
    // A button that already exists is moved, not added twice, so the layout can be run again.
    // Since x advances only for buttons placed, a missing right leaves no gap.
    const auto place = [&](int id, const char* caption) {
        if (CControlItem* button = FindItemById(id)) {
            button->name_rc.SetRect(x, y, x + w, y + h);
            button->value_rc = button->name_rc;
        } else {
            AddButtonItem("small_button", caption, id, x, y, w, h);
        }
        x += w + 4;
    };
    if (LineCommandAllowed(kCmdAdd)) {
        place(kCmdAdd, "添加");
        place(kCmdDelete, "删除");
        x += 8;
    }
    if (LineCommandAllowed(kCmdAdjustFees))
        place(kCmdAdjustFees, "费用调整");

    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = new CControlItem;
        list->name = kList;
        list->type = "list";
        list->db_type = "table";
        list->ui_table = kLineLayout;
        list->displayname = "费用表:";
        // Ticks in the sequence cells and the filter row.
        list->fmt |= kFmtFramed | kFmtListCheckBoxes | kFmtOwnColumns;
        AddItem(list);
    }
    const int bottom = m_requestedHeight - m_captionHeight - m_buttonMargin[3] - 8;
    list->name_rc.SetRect(left, top + 32 - 24, left + 80, top + 32);
    list->value_rc.SetRect(left, top + 32, m_requestedWidth - m_buttonMargin[2], bottom);
    CreateItem(list);
    GetOrAddTableContainer(*list);
    AlignListColumns(list);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    AddExcelButtons(list, 1, top + 32 - 24, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
}

void CRZCustomerBillAdjustDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kLineLayout);
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* column : kLeadColumns)
        (void)AddTableItem(list, layout, column);
    for (const CControlItem* column : layout->columns) {
        // A lead column was added above and must not come twice. Of the others, those without a
        // display name stay out of the list, while a lead column is added without that test.
        const bool lead = std::any_of(std::begin(kLeadColumns), std::end(kLeadColumns),
                                      [column](const char* name) { return column->name == name; });
        if (!lead && !column->displayname.IsEmpty())
            (void)AddTableItem(list, layout, column->name.GetString());
    }
}

void CRZCustomerBillAdjustDlg::QueryLines()
{
    CAPPParamItem params;
    // The bill goes by customer_bill_id here and in the insert request, but AnnounceBill reads id,
    // so the record needs both.
    for (const char* field : {"department_id", "bill_fmt", "bt", "customer_bill_id"})
        params.AddChild(field, m_record.GetValue(field).str());
    SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, m_pageSize, kFlagQuiet);
}

int CRZCustomerBillAdjustDlg::OnCommandId(int code, int id)
{
    // Returning 1 reports the command as handled, which keeps a refused kCmdDelete from going on
    // to the base class.
    if (!LineCommandAllowed(id))
        return 1;
    switch (id) {
    case kCmdAdjustFees:
        AdjustCurrentCharge();
        return 1;
    case kCmdAdd:
        AddCharges();
        return 1;
    case kCmdCalculateFees:
        RecalcCheckedCharges();
        break;
    default:
        break;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZCustomerBillAdjustDlg::AddCharges()
{
    // Another insert while one is under way could put the same charge on the bill twice.
    if (m_changeInFlight)
        return;
    CRZCustomerBillSelectChargeDlg picker(this);
    for (const char* field : {"department_id", "customer_id", "customer_name"})
        picker.m_record.SetValue(field, m_record.GetValue(field));
    const CSize size = FitSizeToScreen(1200, 800);
    picker.SetDialogSize(size.cx, size.cy);
    if (picker.DoModal() != IDOK)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    const std::string billId = m_record.GetValue("customer_bill_id").str();
    // Each charge picked becomes an item of its own with the bill's id: charges 7 and 9 for bill 3
    // give the pairs 7, 3 and 9, 3.
    for (const CRZTable* charge : picker.Result().Records()) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("charge_id", charge->GetValue("id").str());
        item->AddChild("customer_bill_id", billId);
    }
    if (items->children.empty())
        return;
    // Set only once a post is certain, because OnSaveFinished is what clears it; set on a path
    // that sends nothing, it would block every later insert and recalculation. It also comes
    // before PostSave, so that it cannot overwrite the clearing if the reply is handled within the
    // call.
    m_changeInFlight = true;
    PostSave(kAdjustInsertPath, kList, &request, 0);
}

void CRZCustomerBillAdjustDlg::AdjustCurrentCharge()
{
    // A line without a positive charge_id has no charge to open.
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr || !IsPositiveIntString(row->GetValue("charge_id").str()))
        return;
    // Taken now: the row may be read again while the adjustment is open.
    const CString chargeId = row->GetValue("charge_id");
    DialogOpenArgs args = SizedOpenArgs(this, 400, 440);
    args.SetField("id", chargeId);
    args.SetField("department_id", m_record.GetValue("department_id"));
    std::unique_ptr<CMyDialog> adjust = CreateDialogByName("CRZAdjustFeeDlg", args);
    if (!adjust)
        return;
    // One charge, ready for input.
    adjust->m_editModify = 1;
    (void)adjust->DoModal();
    // The window may outlive DoModal, so it is destroyed while the dialog object still exists.
    if (adjust->GetSafeHwnd())
        adjust->DestroyWindow();
    // Only that line can have moved: it alone is read again.
    AskBillLineOfCharge(*this, kList, m_record.GetValue("department_id"),
                        m_record.GetValue("customer_bill_id"), chargeId);
    // The result of DoModal is not looked at, so a dialog that was cancelled counts too. Opening
    // charges 7, 9 and 7 again leaves 7 and 9. m_linesChanged stays as it is, which lets the
    // opener read these lines alone.
    if (std::find(m_adjustedCharges.begin(), m_adjustedCharges.end(), chargeId) == m_adjustedCharges.end())
        m_adjustedCharges.push_back(chargeId);
    AnnounceBill();
}

void CRZCustomerBillAdjustDlg::RecalcCheckedCharges()
{
    CControlItem* list = FindItem(kList);
    auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    if (grid == nullptr || grid->GetCheckedCount() == 0 || m_changeInFlight)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        // Ticks and records are looked up by row id, not by position in the grid, so each position
        // is translated first.
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr || !grid->GetCheck(rowId, 0) || record->GetValue("charge_id").IsEmpty())
            continue;
        items->AddObject("item")->AddChild("id", record->GetValue("charge_id").str());
    }
    if (items->children.empty())
        return;
    CString question;
    // The number is that of the charges to be sent, not of the ticks: with three lines ticked and
    // one of them lacking a charge_id, the user is asked about 2.
    question.Format("您确认要对选择的%d票费用做重算费用的操作吗?", static_cast<int>(items->children.size()));
    if (AskYesNo(question) != 1)
        return;
    m_changeInFlight = true;
    PostSave("/api/recalcCharge", kRecalcTag, &request, 0);
}

void CRZCustomerBillAdjustDlg::OnSaveReply(CAPPParamItem* reply)
{
    // Noted before the base class handles the reply, so that OnSaveFinished finds this reply's
    // outcome even if it is called from there.
    m_lastSaveOk = ReplySucceeded(reply);
    CRZBaseDlg::OnSaveReply(reply);
}

void CRZCustomerBillAdjustDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    m_changeInFlight = false;
    // Set on failure too, since a lost reply may hide a change that was made.
    m_linesChanged = true;
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (!m_lastSaveOk) {
        // A lost reply leaves the lines unknown: they are read again, never sent twice.
        if (GetSafeHwnd() != nullptr)
            QueryLines();
        return;
    }
    AnnounceBill();
    // A recalculation changes amounts on lines already shown, so they are read again. The null
    // test must come first, as a std::string cannot be built from a null pointer.
    if (tag != nullptr && std::string(tag) == kRecalcTag)
        QueryLines();
}

void CRZCustomerBillAdjustDlg::OnDeleteFinished(int code, const char* /*tag*/)
{
    // Set whatever the code, so that the opener reads the lines again even after a removal that
    // reported an error; the bill is announced only on code 0.
    m_linesChanged = true;
    if (code == 0)
        AnnounceBill();
}

void CRZCustomerBillAdjustDlg::AnnounceBill()
{
    // The opener names the bill itself as the record's id; an unnamed bill announces nothing.
    const CString id = m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    CAPPParamItem items;
    items.AddObject("item")->AddChild("id", id.str());
    PublishTableEvent("RZ_CUSTOMER_BILL", 2, &items);
}
