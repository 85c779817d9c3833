/*
 * Lets the user choose, fee by fee, how a cost is shared out, and stores the choice for the
 * current department and one owner table. The opener's arguments give the table and the fee
 * fields; one row is made for each field that the table knows. The stored choices are then queried
 * and laid over those rows, so the rows must exist before the reply is handled. Saving sends all
 * rows together, with the share types as they stand in the grid.
 */
#include "Tavo/wms/feeshare/SetFeeSharedTypeDlg.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>
#include <vector>

namespace
{

// Names the list item, the target of the query and the save, and the list that FillListFromReply
// accepts, so all of them must use this constant.
constexpr const char* kShareList = "fee_share_type_list";
constexpr int kShareMargin = 10;

struct ShareTypeOption {
    const char* code;
    const char* text;
};

// The code is what is stored and sent, the text what the user sees. "manual" is also the column's
// default in BuildLayout, so it must stay among the codes.
constexpr ShareTypeOption kShareTypeOptions[] = {{"manual", "手工输入"}, {"fee", "运单运费"},
                                                 {"bill", "按票"},       {"piece", "件数"},
                                                 {"weight", "重量"},     {"volume", "体积"}};

} // namespace

// The fourth margin, 50, is the strip BuildLayout leaves free below the list for the buttons.
CSetFeeSharedTypeDlg::CSetFeeSharedTypeDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "设置费用分摊方式", "RZ_FEE_SHARE_TYPE", kShareList, "/api/queryFeeShareType");
    m_apiPaths[kPathUpdate] = "/api/updateFeeShareType";
    m_editModify = 1;
    m_buttonMargin[3] = 50;
}

CSetFeeSharedTypeDlg::~CSetFeeSharedTypeDlg()
{
    // The grid's rows point at the list's records; they go first.
    if (CMyListCtrl* grid = ShareGrid())
        grid->DeleteAllItems();
}

// A missing or non-positive size falls back to 500 by 600. The names in "fee_fields" are split at
// commas and empty ones skipped, so "a,,b" gives two fields. The dialog owns the fields it makes,
// and m_feeFields merely points at them; without that argument the pointer is not set here, and
// OnInitDialog adds no rows while it is null.
std::unique_ptr<CMyDialog> CSetFeeSharedTypeDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CSetFeeSharedTypeDlg>(args.owner);
    dialog->SetDialogSize(args.width > 0 ? args.width : 500, args.height > 0 ? args.height : 600);
    dialog->m_ownerTable = args.GetField("table_name");
    if (args.HasField("fee_fields")) {
        dialog->m_ownFeeFields = std::make_unique<CControlItem>();
        std::vector<std::string> names;
        SplitString(args.GetField("fee_fields").str(), ",", names);
        for (const std::string& name : names) {
            if (!name.empty())
                (void)dialog->m_ownFeeFields->AddItem(name.c_str(), "", "", "money", "edit", 16);
        }
        dialog->m_feeFields = dialog->m_ownFeeFields.get();
    }
    return dialog;
}

// Looks the grid up on each call instead of keeping a pointer; callers must expect null.
CMyListCtrl* CSetFeeSharedTypeDlg::ShareGrid() const
{
    return ListGridOf(FindItemIn("", kShareList));
}

void CSetFeeSharedTypeDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth;
    const int height = m_requestedHeight - m_captionHeight;
    auto* list = NewListItem(kShareList, m_tableName, "ui_table_fee_share_type", CString());
    list->fmt = kFmtFramed | kFmtListNoSorting | kFmtSequenceName;
    list->row_height = 40;
    CControlItem* name = list->AddItem("fee_name", "费用名称", "", "string", "", 64);
    if (name)
        name->name_rc.SetRect(0, 0, 160, 0);
    CControlItem* share = list->AddItem("share_type", "分摊方式", "manual", "string", "combo", 16);
    if (share) {
        // At a width of 500 the list is 480 wide; the fee name takes 160 and this column 500 - 20
        // - 240 = 240, which leaves 80 over.
        share->name_rc.SetRect(0, 0, width - 2 * kShareMargin - 240, 0);
        share->default_value = "manual";
        share->fmt |= kFmtCoded | kFmtReadOnly;
        for (const ShareTypeOption& option : kShareTypeOptions)
            (void)share->AddItem(option.code, option.text, option.code, nullptr, nullptr, 0);
    }
    list->value_rc.SetRect(kShareMargin, kShareMargin, width - kShareMargin, height - m_buttonMargin[3]);
    AddItem(list);
    CreateItem(list);
    GetOrAddTableContainer(*list);
    AddSaveExitButtons(true);
}

BOOL CSetFeeSharedTypeDlg::OnInitDialog()
{
    // The list has to be in place before the base sets the dialog up and before the rows are added
    // below.
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    CControlItem* list = FindItemIn("", kShareList);
    if (m_feeFields == nullptr || ShareGrid() == nullptr || m_ownerTable.IsEmpty())
        return TRUE;
    // Fields the owner table does not have are left out, as there is no column to take a caption
    // from. The caption is turned from GBK into UTF-8 for the grid.
    if (const CControlItem* table = theTableContainer.FindTable(m_ownerTable.str())) {
        for (const CControlItem* field : m_feeFields->GetChildren()) {
            const CControlItem* column = table->FindItemSz(field->name.str().c_str());
            if (column == nullptr)
                continue;
            auto* record = new CRZTable;
            record->SetValue("fee_type", field->name);
            record->SetValue("fee_name", platform::GbkToUtf8String(column->displayname.str()).c_str());
            // A result of 0 means the list did not take the record, so it is still ours to delete;
            // otherwise it must not be freed here.
            if (AddRecordToList(record, list, -1) == 0)
                delete record;
        }
    }
    // Asked for last: the reply only fills rows that already exist.
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("table_name", m_ownerTable.str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kShareList, &params, 0, 50, 1);
    return TRUE;
}

// Matches the reply to the rows by "fee_type" and adds no rows: a stored fee without a row is
// ignored, and a row without a stored fee keeps its value. The type goes into both the record and
// the cell, because SaveForm reads it from the cell.
void CSetFeeSharedTypeDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int /*offset*/)
{
    CMyListCtrl* grid = ShareGrid();
    if (list == nullptr || list->name != kShareList || grid == nullptr || rows == nullptr)
        return;
    grid->BeginUpdate();
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr)
            continue;
        const std::string feeType = record->GetValue("fee_type").str();
        for (const auto& row : rows->children) {
            if (row->GetChildValue("fee_type") != feeType)
                continue;
            // The first stored record of a fee wins.
            const CString shareType(row->GetChildValue("share_type").c_str());
            record->SetValue("share_type", shareType);
            grid->SetItemValueByName(rowId, "share_type", shareType);
            break;
        }
    }
    grid->EndUpdate();
}

// The base goes first, so that the state of the save button set here is the one that stays.
void CSetFeeSharedTypeDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    const CMyListCtrl* grid = ShareGrid();
    EnableItemById(kCmdSave, grid != nullptr && grid->GetItemCount() > 0 ? TRUE : FALSE);
}

// Sends every row that has a record, changed or not. The share type is read from the cell, the fee
// type from the record. Numbers count only the rows sent: of three rows with no record in the
// middle, the others become 1 and 2. Nothing is posted if no row is left.
void CSetFeeSharedTypeDlg::SaveForm(int /*code*/, int /*id*/)
{
    CMyListCtrl* grid = ShareGrid();
    if (grid == nullptr)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    const std::string department = DialogEnvironment().GetCurrentDepartmentId().str();
    int seq = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr)
            continue;
        const std::string number = std::to_string(++seq);
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("department_id", department);
        item->AddChild("table_name", m_ownerTable.str());
        item->AddChild("fee_type", record->GetValue("fee_type").str());
        item->AddChild("share_type", grid->GetItemValueByName(rowId, "share_type").str());
        item->AddChild("iseq", number);
        // The number sent is kept in the record too, so the two agree.
        record->SetValue("iseq", number.c_str());
    }
    if (items->children.empty())
        return;
    (void)PostSave(m_apiPaths[kPathUpdate], kShareList, &params, 0);
}
