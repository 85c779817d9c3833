// The bill editor: opening, the pages, attaching and removing lines, saving once at a time,
// invalidating, printing, the fee adjustment and the buttons.

#include "Tavo/finance/bills/RZCustomerBillDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/bills/RZCustomerBillAdjustDlg.h"
#include "Tavo/finance/bills/RZCustomerBillDetailSubDlg.h"
#include "Tavo/finance/bills/RZCustomerBillSubDlg.h"
#include "Tavo/finance/bills/RZCustomerBillSummarySubDlg.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/SelectOrderDlg.h"
#include "Tavo/framework/print/PrinterEnum.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Height kept for the tab strip. AddBillPage takes it and one more unit off the sheet's height, so
// a sheet 500 high gets pages 473 high.
constexpr int kBillTabStrip = 26;

} // namespace

int CustomerBillCopies(const CString& text)
{
    const std::string typed = text.str();
    if (typed.empty())
        return 1;
    // The length limit is what keeps std::stoi below from overflowing an int: nine digits reach at
    // most 999999999. A text of ten digits therefore gives -1 rather than 99, and so does any text
    // with a sign or a space, such as "-3".
    if (typed.size() > 9 || typed.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    // "0" becomes 1 and "250" becomes 99; "7" passes unchanged.
    const int copies = std::stoi(typed);
    return copies < 1 ? 1
                      : (copies > CRZCustomerBillDlg::kMostCopies ? CRZCustomerBillDlg::kMostCopies : copies);
}

CRZCustomerBillDlg::CRZCustomerBillDlg(CWnd* parent) : CRZFinanceStatementDlg(parent), m_sheet(nullptr)
{
    m_captionText = "客户账单";
    // The table name is also the tag of the bill's own requests: SaveForm passes it to PostSave,
    // and OnQueryFinished and OnSaveFinished compare their tag with it to tell the bill's replies
    // from others.
    m_tableName = kTable;
    m_stateField = "statement_state";
    // ExportBill sends its request to this path too, marked with rz_op_type "to_excel". SaveForm
    // chooses between the insert and the update path below.
    m_apiPaths[kPathMainQuery] = "/api/queryCustomerBill";
    m_apiPaths[kPathInsert] = "/api/insertCustomerBill";
    m_apiPaths[kPathUpdate] = "/api/updateCustomerBill";
    m_apiPaths[kPathInvalidate] = "/api/invalidCustomerBill";
    m_apiPaths[kPathDelete] = "/api/deleteCustomerBillItem";
}

CRZCustomerBillDlg::~CRZCustomerBillDlg()
{
    // m_sheet is a member, so it is destroyed after this body has run, and the detail page may
    // still exist until then. Clearing its back pointer keeps it from calling into an editor that
    // is already partly destroyed.
    if (m_detailPage != nullptr)
        m_detailPage->m_billEditor = nullptr;
}

bool CRZCustomerBillDlg::HasSavedId() const
{
    // The id is taken from the record as last loaded, not from the form. A new bill has none, and
    // that blocks attaching, write-off, adjustment and the loading of the pages.
    return IsPositiveIntString(m_record.GetValue("id").str());
}

BOOL CRZCustomerBillDlg::OnInitDialog()
{
    // UpdateButtons reads the state from the record, so it is set here as well as in the form's
    // field further down.
    if (m_editNew)
        m_record.SetValue("statement_state", "waiting");
    BuildPrintBar();
    // Besides the header form this works out m_sheetRect, which sizes the sheet and its pages
    // below, so it has to run before they are created.
    BuildBillForm();
    CRZFinanceStatementDlg::OnInitDialog();
    if (CControlItem* printer = FindItemIn(kPrintType, "printer_name")) {
        // The remembered printer is stored under the key "customer_bill_printer".
        printer->value = GetConfigValue(CString(kPrintType) + "_printer");
        FillPrinterCombo(printer);
    }
    // The sheet and the pages are all created from kChildPageTemplateId, so the template is
    // registered before the first Create.
    RegisterChildPageTemplate();
    m_sheet.SetDialogSize(m_sheetRect.Width(), m_sheetRect.Height());
    if (m_sheet.Create(kChildPageTemplateId, this)) {
        m_sheet.ShowWindow(SW_SHOW);
        // m_sheetRect was laid out without the caption, so the caption's height is added here: a
        // top of 200 under a caption of 30 puts the sheet at 230.
        m_sheet.MoveWindow(m_sheetRect.left, m_sheetRect.top + m_captionHeight, m_sheetRect.Width(),
                           m_sheetRect.Height());
    }
    // A page's member is set only once AddBillPage has succeeded. It stays null otherwise, which
    // is why the other methods test these pointers before using them.
    auto* summary = new CRZCustomerBillSummarySubDlg(&m_sheet);
    if (AddBillPage(summary, "账单汇总", 80, 0))
        m_summaryPage = summary;
    auto* orders = new CRZCustomerBillOrderSubDlg(&m_sheet);
    if (AddBillPage(orders, "按单据", 80, 1))
        m_orderPage = orders;
    auto* detail = new CRZCustomerBillDetailSubDlg(&m_sheet);
    // Set before AddBillPage creates the window, so that the page already knows its editor while
    // it is being created.
    detail->m_billEditor = this;
    if (AddBillPage(detail, "费用明细", 80, 2))
        m_detailPage = detail;
    if (m_summaryPage != nullptr)
        m_sheet.SelectTabByPageId(m_summaryPage->GetDialogId());
    if (HasSavedId()) {
        // A stored bill is read until 修改.
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, FALSE);
    } else {
        // A new bill is of the current month until the user says otherwise.
        SetItemValue(m_tableName, "statement_state", "waiting");
        SetItemValue(m_tableName, "begin_date",
                     CustomerBillPeriodDay(GetCurrentYear(), GetCurrentMonth(), false));
        SetItemValue(m_tableName, "end_date",
                     CustomerBillPeriodDay(GetCurrentYear(), GetCurrentMonth(), true));
        QueryParties();
    }
    UpdateCaption();
    UpdateButtons();
    RecalcLayout();
    return TRUE;
}

// Gives the page its table name, mode, size and record before creating its window, then hands it
// to the sheet. After false the caller must not use the pointer, as the page may already be
// deleted.
bool CRZCustomerBillDlg::AddBillPage(CRZCustomerBillSubDlg* page, const char* title, int width, int position)
{
    page->m_tableName = m_tableName;
    page->m_editNew = m_editNew;
    page->SetDialogSize(m_sheetRect.Width(), m_sheetRect.Height() - kBillTabStrip - 1);
    page->SetParentRecord(m_record);
    if (!page->Create(kChildPageTemplateId, &m_sheet)) {
        // No tab owns the page yet, so a failed Create has to free it here.
        delete page;
        return false;
    }
    // The control id is made the same as the dialog id, the one OnInitDialog passes to
    // SelectTabByPageId.
    page->SetDlgCtrlID(static_cast<int>(page->GetDialogId()));
    // The sheet's tab owns the page from here on.
    return m_sheet.AddPage(width, title, page, 0, 0, 0, position) != nullptr;
}

void CRZCustomerBillDlg::ForgetDetailPage(const CRZCustomerBillDetailSubDlg* page)
{
    // The comparison leaves the pointer alone when the page that goes is not the one the editor
    // holds.
    if (m_detailPage == page)
        m_detailPage = nullptr;
}

int CRZCustomerBillDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdExportWorkbook:
        ExportBill();
        return 1;
    case kCmdPrint:
        PrintCurrent();
        return 1;
    case kCmdInvalidateForm:
        InvalidateFormRecord(code, id);
        return 1;
    case kCmdWriteOff:
        // On an unsaved bill the command does nothing but still counts as handled.
        if (HasSavedId())
            OpenStatementWriteOff(1501);
        return 1;
    // Two buttons lead here: 核销明细 beside the amounts and 核销记录 at the right of the export row.
    case kCmdWriteOffDetails:
    case kCmdView:
        if (HasSavedId())
            OpenWriteOffRecords();
        return 1;
    default:
        // The statement base's own commands are not this editor's.
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZCustomerBillDlg::QueryParties()
{
    CAPPParamItem params;
    SendQuery("/api/queryRZCustomer", "customer_name", &params, 0, 500, kFlagQuiet);
}

void CRZCustomerBillDlg::QueryItems()
{
    if (!HasSavedId())
        return;
    if (m_summaryPage != nullptr)
        m_summaryPage->LoadBill(m_record);
    if (m_orderPage != nullptr)
        m_orderPage->LoadBill(m_record);
    // After a removal the page has dropped the lines that went, after an adjustment it reads the
    // adjusted lines itself; reading a long bill's lines again for every changed line would cost
    // by the lines held.
    if (m_detailPage != nullptr && !m_detailCurrent)
        m_detailPage->LoadBill(m_record);
    // The flag serves one read. The next one loads the fee lines again unless
    // ReloadBillKeepingLines sets it anew.
    m_detailCurrent = false;
}

void CRZCustomerBillDlg::ReloadBill()
{
    // Cleared first, so that an earlier request to keep the lines cannot hold back this full
    // reload.
    m_detailCurrent = false;
    ReloadRecord("");
}

void CRZCustomerBillDlg::ReloadBillKeepingLines()
{
    // Set before the read starts, because QueryItems looks at it when the pages are loaded.
    m_detailCurrent = true;
    ReloadRecord("");
}

void CRZCustomerBillDlg::OnQueryFinished(int code, const char* tag)
{
    // The base runs while m_detailCurrent still stands, so that a QueryItems reached from there
    // can honour it; clearing the flag first would load the fee lines again.
    CRZFinanceStatementDlg::OnQueryFinished(code, tag);
    // The lines are kept only by the read that follows their removal, whatever its outcome.
    if (tag != nullptr && m_tableName == tag)
        m_detailCurrent = false;
    // Caption and buttons are drawn from m_record, so they are refreshed after a successful read
    // of the bill itself and not after other queries, such as the one for customers.
    if (code == 0 && tag != nullptr && m_tableName == tag) {
        UpdateCaption();
        UpdateButtons();
    }
}

void CRZCustomerBillDlg::OnAdd(int /*code*/, int /*id*/)
{
    // Each new line is sent with the bill's id, so the bill must be stored first, and a second
    // change waits until the page's current one is done.
    if (!HasSavedId() || m_detailPage == nullptr || m_detailPage->IsChangeInFlight())
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1200, 800);
    args.mode = kCmdPickCharges;
    // The stored value, not the text the combo shows.
    if (const CControlItem* customer = FindItemIn(m_tableName, "customer_name"))
        args.SetField("customer_name", customer->GetValue());
    // The period is passed only when the form has both of its ends, and it comes from the form's
    // fields rather than from m_record.
    if (FindItemIn(m_tableName, "begin_date") != nullptr && FindItemIn(m_tableName, "end_date") != nullptr) {
        args.SetField("statement_start_date", GetItemValue(m_tableName, "begin_date"));
        args.SetField("statement_date", GetItemValue(m_tableName, "end_date"));
    }
    args.SetField("department_id", m_record.GetValue("department_id"));
    std::unique_ptr<CMyDialog> dialog = CreateDialogByName("CRZTMSSelectOrderForAddDlg", args);
    // The cast gives null both when no dialog was made and when it is of another type; the
    // unique_ptr frees it in either case.
    auto* picker = dynamic_cast<CSelectOrderDlg*>(dialog.get());
    if (picker == nullptr)
        return;
    // Charges already on the bill are not offered again.
    picker->SetExistingRows(m_detailPage->FindTableContainer(CRZCustomerBillDetailSubDlg::kList), "charge_id",
                            0);
    const INT_PTR result = picker->DoModal();
    CAPPParamItem request;
    // Filled only after OK. A cancelled picker or an empty choice leaves it empty, and the check
    // further down then posts nothing. Two chosen charges give two items with different charge ids
    // and the same bill id.
    CAPPParamItem* items = request.AddArray("items");
    if (result == IDOK) {
        const std::string billId = m_record.GetValue("id").str();
        for (const CRZTable* charge : picker->m_selectedRecords.Records()) {
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("charge_id", charge->GetValue("id").str());
            item->AddChild("customer_bill_id", billId);
        }
    }
    if (picker->GetSafeHwnd())
        picker->DestroyWindow();
    if (!items->children.empty())
        (void)m_detailPage->PostInsertLines(&request);
    UpdateButtons();
}

void CRZCustomerBillDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    // The command removes fee lines through the detail page; the bill itself is not deleted here.
    if (m_detailPage != nullptr && m_detailPage->GetSafeHwnd() != nullptr)
        m_detailPage->DeleteLines();
}

void CRZCustomerBillDlg::SaveForm(int /*code*/, int id)
{
    CControlItem* form = m_tableName.IsEmpty() ? nullptr : FindItem(m_tableName);
    if (form == nullptr || !CheckRequiredFields())
        return;
    // A second 保存 while one is on its way, or after an insert whose outcome is unknown, sends
    // nothing: the first may have stored the bill.
    if (m_saveInFlight || m_insertUnknown)
        return;
    // As the button: a saved bill is saved again only after 修改 (or a failed save).
    if (!m_editNew && !m_editModify && !m_saveFailed)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    // The collected header arrives as a child named after the table. It is looked up by that name
    // and then renamed, so the request carries it as "item" under "items".
    form->CollectParams(items, TRUE);
    CAPPParamItem* header = items->FindChild(m_tableName.str());
    if (header == nullptr)
        return;
    header->name = "item";
    // Fee lines are changed through the detail page, so a save sends the header without them.
    header->RemoveChildren("RZ_CUSTOMER_BILL_ITEM");
    if (id != 0)
        EnableItemById(id, FALSE);
    EnableItemById(kCmdSaveAndPrint, FALSE);
    // Insert or update is decided by the id in the collected parameters, the very ones being sent.
    const bool update = IsPositiveIntString(header->GetChildValue("id"));
    // All flags are set before PostSave, because OnSaveFinished clears them; setting them
    // afterwards could leave the editor locked if the reply were handled within the call.
    m_saveInFlight = true;
    m_insertInFlight = !update;
    m_saveFailed = false;
    UpdateButtons();
    PostSave(update ? m_apiPaths[kPathUpdate] : m_apiPaths[kPathInsert], m_tableName, &params, 0);
}

void CRZCustomerBillDlg::OnSaveReply(CAPPParamItem* reply)
{
    const std::string code = GetParamValue(reply, "code");
    // OnSaveFinished judges the bill's save by these two flags and not by its code argument, so
    // they must be set before the base handles the reply. An empty code or "-1" marks the outcome
    // unknown, while "5" does not.
    m_lastSaveOk = ReplySucceeded(reply);
    // The service always answers with a code; a lost or unreadable reply has none or a negative one.
    m_lastSaveUnknown = code.empty() || code[0] == '-';
    CRZFinanceStatementDlg::OnSaveReply(reply);
}

void CRZCustomerBillDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    // Replies to other saves go to the base alone and leave the bill's save flags untouched.
    if (tag == nullptr || m_tableName != tag) {
        CRZFinanceStatementDlg::OnSaveFinished(code, tag, api);
        return;
    }
    // Copied before the flags are cleared, since the branches below still need to know whether an
    // insert or an update was sent.
    const bool insert = m_insertInFlight;
    m_saveInFlight = false;
    m_insertInFlight = false;
    if (m_lastSaveOk) {
        m_saveFailed = false;
        CRZFinanceStatementDlg::OnSaveFinished(0, tag, api);
        // Posted rather than sent, so the owning list queries again after this handler has
        // returned.
        if (m_ownerPage != nullptr && m_ownerPage->GetSafeHwnd() != nullptr)
            m_ownerPage->PostMessage(WM_COMMAND, kCmdQuery, 0);
    } else if (m_lastSaveUnknown && insert) {
        // Nothing in this class clears this flag, so saving stays blocked for as long as this
        // editor lives.
        m_insertUnknown = true;
        ShowWarning(kCustomerBillInsertUnknownText);
    } else if (m_lastSaveUnknown) {
        // The update may or may not have landed: the bill is read again before anything else.
        m_saveFailed = true;
        ReloadRecord("");
    } else {
        // This flag alone is enough for SaveForm and the 保存 button to allow another try, even when
        // the bill is no longer marked as being changed.
        m_saveFailed = true;
    }
    UpdateCaption();
    UpdateButtons();
}

void CRZCustomerBillDlg::OnModify(int code, int id)
{
    CRZFinanceStatementDlg::OnModify(code, id);
    // 保存 depends on the editing flags, so the buttons are set again once the base has dealt with
    // the change of mode.
    UpdateButtons();
}

int CRZCustomerBillDlg::OnAdjust(int /*code*/, int /*id*/)
{
    if (!HasSavedId())
        return 1;
    DialogOpenArgs args = FittedOpenArgs(*this, 1600, 800);
    // The bill's own id and branch go with it, so that its change event names the bill.
    args.SetField("id", m_record.GetValue("id"));
    args.SetField("department_id", m_record.GetValue("department_id"));
    args.SetField("customer_bill_id", m_record.GetValue("id"));
    args.SetField("customer_id", m_record.GetValue("customer_id"));
    args.SetField("customer_name", m_record.GetValue("customer_name"));
    args.SetField("bill_fmt", "FE");
    args.SetField("bt", "W");
    std::unique_ptr<CMyDialog> dialog = CreateDialogByName("CRZCustomerBillAdjustDlg", args);
    if (!dialog)
        return 1;
    (void)dialog->DoModal();
    const auto* adjust = dynamic_cast<const CRZCustomerBillAdjustDlg*>(dialog.get());
    // A dialog of an unexpected type cannot say what it changed, so it is treated like changed
    // lines and everything is read again. If neither lines nor charges changed, nothing is read.
    if (adjust == nullptr || adjust->LinesChanged()) {
        ReloadBill();
    } else if (!adjust->AdjustedCharges().empty()) {
        // Adjusted charges move the bill's amounts and their own lines only: the other fee lines
        // are not read again.
        ReloadBillKeepingLines();
        if (m_detailPage != nullptr)
            m_detailPage->AskLinesOfCharges(m_record.GetValue("id"), adjust->AdjustedCharges());
    }
    if (dialog->GetSafeHwnd())
        dialog->DestroyWindow();
    return 1;
}

void CRZCustomerBillDlg::PrintCurrent()
{
    if (m_summaryPage == nullptr || m_summaryPage->GetSafeHwnd() == nullptr)
        return;
    const CControlItem* copiesItem = FindItem("print_number");
    // Without the field one copy is printed. Only a text that is no usable number stops the
    // printing: "0" prints one copy and "150" prints 99.
    const int copies = copiesItem != nullptr ? CustomerBillCopies(copiesItem->GetValue()) : 1;
    if (copies < 0) {
        ShowWarning("打印份数必须是1到99的数字!");
        return;
    }
    const CString printer = GetItemValue(kPrintType, "printer_name");
    (void)m_summaryPage->PrintSummary(copies, printer);
}

void CRZCustomerBillDlg::UpdateButtons()
{
    // The base goes first, so that the settings below have the last word on these buttons.
    CRZFinanceStatementDlg::UpdateButtons();
    const bool waiting = m_record.GetValue("statement_state") == "waiting";
    EnableItemById(kCmdAdd, HasSavedId() && waiting ? TRUE : FALSE);
    CMyListCtrl* lines = m_detailPage != nullptr && m_detailPage->GetSafeHwnd() != nullptr
                             ? m_detailPage->LineGrid()
                             : nullptr;
    // Removal depends on ticked lines; without a detail page window there is no grid, and the
    // button is off.
    EnableItemById(kCmdDelete, lines != nullptr && lines->GetCheckedCount() > 0 ? TRUE : FALSE);
    // 保存 stays possible while the bill is new or being changed, and after a save that failed.
    const bool editing = m_editNew || m_editModify || m_saveFailed;
    // The same conditions guard SaveForm, so a change to one belongs in the other.
    EnableItemById(kCmdSave, editing && !m_saveInFlight && !m_insertUnknown ? TRUE : FALSE);
}

void CRZCustomerBillDlg::UpdateCaption()
{
    if (m_editNew) {
        m_captionText = "新建客户账单";
    } else {
        m_captionText = "客户账单";
        const CString number = m_record.GetValue("number");
        // The record's number is UTF-8 and the caption is GBK, hence the conversion. A number
        // KH001 gives 客户账单【KH001】.
        if (!number.IsEmpty())
            m_captionText += CString("【") + platform::Utf8ToGbkString(number.str()).c_str() + "】";
    }
    if (GetSafeHwnd() != nullptr)
        SetWindowText(m_captionText);
    // Goes straight to CRZBaseDlg, so the statement base's own caption handling does not run.
    CRZBaseDlg::UpdateCaption();
}

void CRZCustomerBillDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    // Names the list lacks are skipped. The columns found become edit columns marked read-only,
    // and their other format flags are kept.
    for (const char* name : {"name", "in_name", "batch", "number", "number_1", "contract_number"}) {
        if (CControlItem* column = list->FindItemSz(name)) {
            column->type = "edit";
            column->fmt |= kFmtReadOnly;
        }
    }
}
