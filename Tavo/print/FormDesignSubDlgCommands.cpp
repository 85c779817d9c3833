// The designer page's commands: the tree's menu, fonts, pictures, export and import of layout
// files, and the paper-size conversion.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/print/FormDesignSubDlg.h"

#include "Tavo/print/BillSubDlg.h"
#include "Tavo/print/RZGetWidthAndHeightDlg.h"
#include "Tavo/print/SetFontDlg.h"
#include "Tavo/print/defaults/DefaultLayouts.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/gdi/GdiPlus.h"
#include "platform/gdi/GdiPlusStream.h"
#include "platform/system/Files.h"
#include "platform/windows/FileDialog.h"
#include "platform/windows/Menu.h"
#include "src/crypto/Base64.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/Encoding.h"
#include "src/xml/XMLDocument.h"
#include "src/xml/XMLParamTree.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{

// Resource id under which RegisterTreeMenu stores the tree's context menu and OnTreeRightClick
// loads it again; the two must use the same number.
constexpr UINT kTreeMenu = 585;
// A layout file is at most what one reply of the service may carry.
constexpr long kMaxLayoutFileBytes = 0x7fffff;

// Describes the menu in code, so LoadMenu finds it without a resource script. It has to run before
// the first LoadMenu of kTreeMenu. The static flag is shared by every designer page, so only the
// first right click registers the menu.
void RegisterTreeMenu()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // The entries sit inside one popup because a menu bar itself cannot be tracked as a context
    // menu; OnTreeRightClick fetches this popup with GetSubMenu(0), so it must stay the first
    // entry.
    MenuResourceItem main{MF_POPUP, 0, "main", {}};
    main.items = {{MF_STRING, kCmdMenuAddSubItems, "添加子项", {}},
                  {MF_STRING, kCmdMenuApplyToDepartment, "应用到其他部门", {}},
                  {MF_STRING, kCmdMenuChoosePicture, "选择图片", {}},
                  {MF_STRING, kCmdMenuTitleFont, "设置标题字体", {}},
                  {MF_STRING, kCmdMenuContentFont, "设置内容字体", {}},
                  {MF_SEPARATOR, 0, "", {}},
                  {MF_STRING, kCmdMenuExportDesign, "导出", {}},
                  {MF_STRING, kCmdMenuImportDesign, "导入", {}},
                  {MF_SEPARATOR, 0, "", {}},
                  {MF_STRING, kCmdMenuDefaultDesign, "使用默认", {}},
                  {MF_STRING, kCmdMenuClearAll, "删除全部", {}}};
    RegisterMenuResource(kTreeMenu, {main});
}

// Null counts as no picture, so callers may pass the current item or the item of an unselected
// tree unchecked.
bool IsPictureKind(const CControlItem* item)
{
    return item != nullptr && (item->type == ControlKind::Jpg || item->type == ControlKind::Png);
}

// The whole file, or false when it cannot be read or is larger than the limit.
bool ReadWholeFile(const CString& path, long limit, std::string& bytes)
{
    FILE* file = _tfopen(path, "rb");
    if (file == nullptr)
        return false;
    bytes.clear();
    char buffer[65536];
    bool fits = true;
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
        bytes.append(buffer, got);
        // Checked after each block, so a huge file is given up early instead of being read whole.
        // A file of exactly the limit passes: with 2097152 bytes, 32 full blocks fit and one more
        // byte fails. On false the buffer may hold a partial file, and callers must not use it.
        if (static_cast<long>(bytes.size()) > limit) {
            fits = false;
            break;
        }
    }
    std::fclose(file);
    return fits;
}

// Whether the bytes decode as a picture; a file that does not would only bloat the template.
bool DecodesAsPicture(const std::string& bytes)
{
    IStream* stream =
        SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    if (stream == nullptr)
        return false;
    std::unique_ptr<Gdiplus::Image> image(Gdiplus::Image::FromStream(stream));
    stream->Release();
    // GDI+ can hand back an image object even for bytes it could not decode, so the object alone
    // proves nothing; the status and a size above zero are what accept the picture.
    return image && image->GetLastStatus() == Gdiplus::Ok && image->GetWidth() > 0 && image->GetHeight() > 0;
}

} // namespace

// Routes the page's buttons and the tree menu's entries by id. A return of 1 means handled; ids
// without a case go to the base page, so a new menu entry needs both a line in RegisterTreeMenu
// and a case here.
int CFormDesignSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdConvertPaperSize:
        OnConvertPaperSize();
        return 1;
    case kCmdDisableTemplate:
        DisableTemplate();
        return 1;
    case kCmdDelete:
        DeleteTemplate();
        return 1;
    case kCmdMenuApplyToDepartment:
        OnApplyToDepartment();
        return 1;
    case kCmdCloseForm:
    case kCmdExit:
        // The qualified call ends the dialog through the plain CDialog handler and bypasses
        // overrides of OnOK in the classes between.
        CDialog::OnOK();
        return 1;
    case kCmdMenuAddSubItems:
        OnAddSubItems();
        return 1;
    case kCmdMenuChoosePicture:
        OnChoosePicture();
        return 1;
    case kCmdMenuTitleFont:
        OnSetTitleFont();
        return 1;
    case kCmdMenuContentFont:
        OnSetContentFont();
        return 1;
    case kCmdMenuExportDesign:
        OnExportTemplate();
        return 1;
    case kCmdMenuImportDesign:
        OnImportTemplate();
        return 1;
    case kCmdMenuClearAll:
        OnClearAllItems();
        return 1;
    case kCmdMenuDefaultDesign:
        OnUseDefault();
        return 1;
    default:
        return CRZManageSubDlg::OnCommandId(code, id);
    }
}

void CFormDesignSubDlg::OnTreeRightClick(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
    RegisterTreeMenu();
    CMenu menu;
    if (!menu.LoadMenu(kTreeMenu))
        return;
    CMenu* main = menu.GetSubMenu(0);
    if (main == nullptr)
        return;
    // An empty layout has nothing worth handing to another department; a root without children
    // counts as empty.
    if (!m_root || m_root->GetChildCount() == 0)
        main->EnableMenuItem(kCmdMenuApplyToDepartment, MF_BYCOMMAND | MF_GRAYED);
    if (!OffersDefaultLayout(m_billType))
        main->EnableMenuItem(kCmdMenuDefaultDesign, MF_BYCOMMAND | MF_GRAYED);
    HTREEITEM node = m_tree.GetSelectedItem();
    // Each tree node carries its CControlItem pointer as item data, so the selected node leads
    // straight to the element. With no node selected the item is null and the picture entry is
    // greyed.
    auto* item = node != nullptr ? reinterpret_cast<CControlItem*>(m_tree.GetItemData(node)) : nullptr;
    main->EnableMenuItem(kCmdMenuChoosePicture,
                         MF_BYCOMMAND | (IsPictureKind(item) ? MF_ENABLED : MF_GRAYED));
    // The font and picture commands work on m_currentItem, not on the tree, so it is set before
    // the menu opens. Without a selected node the earlier current item stays.
    if (item != nullptr)
        m_currentItem = item;
    CPoint point;
    GetCursorPos(&point);
    // The menu takes screen coordinates, which is what GetCursorPos gives. The chosen entry
    // reaches this page as a command and not as a return value.
    main->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CFormDesignSubDlg::OnAddSubItems()
{
    if (m_canvas == nullptr || m_canvas->GetSafeHwnd() == nullptr)
        return;
    // The canvas is given the page's document kind first, so that it is in place when the adding
    // starts.
    m_canvas->m_layoutType = m_billType;
    m_canvas->AddSubItems();
}

void CFormDesignSubDlg::OnClearAllItems()
{
    if (m_canvas != nullptr)
        m_canvas->ClearAllItems();
}

void CFormDesignSubDlg::OnUseDefault()
{
    // A null result means the kind has no built-in layout, and the one being edited stays.
    // Otherwise ownership of the new tree moves to the page through ReplaceLayout.
    if (std::unique_ptr<CControlItem> root = BuildDefaultLayout(m_billType))
        ReplaceLayout(std::move(root));
}

// Shared by the two font commands: TRUE sets the title font of the current item, FALSE its content
// font. Cancelling the dialog changes nothing.
void CFormDesignSubDlg::SetFontOfCurrent(BOOL caption)
{
    if (m_currentItem == nullptr)
        return;
    CSetFontDlg dialog(this);
    dialog.m_requestedWidth = 320;
    dialog.m_requestedHeight = 340;
    dialog.m_initialWidth = 320;
    dialog.m_initialHeight = 340;
    if (dialog.DoModal() != IDOK)
        return;
    CString face = dialog.m_record.GetValue("font_name");
    // The record holds the face name in UTF-8, while the item is given GBK; the conversion works
    // in place and so must come before SetFontSpec.
    Utf8ToGbk(face);
    const int size = std::atoi(dialog.m_record.GetValue("font_size").GetString());
    const int weight = std::atoi(dialog.m_record.GetValue("font_weight").GetString());
    m_currentItem->SetFontSpec(face, size, weight, caption, TRUE);
    if (m_canvas != nullptr)
        m_canvas->Redraw();
    // Canvas and panel both show the item, so after the canvas is redrawn the panel is filled
    // again to match.
    m_panel.ShowElement(m_currentItem);
}

void CFormDesignSubDlg::OnSetTitleFont()
{
    SetFontOfCurrent(TRUE);
}

void CFormDesignSubDlg::OnSetContentFont()
{
    SetFontOfCurrent(FALSE);
}

void CFormDesignSubDlg::OnChoosePicture()
{
    if (!IsPictureKind(m_currentItem))
        return;
    const bool jpg = m_currentItem->type == ControlKind::Jpg;
    CFileDialog dialog(TRUE, jpg ? "jpg" : "png", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       jpg ? "pic(*.jpg;*.jpeg)|*.jpg;*jpeg|All Files (*.*)|*.*||"
                           : "pic(*.png)|*.png|All Files (*.*)|*.*||",
                       this);
    if (dialog.DoModal() != IDOK)
        return;
    (void)LoadPictureFile(dialog.GetPathName());
}

BOOL CFormDesignSubDlg::LoadPictureFile(const CString& path)
{
    // Tested here as well as in OnChoosePicture, because this method is public and can be called
    // without the file dialog.
    if (!IsPictureKind(m_currentItem))
        return FALSE;
    std::string bytes;
    // The order matters: the decoder only sees bytes that were read completely and are not empty.
    // All three failures end in the same warning and leave the item's old picture in place.
    if (!ReadWholeFile(path, kMaxPictureBytes, bytes) || bytes.empty() || !DecodesAsPicture(bytes)) {
        ShowWarning("该文件不存在，请重新选择正确格式的图片文件！");
        return FALSE;
    }
    // The picture is embedded in the layout as text, so the template does not depend on the file
    // afterwards. Base64 turns 3 bytes into 4 characters: a picture at the limit of 2097152 bytes
    // becomes 2796204 characters in each saved template.
    m_currentItem->value = Base64Encode(bytes).c_str();
    if (m_canvas != nullptr)
        m_canvas->Redraw();
    return TRUE;
}

CString CFormDesignSubDlg::ExportText() const
{
    if (!m_root)
        return {};
    const CString xml = m_root->WriteXml();
    // The writer turns quotes inside texts into entities, so a normal layout passes unchanged.
    std::string escaped;
    escaped.reserve(static_cast<size_t>(xml.GetLength()));
    for (const char* p = xml.GetString(); *p != '\0'; ++p) {
        if (*p == '"' || *p == '\'')
            escaped.push_back('\\');
        escaped.push_back(*p);
    }
    return CString(escaped.c_str());
}

void CFormDesignSubDlg::OnExportTemplate()
{
    CFileDialog dialog(FALSE, "xml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "模版文件(*.xml)|*.xml|All Files (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK || !m_root)
        return;
    const CString text = ExportText();
    theLog.Write(kLogInfo, "%s", text.GetString());
    // Binary mode writes the text byte for byte, without line-end translation. An existing file is
    // emptied on opening.
    FILE* file = _tfopen(dialog.GetPathName(), "w+b");
    if (file == nullptr)
        return;
    std::fwrite(text.GetString(), 1, static_cast<size_t>(text.GetLength()), file);
    std::fclose(file);
}

BOOL CFormDesignSubDlg::ImportText(const CString& bytes)
{
    if (bytes.IsEmpty() || bytes.GetLength() > kMaxLayoutFileBytes)
        return FALSE;
    CXMLDocument document;
    // All checks come before LoadLayout, which replaces the layout on the page; a text that does
    // not parse or whose root is not "item" therefore leaves the edited layout untouched.
    if (document.Parse(bytes.GetString(), bytes.GetLength()) < 1 || !document.root ||
        document.root->tag != "item")
        return FALSE;
    CAPPParamItem tree;
    XmlToParamItem(document.root.get(), &tree);
    LoadLayout(&tree);
    return TRUE;
}

void CFormDesignSubDlg::OnImportTemplate()
{
    CFileDialog dialog(TRUE, ".xml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "模版文件(*.xml)|*.xml|所有文件 (*.*)|*.*||", this);
    if (dialog.DoModal() != IDOK)
        return;
    std::string bytes;
    if (!ReadWholeFile(dialog.GetPathName(), kMaxLayoutFileBytes, bytes))
        return;
    (void)ImportText(CString(bytes.c_str()));
}

void CFormDesignSubDlg::OnConvertPaperSize()
{
    CRZGetWidthAndHeightDlg dialog(this);
    dialog.m_requestedWidth = 400;
    dialog.m_requestedHeight = 320;
    dialog.m_initialWidth = 400;
    dialog.m_initialHeight = 320;
    if (dialog.DoModal() != IDOK)
        return;
    // The numbers go on unscaled, and ConvertPaperSize takes tenths of a millimetre, so the
    // dialog's texts must be in that unit: A4 is 2100 by 2970. Text that is no number becomes 0.
    ConvertPaperSize(std::atof(dialog.m_width.GetString()), std::atof(dialog.m_height.GetString()));
}
