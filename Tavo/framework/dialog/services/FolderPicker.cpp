#include "Tavo/framework/dialog/services/FolderPicker.h"

#include "platform/windows/FileDialog.h"
#include "platform/windows/Wnd.h"

CString BrowseForFolder(CWnd* owner)
{
    char displayName[MAX_PATH] = {};
    BROWSEINFO info;
    info.hwndOwner = owner ? owner->GetSafeHwnd() : nullptr;
    info.pszDisplayName = displayName;
    info.lpszTitle = "请选择文件夹";
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
    LPITEMIDLIST chosen = SHBrowseForFolder(&info);
    if (!chosen)
        return {};
    char path[MAX_PATH] = {};
    const BOOL isFolder = SHGetPathFromIDList(chosen, path);
    CoTaskMemFree(chosen);
    return isFolder ? CString(path) : CString();
}
