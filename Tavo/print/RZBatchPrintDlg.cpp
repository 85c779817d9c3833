#include "Tavo/print/RZBatchPrintDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/print/PrintJobSetup.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/windows/MessageMap.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr const char* kBatchTitle = "批量打印";
constexpr const char* kStateField = "ps";
constexpr const char* kWaiting = "1";
constexpr const char* kPrinting = "2";
constexpr const char* kPrinted = "3";
constexpr const char* kFailed = "4";

// Why a row failed, as the error column shows it.
constexpr const char* kWrongTypeText = "单据类型有误";
constexpr const char* kNoEditorText = "无法打开单据";
constexpr const char* kNotLoadedText = "单据读取超时";
constexpr const char* kNoTemplateText = "还未制作打印模版，请先制作打印模版后再打印！";
constexpr const char* kNoFileNameText = "单号不能用作文件名";
constexpr const char* kNotWrittenText = "图片保存失败";
constexpr const char* kNotPrintedText = "打印失败";

// Fields of a queue row beside the document's own: the output mode it was queued in and the
// tries its document has had.
constexpr const char* kModeField = "output_mode";
constexpr const char* kTriesField = "tries";

// The editor of each print type, and where its print is counted.
struct BatchDocumentKind {
    const char* printType;
    const char* editorClass;
    const char* countPath;
};

constexpr BatchDocumentKind kDocumentKinds[] = {
    {"wms_receiving_order", "CRZWMSOrderInDlg", "/api/setWMSOrderPrintCount"},
    {"wms_in_order", "CRZWMSOrderInDlg", "/api/setWMSOrderPrintCount"},
    {"wms_delivery_order", "CRZWMSOrderOutDlg", "/api/setWMSOrderPrintCount"},
    {"wms_out_order", "CRZWMSOrderOutDlg", "/api/setWMSOrderPrintCount"},
    {"s_order_temp", "CRZTMSShippingOrderDlg", "/api/setRZSOrderPrintCount"},
    {"s_order_receipt", "CRZTMSShippingOrderDlg", nullptr},
    {"s_order_envelope", "CRZTMSShippingOrderDlg", nullptr},
    {"s_order_label", "CRZTMSShippingOrderDlg", nullptr},
};

const BatchDocumentKind* FindDocumentKind(const CString& printType)
{
    for (const BatchDocumentKind& kind : kDocumentKinds) {
        if (printType == kind.printType)
            return &kind;
    }
    return nullptr;
}

struct GridColumn {
    const char* name;
    const char* caption;
    int width;
};

constexpr GridColumn kGridColumns[] = {
    {"number", "单号", 180},
    {"name", "名称", 120},
    {kStateField, "状态", 100},
    {"err_msg", "错误信息", 200},
};

COLORREF StateBackground(const CString& state)
{
    if (state == kPrinting)
        return kPalettePaleGreenRowBack;
    if (state == kPrinted)
        return kPalettePowderBlueRowBack;
    if (state == kFailed)
        return kPaletteGrey250RowBack;
    return kPalettePinkRowBack;
}

CString Utf8Text(const char* gbk)
{
    return CString(platform::GbkToUtf8String(gbk).c_str());
}

} // namespace

BEGIN_MESSAGE_MAP(CRZBatchPrintDlg, CRZBaseDlg)
ON_WM_TIMER()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_MESSAGE(CRZBatchPrintDlg::kPrintStepMessage, OnPrintStep)
END_MESSAGE_MAP()

CRZBatchPrintDlg::CRZBatchPrintDlg(CWnd* pParentWnd) : CRZBaseDlg(kTemplate, pParentWnd)
{
    m_captionText = kBatchTitle;
    m_mainListName = kListName;
    m_stateField = kStateField;
}

CRZBatchPrintDlg::~CRZBatchPrintDlg()
{
    DropAttempt();
}

BOOL CRZBatchPrintDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    SetWindowText(kBatchTitle);
    UpdateCaption();
    ArmStepTimer(kOpenedStepMs);
    return TRUE;
}

void CRZBatchPrintDlg::OnLayout()
{
    UseRequestedSizeForLayout();
    m_designRect.bottom -= m_captionHeight;
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    CControlItem* list = QueueList();
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = kListName;
        list->displayname = "打印列表:";
        // The window's own columns, check boxes in the sequence cells to pick rows to delete.
        list->ui_table = kListName;
        list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
        list->namealign = kAlignLeft;
        AddItem(list, 0);
        if (GetSafeHwnd())
            CreateItem(list);
        (void)GetOrAddTableContainer(*list);
    }
    StretchToClient(list, left, top + 30);
    list->name_rc.SetRect(left, top, left + 100, top + 24);
    CControlItem* remove = FindItemById(kCmdDelete);
    if (remove == nullptr) {
        remove = AddButtonItem("small_button", "删除", kCmdDelete, left + 100, 15, 60, 22);
        if (GetSafeHwnd())
            CreateItem(remove);
    }
    CRZBaseDlg::OnLayout();
}

void CRZBatchPrintDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (const GridColumn& entry : kGridColumns) {
        if (list->FindItemSz(entry.name) != nullptr)
            continue;
        auto* column = new CControlItem;
        column->name = entry.name;
        column->displayname = entry.caption;
        column->db_type = "string";
        column->name_rc.SetRect(0, 0, entry.width, 22);
        if (CString(entry.name) == kStateField)
            SetConstantLookup(column, kStateField, 0x2);
        if (!list->AddChild(column))
            delete column;
    }
}

int CRZBatchPrintDlg::OnCommandId(int code, int id)
{
    if (id == kCmdDelete) {
        DeleteRecord(code, id);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

CControlItem* CRZBatchPrintDlg::QueueList() const
{
    return FindItem(kListName);
}

CMyListCtrl* CRZBatchPrintDlg::QueueGrid() const
{
    return ListGridOf(QueueList());
}

int CRZBatchPrintDlg::GetQueueLength() const
{
    const CMyListCtrl* grid = QueueGrid();
    return grid != nullptr ? grid->GetItemCount() : 0;
}

void CRZBatchPrintDlg::TakePrintJob(int outputMode, std::vector<std::unique_ptr<CRZTable>> documents)
{
    m_outputMode = outputMode;
    AddDocuments(documents);
}

void CRZBatchPrintDlg::AddDocuments(const std::vector<std::unique_ptr<CRZTable>>& documents)
{
    CControlItem* list = QueueList();
    if (list == nullptr || QueueGrid() == nullptr)
        return;
    const std::string mode = std::to_string(m_outputMode);
    for (const auto& document : documents) {
        if (document == nullptr || document->GetValue("id").IsEmpty())
            continue;
        auto* row = new CRZTable;
        for (const char* field : {"id", "number", "name", "print_type", "temp_id", "bill_type", "order_type"})
            row->SetValue(field, document->GetValue(field));
        row->SetValue(kStateField, kWaiting);
        row->SetValue(kModeField, mode.c_str());
        row->SetValue(kTriesField, "0");
        if (AddRecordToList(row, list, -1) == 0)
            delete row;
    }
    ArmStepTimer(kAddedStepMs);
}

void CRZBatchPrintDlg::ArmStepTimer(UINT milliseconds)
{
    if (GetSafeHwnd())
        SetTimer(kStepTimer, milliseconds);
}

void CRZBatchPrintDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kStepTimer) {
        KillTimer(kStepTimer);
        PostMessage(kPrintStepMessage, 0, 0);
        return;
    }
    if (nIDEvent == kAttemptTimer) {
        KillTimer(kAttemptTimer);
        m_attemptExpired = true;
        return;
    }
    CRZBaseDlg::OnTimer(nIDEvent);
}

void CRZBatchPrintDlg::TakeNextStep()
{
    PostMessage(kPrintStepMessage, 0, 0);
}

int CRZBatchPrintDlg::FindRowInState(const char* state) const
{
    const CMyListCtrl* grid = QueueGrid();
    if (grid == nullptr)
        return 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* row = grid->GetItemData(rowId);
        if (row != nullptr && row->GetValue(kStateField) == state)
            return rowId;
    }
    return 0;
}

void CRZBatchPrintDlg::SetRowState(int rowId, const char* state, const char* reason)
{
    CControlItem* list = QueueList();
    CMyListCtrl* grid = QueueGrid();
    CRZTable* row = grid != nullptr ? grid->GetItemData(rowId) : nullptr;
    if (row == nullptr)
        return;
    row->SetValue(kStateField, state);
    if (reason != nullptr)
        row->SetValue("err_msg", Utf8Text(reason));
    item_windows::FillRowCells(*list, grid, rowId, row, TRUE);
    FormatRow(grid, rowId, row);
}

void CRZBatchPrintDlg::RemoveRow(int rowId)
{
    CControlItem* list = QueueList();
    CMyListCtrl* grid = QueueGrid();
    if (list == nullptr || grid == nullptr)
        return;
    DropGridRow(*grid, rowId, FindTableContainer(list->name));
}

LRESULT CRZBatchPrintDlg::OnPrintStep(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    KillTimer(kStepTimer);
    // A step posted while a box of the print is open comes back later, never into the print.
    if (m_inStep) {
        ArmStepTimer(kWaitStepMs);
        return 0;
    }
    const StepScope step(*this);
    CMyListCtrl* grid = QueueGrid();
    if (grid == nullptr)
        return 0;

    if (m_editor) {
        const int rowId = FindRowInState(kPrinting);
        if (rowId == 0) {
            // The row of the attempt was deleted: its editor goes, the queue goes on.
            DropAttempt();
            TakeNextStep();
            return 0;
        }
        CRZTable* row = grid->GetItemData(rowId);
        if (EditorHasDocument()) {
            // The print may show a box, whose loop runs timers and posted messages: the step
            // works from a copy of the row and looks the row up again afterwards.
            const QueuedDocument document = ReadQueuedDocument(*row);
            const char* reason = nullptr;
            const Outcome outcome = OutputDocument(*m_editor, document, reason);
            DropAttempt();
            if (FindRowInState(kPrinting) == rowId) {
                if (outcome == Outcome::Done) {
                    SetRowState(rowId, kPrinted, nullptr);
                    RemoveRow(rowId);
                } else {
                    SetRowState(rowId, kFailed, reason);
                }
            }
            TakeNextStep();
            return 0;
        }
        if (!m_attemptExpired) {
            ArmStepTimer(kWaitStepMs);
            return 0;
        }
        // A document that never arrives gets a few tries, not an endless wait.
        DropAttempt();
        const int tries = std::atoi(row->GetValue(kTriesField).GetString()) + 1;
        row->SetValue(kTriesField, std::to_string(tries).c_str());
        if (tries >= kTriesPerDocument)
            SetRowState(rowId, kFailed, kNotLoadedText);
        else
            SetRowState(rowId, kWaiting, nullptr);
        TakeNextStep();
        return 0;
    }

    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* row = grid->GetItemData(rowId);
        if (row == nullptr || row->GetValue(kStateField) != kWaiting)
            continue;
        const char* reason = nullptr;
        if (!OpenEditor(*row, reason)) {
            SetRowState(rowId, kFailed, reason);
            continue;
        }
        SetRowState(rowId, kPrinting, nullptr);
        break;
    }
    ArmStepTimer(kWaitStepMs);
    return 0;
}

bool CRZBatchPrintDlg::OpenEditor(const CRZTable& row, const char*& reason)
{
    const CString printType = row.GetValue("print_type");
    const BatchDocumentKind* kind = FindDocumentKind(printType);
    if (kind == nullptr) {
        reason = kWrongTypeText;
        return false;
    }
    const CString templateId = row.GetValue("temp_id");
    // A picture is drawn only from a stored template; without one no editor need load.
    if (row.GetValue(kModeField) == std::to_string(kJpegFiles).c_str() &&
        (!IsPositiveIntString(templateId.str()) ||
         theLogisticsDB.GetPrintTemplateContent(templateId).IsEmpty())) {
        reason = kNoTemplateText;
        return false;
    }
    if (!HasDialogCreator(kind->editorClass)) {
        reason = kNoEditorText;
        return false;
    }
    DialogOpenArgs args;
    args.dcMode = m_dcMode;
    args.SetField("id", row.GetValue("id"));
    std::unique_ptr<CMyDialog> editor = CreateDialogByName(kind->editorClass, args);
    if (!editor) {
        reason = kNoEditorText;
        return false;
    }
    if (auto* form = dynamic_cast<CRZBaseDlg*>(editor.get())) {
        form->SetFieldValue("bill_type", row.GetValue("bill_type"));
        form->SetFieldValue("order_type", row.GetValue("order_type"));
    }
    editor->SetRecordId(row.GetValue("id").GetString());
    RegisterChildPageTemplate();
    m_editor = std::move(editor);
    m_attemptExpired = false;
    // Creating the window makes the editor ask for its document, as when it is opened. A close
    // of this window while the editor starts drops the attempt at once.
    const BOOL created = m_editor->Create(kChildPageTemplateId, this);
    if (!m_editor || !created) {
        DropAttempt();
        reason = kNoEditorText;
        return false;
    }
    m_editor->ShowWindow(SW_HIDE);
    SetTimer(kAttemptTimer, kAttemptMs);
    return true;
}

bool CRZBatchPrintDlg::EditorHasDocument()
{
    if (const auto* document = dynamic_cast<const CBatchPrintDocument*>(m_editor.get()))
        return document->IsDocumentLoaded();
    return m_editor->IsRecordDirty() != 0;
}

CRZBatchPrintDlg::QueuedDocument CRZBatchPrintDlg::ReadQueuedDocument(const CRZTable& row)
{
    QueuedDocument document;
    document.id = row.GetValue("id");
    document.printType = row.GetValue("print_type");
    document.templateId = row.GetValue("temp_id");
    document.mode = std::atoi(row.GetValue(kModeField).GetString());
    return document;
}

CRZBatchPrintDlg::Outcome CRZBatchPrintDlg::OutputDocument(CMyDialog& editor, const QueuedDocument& document,
                                                           const char*& reason)
{
    const CString& printType = document.printType;
    const CString& templateId = document.templateId;
    const int mode = document.mode;
    CString number = editor.m_record.GetValue("number");
    Utf8ToGbk(number);
    const CString folder = GetConfigValue("e_order_path");
    if (mode == kJpegFiles) {
        const CString path = MakeBatchOutputName(number, folder, ".jpg");
        if (path.IsEmpty()) {
            reason = kNoFileNameText;
            return Outcome::Failed;
        }
        if (editor.SaveTemplateAsJpeg(templateId, path, printType) == 0) {
            reason = kNotWrittenText;
            return Outcome::Failed;
        }
        return Outcome::Done;
    }
    if (mode == kPdfFiles && MakeBatchOutputName(number, folder, ".pdf").IsEmpty()) {
        reason = kNoFileNameText;
        return Outcome::Failed;
    }
    editor.m_record.SetValue("is_batch_print", mode == kPdfFiles ? "1" : "0");
    if (editor.PrintBill(printType, templateId, 1, CString()) != 1) {
        reason = kNotPrintedText;
        return Outcome::Failed;
    }
    PostPrintCount(document);
    return Outcome::Done;
}

void CRZBatchPrintDlg::PostPrintCount(const QueuedDocument& document)
{
    const CString& printType = document.printType;
    const BatchDocumentKind* kind = FindDocumentKind(printType);
    const CString& id = document.id;
    // Only a document the service knows by a whole-number id can be counted.
    if (kind == nullptr || kind->countPath == nullptr || !IsPositiveIntString(id.str()))
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    item->AddChild("id", id.str());
    if (CString(kind->countPath) == "/api/setWMSOrderPrintCount")
        item->AddChild("print_type", printType.str());
    (void)PostSave(kind->countPath, "", &params, kFlagQuiet);
}

void CRZBatchPrintDlg::DropAttempt()
{
    if (GetSafeHwnd())
        KillTimer(kAttemptTimer);
    m_attemptExpired = false;
    if (!m_editor)
        return;
    // The editor may be inside a handler of its own (a box it shows); it goes once that ends.
    m_editor.release()->DeleteWhenIdle();
}

void CRZBatchPrintDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    CMyListCtrl* grid = QueueGrid();
    if (grid == nullptr)
        return;
    std::vector<int> ticked;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (grid->GetCheck(rowId, 0) != 0)
            ticked.push_back(rowId);
    }
    if (ticked.empty() && grid->GetSelectedItem() != 0)
        ticked.push_back(grid->GetSelectedItem());
    for (const int rowId : ticked)
        RemoveRow(rowId);
    // A deleted attempt is dropped by the next step.
}

void CRZBatchPrintDlg::ClearQueue()
{
    CMyListCtrl* grid = QueueGrid();
    if (grid == nullptr)
        return;
    while (grid->GetItemCount() > 0)
        RemoveRow(grid->GetRowId(0));
}

void CRZBatchPrintDlg::CancelForm(int /*code*/, int /*id*/)
{
    DropAttempt();
    ClearQueue();
    if (GetSafeHwnd()) {
        KillTimer(kStepTimer);
        ShowWindow(SW_HIDE);
    }
}

void CRZBatchPrintDlg::OnClose()
{
    CancelForm(0, 0);
}

void CRZBatchPrintDlg::OnDestroy()
{
    DropAttempt();
    KillTimer(kStepTimer);
    CRZBaseDlg::OnDestroy();
}

void CRZBatchPrintDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    const CString state = record->GetValue(kStateField);
    const bool failed = state == kFailed;
    grid->SetRowTextColor(rowId, failed ? kPaletteFailedText : kPaletteText);
    grid->SetRowBkColor(rowId, StateBackground(state));
    if (failed)
        return;
    for (int index = 0; index < grid->GetColumnCount(); ++index) {
        if (grid->GetColumnName(index) != kStateField)
            continue;
        grid->SetItemTextColor(rowId, index, kPaletteText);
        grid->SetItemBkColor(rowId, index, kPaletteStateCell);
    }
}
