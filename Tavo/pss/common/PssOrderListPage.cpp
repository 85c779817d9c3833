#include "Tavo/pss/common/PssOrderListPage.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/pss/common/PssOrderState.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kListLeft = 4;

// The fields between the dates and the state; the supplier's flags are the list's.
const QueryFieldDef kOrderBar[] = {
    {.name = "order_number", .caption = "单号:", .halfCaption = true, .length = 16},
    {.name = "supplier_name",
     .caption = "供应商:",
     .wide = true,
     .kind = "combo",
     .captionLess = 20,
     .lookupKey = "id",
     .lookupShown = "name",
     .emptyEntry = true,
     .length = 64},
};

const PssOrderForm kOrderForm{
    .dateCaption = "制单日期从:",
    .fields = kOrderBar,
    .stateName = "pss_state",
    .stateType = "order_state",
    .stateLength = 64,
    .stateValueLess = 20,
    .left = kListLeft,
    .listTop = 45 + 28,
    .listCaption = "订单列表:",
    .listFlags = kFmtListFilterRow | kFmtOwnColumns | kFmtListCheckBoxes | kFmtNumeric,
};

} // namespace

CRZPSSOrderListPage::CRZPSSOrderListPage(CWnd* pParentWnd, const PssOrderListVariant& variant)
    : CRZMainClientSubDlg(pParentWnd, variant.page), m_variant(variant)
{
    m_keyColumn = "order_number";
    // The service keeps these orders among the warehouse orders; their photos go with them.
    m_attachmentType = "wms_order";
    m_buttonMargin[0] = kListLeft;
    m_buttonMargin[1] = 0;
}

void CRZPSSOrderListPage::OnLayout()
{
    CControlItem* bar = ListQueryBar(*this);
    if (bar->FindItemSz("order_type") == nullptr) {
        // A condition both lists always send, "in" on the sales list too; the item has no window.
        CControlItem* kind = bar->AddItem("order_type", "", "in", "string", "", 16);
        kind->value = "in";
        kind->default_value = "in";
    }
    const bool firstPass = bar->FindItemSz("supplier_name") == nullptr;
    (void)LayoutPssOrderForm(*this, m_variant.page, kOrderForm, m_variant.stateFlags,
                             m_variant.exportTemplateId);
    if (CControlItem* supplier = bar->FindItemSz("supplier_name"); supplier != nullptr && firstPass)
        supplier->fmt |= m_variant.supplierFlags;
    CRZMainClientSubDlg::OnLayout();
}

int CRZPSSOrderListPage::OnCommandId(int code, int id)
{
    struct ApprovalStep {
        int command;
        const char* state;
        const char* path;
        const char* word;
    };
    // A command reaches the page from its button, a key or a post: one whose button the user's
    // rights leave out is refused however it comes.
    if (ToolRefused(m_variant.page.tools, id))
        return 1;
    const PssApprovalPaths& paths = m_variant.approval;
    const ApprovalStep steps[] = {
        {kCmdSubmit, "1", paths.submit, "申请审批"},
        {kCmdUnsubmit, "2", paths.unsubmit, "取消申请"},
        {kCmdApprove, "2", paths.approve, "批准"},
        {kCmdUnapprove, "3", paths.unapprove, "取消批准"},
    };
    for (const ApprovalStep& step : steps) {
        if (step.command == id) {
            RunBatchAction(step.state, step.path, step.word);
            return 1;
        }
    }
    if (id == m_variant.move.command || id == m_variant.move.reverseCommand) {
        PostStockMove(id == m_variant.move.reverseCommand);
        return 1;
    }
    switch (id) {
    case kCmdNew:
        OpenPssOrderDlg(1, m_variant.editorKind);
        return 1;
    case kCmdView:
        OpenPssOrderDlg(3, m_variant.editorKind);
        return 1;
    case kCmdChangeStockInTime:
    case kCmdAdd:
        return 1;
    case kCmdVerify: {
        CString text;
        VerifySelected(text);
        return 1;
    }
    case kCmdUnverify:
        UnverifySelected();
        return 1;
    case kCmdInvalidateEntry:
        InvalidateCurrent(code, id);
        return 1;
    case kCmdDelete:
        DeleteRecord(code, id);
        return 1;
    case kCmdUploadPictures:
        UploadPhotos(code, id);
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZPSSOrderListPage::OnListActivate(int /*code*/, int /*id*/)
{
    OpenPssOrderDlg(3, m_variant.editorKind);
}

void CRZPSSOrderListPage::OnModify(int /*code*/, int /*id*/)
{
    OpenPssOrderDlg(2, m_variant.editorKind);
}

void CRZPSSOrderListPage::PostStockMove(bool reverse)
{
    const CRZTable* row = GetCurrentRecord(FindItem(m_variant.page.mainList));
    if (row == nullptr)
        return;
    // The note number comes from the service: shown as an argument, never as a format.
    CString question("您确认要对单号为");
    question += CString(platform::Utf8ToGbkString(row->GetValue("io_number").str()).c_str());
    question += reverse ? m_variant.move.reverseQuestion : m_variant.move.question;
    if (AskYesNo(question) != 1)
        return;
    CAPPParamItem request;
    request.AddArray("items")->AddObject("item")->AddChild("id", row->GetValue("id").str());
    (void)PostSave(reverse ? m_variant.move.reversePath : m_variant.move.path, m_variant.page.mainList,
                   &request, 0);
}

void CRZPSSOrderListPage::UpdateButtons()
{
    const CRZTable* row = GetCurrentRecord(FindItem(m_variant.page.mainList));
    const PssOrderListButtons b =
        m_variant.buttonStates(row != nullptr ? pss_state::EffectiveState(*row) : CString());
    // Buttons the user's rights left out are passed over.
    SetToolStates(*this, {
                             {kCmdInvalidateEntry, b.invalidate},
                             {kCmdDelete, b.remove},
                             {kCmdSubmit, b.submit},
                             {kCmdUnsubmit, b.unsubmit},
                             {kCmdApprove, b.approve},
                             {kCmdUnapprove, b.unapprove},
                             {m_variant.move.command, b.move},
                             {m_variant.move.reverseCommand, b.unmove},
                             {kCmdVerify, b.verify},
                             {kCmdUnverify, b.unverify},
                             {kCmdUploadPictures, row != nullptr},
                         });
}
