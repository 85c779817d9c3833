// The drayage statement by order's info page: its fees, the caption it shares with the frame,
// the goods tab kept in step, and its print heading.

#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementInfoSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/drayage/DrayageOrderStatementFamily.h"
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementDlg.h"
#include "Tavo/finance/statements/StatementPrintHeading.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>
#include <unordered_set>

namespace
{

// What the driver is paid for an order, and what he owes for it; each has its written-off twin
// "v_" + fee. The increase counts on both sides.
constexpr const char* kDrayageOrderPayables[] = {"prepay", "collect", "receipt_pay", "monthly",
                                                 "owed",   "card",    "oil_card",    "increase_fee"};
constexpr const char* kDrayageOrderReceivables[] = {"collection_fee", "collect_freight", "increase_fee"};

} // namespace

CRZFinanceDrayageOrderStatementInfoSubDlg::CRZFinanceDrayageOrderStatementInfoSubDlg(CWnd* parent)
    : CRZFinanceDrayageStatementBase(parent, DrayageOrderStatementType(),
                                     {"statement", kDrayageOrderPayables, kDrayageOrderReceivables})
{
    // A page inside the frame: the frame draws the caption band and the border.
    m_captionHeight = 0;
    m_captionStyle = 0;
    m_captionButtonFlags = 0;
    m_hasFrame = 0;
}

CRZFinanceDrayageOrderStatementInfoSubDlg::~CRZFinanceDrayageOrderStatementInfoSubDlg() = default;

void CRZFinanceDrayageOrderStatementInfoSubDlg::UpdateCaption()
{
    CRZFinanceDrayageStatementBase::UpdateCaption();
    if (m_shell != nullptr && m_shell->GetSafeHwnd() != nullptr) {
        m_shell->SetCaptionText(m_captionText.str().c_str());
        m_shell->SetWindowText(m_captionText);
        m_shell->RedrawCaption();
    }
}

void CRZFinanceDrayageOrderStatementInfoSubDlg::OnAdd(int code, int id)
{
    const bool fresh = !IsPositiveIntString(GetItemValue(m_tableName, "id").str());
    // The orders already on the statement, as text: the picker's run may replace the records.
    std::unordered_set<const CRZTable*> before;
    if (const CRZTableContainer* lines = FindTableContainer(m_itemTable))
        before.insert(lines->Records().begin(), lines->Records().end());
    CRZFinanceDrayageStatementBase::OnAdd(code, id);
    // A saved statement was saved at once; its goods come with the save's reply.
    if (!fresh || m_shell == nullptr)
        return;
    if (const CRZTableContainer* lines = FindTableContainer(m_itemTable)) {
        for (const CRZTable* line : lines->Records()) {
            if (before.count(line) == 0)
                m_shell->QueryOrderGoods(line->GetValue("drayage_order_id"), line->GetValue("department_id"));
        }
    }
}

void CRZFinanceDrayageOrderStatementInfoSubDlg::DeleteRecord(int code, int id)
{
    CMyListCtrl* grid = ItemGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    const CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    if (record == nullptr || lines == nullptr)
        return;
    // Copied now: a line never saved is destroyed by the delete.
    const CString order = record->GetValue("drayage_order_id");
    const bool local = !IsPositiveIntString(record->GetValue("id").str());
    const size_t count = lines->Records().size();
    CRZFinanceDrayageStatementBase::DeleteRecord(code, id);
    if (local && lines->Records().size() < count && m_shell != nullptr)
        m_shell->RemoveOrderGoods(order);
}

void CRZFinanceDrayageOrderStatementInfoSubDlg::RemoveDeletedRows(CControlItem* list, CAPPParamItem* row)
{
    const std::string id = GetParamValue(row, "id");
    if (m_shell != nullptr && list != nullptr && GetParamValue(row, "is_deleted") == "1" &&
        IsPositiveIntString(id)) {
        if (const CRZTableContainer* lines = FindTableContainer(list->name)) {
            for (const CRZTable* line : lines->Records()) {
                if (CompareDigitStrings(line->GetValue("id").str(), id) == 0) {
                    m_shell->RemoveOrderGoods(line->GetValue("drayage_order_id"));
                    break;
                }
            }
        }
    }
    CRZFinanceDrayageStatementBase::RemoveDeletedRows(list, row);
}

void CRZFinanceDrayageOrderStatementInfoSubDlg::AskShellForStatementGoods()
{
    if (m_shell == nullptr)
        return;
    m_shell->SetGoodsNumber(m_record.GetValue("number"));
    m_shell->QueryStatementGoods(m_record.GetValue("id"), m_record.GetValue("department_id"));
}

void CRZFinanceDrayageOrderStatementInfoSubDlg::OnQueryFinished(int code, const char* tag)
{
    CRZFinanceDrayageStatementBase::OnQueryFinished(code, tag);
    if (code == 0 && tag != nullptr && m_tableName == tag)
        AskShellForStatementGoods();
}

void CRZFinanceDrayageOrderStatementInfoSubDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZFinanceDrayageStatementBase::OnSaveFinished(code, tag, api);
    if (code == 0 && LastSaveOk() && tag != nullptr && m_tableName == tag)
        AskShellForStatementGoods();
}

int CRZFinanceDrayageOrderStatementInfoSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdCloseForm || id == kCmdExit) {
        // 退出 closes the whole statement, through the frame the page was given.
        if (m_shell != nullptr && m_shell->GetSafeHwnd() != nullptr)
            m_shell->PostMessage(WM_CLOSE);
        return 1;
    }
    // A statement not saved yet has nothing to write off, whatever posted the command.
    if (id == kCmdWriteOff && !IsPositiveIntString(m_record.GetValue("id").str()))
        return 1;
    return CRZFinanceDrayageStatementBase::OnCommandId(code, id);
}

void CRZFinanceDrayageOrderStatementInfoSubDlg::CancelForm(int code, int id)
{
    // Esc inside the page drops unsaved edits; only the frame ends the run.
    CMyDialog::CancelForm(code, id);
}

CString CRZFinanceDrayageOrderStatementInfoSubDlg::PrintTitleHead() const
{
    // Ticked, the vehicle heads the title (empty when the statement names none).
    if (FindItem("title_use_custom") != nullptr && GetItemText("title_use_custom") == "1" &&
        FindItemIn(m_tableName, "vehicle_number") != nullptr)
        return CString(platform::Utf8ToGbkString(GetItemValue(m_tableName, "vehicle_number").str()).c_str());
    // The company's own title heads this statement.
    if (theSession == nullptr)
        return {};
    return CString(platform::Utf8ToGbkString(theSession->companyName.str()).c_str());
}
