// File and folder pickers over QFileDialog, or the answers a test scripted.

#include "platform/windows/FileDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/base/CodePage.h"
#include "platform/base/QtText.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/WindowSystem.h"
#include "platform/windows/Wnd.h"

using namespace platform::detail;

using platform::qt::FromGbk;
using platform::qt::ToGbk;

namespace
{

// The picker's own words (Qt's built-in texts, as Qt spells them) in the language of the rest of
// the program: Qt ships its translations apart, and no program text goes through it.
class CFileDialogWords final : public QTranslator
{
  public:
    // The base class calls itself empty until a translation file is loaded. The words here are
    // compiled in, so Qt has to be told that there are some.
    bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        // The keys must equal Qt's source texts to the byte, with their '&' marks and line breaks,
        // which is why "&Save" and "Save" both stand here.
        static const struct {
            const char* english;
            const char16_t* chinese;
        } kWords[] = {
            {"Look in:", u"查找范围:"},
            {"File &name:", u"文件名(&N):"},
            {"Files of type:", u"文件类型:"},
            {"Directory:", u"文件夹:"},
            {"Directories", u"文件夹"},
            {"&Open", u"打开(&O)"},
            {"&Save", u"保存(&S)"},
            {"Save", u"保存(&S)"},
            {"&Choose", u"选择(&C)"},
            {"Open", u"打开"},
            {"Save As", u"另存为"},
            {"Find Directory", u"选择文件夹"},
            {"Cancel", u"取消"},
            {"OK", u"确定"},
            {"&Yes", u"是(&Y)"},
            {"&No", u"否(&N)"},
            {"Back", u"后退"},
            {"Forward", u"前进"},
            {"Parent Directory", u"上一级"},
            {"Create New Folder", u"新建文件夹"},
            {"New Folder", u"新建文件夹"},
            {"&New Folder", u"新建文件夹(&N)"},
            {"List View", u"列表"},
            {"Detail View", u"详细信息"},
            {"Recent Places", u"最近访问的位置"},
            {"Sidebar", u"侧栏"},
            {"Files", u"文件"},
            {"&Rename", u"重命名(&R)"},
            {"&Delete", u"删除(&D)"},
            {"Delete", u"删除"},
            {"Show &hidden files", u"显示隐藏文件(&H)"},
            {"Name", u"名称"},
            {"Size", u"大小"},
            {"Type", u"类型"},
            {"Kind", u"类型"},
            {"Date Modified", u"修改日期"},
            {"Computer", u"计算机"},
            {"All Files (*)", u"所有文件 (*)"},
            {"%1\nFile not found.\nPlease verify the correct file name was given.",
             u"%1\n找不到文件。\n请检查文件名是否正确。"},
            {"%1\nDirectory not found.\nPlease verify the correct directory name was given.",
             u"%1\n找不到文件夹。\n请检查文件夹名是否正确。"},
            {"%1 already exists.\nDo you want to replace it?", u"%1 已存在。\n要替换它吗？"},
            {"'%1' is write protected.\nDo you want to delete it anyway?", u"“%1”是只读的。\n仍要删除它吗？"},
            {"Are you sure you want to delete '%1'?", u"确实要删除“%1”吗？"},
            {"Could not delete directory.", u"无法删除文件夹。"},
        };
        if (source == nullptr)
            return QString();
        for (const auto& word : kWords) {
            // The context is ignored, so a listed text is translated wherever Qt asks for it, not
            // only in the picker.
            if (std::strcmp(word.english, source) == 0)
                return QString::fromUtf16(word.chinese);
        }
        // A null string tells Qt that this translator has no answer, so it goes on to the next one
        // and in the end shows the source text.
        return QString();
    }
};

// Installs the translator on the first call and keeps it for the life of the program; later calls
// do nothing. The application object must exist first, so callers run EnsureApplication before
// this.
void InstallFileDialogWords()
{
    static CFileDialogWords* words = nullptr;
    if (words == nullptr) {
        words = new CFileDialogWords;
        QCoreApplication::installTranslator(words);
    }
}

// The picker's list in the rest of the program's words and date form: Qt writes a file's size,
// kind and time in the system's locale and its own words, which on a desktop set to another
// language read "12 bytes", "JPEG image" and "12/30/26 9:05 AM".
class CPickerListWords final : public QIdentityProxyModel
{
  public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Roles other than the shown text, such as icons and alignment, pass through unchanged, as
        // does everything when the source is not a file system model.
        if (role != Qt::DisplayRole || files == nullptr || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        // The index belongs to this proxy; the file system model accepts only its own indexes, so
        // it is mapped before any question about the file.
        const QModelIndex source = mapToSource(index);
        const bool folder = files->isDir(source);
        switch (index.column()) {
        case 1:
            // Sizes round up to whole KB: 1 byte and 1024 bytes both show "1 KB", 1025 bytes show
            // "2 KB", and an empty file shows "0 KB".
            return folder ? QString()
                          : QString::number((files->size(source) + 1023) / 1024) + QStringLiteral(" KB");
        case 2: {
            if (folder)
                return QString::fromUtf16(u"文件夹");
            // Only the part after the last dot counts: "a.tar.gz" is listed as "GZ 文件", and a name
            // without a suffix as plain "文件".
            const QString suffix = files->fileInfo(source).suffix().toUpper();
            return suffix.isEmpty() ? QString::fromUtf16(u"文件") : suffix + QString::fromUtf16(u" 文件");
        }
        case 3:
            // A fixed pattern keeps the system locale out. Month, day and hour carry no leading
            // zero: 2026/3/5 9:05.
            return files->lastModified(source).toString(QStringLiteral("yyyy/M/d H:mm"));
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

// The picker being shown (at most one runs at a time, modally).
QPointer<QFileDialog> g_shown;

// The window a picker belongs to: its owner's top-level window, else the active one.
HWND PickerOwner(HWND owner)
{
    // A control may be given as owner; its top-level window is the one to centre on. A hidden one
    // is passed over for the active window.
    HWND root = owner != nullptr ? GetAncestor(owner, GA_ROOT) : nullptr;
    if (root == nullptr || !IsWindowVisible(root))
        root = GetActiveWindow();
    // The fallback must be visible too. Null makes PlacePicker centre on the screen and leave the
    // picker without a parent.
    return root != nullptr && IsWindowVisible(root) ? root : nullptr;
}

// Opens centred on its owner (or the screen), inside the work area, in front of the owner.
void PlacePicker(QFileDialog& dialog, HWND owner)
{
    // The size has to be settled first, since the centring below is computed from it.
    dialog.adjustSize();
    QRect area = dialog.screen() != nullptr ? dialog.screen()->availableGeometry() : QRect();
    QRect over = area;
    if (owner != nullptr) {
        RECT r{};
        GetWindowRect(owner, &r);
        // RECT's right and bottom lie just outside the window, so the differences are its full
        // width and height.
        over = QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
        // Passing the window flags again keeps the picker a window of its own; setParent without
        // them would turn it into a child widget inside the owner.
        if (WindowRecord* rec = Find(owner); rec != nullptr && rec->widget != nullptr)
            dialog.setParent(rec->widget->window(), dialog.windowFlags());
    }
    const QSize size = dialog.size();
    // An owner at left 100 and 800 wide with a picker 600 wide gives x = 100 + 200 / 2 = 200.
    int x = over.left() + (over.width() - size.width()) / 2;
    int y = over.top() + (over.height() - size.height()) / 2;
    if (!area.isEmpty()) {
        // QRect::right() is the last pixel inside, hence the + 1. In an area from 0 to 1919, a
        // picker 600 wide wanted at 1500 moves to 1320. The left and top limits are applied last,
        // so a picker larger than the area keeps its top left corner in view.
        x = std::max(std::min(x, area.right() + 1 - size.width()), area.left());
        y = std::max(std::min(y, area.bottom() + 1 - size.height()), area.top());
    }
    dialog.move(x, y);
}

// Qt's own picker, so that it speaks the program's language on every desktop, its list written
// as the rest of the program writes sizes, kinds and times; placed, then run modally.
int RunPicker(QFileDialog& dialog, HWND owner)
{
    // The translated words, the proxy model and the child widgets that the test functions look up
    // by name exist only in Qt's own dialog, not in a native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    // The dialog is the proxy's parent and so deletes it.
    dialog.setProxyModel(new CPickerListWords(&dialog));
    PlacePicker(dialog, PickerOwner(owner));
    // Posted messages keep arriving while the picker is up.
    EnsureQueueWake();
    // Set only around exec, so FileDialogShown and AnswerFileDialog find a picker just while its
    // nested loop runs. They have to be called from inside that loop.
    g_shown = &dialog;
    const int result = dialog.exec();
    g_shown = nullptr;
    return result;
}

// Text as the user reads it, in GBK: the marks for keyboard shortcuts are dropped, so "打开(&O)"
// becomes "打开(O)".
std::string WidgetText(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    return ToGbk(plain);
}

// "desc\0pattern;pattern\0...\0\0" to Qt's "desc (pattern pattern);;...". A description that
// already ends in its patterns ("All Files (*.*)") is shown once, as Windows shows it: Qt reads
// the patterns from its closing brackets.
QString QtFilter(LPCTSTR filter)
{
    QStringList parts;
    // Each pass takes one description and its patterns, stepping over the zero after each. An
    // empty string where a description should start ends the list; a null or empty filter yields
    // an empty result.
    for (const char* p = filter; p != nullptr && *p != '\0';) {
        std::string desc = p;
        p += desc.size() + 1;
        // A description with no patterns after it is dropped.
        if (*p == '\0')
            break;
        std::string patterns = p;
        p += patterns.size() + 1;
        QString list = FromGbk(patterns);
        // Qt separates patterns by spaces, Windows by semicolons.
        list.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString shown = FromGbk(desc);
        // The description gets the same replacement so that the comparison below can match:
        // "Images (*.jpg;*.png)" with "*.jpg;*.png" is shown once, as "Images (*.jpg *.png)".
        // "Text" with "*.txt" becomes "Text (*.txt)".
        shown.replace(QLatin1Char(';'), QLatin1Char(' '));
        if (shown.endsWith(QString(QStringLiteral("(") + list + QStringLiteral(")"))))
            parts << shown;
        else
            parts << shown + QStringLiteral(" (") + list + QLatin1Char(')');
    }
    return parts.join(QStringLiteral(";;"));
}

// Returns the chosen paths in GBK, or an empty list when the picker was cancelled. It only reads
// ofn; Store writes the result.
std::vector<std::string> Ask(bool open, const OPENFILENAME& ofn)
{
    std::vector<std::string> chosen;
    // A scripted answer is taken before any Qt object is made, so no picker appears. An empty one
    // counts as cancelled.
    if (TakeFileAnswer(chosen))
        return chosen;
    EnsureApplication();
    InstallFileDialogWords();
    QFileDialog dialog(nullptr, ofn.lpstrTitle != nullptr ? FromGbk(ofn.lpstrTitle) : QString(),
                       ofn.lpstrInitialDir != nullptr ? FromGbk(ofn.lpstrInitialDir) : QString(),
                       QtFilter(ofn.lpstrFilter));
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Saving keeps Qt's default file mode, which accepts the name of a file that does not exist
    // yet.
    if (open)
        dialog.setFileMode((ofn.Flags & OFN_ALLOWMULTISELECT) != 0 ? QFileDialog::ExistingFiles
                                                                   : QFileDialog::ExistingFile);
    // Qt asks before overwriting unless told not to, so the option is the reverse of the flag.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (ofn.Flags & OFN_OVERWRITEPROMPT) == 0);
    // Qt adds the suffix to a typed name that has none. Store does so again for answers that did
    // not pass through the picker.
    if (ofn.lpstrDefExt != nullptr)
        dialog.setDefaultSuffix(FromGbk(ofn.lpstrDefExt));
    if (ofn.lpstrFile != nullptr && *ofn.lpstrFile != '\0')
        dialog.selectFile(FromGbk(ofn.lpstrFile));
    if (RunPicker(dialog, ofn.hwndOwner) != QDialog::Accepted)
        return chosen;
    for (const QString& file : dialog.selectedFiles())
        chosen.push_back(ToGbk(file));
    return chosen;
}

// Writes the choice into the caller's buffers; false when it does not fit.
bool Store(OPENFILENAME& ofn, std::vector<std::string> chosen, bool save)
{
    // An empty list means cancelled. Without a buffer there is nowhere to put the path, which the
    // caller sees as the same FALSE.
    if (chosen.empty() || ofn.lpstrFile == nullptr || ofn.nMaxFile == 0)
        return false;
    if (save && ofn.lpstrDefExt != nullptr && *ofn.lpstrDefExt != '\0') {
        std::string& path = chosen.front();
        size_t slash = path.find_last_of('/');
        // The search starts at the last slash so that a dot in a folder name does not count: with
        // "txt", "/a.b/report" becomes "/a.b/report.txt", while "/a.b/report.old" stays.
        if (path.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos)
            path += std::string(".") + ofn.lpstrDefExt;
    }
    std::string first = chosen.front();
    size_t slash = first.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : first.substr(0, slash);
    std::string buffer;
    WORD offset = 0;
    if (chosen.size() == 1) {
        // The zero is part of the string, so buffer.size() counts it in the check below. For
        // "/d/a.txt" the last slash is at 2 and the name starts at 3.
        buffer = first + '\0';
        offset = static_cast<WORD>(slash == std::string::npos ? 0 : slash + 1);
    } else {
        // Several files: the folder, then each name, each ended by a zero, and a final zero.
        buffer = folder + '\0';
        // "/d/a.txt" and "/d/b.txt" are stored as "/d\0a.txt\0b.txt\0\0" with offset 3. The byte
        // before the offset is then a zero, where a single path has a slash; CFileDialog tells the
        // two forms apart by it. The folder is taken from the first path, so all files must share
        // it.
        offset = static_cast<WORD>(buffer.size());
        for (const std::string& path : chosen)
            buffer += path.substr(path.find_last_of('/') + 1) + '\0';
        buffer += '\0';
    }
    // Checked before anything is written, so a choice that is too long leaves the caller's
    // structure and buffers as they were. The size includes the closing zeros, so an exact fit
    // passes.
    if (buffer.size() > ofn.nMaxFile)
        return false;
    std::memcpy(ofn.lpstrFile, buffer.data(), buffer.size());
    ofn.nFileOffset = offset;
    // For several files the name stays empty, which gives extension offset 0 and an empty title.
    std::string name = chosen.size() == 1 ? first.substr(offset) : std::string();
    size_t dot = name.find_last_of('.');
    // Index of the first character after the last dot, or 0 without a dot. In "/d/a.txt" the name
    // starts at 3 and its dot is at 1, so the result is 3 + 2 = 5.
    ofn.nFileExtension =
        static_cast<WORD>(dot == std::string::npos ? 0 : offset + static_cast<WORD>(dot + 1));
    if (ofn.lpstrFileTitle != nullptr && ofn.nMaxFileTitle > 0) {
        // A title that does not fit is cut short, not refused; one byte is kept for the zero.
        size_t n = std::min(name.size(), static_cast<size_t>(ofn.nMaxFileTitle) - 1);
        std::memcpy(ofn.lpstrFileTitle, name.data(), n);
        ofn.lpstrFileTitle[n] = '\0';
    }
    return true;
}

} // namespace

BOOL GetOpenFileName(LPOPENFILENAME lpofn)
{
    if (lpofn == nullptr)
        return FALSE;
    return Store(*lpofn, Ask(true, *lpofn), false) ? TRUE : FALSE;
}

BOOL GetSaveFileName(LPOPENFILENAME lpofn)
{
    if (lpofn == nullptr)
        return FALSE;
    return Store(*lpofn, Ask(false, *lpofn), true) ? TRUE : FALSE;
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_file(MAX_PATH, '\0')
{
    if (lpszFilter != nullptr) {
        m_filter = lpszFilter;
        // Bars become the zeros that QtFilter walks over. The zero added after the loop, together
        // with the one that ends c_str(), closes the list even when the caller left out the final
        // bars: "Text|*.txt" still ends in two zeros.
        for (char& c : m_filter) {
            if (c == '|')
                c = '\0';
        }
        m_filter += '\0';
    }
    if (lpszDefExt != nullptr)
        m_defExt = lpszDefExt;
    // The buffer starts out all zeros and its last byte is never copied over, so a long name is
    // cut but still ended.
    if (lpszFileName != nullptr)
        std::strncpy(m_file.data(), lpszFileName, m_file.size() - 1);
    m_ofn.hwndOwner = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    // These pointers lead into this object's own strings and buffer, which must not be resized or
    // reassigned while m_ofn is in use. The getters read through m_ofn, so a caller may point
    // lpstrFile at a larger buffer, with nMaxFile to match, before DoModal.
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.lpstrFile = m_file.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_file.size());
    m_ofn.lpstrDefExt = m_defExt.empty() ? nullptr : m_defExt.c_str();
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
}

INT_PTR CFileDialog::DoModal()
{
    BOOL ok = m_bOpenFileDialog ? GetOpenFileName(&m_ofn) : GetSaveFileName(&m_ofn);
    // IDCANCEL also covers a choice that did not fit the buffer.
    return ok ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const
{
    // A zero before the name offset marks the form for several files; the path is then joined from
    // the folder and the first name.
    if (m_ofn.nFileOffset > 0 && m_ofn.lpstrFile[m_ofn.nFileOffset - 1] == '\0')
        return GetFolderPath() + "/" + CString(m_ofn.lpstrFile + m_ofn.nFileOffset);
    return CString(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileName() const
{
    // The offset leads to the name in both forms; with several files this is the first one.
    return CString(m_ofn.lpstrFile + m_ofn.nFileOffset);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    // The last dot decides: "a.tar.gz" has the extension "gz", returned without its dot, and the
    // title "a.tar".
    int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const
{
    // With several files the buffer begins with the folder alone, ended by its own zero. A single
    // path is cut at its last slash instead, and one without a slash gives an empty folder.
    if (m_ofn.nFileOffset > 0 && m_ofn.lpstrFile[m_ofn.nFileOffset - 1] == '\0')
        return CString(m_ofn.lpstrFile);
    CString path(m_ofn.lpstrFile);
    int slash = path.ReverseFind('/');
    return slash < 0 ? CString() : path.Left(slash);
}

POSITION CFileDialog::GetStartPosition() const
{
    if (m_ofn.lpstrFile == nullptr || m_ofn.lpstrFile[0] == '\0')
        return nullptr;
    // The position is a pointer to a name inside lpstrFile, so it holds only as long as that
    // buffer is unchanged.
    return reinterpret_cast<POSITION>(m_ofn.lpstrFile + m_ofn.nFileOffset);
}

CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    const char* name = reinterpret_cast<const char*>(pos);
    bool several = m_ofn.nFileOffset > 0 && m_ofn.lpstrFile[m_ofn.nFileOffset - 1] == '\0';
    if (name == nullptr)
        return CString();
    // A single choice is already a full path, and the null position ends the caller's loop.
    if (!several) {
        pos = nullptr;
        return CString(m_ofn.lpstrFile);
    }
    CString path = CString(m_ofn.lpstrFile) + "/" + CString(name);
    // The next name starts after this one's zero; a second zero there is the end of the list. For
    // "/d\0a.txt\0b.txt\0\0" the first call returns "/d/a.txt" and moves to "b.txt"; the second
    // returns "/d/b.txt" and sets pos to null.
    const char* next = name + std::strlen(name) + 1;
    pos = *next == '\0' ? nullptr : reinterpret_cast<POSITION>(const_cast<char*>(next));
    return path;
}

LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO lpbi)
{
    std::vector<std::string> chosen;
    // As in Ask, a scripted answer replaces the picker.
    if (!TakeFileAnswer(chosen)) {
        EnsureApplication();
        InstallFileDialogWords();
        QFileDialog dialog(nullptr, lpbi != nullptr && lpbi->lpszTitle != nullptr ? FromGbk(lpbi->lpszTitle)
                                                                                  : QString());
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        // The type box of a folder picker shows its one filter once the picker settles: name it
        // as the folder kind, or the default "All Files (*)" takes the box after it showed 文件夹.
        dialog.setNameFilter(QString::fromUtf16(u"文件夹"));
        if (RunPicker(dialog, lpbi != nullptr ? lpbi->hwndOwner : nullptr) == QDialog::Accepted &&
            !dialog.selectedFiles().isEmpty())
            chosen.push_back(ToGbk(dialog.selectedFiles().front()));
    }
    if (chosen.empty())
        return nullptr;
    const std::string& path = chosen.front();
    if (lpbi != nullptr && lpbi->pszDisplayName != nullptr) {
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
        // taken as the name.
        std::string name = path.substr(path.find_last_of('/') + 1);
        size_t n = std::min(name.size(), static_cast<size_t>(MAX_PATH - 1));
        std::memcpy(lpbi->pszDisplayName, name.data(), n);
        lpbi->pszDisplayName[n] = '\0';
    }
    // The item list is the path itself, in memory that CoTaskMemFree releases.
    auto* list = static_cast<char*>(std::malloc(path.size() + 1));
    if (list == nullptr)
        return nullptr;
    std::memcpy(list, path.c_str(), path.size() + 1);
    return reinterpret_cast<LPITEMIDLIST>(list);
}

BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPTSTR pszPath)
{
    if (pidl == nullptr || pszPath == nullptr)
        return FALSE;
    // Reads the list as the zero-ended path that SHBrowseForFolder stored, so only lists from
    // there can be passed.
    const char* path = reinterpret_cast<const char*>(pidl);
    size_t length = std::strlen(path);
    // The caller's buffer is taken to hold MAX_PATH bytes, the closing zero included; a longer
    // path is refused, not cut.
    if (length >= MAX_PATH)
        return FALSE;
    std::memcpy(pszPath, path, length + 1);
    return TRUE;
}

void CoTaskMemFree(void* pv)
{
    // Pairs with the malloc in SHBrowseForFolder. Null is accepted, so the result of a cancelled
    // picker may be passed too.
    std::free(pv);
}

platform::test::ShownFileDialog platform::test::FileDialogShown()
{
    ShownFileDialog shown;
    QFileDialog* dialog = g_shown.data();
    // With no picker on screen the result keeps its default values.
    if (dialog == nullptr || !dialog->isVisible())
        return shown;
    shown.open = true;
    const QRect frame = dialog->frameGeometry();
    // QRect's right and bottom are the last pixels inside, RECT's lie one beyond, hence the + 1.
    shown.box = RECT{frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1};
    shown.title = WidgetText(dialog->windowTitle());
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty())
            shown.texts.push_back(WidgetText(label->text()));
    }
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty())
            shown.texts.push_back(WidgetText(button->text()));
    }
    // Qt's object name for the box of file types; if no such widget is found, fileTypes stays
    // empty.
    if (const auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < types->count(); ++i)
            shown.fileTypes.push_back(ToGbk(types->itemText(i)));
    if (const auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"))) {
        // The view's model is the proxy set in RunPicker, so the columns read as the user sees
        // them. Qt reads folders in the background, so a folder just opened may not list all its
        // rows yet.
        const QAbstractItemModel* model = list->model();
        const QModelIndex folder = list->rootIndex();
        for (int row = 0; model != nullptr && row < model->rowCount(folder); ++row) {
            std::vector<std::string> columns;
            for (int column = 0; column < model->columnCount(folder); ++column)
                columns.push_back(ToGbk(model->index(row, column, folder).data().toString()));
            shown.listed.push_back(std::move(columns));
        }
    }
    return shown;
}

bool platform::test::AnswerFileDialog(const std::string& path)
{
    QFileDialog* dialog = g_shown.data();
    if (dialog == nullptr || !dialog->isVisible())
        return false;
    // An empty path stands for cancelling: exec returns Rejected and the picker's caller gets no
    // choice.
    if (path.empty()) {
        dialog->reject();
        return true;
    }
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QAbstractButton* accept = nullptr;
    if (buttons != nullptr) {
        for (QAbstractButton* button : buttons->buttons()) {
            // Found by role because the label changes with the kind of picker and is translated.
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                accept = button;
        }
    }
    if (name == nullptr || accept == nullptr)
        return false;
    // Typed as a person types it, then the dialog's own button takes it.
    name->setFocus();
    name->selectAll();
    // Inserting over the selection replaces the old text and counts as an edit by the user, which
    // setText does not.
    name->insert(FromGbk(path));
    // A click on a disabled button would do nothing, so false is reported; the picker stays open
    // with the typed text.
    if (!accept->isEnabled())
        return false;
    // True means that the button was pressed, not that the picker closed: Qt may still ask about
    // overwriting or report a name it cannot find.
    accept->click();
    return true;
}

std::string platform::test::FileDialogWord(const char* english)
{
    EnsureApplication();
    InstallFileDialogWords();
    // A text that is not in the table comes back as it was given.
    return ToGbk(QCoreApplication::translate("QFileDialog", english));
}
