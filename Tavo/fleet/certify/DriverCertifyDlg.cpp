/*
 * Builds and runs the editor of a driver's certification record: a column of fields, then a grid
 * of picture counts and upload buttons. The constructor sets the paths, OnInitDialog builds the
 * form, locks it for a stored record and loads the data. A picture button's id leads back to its
 * entry in kPictureKinds, whose kind is kept in m_pictureKind for UploadPhotos. That method lets
 * the user pick files, checks each one and opens the upload dialog for those that pass.
 */
#include "Tavo/fleet/certify/DriverCertifyDlg.h"
#include "Tavo/fleet/FleetRecordForm.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/certify/DriverCertifyFiles.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/services/AttachmentFiles.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/windows/FileDialog.h"
#include "src/text/StrUtil.h"

#include <iterator>
#include <string_view>
#include <vector>

namespace
{

constexpr int kCertifyFirstPictureId = 2400;

// One field a row; a combo lists the constants of its own name, read-only. A new record is a
// driver of type C.
const FormField kCertifyFields[] = {
    {.name = "drv_name", .colour = FieldColour::Required},
    {.name = "drv_mobile", .colour = FieldColour::Required},
    {.name = "drv_type", .kind = "combo", .defaultValue = "C"},
    {.name = "drv_qca_no"},
    {.name = "veh_number"},
    {.name = "veh_color", .kind = "combo"},
    {.name = "veh_type", .kind = "combo"},
    {.name = "veh_size", .kind = "combo"},
    {.name = "veh_bn"},
};

// One picture kind: the name sent as the upload's type, the button's caption, and its place in the
// grid, with row and column counted from 1.
struct PictureKind {
    const char* kind;
    const char* caption;
    int row;
    int column;
};

// The position in this table fixes the button id: drv_face is at index 5, so its button is 2405.
const PictureKind kPictureKinds[] = {
    {"drv_id_front", "身份证正面", 1, 1},  {"drv_id_back", "身份证反面", 1, 2},
    {"drv_license", "驾驶证", 1, 3},       {"drv_license_sub", "驾驶证副页", 2, 1},
    {"drv_qca", "从业资格证", 2, 2},       {"drv_face", "人脸图像", 2, 3},
    {"veh_license", "行驶证正本", 3, 1},   {"veh_license_sub", "行驶证副本", 3, 2},
    {"veh_transport", "道路运输证", 3, 3}, {"drv_veh", "人车合照", 4, 1},
};

const PictureKind* PictureKindOf(const CString& name)
{
    for (const PictureKind& kind : kPictureKinds)
        if (name == kind.kind)
            return &kind;
    return nullptr;
}

constexpr DWORD kCertifyPickFlags =
    OFN_ALLOWMULTISELECT | OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
// The room for all names of one multiple selection together, not for each name.
constexpr DWORD kCertifyNamesSize = 4000;

} // namespace

CDriverCertifyDlg::CDriverCertifyDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpFleetRecordEditor(*this, "司机认证信息", kTable, "/api/queryDriverCertify",
                           "/api/insertDriverCertify", "/api/updateDriverCertify");
}

// The form must exist before it can be locked, and the record is read only after that.
// UpdateButtons comes last, because it looks at is_auth in the record.
BOOL CDriverCertifyDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (!m_editNew)
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, FALSE);
    ReloadRecord(CString());
    UpdateButtons();
    return TRUE;
}

void CDriverCertifyDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    // Without a requested width the layout takes 500, which leaves 340 for the values.
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 500;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_driver_certify");
    auto* form = NewFormItem(kTable, "table");
    (void)form->AddHiddenId("id", m_record.GetValue("id"));
    const FormGrid grid{.left = 20,
                        .top = 10,
                        .captionWidth = 90,
                        .valueWidth = width - 160,
                        .rowHeight = 36,
                        .fieldHeight = 32};
    for (int row = 0; row < static_cast<int>(std::size(kCertifyFields)); ++row) {
        const FormField& field = kCertifyFields[row];
        auto* item = new CControlItem;
        item->name = field.name;
        (void)ApplyColumnDef(item, table, field.kind, grid.left, grid.RowTop(row), grid.captionWidth,
                             grid.valueWidth, grid.FieldHeight(), true);
        UseFleetFormFaces(*item);
        if (field.colour == FieldColour::Required) {
            item->valuealign |= kAlignRequired;
            item->value_color = kPaletteRequiredCaption;
        }
        if (std::string_view(field.kind) == "combo")
            SetConstantLookup(item, field.name, kFmtReadOnly);
        // A stored record gets no default, so that one is not mistaken for its own value.
        if (field.defaultValue != nullptr && m_editNew) {
            item->value = field.defaultValue;
            item->default_value = item->value;
        }
        // A field the form does not accept still belongs to this method and is freed here.
        if (!form->AddChild(item))
            delete item;
    }
    // Added before the pictures, because AddPictureItem looks the form up by name to put the
    // counts into it.
    AddItem(form);
    StyleFormItems(form);
    const int x0 = (width - 372) / 2;
    // Indexed by PictureKind::row; the leading 0 fills the unused index, as rows start at 1. At
    // width 500 x0 is 64, so drv_qca in row 2, column 2 lands at x 194, y 377.
    const int rows[] = {0, 341, 377, 413, 449};
    for (const PictureKind& kind : kPictureKinds)
        AddPictureItem(kind.kind, kind.caption, x0 + 130 * (kind.column - 1), rows[kind.row]);
    AddEditExitButtons(true, false);
}

// The kind must be one from kPictureKinds, since the button id is worked out from its position
// there.
void CDriverCertifyDlg::AddPictureItem(const char* kind, const char* caption, int x, int y)
{
    // The count sits in the record form, so that the record's reply fills it; the form's lock
    // never reaches the buttons.
    if (CControlItem* form = FindItem(kTable)) {
        auto* count = new CControlItem;
        count->name = CString(kind) + "_count";
        count->type = "edit";
        count->db_type = "int";
        count->fmt |= kFmtReadOnly;
        // The caption rectangle has no width, so the count shows its value alone, 40 wide, with
        // the button starting 4 to its right.
        count->name_rc.SetRect(x, y, x, y + 22);
        count->value_rc.SetRect(x, y, x + 40, y + 22);
        if (!form->AddChild(count))
            delete count;
    }
    const int index = static_cast<int>(PictureKindOf(kind) - kPictureKinds);
    if (CControlItem* button =
            AddButtonItem("small_button", caption, kCertifyFirstPictureId + index, x + 44, y, 80, 22))
        button->name = kind;
}

int CDriverCertifyDlg::OnCommandId(int code, int id)
{
    // Ids below the first picture button give a negative index and, like those past the table, go
    // to the base.
    const int index = id - kCertifyFirstPictureId;
    if (index >= 0 && index < static_cast<int>(std::size(kPictureKinds))) {
        m_pictureKind = kPictureKinds[index].kind;
        UploadPhotos(code, id);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

// Does nothing until the record has a positive id, as the uploads are filed under it; a new,
// unsaved record therefore opens no picker.
void CDriverCertifyDlg::UploadPhotos(int /*code*/, int /*id*/)
{
    const CString recordId = m_record.GetValue("id");
    if (!IsPositiveIntString(recordId.str()) || m_pictureKind.IsEmpty())
        return;
    const CString uploadUrl = GetUploadFileAddress();
    if (uploadUrl.IsEmpty())
        return;
    // Zero-filled, because the file dialog takes text already in the buffer as the initial file
    // name.
    std::vector<char> names(kCertifyNamesSize, '\0');
    CFileDialog picker(TRUE, "jpg", nullptr, kCertifyPickFlags,
                       "jpg(*.jpg;*.jpeg;*.png)|*.jpg;*.jpeg;*.png|All Files (*.*)|*.*||", this);
    picker.m_ofn.lpstrFile = names.data();
    picker.m_ofn.nMaxFile = kCertifyNamesSize;
    if (picker.DoModal() != IDOK)
        return;
    // All paths are collected before the first upload dialog opens.
    std::vector<CString> paths;
    for (POSITION position = picker.GetStartPosition(); position != nullptr;)
        paths.push_back(picker.GetNextPathName(position));
    for (const CString& path : paths) {
        // Files of other names are not offered for upload at all.
        if (AttachmentFileType(path).IsEmpty())
            continue;
        // The bytes decide, not the name: a renamed file of another kind never leaves.
        const DriverPictureFile file = CheckDriverPicture(path.str());
        if (file.check != DriverPictureCheck::Ok) {
            // A refused file gets its own warning and the loop goes on, so one bad file does not
            // stop the others.
            ShowWarning(DriverPictureMessage(file.check));
            continue;
        }
        DialogOpenArgs args;
        args.owner = this;
        args.mode = 1; // upload
        args.SetField("id", recordId);
        args.SetField("type", m_pictureKind);
        args.SetField("file_path", path);
        args.SetField("upload_url", uploadUrl);
        args.SetField("media_type", "image");
        args.SetField("media_subtype", file.subtype.c_str());
        (void)OpenDialogModal("CUploadDownLoadPicDlg", args);
    }
}

void CDriverCertifyDlg::UpdateButtons()
{
    // Once is_auth is "1" the pictures can no longer be changed; any other value, an empty one
    // included, leaves the buttons enabled.
    const BOOL open = m_record.GetValue("is_auth") == "1" ? FALSE : TRUE;
    for (std::size_t n = 0; n < std::size(kPictureKinds); ++n)
        EnableItemById(kCertifyFirstPictureId + static_cast<int>(n), open);
}
