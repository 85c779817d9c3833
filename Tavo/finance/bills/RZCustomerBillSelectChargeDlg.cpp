/*
 * Lets the user pick charges of one customer for a bill. Opening the dialog builds the query bar
 * and the grid, taking customer_id and customer_name from m_record, so both must be set before it
 * is shown, and then queries at once. Replies go through the base class while the override watches
 * for the load limit. On OK, ValidateForm gathers the ticked rows, or the whole grid after a
 * question, and moves their records out of the grid's container into m_result for the caller to
 * read.
 */
#include "Tavo/finance/bills/RZCustomerBillSelectChargeDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace
{

constexpr const char* kChargeCapNotice = "费用已达4000条上限，其后的费用未列出！";

} // namespace

CString CustomerBillAllShownQuestion(int shown)
{
    CString question;
    question.Format("没有勾选费用，要把列表中的%d条费用全部加入账单吗？", shown);
    return question;
}

CRZCustomerBillSelectChargeDlg::CRZCustomerBillSelectChargeDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "选择费用", "CHARGE_LIST", kList, "/api/queryCharge");
    m_stateField = "charge_status";
    // OnQueryReply compares against this size as well, to tell a full chunk from a shorter last
    // one.
    m_pageSize = kChunk;
    m_pagingMode = 0;
    m_buttonMargin[0] = 10;
    m_buttonMargin[3] = 50;
}

CRZCustomerBillSelectChargeDlg::~CRZCustomerBillSelectChargeDlg()
{
    // The grid's rows point at the result's records: the window goes first.
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

BOOL CRZCustomerBillSelectChargeDlg::OnInitDialog()
{
    // The query bar has to exist before the first query, which sends its fields; hence the query
    // comes last.
    BuildUI();
    CRZBaseDlg::OnInitDialog();
    OnQuery(0, 0);
    return TRUE;
}

// The bar, its customer and code fields and the grid are looked up before they are made, so items
// that already exist are reused and not duplicated.
void CRZCustomerBillSelectChargeDlg::BuildUI()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int h = m_minHeightSmall;
    const UITableDef* layout = theTableContainer.FindUITable("ui_charge_list");
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "table";
        bar->db_type = "table";
        // Sent with the visible fields: only this customer's open charges are listed.
        (void)bar->AddItem("customer_id", "", m_record.GetValue("customer_id").str().c_str(), "string",
                           nullptr, 0);
        (void)bar->AddItem("charge_status", "", "open", "string", nullptr, 0);
        AddItem(bar);
    }
    int x = left;
    CControlItem* customer = bar->FindItemSz("customer_name");
    if (customer == nullptr) {
        customer =
            bar->AddItem("customer_name", "客户名称:", m_record.GetValue("customer_name").str().c_str(),
                         "string", "edit", 0);
        customer->fmt |= kFmtReadOnly;
    }
    // With left at 10 the caption spans 10 to 80 and the value 80 to 380, so the date range starts
    // at 388.
    customer->name_rc.SetRect(x, top, x + 70, top + h);
    customer->value_rc.SetRect(x + 70, top, x + 370, top + h);
    x += 370;
    // The caption keeps its 70 px unless its text needs more.
    CSize measured;
    MeasureText("计费日期从:", measured);
    // A measured text of 60 px keeps the 70; one of 80 px gets 84.
    x += AddDateRange(bar, "计费日期从:", std::max(70, static_cast<int>(measured.cx) + 4), 100, x + 8, top, h,
                      false) +
         8;
    CControlItem* code = bar->FindItemSz("charge_code");
    const bool madeCode = code == nullptr;
    if (madeCode) {
        code = new CControlItem;
        code->name = "charge_code";
    }
    x = ApplyColumnDef(code, layout, "edit", x, top, 70, 100, h, true);
    // The bar owns the field only when AddChild succeeds. A new field it refuses is freed here,
    // while one that was already in the bar must not be.
    if (madeCode && !bar->AddChild(code))
        delete code;
    // The fixed "open" keeps its slot without a control.
    if (CControlItem* state = bar->FindItemSz("charge_status")) {
        state->name_rc.SetRect(x, top, x + 70, top + h);
        state->value_rc.SetRect(x + 70, top, x + 136, top + h);
        x += 136;
    }
    StyleFormItems(bar);
    // 158 is the 50 and 100 passed for the combo plus the 8 px gap that is used alone when there
    // is no combo.
    if (AddDepartmentCombo(x, top, 50, 100, h, FALSE, FALSE) != nullptr)
        AddQueryButtons(x + 158, top, h);
    else
        AddQueryButtons(x + 8, top, h);

    CControlItem* list = FindItem(kList);
    if (list == nullptr) {
        list = new CControlItem;
        list->name = kList;
        list->type = "list";
        list->db_type = "table";
        list->table_name = "CHARGE_LIST";
        list->ui_table = "ui_charge_list";
        // Ticks in the sequence cells and the filter row.
        list->fmt |= kFmtFramed | kFmtListCheckBoxes;
        ItemFaceColor(*list) = kPaletteGrey230Face;
        AddItem(list);
    }
    // A requested height of 700 with a caption of 30 ends the grid at 620, which keeps the bottom
    // margin of 50 clear.
    const int bottom = m_requestedHeight - m_captionHeight - m_buttonMargin[3];
    list->name_rc.SetRect(left, top + 66 - 24, left + 80, top + 66);
    list->value_rc.SetRect(left, top + 66, m_requestedWidth - m_buttonMargin[2], bottom);
    CreateItem(list);
    GetOrAddTableContainer(*list);
    AddLayoutButtons(list, true);
    AlignListColumns(list);
    AddOkCancelButtons(true);
}

void CRZCustomerBillSelectChargeDlg::OnQueryReply(CAPPParamItem* reply)
{
    // Failed replies and those with another tag count as zero rows and leave the cap flags alone.
    // Offset and row count are read before the base class handles the reply.
    const bool lines = GetParamValue(reply, "tag") == kList && ReplySucceeded(reply);
    const int offset = lines ? GetReplyOffset(reply) : 0;
    const int rows = lines ? GetReplyRows(reply) : 0;
    // Offset 0 marks a new load, so the notice may appear again; later chunks of the same load do
    // not repeat it.
    if (lines && offset == 0)
        m_capWarned = false;
    CRZBaseDlg::OnQueryReply(reply);
    // The framework asks for no more at its cap: the customer holds charges not listed.
    if (lines && rows >= m_pageSize && offset + rows >= m_autoLoadLimit) {
        // With a limit of 4000 and chunks of 200, 200 rows at offset 3800 reach the limit and set
        // the flag; 150 rows there are a short last chunk and do not.
        m_hitCap = true;
        if (!m_capWarned && GetSafeHwnd() != nullptr) {
            m_capWarned = true;
            (void)ShowWarning(kChargeCapNotice);
        }
    }
}

// FALSE comes back in one case, when the user declines to take the whole list. Without a grid or
// its records the check passes and m_result stays as it was.
BOOL CRZCustomerBillSelectChargeDlg::ValidateForm()
{
    CControlItem* list = FindItem(kList);
    auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    CRZTableContainer* records = FindTableContainer(kList);
    if (grid == nullptr || grid->GetSafeHwnd() == nullptr || records == nullptr)
        return TRUE;
    std::vector<int> rows;
    const int shown = grid->GetItemCount();
    for (int pos = 0; pos < shown; ++pos) {
        // Positions follow the order on display, while ticks, cell texts and records are addressed
        // by row id, so each position is translated first.
        const int rowId = grid->GetRowId(pos);
        if (grid->GetCheck(rowId, 0))
            rows.push_back(rowId);
    }
    if (rows.empty()) {
        // An empty grid passes without a question, because the first test already decides;
        // otherwise an answer other than 1 stops the OK.
        if (shown == 0 || AskYesNo(CustomerBillAllShownQuestion(shown)) != 1)
            return shown == 0 ? TRUE : FALSE;
        for (int pos = 0; pos < shown; ++pos)
            rows.push_back(grid->GetRowId(pos));
    }
    // One pass over the grid's records: a record per row erased from the front would cost a
    // walk per charge.
    std::vector<CRZTable*> chosen;
    chosen.reserve(rows.size());
    std::unordered_set<const CRZTable*> taken;
    for (const int rowId : rows) {
        CRZTable* record = grid->GetItemData(rowId);
        // Rows without a record are dropped, and a record met twice is taken once, so m_result
        // cannot receive it twice.
        if (record == nullptr || !taken.insert(record).second)
            continue;
        record->SetValue("quantity", grid->GetItemTextByName(rowId, "quantity"));
        chosen.push_back(record);
    }
    const auto& owned = records->Records();
    // DetachEntry returns the iterator to go on with, so the loop must not advance it again. With
    // records A, B and C and B taken, A and C stay. Detaching comes before AddTable so that a
    // record does not sit in two containers.
    for (auto it = owned.begin(); it != owned.end();)
        it = taken.count(*it) != 0 ? records->DetachEntry(it) : std::next(it);
    // Added from the vector and not from the set, whose order is unspecified, so that the grid's
    // order is kept.
    for (CRZTable* record : chosen)
        m_result.AddTable(record);
    return TRUE;
}
