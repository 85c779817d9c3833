#include "Tavo/admin/settings/SetOptionsDlg.h"

#include "Tavo/admin/DialogItems.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RowMove.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{

constexpr int kOptionsPictureWidth = 60;
constexpr int kOptionsPictureHeight = 30;
constexpr int kOptionsButtonBar = 50;
constexpr UINT kOptionsChoiceFlags = kFmtCoded | kFmtReadOnly | kFmtFramed;
constexpr UINT kOptionsListFlags = kFmtNoSequence | kFmtFramed;
constexpr const char* kMyVehicleTypes = "/api/queryMyVehicleType";
constexpr const char* kAllVehicleTypes = "/api/queryVehicleType";

struct OptionsPicture {
    const char* name;
    int id;
    int images[3];
};

constexpr OptionsPicture kOptionsPictures[] = {
    {"select", kCmdSelect, {356, 357, 355}},
    {"remove", kCmdRemove, {359, 354, 358}},
    {"up", kCmdMoveUp, {349, 350, 348}},
    {"down", kCmdMoveDown, {352, 353, 351}},
};

CMyListCtrl* OptionsGrid(const CControlItem* list)
{
    return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
}

// A constant lookup that a list may narrow: of a type other than the unit ones, with at least
// two local constants.
bool OffersConstantType(const CControlItem& field)
{
    if (field.table_name != "RZ_CONSTANT")
        return false;
    const CString& type = field.table_type_item_value;
    if (type.IsEmpty() || type == "weight" || type == "volume")
        return false;
    CAPPParamItem constants;
    theLogisticsDB.QueryConstants(type, CString(), &constants);
    return constants.children.size() >= 2;
}

CString OptionCaption(const CControlItem& field)
{
    std::string caption = field.displayname.str();
    // ':' is never a GBK trail byte, so it can go byte by byte.
    caption.erase(std::remove(caption.begin(), caption.end(), ':'), caption.end());
    return CString(caption.c_str());
}

CControlItem* OptionsList(CMyDialog& dialog, const char* name, const char* caption, const CRect& captionRect,
                          const CRect& gridRect, int width, bool editable)
{
    if (CControlItem* found = dialog.FindItem(name))
        return found;
    CControlItem* list = NewRecordList(name, caption, nullptr, nullptr, kOptionsListFlags);
    list->grid_color = kPaletteOptionsGridLine;
    list->name_rc = captionRect;
    list->value_rc = gridRect;
    auto* descr = new CControlItem;
    descr->name = "descr";
    descr->displayname = "名称";
    descr->fmt |= kAlignRight;
    descr->name_rc.SetRect(0, 0, width, 0);
    if (editable) {
        descr->db_type = "string";
        descr->length = 64;
        descr->valuealign = kAlignLeft;
    }
    if (!list->AddChild(descr))
        delete descr;
    dialog.AddItem(list);
    dialog.MakeItemWindow(list);
    dialog.AlignListColumns(list);
    (void)dialog.GetOrAddTableContainer(*list);
    return list;
}

} // namespace

CSetOptionsDlg::CSetOptionsDlg(CWnd* pParentWnd) : CRZBaseDlg(kTemplate, pParentWnd)
{
    RegisterFormTemplate(kTemplate);
    m_captionText = "选项设置";
    m_buttonMargin[3] = kOptionsButtonBar;
    m_pageSize = 200;
    m_mainListName = kLeft;
}

std::unique_ptr<CMyDialog> CSetOptionsDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CSetOptionsDlg>(args);
    if (args.HasField("table_name")) {
        dialog->SetTableName(args.GetField("table_name"));
        // The opener's own form container: the fields whose choices can be narrowed.
        if (const auto* opener = dynamic_cast<const CMyDialog*>(args.owner))
            dialog->SetOpenerForm(opener->FindItem(args.GetField("table_name")));
    }
    return dialog;
}

std::vector<CSetOptionsDlg::OptionType> CSetOptionsDlg::CollectOptionTypes(const CControlItem* form)
{
    std::vector<OptionType> types;
    if (form == nullptr)
        return types;
    for (const CControlItem* field : form->GetChildren()) {
        if (field->table_name == "RZ_CONSTANT") {
            if (OffersConstantType(*field))
                types.emplace_back(OptionCaption(*field), field->table_type_item_value);
        } else if (field->type != ControlKind::List) {
            if (field->name == kVehicleType)
                types.emplace_back("车辆类型", kVehicleType);
        } else {
            for (const CControlItem* column : field->GetChildren())
                if (OffersConstantType(*column))
                    types.emplace_back(OptionCaption(*column), column->table_type_item_value);
        }
    }
    return types;
}

BOOL CSetOptionsDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* option = FindItem(kOptionName)) {
        for (const OptionType& type : CollectOptionTypes(m_openerForm))
            (void)option->AddItem(type.second, type.first, type.second, nullptr, nullptr, 0);
        item_windows::FillComboFromLookup(*option);
    }
    UpdateButtons();
    return TRUE;
}

void CSetOptionsDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int width = RequestedWidthOr(*this, 400);
    const int clientHeight = RequestedHeightOr(*this, 480) - m_captionHeight;
    const int listWidth = (width - 2 * left - 60) / 2;
    const int gridBottom = clientHeight - kOptionsButtonBar - m_buttonMargin[2] - 4;

    if (FindItem(kOptionName) == nullptr) {
        CControlItem* option = NewTextItem(kOptionName, "combo", "选项名称:");
        option->fmt |= kOptionsChoiceFlags;
        option->namealign = kAlignRight;
        option->name_rc.SetRect(left, top, left + 100, top + 30);
        option->value_rc.SetRect(left + 100, top, left + 260, top + 30);
        AddItem(option);
        StyleFormItems(option);
        MakeItemWindow(option);
    }
    int w = 60;
    int h = 24;
    MeasureButtonText("small_button", "使用默认", w, h, nullptr);
    (void)AddButtonItem("small_button", "使用默认", kCmdUseDefault, (width - 60) / 2 - w + 60, top + 60, w,
                        h);

    (void)OptionsList(*this, kLeft, "备选列表:", CRect(left, top + 70, left + listWidth, top + 90),
                      CRect(left, top + 90, left + listWidth, gridBottom), listWidth - 8, false);
    (void)OptionsList(
        *this, kRight,
        "已选列表:", CRect(left + listWidth + 60, top + 70, left + 2 * listWidth + 60, top + 90),
        CRect(left + listWidth + 60, top + 90, left + 2 * listWidth + 60, gridBottom), listWidth - 8, true);

    const int tops[] = {top + 170, top + 208, clientHeight / 2 + 60, clientHeight / 2 + 100};
    for (size_t i = 0; i < std::size(kOptionsPictures); ++i) {
        const OptionsPicture& picture = kOptionsPictures[i];
        if (FindItemById(picture.id) != nullptr)
            continue;
        auto* button = new CControlItem;
        button->type = "button";
        button->name = picture.name;
        button->id = picture.id;
        button->name_rc.SetRect(left + listWidth + 5, tops[i], left + listWidth + 5 + kOptionsPictureWidth,
                                tops[i] + kOptionsPictureHeight);
        button->value_rc.SetRect(0, 0, 50, 24);
        for (int slot = 0; slot < 3; ++slot)
            button->image_ids[slot] = picture.images[slot];
        AddItem(button);
        MakeItemWindow(button);
    }
    AddSaveExitButtons(true);
}

CString CSetOptionsDlg::ChosenType() const
{
    const CControlItem* option = FindItem(kOptionName);
    return option != nullptr ? option->GetValue() : CString();
}

void CSetOptionsDlg::OnItemChanged(int code, int id)
{
    if (const CControlItem* item = FindItemById(id); item != nullptr && item->window != nullptr) {
        if (item->name == kOptionName)
            LoadOptionLists();
        m_editModify = 1;
    }
    CRZBaseDlg::OnItemChanged(code, id);
    UpdateButtons();
}

int CSetOptionsDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdSelect:
        SelectRow();
        return 1;
    case kCmdRemove:
        RemoveSelected();
        return 1;
    case kCmdMoveUp:
        MoveRowUp();
        return 1;
    case kCmdMoveDown:
        MoveRowDown();
        return 1;
    case kCmdUseDefault: {
        const CString type = ChosenType();
        if (!type.IsEmpty()) {
            CSqlText forget("delete from RZ_OPTIONS where type=");
            forget.BindText(type);
            (void)theLogisticsDB.Execute(forget);
            LoadOptionLists();
        }
        return 1;
    }
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CSetOptionsDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    if (list == nullptr)
        return;
    if (list->name == kLeft)
        SelectRow();
    else if (list->name == kRight)
        RemoveSelected();
}

void CSetOptionsDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    const CMyListCtrl* left = OptionsGrid(FindItem(kLeft));
    const CMyListCtrl* right = OptionsGrid(FindItem(kRight));
    const BOOL leftRow = left != nullptr && left->GetSelectedItem() != 0 ? TRUE : FALSE;
    const BOOL rightRow = right != nullptr && right->GetSelectedItem() != 0 ? TRUE : FALSE;
    EnableItemById(kCmdSelect, leftRow);
    for (const int id : {kCmdRemove, kCmdMoveUp, kCmdMoveDown})
        EnableItemById(id, rightRow);
    EnableItemById(kCmdUseDefault, ChosenType().IsEmpty() ? FALSE : TRUE);
    // Nothing to save until a type was chosen and something changed.
    EnableItemById(kCmdSave, m_editModify != 0 && !ChosenType().IsEmpty() ? TRUE : FALSE);
}

void CSetOptionsDlg::ClearList(const char* listName)
{
    // The rows let go of their records before the container frees them.
    if (CMyListCtrl* grid = OptionsGrid(FindItem(listName)))
        grid->DeleteAllItems();
    if (CRZTableContainer* records = FindTableContainer(listName))
        records->Clear();
}

void CSetOptionsDlg::AppendRow(const char* listName, const CAPPParamItem& row)
{
    CControlItem* list = FindItem(listName);
    CRZTableContainer* records = FindTableContainer(listName);
    CMyListCtrl* grid = OptionsGrid(list);
    if (list == nullptr || records == nullptr || grid == nullptr)
        return;
    auto* record = new CRZTable;
    for (const auto& field : row.children)
        record->SetValue(field->name.c_str(), CString(field->value.c_str()));
    records->AddTable(record);
    const int rowId = item_windows::InsertListRow(*list, record, -1);
    if (rowId != 0)
        (void)grid->SetItemData(rowId, record);
}

void CSetOptionsDlg::LoadOptionLists()
{
    const CString type = ChosenType();
    if (type.IsEmpty())
        return;
    ++m_vehicleGeneration;
    if (type == kVehicleType) {
        QueryVehicleTypes(kRight, TRUE);
        return;
    }
    ClearList(kRight);
    CAPPParamItem chosen;
    theLogisticsDB.QueryOptions(type, CString(), &chosen);
    if (chosen.children.empty())
        theLogisticsDB.QueryConstants(type, CString(), &chosen);
    std::vector<std::string> shown;
    for (const auto& row : chosen.children) {
        AppendRow(kRight, *row);
        shown.push_back(row->GetChildValue("code"));
    }
    ClearList(kLeft);
    CAPPParamItem constants;
    theLogisticsDB.QueryConstants(type, CString(), &constants);
    for (const auto& row : constants.children)
        if (std::find(shown.begin(), shown.end(), row->GetChildValue("code")) == shown.end())
            AppendRow(kLeft, *row);
    UpdateButtons();
}

int CSetOptionsDlg::PostRequest(int seq, const char* api, const char* tag, int flags, CAPPParamItem* params,
                                int offset, int rows)
{
    // The branch's own vehicle types carry the choice they were asked for.
    if (api != nullptr && tag != nullptr && std::string(api) == kMyVehicleTypes && std::string(tag) == kRight)
        seq = m_vehicleGeneration;
    return CRZBaseDlg::PostRequest(seq, api, tag, flags, params, offset, rows);
}

void CSetOptionsDlg::OnQueryReply(CAPPParamItem* reply)
{
    const std::string api = GetParamValue(reply, "api");
    if (api == kMyVehicleTypes || api == kAllVehicleTypes) {
        // A reply for an earlier choice would fill the lists of another type.
        const bool current = ChosenType() == kVehicleType &&
                             (api != kMyVehicleTypes ||
                              std::atoi(GetParamValue(reply, "q_seq").c_str()) == m_vehicleGeneration);
        if (!current)
            return;
    }
    CRZBaseDlg::OnQueryReply(reply);
}

void CSetOptionsDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (tag == nullptr || ChosenType() != kVehicleType)
        return;
    if (std::string(tag) == kRight) {
        QueryVehicleTypes(kLeft, FALSE);
        return;
    }
    if (std::string(tag) != kLeft)
        return;
    // A type the branch already has is not offered again.
    CControlItem* left = FindItem(kLeft);
    CMyListCtrl* grid = OptionsGrid(left);
    CRZTableContainer* leftRecords = FindTableContainer(kLeft);
    const CRZTableContainer* rightRecords = FindTableContainer(kRight);
    if (grid == nullptr || leftRecords == nullptr || rightRecords == nullptr)
        return;
    for (int pos = grid->GetItemCount() - 1; pos >= 0; --pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr ||
            rightRecords->FindTable(kVehicleType, record->GetValue(kVehicleType)) == nullptr)
            continue;
        (void)grid->SetItemData(rowId, nullptr);
        (void)grid->DeleteItem(rowId);
        leftRecords->RemoveTable(record);
    }
    UpdateButtons();
}

void CSetOptionsDlg::FormatRecord(CAPPParamItem* row)
{
    CRZBaseDlg::FormatRecord(row);
    if (row == nullptr || row->FindChild(kVehicleType) == nullptr)
        return;
    row->SetChildValue("code", row->GetChildValue(kVehicleType));
    row->SetChildValue("descr", row->GetChildValue("name"));
}

void CSetOptionsDlg::MoveAcross(const char* from, const char* to)
{
    if (!MoveSelectedRow(*this, from, to))
        return;
    m_editModify = 1;
    UpdateButtons();
}

void CSetOptionsDlg::SelectRow()
{
    MoveAcross(kLeft, kRight);
}

void CSetOptionsDlg::RemoveSelected()
{
    MoveAcross(kRight, kLeft);
}

void CSetOptionsDlg::MoveRowUp()
{
    CMyDialog::MoveRowUp(FindItem(kRight));
    m_editModify = 1;
    UpdateButtons();
}

void CSetOptionsDlg::MoveRowDown()
{
    CMyDialog::MoveRowDown(FindItem(kRight));
    m_editModify = 1;
    UpdateButtons();
}

std::vector<CString> CSetOptionsDlg::ShownCodes(const char* listName) const
{
    std::vector<CString> codes;
    const CMyListCtrl* grid = OptionsGrid(FindItem(listName));
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
        if (const CRZTable* record = grid->GetItemData(grid->GetRowId(pos)))
            codes.push_back(record->GetValue("code"));
    return codes;
}

void CSetOptionsDlg::SaveForm(int /*code*/, int /*id*/)
{
    const CString type = GetItemText(kOptionName);
    if (type.IsEmpty())
        return;
    // The row order is the choice's order.
    if (CMyListCtrl* grid = OptionsGrid(FindItem(kRight)))
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos)))
                record->SetValue("seq", CString(std::to_string(pos + 1).c_str()));
    if (type == kVehicleType)
        SaveVehicleTypes();
    else
        SaveConstantOptions(type);
    m_editModify = 0;
    UpdateButtons();
}

void CSetOptionsDlg::SaveVehicleTypes()
{
    CAPPParamItem request;
    CAPPParamItem* item = request.AddChild("items", "")->AddChild("item", "");
    item->AddChild("department_id", m_record.GetValue("department_id").str());
    CAPPParamItem* types = item->AddChild("vehicle_types", "");
    if (const CRZTableContainer* records = FindTableContainer(kRight))
        records->AppendToItem(types);
    (void)PostSave("/api/updateMyVehicleType", "VEHICLE_TYPE", &request, 0);
}

void CSetOptionsDlg::SaveConstantOptions(const CString& type)
{
    CAPPParamItem chosen;
    if (const CRZTableContainer* records = FindTableContainer(kRight))
        records->AppendToItem(&chosen);
    std::vector<std::pair<int, std::string>> wanted;
    for (const auto& row : chosen.children) {
        row->SetChildValue("type", type.str());
        wanted.emplace_back(std::atoi(row->GetChildValue("seq").c_str()), row->GetChildValue("code"));
    }
    std::sort(wanted.begin(), wanted.end());
    if (theSession != nullptr)
        theSession->ReplaceOptions(type, &chosen);
    // The store keeps the whole choice or nothing of it; only a choice read back as saved is one.
    CAPPParamItem stored;
    theLogisticsDB.QueryOptions(type, CString(), &stored);
    bool saved = stored.children.size() == wanted.size();
    for (size_t i = 0; saved && i < wanted.size(); ++i)
        saved = stored.children[i]->GetChildValue("code") == wanted[i].second;
    if (saved)
        ShowBusyText("保存成功!", 0);
    else
        ShowWarning("保存失败！");
}
