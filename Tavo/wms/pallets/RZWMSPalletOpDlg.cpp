/*
 * Builds a small form for one pallet operation on one warehouse and posts the entered quantity.
 * The opener's arguments give a kind number, which selects a table row with the word, caption and
 * path that the form is built from. Saving checks the quantity, raises a busy flag for the length
 * of the request, and on success publishes an event carrying the warehouse's id.
 */
#include "Tavo/wms/pallets/RZWMSPalletOpDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <string>

namespace
{

// The word is stored in the form's op_type item, the caption labels the quantity, and the path
// receives the save.
struct PalletOperation {
    const char* word;
    const char* caption;
    const char* path;
};

// The order is part of the contract: a kind is the row's index plus one, so kind 3 is "return". A
// new row goes at the end and needs the upper bound in PalletOperationOf raised.
constexpr PalletOperation kPalletOperations[] = {
    {"in", "入库数量:", "/api/inWMSPallet"},         {"out", "出库数量:", "/api/outWMSPallet"},
    {"return", "归还数量:", "/api/returnWMSPallet"}, {"sell", "出售数量:", "/api/sellWMSPallet"},
    {"scrap", "报废数量:", "/api/scrapWMSPallet"},
};

// Caption and value take 80 + 160 = 240 of the block's 260 pixels; rows 40 apart with boxes 28
// high leave gaps of 12.
constexpr int kPalletBlock = 260;
constexpr int kPalletCaption = 80;
constexpr int kPalletValue = 160;
constexpr int kPalletRow = 40;
constexpr int kPalletBox = 28;
constexpr UINT kPalletReadOnly = kFmtReadOnly | kFmtFramed;

const PalletOperation* PalletOperationOf(int kind)
{
    // Kinds outside 1 to 5 give null, which callers must check.
    return kind >= 1 && kind <= 5 ? &kPalletOperations[kind - 1] : nullptr;
}

} // namespace

CRZWMSPalletOpDlg::CRZWMSPalletOpDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "托盘管理";
    m_tableName = "WAREHOUSE";
    m_editNew = 1;
    m_buttonMargin[1] = 50;
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CRZWMSPalletOpDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZWMSPalletOpDlg>(args.owner);
    // atoi yields 0 for an empty or non-numeric op_type, and the opener's mode then stands in: "4"
    // selects "sell", while an empty field with mode 2 selects "out".
    dialog->m_operationKind = std::atoi(args.GetField("op_type").str().c_str());
    if (dialog->m_operationKind == 0)
        dialog->m_operationKind = args.mode;
    dialog->m_warehouseId = args.GetField("warehouse_id");
    dialog->m_warehouseName = args.GetField("warehouse_name");
    // Width and height fall back to 400 independently when not positive.
    dialog->SetDialogSize(args.width > 0 ? args.width : 400, args.height > 0 ? args.height : 400);
    return dialog;
}

const char* CRZWMSPalletOpDlg::OperationWord(int kind)
{
    const PalletOperation* operation = PalletOperationOf(kind);
    return operation != nullptr ? operation->word : nullptr;
}

BOOL CRZWMSPalletOpDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    // Centres the block: a width of 400 gives (400 - 260) / 2 = 70.
    m_buttonMargin[0] = (m_requestedWidth - kPalletBlock) / 2;
    const int x = m_buttonMargin[0];
    int y = m_buttonMargin[1];
    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->type = "table";
    form->db_type = "table";
    AddItem(form);
    if (CControlItem* id = form->AddItem("warehouse_id", "", m_warehouseId, "id", nullptr, 0))
        id->value = m_warehouseId;
    if (CControlItem* name =
            form->AddItem("warehouse_name", "仓库名称:", m_warehouseName, "string", "edit", 32)) {
        name->value = m_warehouseName;
        name->fmt |= kPalletReadOnly;
        name->name_rc.SetRect(x, y, x + kPalletCaption, y + kPalletBox);
        name->value_rc.SetRect(x + kPalletCaption, y, x + kPalletCaption + kPalletValue, y + kPalletBox);
    }
    // An unknown kind leaves the form with the warehouse alone, without a quantity or a path, and
    // SaveForm then does nothing.
    if (const PalletOperation* operation = PalletOperationOf(m_operationKind)) {
        if (CControlItem* word = form->AddItem("op_type", "", operation->word, "string", nullptr, 0))
            word->value = operation->word;
        y += kPalletRow;
        if (CControlItem* quantity = form->AddItem("quantity", operation->caption, "", "int", "edit", 9)) {
            quantity->name_rc.SetRect(x, y, x + kPalletCaption, y + kPalletBox);
            quantity->value_rc.SetRect(x + kPalletCaption, y, x + kPalletCaption + kPalletValue,
                                       y + kPalletBox);
        }
        // Both paths are set, so an insert and an update reach the same operation; the reply
        // handlers compare against the insert path.
        m_apiPaths[kPathInsert] = operation->path;
        m_apiPaths[kPathUpdate] = operation->path;
    }
    // The items must all be in the form before it is styled and adopted, and the base
    // initialisation comes after that.
    StyleFormItems(form);
    AdoptChildren(form);
    AddSaveExitButtons(true);
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* quantity = FindItemIn(m_tableName, "quantity");
        quantity != nullptr && quantity->window != nullptr) {
        quantity->window->SetFocus();
        // FALSE tells Windows that the focus is already set; TRUE would let it move the focus to
        // the default control.
        return FALSE;
    }
    return TRUE;
}

void CRZWMSPalletOpDlg::SaveForm(int code, int id)
{
    // A second save is ignored while the first is still on its way.
    if (m_posting || PalletOperationOf(m_operationKind) == nullptr)
        return;
    CString quantity = GetItemValue(m_tableName, "quantity");
    quantity.Trim();
    // The check uses a trimmed copy, and a failure ends here before anything is posted.
    if (!IsPositiveIntString(quantity.str())) {
        (void)ShowWarning("请输入大于0的托盘数量!");
        return;
    }
    CRZBaseDlg::SaveForm(code, id);
}

int CRZWMSPalletOpDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    // Set before the request starts, so the save button is already disabled while it runs;
    // OnSaveFinished lifts it.
    m_posting = true;
    UpdateButtons();
    return CRZBaseDlg::PostSave(api, tag, params, flags);
}

void CRZWMSPalletOpDlg::AfterRequest(const char* table, const char* api, CAPPParamItem* items)
{
    // The reply's rows are operations, not warehouses: the answer's own event goes out instead.
    if (api != nullptr && !m_apiPaths[kPathInsert].IsEmpty() && m_apiPaths[kPathInsert] == api)
        return;
    CRZBaseDlg::AfterRequest(table, api, items);
}

void CRZWMSPalletOpDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    // Cleared whatever the result code, so a failed operation can be tried again.
    m_posting = false;
    // Only code 0 on the operation's own path is announced; the emptiness test keeps an unset path
    // from matching an empty api.
    if (code == 0 && api != nullptr && !m_apiPaths[kPathInsert].IsEmpty() && m_apiPaths[kPathInsert] == api) {
        // The warehouse list hears of the operation by the warehouse's id.
        CAPPParamItem holder;
        CAPPParamItem* warehouses = holder.AddArray("items");
        // Without a positive id the event still goes out, with an empty array.
        if (IsPositiveIntString(m_warehouseId.str()))
            warehouses->AddObject("item")->AddChild("id", m_warehouseId.str());
        PublishTableEvent(m_tableName, 1, warehouses);
    }
    // Entry throughout: the next 保存 sends the same operation again.
    m_editNew = 1;
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    UpdateButtons();
}

void CRZWMSPalletOpDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    // Comes after the base update so that the busy state has the last word on the save button.
    EnableItemById(kCmdSave, m_posting ? FALSE : TRUE);
}
