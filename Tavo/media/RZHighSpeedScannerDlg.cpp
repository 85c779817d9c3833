/*
 * Runs a receipt-photographing dialog. OnInitDialog builds the form, creates the preview window,
 * opens the camera and then lists the resolutions, in that order, because each step reads what the
 * one before it set up. Frames go from the capture device to the output device, and both are given
 * the same preview window. TakePhoto saves a frame, uploads it if asked to and adds a row to the
 * list; later uploading and opening work from that row. Form items and list rows hold UTF-8 text
 * while file paths are handled as GBK, so values are converted each time they cross between the
 * two.
 */
#include "Tavo/media/RZHighSpeedScannerDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/items/ListItem.h"

#include "platform/windows/MessageBoxApi.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/services/FolderPicker.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/media/VideoDevices.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/system/Files.h"
#include "platform/system/Profile.h"
#include "platform/system/Shell.h"
#include "platform/system/SysTime.h"
#include "platform/windows/MessageBoxApi.h"
#include "src/system/NumericSettings.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <cstdio>
#include <string>

namespace
{

constexpr const char* kScannerForm = "RZ_SHIPPING_ORDER";
constexpr const char* kScannerList = "file_list";
// The resolution box offers at most this many of the camera's formats.
constexpr int kScannerMaxSizes = 20;
constexpr int kScannerNameLimit = 96;        // bytes of the number kept in a file name
constexpr int kScannerMaxPhotosEach = 10000; // photos of one waybill in one folder

// The argument is taken by value, so the in-place conversion leaves the caller's string as it was.
CString ScannerUtf8(CString text)
{
    GbkToUtf8(text);
    return text;
}

CString ScannerGbk(CString text)
{
    Utf8ToGbk(text);
    return text;
}

// The trail range covers ASCII letters and the backslash (0x5C), so a caller must test for a pair
// before it looks at a byte on its own, and must then skip both bytes.
bool ScannerIsGbkPair(unsigned char lead, unsigned char trail)
{
    return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}

// A field of the left column at y below the top: its caption 70 wide, its box to boxWidth.
void PlaceScannerField(CControlItem& item, int left, int top, int boxWidth, int y)
{
    item.name_rc.SetRect(left, top + y, left + 70, top + y + 32);
    item.value_rc.SetRect(left + 70, top + y, left + boxWidth, top + y + 32);
}

} // namespace

// OnClose and OnDestroy are not virtual here; they are reached through these entries, and without
// them the camera would be stopped by the destructor alone.
BEGIN_MESSAGE_MAP(CRZHighSpeedScannerDlg, CRZBaseDlg)
ON_WM_CLOSE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CRZHighSpeedScannerDlg::CRZHighSpeedScannerDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    RegisterFormTemplate(kTemplate);
    m_captionText = "电子回单拍照上传";
    m_captionButtonFlags = 0x1 | 0x2;
    // These are the names BuildForm gives to the container and the list; the FindItem calls below
    // look them up by the same constants.
    m_tableName = kScannerForm;
    m_mainListName = kScannerList;
    m_editModify = 1;
}

// Covers a dialog object that goes away without having received WM_CLOSE or WM_DESTROY.
CRZHighSpeedScannerDlg::~CRZHighSpeedScannerDlg()
{
    StopCamera();
}

BOOL CRZHighSpeedScannerDlg::OnInitDialog()
{
    // The items are added before the base class initialises, so it meets a complete form.
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // This style gives the dialog a taskbar button of its own.
    ModifyStyleEx(0, WS_EX_APPWINDOW);
    const int margin = m_buttonMargin[0];
    // Under the caption band, as the form's items are.
    const int top = m_captionHeight + m_buttonMargin[1];
    CRect client;
    GetClientRect(&client);
    // The preview is 640 x 480 against the right margin, the same 4:3 shape as the default 1280 x
    // 960 frame. In a client area 960 wide with a margin of 8 it runs from x = 312 to 952.
    const CRect preview(client.Width() - margin - 640, top + 10, client.Width() - margin, top + 490);
    m_previewWnd.Create(this, preview, kPreviewId);
    SetWaybill(m_record);
    // The camera is opened before the resolutions are filled in, since FillResolutions leaves the
    // box empty while the device is closed and shows the size it really opened with.
    StartCamera();
    FillResolutions();
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZHighSpeedScannerDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    AddWaybillFields();
    AddCaptureSettings();
    AddPictureList();
}

// Lays the fields out in the strip left of the preview. The 652 taken from the width is the 640 of
// the preview and a gap of 12: with a width of 960 and a margin of 8, boxWidth is 292, the boxes
// end at x = 300 and the preview starts at 312.
void CRZHighSpeedScannerDlg::AddWaybillFields()
{
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 960;
    const int margin = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int boxWidth = width - 2 * margin - 652;
    auto* form = new CControlItem;
    form->name = kScannerForm;
    form->type = "container";
    form->db_type = "table";
    form->table_name = kScannerForm;
    // The id gets no caption or rectangle. SetWaybill fills it like the other children, and
    // TakePhoto reads it as the record a photo is uploaded to.
    auto* id = new CControlItem;
    id->name = "id";
    id->type = "id";
    id->db_type = "id";
    // A child that is not accepted still belongs to this function and has to be deleted here.
    if (!form->AddChild(id))
        delete id;
    // The first of each pair is a key: SetWaybill reads the record's value of that name, and
    // TakePhoto copies it under the same name into the list row.
    const char* fields[][2] = {{"number", "运单单号:"},       {"consignor_name", "发货单位:"},
                               {"goods_name", "货物名称:"},   {"piece", "件数:"},
                               {"weight", "重量:"},           {"volume", "体积:"},
                               {"receipt_descr", "回单描述:"}};
    // Seven fields of 32 starting at 10 end at 234, which is where AddCaptureSettings puts its
    // first item. Another field here means moving the offsets there too.
    int y = 10;
    for (const auto& [name, caption] : fields) {
        auto* item = new CControlItem;
        item->name = name;
        item->displayname = caption;
        item->type = "edit";
        item->db_type = "string";
        item->fmt |= kFmtReadOnly;
        PlaceScannerField(*item, margin, top, boxWidth, y);
        y += 32;
        if (!form->AddChild(item))
            delete item;
    }
    StyleFormItems(form);
    AddItem(form);
}

// Continues the column under the waybill fields with the same 32-pixel step: resolution at 234,
// check box at 266, folder at 298. These items stand beside the waybill container, not in it, so
// SetWaybill does not touch them.
void CRZHighSpeedScannerDlg::AddCaptureSettings()
{
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 960;
    const int margin = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int boxWidth = width - 2 * margin - 652;
    auto* sizes = new CControlItem;
    sizes->name = "video_size";
    sizes->displayname = "选择分辨率:";
    sizes->type = "combo";
    sizes->db_type = "string";
    sizes->fmt |= kFmtReadOnly;
    PlaceScannerField(*sizes, margin, top, boxWidth, 234);
    AddItem(sizes);

    CControlItem* direct = AddCheckBox("direct_upload", "实时上传", margin, top + 266, boxWidth, 32);
    // Just the value 1 ticks the box. TakePhoto likewise compares the item with "1".
    direct->value = ReadNumericSetting(settings::kScannerDirectUpload) == 1 ? "1" : "0";

    auto* folder = new CControlItem;
    folder->name = "file_path";
    folder->displayname = "保存位置:";
    folder->type = "edit";
    folder->db_type = "string";
    folder->fmt |= kFmtReadOnly;
    // SaveFolder answers in the local code page and the item holds UTF-8; TakePhoto converts the
    // text back before it builds a path.
    folder->value = ScannerUtf8(SaveFolder());
    PlaceScannerField(*folder, margin, top, boxWidth, 298);
    AddItem(folder);

    // The button ends 8 pixels short of the folder box's right edge: with a width of 960 and a
    // margin of 8 it spans 222 to 292, and the box ends at 300.
    AddButtonItem("small_button", "选择目录", kCmdChooseFolder, width - margin - 730, top + 330, 70, 22);
    AddButtonItem("print_button", "拍照", kCmdScreenshot, (width - margin - 746) / 2, top + 358, 90, 32);
    AddButtonItem("small_button", "回单上传", kCmdUploadPictures, width - margin - 726, top + 470, 70, 22);
}

void CRZHighSpeedScannerDlg::AddPictureList()
{
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 960;
    const int margin = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 700;
    auto* list = NewListItem(kScannerList, kScannerForm, CString(), "图片文件列表:");
    list->name_rc.SetRect(margin, top + 470, margin + 70, top + 494);
    list->value_rc.SetRect(margin, top + 494, width - margin, height - m_captionHeight - 8);
    // The names are the keys under which TakePhoto stores a row's values. UploadSelectedPhoto
    // depends on "file_name" and "id".
    const std::pair<const char*, const char*> columns[] = {{"number", "运单单号"},
                                                           {"consignor_name", "发货单位"},
                                                           {"is_uploaded", "状态"},
                                                           {"file_name", "照片文件名"},
                                                           {"id", "id"}};
    // The file name column takes the width the others leave. With a width of 960 and a margin of 8
    // it gets 624, and the five add up to 884 in a list 944 wide.
    const int columnWidths[] = {80, 80, 40, width - 2 * margin - 320, 60};
    for (size_t i = 0; i < std::size(columns); ++i) {
        auto* column = new CControlItem;
        column->name = columns[i].first;
        column->displayname = columns[i].second;
        column->db_type = "string";
        column->name_rc.SetRect(0, 0, columnWidths[i], 20);
        if (!list->AddChild(column))
            delete column;
    }
    AddItem(list);
    CreateItem(list);
    AlignListColumns(list);
    GetOrAddTableContainer(*list);
}

// Takes the folder stored in the profile, or "temp/" beside the program when none is stored. The
// closing "/" matters because FreePhotoPath joins folder and name without adding a separator.
CString CRZHighSpeedScannerDlg::SaveFolder() const
{
    CString folder = platform::GetAppProfileString("tavo", "receipt_file_path", "");
    if (folder.IsEmpty()) {
        folder = (platform::ProgramFolder() + "temp/").c_str();
        // The default folder beside the program is made when it is missing.
        (void)CreateDirectory(folder, nullptr);
    }
    if (folder.Right(1) != "/")
        folder += "/";
    return folder;
}

// Walks the container's children, so a field added there is filled without a change here. Values
// of the record that have no item of that name are ignored.
void CRZHighSpeedScannerDlg::SetWaybill(const CRZTable& record)
{
    CControlItem* form = FindItem(kScannerForm);
    if (form == nullptr)
        return;
    for (CControlItem* item : form->GetChildren())
        item->SetValue(record.GetValue(item->name));
}

// Gives 0 even when the machine has no camera, so the result is not proof of a device:
// FillResolutions checks it against the device list, and StartCamera relies on Open failing.
int CRZHighSpeedScannerDlg::ChosenDevice()
{
    const int index = GetSelectedVideoDevice();
    return index == -1 ? 0 : index;
}

void CRZHighSpeedScannerDlg::StartCamera()
{
    EnumVideoCaptureDevices();
    const int index = ChosenDevice();
    // Stores the index actually used, so a fallback to the first device becomes the recorded
    // choice.
    SaveSelectedVideoDevice(index);
    m_captureDevice.SetFrameSize(m_frameWidth, m_frameHeight);
    m_captureDevice.m_pWnd = &m_previewWnd;
    // Without a camera the dialog stays open with an empty preview, and TakePhoto returns false at
    // its IsOpen check.
    if (!m_captureDevice.Open(index))
        return;
    m_captureDevice.Start();
    StartOutput();
}

// Call it after the capture device has opened: the size is read from that device, which may have
// settled on another one than m_frameWidth x m_frameHeight. If the output cannot open, no sink is
// attached, but capture goes on.
void CRZHighSpeedScannerDlg::StartOutput()
{
    m_outputDevice.SetSourceSize(m_captureDevice.m_frameWidth, m_captureDevice.m_frameHeight);
    m_outputDevice.m_colorSpace = VIDEO_CSP_I420;
    m_outputDevice.m_pWnd = &m_previewWnd;
    if (m_outputDevice.Open())
        m_captureDevice.SetFrameSink(&m_outputDevice);
}

void CRZHighSpeedScannerDlg::FillResolutions()
{
    CControlItem* sizes = FindItem("video_size");
    CMyComboBox* box = item_windows::LiveComboOf(sizes);
    if (box == nullptr)
        return;
    box->ResetContent();
    const int index = ChosenDevice();
    if (!m_captureDevice.IsOpen() || index < 0 || static_cast<size_t>(index) >= g_videoCaptureDevices.size())
        return;
    const auto& formats = g_videoCaptureDevices[static_cast<size_t>(index)].formats;
    for (size_t i = 0; i < formats.size() && i < kScannerMaxSizes; ++i) {
        // A format without a width or height is taken as the end of the list, so nothing after it
        // is offered.
        if (formats[i].width == 0 || formats[i].height == 0)
            break;
        char text[32];
        // Writes the form ChangeResolution parses, for example "1280x960".
        std::snprintf(text, sizeof text, "%dx%d", formats[i].width, formats[i].height);
        box->AddItem(text, text, "", FALSE);
    }
    char actual[32];
    // Shows the size the device is running at, not the one that was asked for.
    std::snprintf(actual, sizeof actual, "%dx%d", m_captureDevice.m_frameWidth,
                  m_captureDevice.m_frameHeight);
    sizes->value = actual;
    box->SelectCode(actual, FALSE);
}

// Can run several times in one dialog's life, from OnClose, OnDestroy and the destructor, so
// anything added here must bear repeating.
void CRZHighSpeedScannerDlg::StopCamera()
{
    // Capture first: after it no frame reaches the output.
    m_captureDevice.Close();
    // The sink is detached before the output closes, so the capture device keeps no pointer to a
    // closed output.
    m_captureDevice.SetFrameSink(nullptr);
    m_outputDevice.Close();
}

// Returns 1 for the three commands handled here and the base class's answer for the rest.
int CRZHighSpeedScannerDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdScreenshot:
        (void)TakePhoto();
        return 1;
    case kCmdChooseFolder:
        ChooseSaveFolder();
        return 1;
    case kCmdUploadPictures:
        UploadSelectedPhoto();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

// Expects the number in GBK, since it looks for GBK pairs. "YD-2024/15" becomes "YD-2024_15-1":
// the slash is replaced, the inner "-" is kept and "-1" marks the first photo.
CString CRZHighSpeedScannerDlg::PhotoFileName(const CString& number)
{
    std::string name;
    bool named = false;
    const std::string text = number.str();
    // The limit is tested before a character is added, so a pair is never cut in half. With 95
    // bytes collected, a pair still goes in whole and makes 97; the "-1" comes on top.
    for (size_t i = 0; i < text.size() && name.size() < kScannerNameLimit; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (i + 1 < text.size() && ScannerIsGbkPair(c, static_cast<unsigned char>(text[i + 1]))) {
            name += text.substr(i, 2);
            named = true;
            ++i;
        } else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            name += static_cast<char>(c);
            named = true;
        } else {
            // A leading "-" would read as an option to the programs the photo is handed to.
            name += (c == '-' && !name.empty()) || c == '_' ? static_cast<char>(c) : '_';
        }
    }
    // Punctuation alone does not count as a name: "--/" is turned into "_-_", but named stays
    // false and the time is used instead.
    if (named)
        return CString((name + "-1").c_str());
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", now.wYear, now.wMonth, now.wDay, now.wHour,
                  now.wMinute, now.wSecond);
    return stamp;
}

CString CRZHighSpeedScannerDlg::FreePhotoPath(const CString& folder, const CString& name)
{
    // Another photo of the same waybill takes the next number rather than overwriting the
    // photo before it.
    std::string stem = name.str();
    // Removes one "-1" so that the counter replaces it: "A1-1" is followed by "A1-2", not
    // "A1-1-2". A number that itself ends in "-1" keeps its own, as "A-1-1" is followed by
    // "A-1-2".
    if (stem.size() > 2 && stem.compare(stem.size() - 2, 2, "-1") == 0)
        stem.resize(stem.size() - 2);
    CString path = folder + name + ".jpg";
    // A name without "-1", such as a time stamp, gets "-2" on its first clash, as when two photos
    // fall in one second. The count is bounded; 9999 is the last number tried.
    for (int next = 2; PathFileExists(path.GetString()) && next < kScannerMaxPhotosEach; ++next)
        path = folder + CString((stem + "-" + std::to_string(next)).c_str()) + ".jpg";
    return path;
}

bool CRZHighSpeedScannerDlg::TakePhoto()
{
    if (!m_captureDevice.IsOpen())
        return false;
    // The form's value is UTF-8, and PhotoFileName needs GBK to recognise Chinese characters.
    const CString number = ScannerGbk(GetItemValue(kScannerForm, "number"));
    CString folder =
        ScannerGbk(FindItem("file_path") != nullptr ? FindItem("file_path")->GetValue() : CString());
    if (folder.IsEmpty())
        folder = SaveFolder();
    const CString path = FreePhotoPath(folder, PhotoFileName(number));
    // Nothing is uploaded or listed until the file has been written.
    if (!m_captureDevice.SaveFrame(path))
        return false;
    // Stored as the exact GBK path. OnListActivate looks it up after converting the row's UTF-8
    // name back, so both must be built the same way.
    m_writtenFiles.insert(path.str());
    const CString id = GetItemValue(kScannerForm, "id");
    const CControlItem* direct = FindItem("direct_upload");
    const bool upload = direct != nullptr && direct->GetValue() == "1";
    // There are three outcomes: a positive id with the box ticked uploads, a ticked box without
    // such an id warns, and an unticked box just lists the photo for a later upload.
    if (IsPositiveIntString(id.str()) && upload) {
        UploadRecordFile(path, m_attachmentType, id);
    } else if (upload) {
        // Without a waybill the photo has nowhere to go: the user learns so, and where it is.
        const CString text =
            "照片已保存为 " + path + "\n没有选中运单，照片未上传：请先在回单列表中选中运单。";
        ::MessageBox(GetSafeHwnd(), text, "", MB_ICONWARNING);
    }
    // The row takes the waybill's values as they are now, id included, so a photo stays tied to
    // its waybill after SetWaybill shows another one.
    auto* record = new CRZTable;
    if (const CControlItem* form = FindItem(kScannerForm)) {
        for (const CControlItem* item : form->GetChildren())
            record->SetValue(item->name.str(), item->GetValue());
    }
    record->SetValue("direct_upload", direct != nullptr ? direct->GetValue() : CString("0"));
    record->SetValue("file_name", ScannerUtf8(path));
    // A result of 0 means the list did not take the record, which must then be deleted here;
    // otherwise it is no longer this function's to free.
    if (AddRecordToList(record, FindItem(kScannerList), -1) == 0)
        delete record;
    UpdateButtons();
    return true;
}

// Uses the id in the row, not the one in the form, which may have moved on to another waybill. A
// row without a positive id is left alone.
void CRZHighSpeedScannerDlg::UploadSelectedPhoto()
{
    const CControlItem* list = FindItem(kScannerList);
    const CRZTable* record = list != nullptr ? item_windows::GetSelectedRecord(*list) : nullptr;
    if (record == nullptr)
        return;
    const CString path = ScannerGbk(record->GetValue("file_name"));
    const CString id = record->GetValue("id");
    if (IsPositiveIntString(id.str()) && !path.IsEmpty())
        UploadRecordFile(path, m_attachmentType, id);
}

void CRZHighSpeedScannerDlg::ChooseSaveFolder()
{
    CString folder = BrowseForFolder(this);
    // An empty answer means no folder was picked, and the current one stays.
    if (folder.IsEmpty())
        return;
    if (folder.Right(1) != "/")
        folder += "/";
    (void)platform::WriteAppProfileString("tavo", "receipt_file_path", folder);
    // Both places need the new folder: the next photo reads this item, while the next opening of
    // the dialog reads the profile.
    if (CControlItem* item = FindItem("file_path"))
        item->SetValue(ScannerUtf8(folder));
}

void CRZHighSpeedScannerDlg::ChangeResolution(const CString& text)
{
    const std::string chosen = text.str();
    const size_t cut = chosen.find('x');
    // Exactly one "x" is accepted. "1280x960" is cut at position 4 into 1280 and 960; "1280x960x2"
    // is turned away before the camera is touched.
    if (cut == std::string::npos || chosen.find('x', cut + 1) != std::string::npos)
        return;
    // The size is handed over before Open, so the device has to be closed and opened again for a
    // new one.
    m_captureDevice.Close();
    EnumVideoCaptureDevices();
    const int index = ChosenDevice();
    m_frameWidth = std::atoi(chosen.substr(0, cut).c_str());
    m_frameHeight = std::atoi(chosen.substr(cut + 1).c_str());
    SaveSelectedVideoDevice(index);
    m_captureDevice.SetFrameSize(m_frameWidth, m_frameHeight);
    m_captureDevice.m_pWnd = &m_previewWnd;
    if (!m_captureDevice.Open(index))
        return;
    // The output was opened for the old frame size. It is detached and closed before capture
    // restarts, and StartOutput then opens it with the new size.
    m_captureDevice.SetFrameSink(nullptr);
    m_outputDevice.Close();
    m_captureDevice.Start();
    StartOutput();
}

void CRZHighSpeedScannerDlg::OnItemChanged(int /*code*/, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "video_size")
        ChangeResolution(item->GetValue());
}

void CRZHighSpeedScannerDlg::OnItemModified(int /*code*/, int id)
{
    const CControlItem* item = FindItemById(id);
    // The tick is stored as soon as it changes, without waiting for the dialog to close.
    if (item != nullptr && item->name == "direct_upload")
        (void)platform::WriteAppProfileInt("tavo", "direct_upload", item->GetValue() == "1" ? 1 : 0);
}

void CRZHighSpeedScannerDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CControlItem* list = FindItem(kScannerList);
    const CRZTable* record = list != nullptr ? item_windows::GetSelectedRecord(*list) : nullptr;
    if (record == nullptr)
        return;
    const CString path = ScannerGbk(record->GetValue("file_name"));
    // A row whose path is not in the set does nothing when activated; the others open in the
    // program registered for the file type.
    if (m_writtenFiles.count(path.str()) != 0)
        ShellExecute(GetSafeHwnd(), "open", path, nullptr, nullptr, SW_SHOWNORMAL);
}

void CRZHighSpeedScannerDlg::OnListSelChanged(int /*code*/, int /*listId*/)
{
    UpdateButtons();
}

// Runs at start, after each photo and on a change of selection, because the upload button depends
// on a row being selected.
void CRZHighSpeedScannerDlg::UpdateButtons()
{
    const CControlItem* list = FindItem(kScannerList);
    EnableItemById(kCmdUploadPictures,
                   list != nullptr && item_windows::GetSelectedRecord(*list) != nullptr ? TRUE : FALSE);
}

void CRZHighSpeedScannerDlg::OnClose()
{
    // Capture ends while the preview window still exists.
    StopCamera();
    CMyDialog::OnClose();
}

// Reached also when the dialog ends without WM_CLOSE, for instance through EndDialog.
void CRZHighSpeedScannerDlg::OnDestroy()
{
    CMyDialog::OnDestroy();
    StopCamera();
}
