/*
 * Keeps the program's resources in one in-memory table and answers the Windows resource, string,
 * version, cursor and icon calls from it. Registration fills the table under normalised names, and
 * the lookups normalise their arguments the same way, so both sides meet at one key. Raw resource
 * handles are pointers to table entries, which is why an entry that leaves the table is retired
 * and not freed; cursor and icon handles are a base number plus an index into an image list. One
 * non-recursive mutex guards the table, so no function here may call another that locks while it
 * holds the lock.
 */
#include "platform/windows/Resource.h"

#include "platform/base/CString.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/system/Files.h"
#include "platform/system/Sound.h"
#include "platform/system/Sync.h"
#include "platform/windows/ResourceInternal.h"
#include "platform/windows/Wnd.h"

#include <QCursor>
#include <QPixmap>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{

// The bytes are filled before the entry joins the table and not changed afterwards, so readers can
// use them without the lock; new data for a name means a new entry.
struct Entry {
    std::vector<BYTE> bytes;
};

// Cursors sit after the handles of the standard shapes (0x10000 + shape), icons after them.
constexpr uintptr_t kCursorBase = 0x20000;
// The bases lie 0x10000 apart, so the ranges stay distinct while fewer than 65536 cursors are
// registered: the second cursor is 0x20001, the second icon 0x30001.
constexpr uintptr_t kIconBase = 0x30000;

} // namespace

namespace platform
{

// What the table holds, as a test saves and puts it back. `entries` are keyed by "type|name".
struct ResourceTableContents {
    std::map<std::string, std::shared_ptr<Entry>> entries;
    std::map<UINT, std::string> strings;
    // The value is an index into `cursors`, and handles carry that same index, so an image must
    // keep its position once its name is known. `iconNames` and `icons` work alike.
    std::map<std::string, size_t> cursorNames;
    std::vector<QCursor> cursors;
    // Names that stand for a standard shape; the handle is stored as it is and has no image in
    // `cursors`.
    std::map<std::string, HCURSOR> cursorAliases;
    std::map<std::string, size_t> iconNames;
    std::vector<QPixmap> icons;
    bool hasVersion = false;
    VS_FIXEDFILEINFO version{};
};

} // namespace platform

namespace
{

// The lock and the retired list stay out of the base, so that a snapshot can copy the base alone.
struct ResourceTable : platform::ResourceTableContents {
    std::mutex mutex;
    // Replaced entries stay alive for handles already given out.
    std::vector<std::shared_ptr<Entry>> retired;
};

ResourceTable& TheTable()
{
    // Built on first use, so registration also works from the constructors of static objects in
    // other files.
    static ResourceTable table;
    return table;
}

// An id or a name in one comparable form: "#123" or the upper-cased name.
std::string KeyPart(LPCTSTR p)
{
    // Must come before the IS_INTRESOURCE test, which a null pointer also passes; null would
    // otherwise become "#0".
    if (p == nullptr)
        return {};
    if (IS_INTRESOURCE(p))
        return "#" + std::to_string(reinterpret_cast<uintptr_t>(p));
    std::string s(p);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes above 0x7F are where char is signed.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (s.size() > 1 && s[0] == '#') {
        // "#0123" and MAKEINTRESOURCE(123) are the same resource.
        std::string digits = s.substr(1);
        // The limit of five digits covers the 16-bit ids and keeps stoul from overflowing. "#0123"
        // gives 123 and so "#123", while "#12A" or a longer number stays a plain name.
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 6)
            return "#" + std::to_string(std::stoul(digits));
    }
    return s;
}

std::string Key(LPCTSTR name, LPCTSTR type)
{
    return KeyPart(type) + "|" + KeyPart(name);
}

std::shared_ptr<Entry> Lookup(LPCTSTR name, LPCTSTR type)
{
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto it = t.entries.find(Key(name, type));
    return it == t.entries.end() ? nullptr : it->second;
}

// An entry without bytes counts as not found here, although FindResource does give a handle for
// it.
bool FindBytes(LPCTSTR name, LPCTSTR type, const BYTE** data, size_t* size)
{
    std::shared_ptr<Entry> e = Lookup(name, type);
    if (e == nullptr || e->bytes.empty())
        return false;
    // The entry outlives the call: replaced entries are retired, never freed.
    *data = e->bytes.data();
    *size = e->bytes.size();
    return true;
}

bool FindBitmap(UINT id, const BYTE** data, size_t* size)
{
    return FindBytes(MAKEINTRESOURCE(id), RT_BITMAP, data, size);
}

bool FindSound(LPCTSTR name, const BYTE** data, size_t* size)
{
    return FindBytes(name, "WAVE", data, size);
}

std::string Slashes(std::string path)
{
    for (char& c : path) {
        if (c == '\\')
            c = '/';
    }
    return path;
}

// A null or empty name means the running program. Otherwise the paths must match exactly once
// backslashes are turned into slashes; letter case counts.
bool IsOwnExecutable(LPCTSTR fileName)
{
    if (fileName == nullptr || *fileName == '\0')
        return true;
    char own[MAX_PATH] = {};
    DWORD n = GetModuleFileName(nullptr, own, MAX_PATH);
    return n > 0 && Slashes(own) == Slashes(fileName);
}

// The version block handed to callers: a marker, then the fixed information.
struct VersionBlock {
    // Lets VerQueryValue tell a block filled by GetFileVersionInfo from other memory.
    char marker[8];
    VS_FIXEDFILEINFO info;
};
constexpr char kVersionMarker[8] = {'V', 'S', '_', 'I', 'N', 'F', 'O', '\0'};

} // namespace

// The module is ignored, as there is one table for the process. The handle is the entry's address,
// and it stays valid after the local shared pointer goes because the table or its retired list
// still owns the entry.
HRSRC FindResource(HMODULE, LPCTSTR name, LPCTSTR type)
{
    if (name == nullptr || type == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::shared_ptr<Entry> e = Lookup(name, type);
    if (e == nullptr) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<HRSRC>(e.get());
}

// Handle and loaded data are the same entry pointer under two types, so there is nothing to
// release; LockResource casts it back.
HGLOBAL LoadResource(HMODULE, HRSRC resource)
{
    return reinterpret_cast<HGLOBAL>(resource);
}

LPVOID LockResource(HGLOBAL resourceData)
{
    if (resourceData == nullptr)
        return nullptr;
    return static_cast<Entry*>(resourceData)->bytes.data();
}

DWORD SizeofResource(HMODULE, HRSRC resource)
{
    if (resource == nullptr)
        return 0;
    return static_cast<DWORD>(reinterpret_cast<Entry*>(resource)->bytes.size());
}

int LoadString(HINSTANCE, UINT id, LPTSTR buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return 0;
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto it = t.strings.find(id);
    if (it == t.strings.end()) {
        buffer[0] = '\0';
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return 0;
    }
    const std::string& s = it->second;
    int len = static_cast<int>(s.size());
    int n = 0;
    // Copies whole characters only, leaving one byte for the terminator. With size 3 and a
    // one-byte character followed by a two-byte one, n reaches 1, then 1 + 2 exceeds 2 and the
    // loop stops, so no half character is left at the end.
    while (n < len && n < size - 1) {
        int step = GbkCharLength(s.data(), len, n);
        if (n + step > size - 1)
            break;
        n += step;
    }
    std::memcpy(buffer, s.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

// Does not truncate, unlike the buffer version, and leaves the string as it was when the id is
// unknown.
BOOL CString::LoadString(UINT nID)
{
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto it = t.strings.find(nID);
    if (it == t.strings.end())
        return FALSE;
    *this = CString(it->second);
    return TRUE;
}

DWORD GetFileVersionInfoSize(LPCTSTR fileName, LPDWORD handle)
{
    if (handle != nullptr)
        *handle = 0;
    ResourceTable& t = TheTable();
    bool has = false;
    {
        // The lock covers just this read and is released before the path comparison.
        std::lock_guard lock(t.mutex);
        has = t.hasVersion;
    }
    if (!has || !IsOwnExecutable(fileName)) {
        SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
        return 0;
    }
    return sizeof(VersionBlock);
}

BOOL GetFileVersionInfo(LPCTSTR fileName, DWORD, DWORD size, LPVOID data)
{
    if (data == nullptr || size < sizeof(VersionBlock)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    // Called before the lock below is taken, because it locks the same mutex itself. It also sets
    // the last error for a file that has no version.
    if (GetFileVersionInfoSize(fileName, nullptr) == 0)
        return FALSE;
    VersionBlock block{};
    std::memcpy(block.marker, kVersionMarker, sizeof block.marker);
    {
        ResourceTable& t = TheTable();
        std::lock_guard lock(t.mutex);
        block.info = t.version;
    }
    std::memcpy(data, &block, sizeof block);
    return TRUE;
}

// Gives a pointer into the caller's block, not a copy, so the result lives as long as that buffer.
// Only the root query ("\" or an empty path) is answered; a query for string tables fails.
BOOL VerQueryValue(LPCVOID block, LPCTSTR subBlock, LPVOID* buffer, UINT* length)
{
    if (block == nullptr || subBlock == nullptr || buffer == nullptr)
        return FALSE;
    auto* v = static_cast<VersionBlock*>(const_cast<void*>(block));
    if (std::memcmp(v->marker, kVersionMarker, sizeof v->marker) != 0)
        return FALSE;
    std::string path = Slashes(subBlock);
    if (path != "/" && !path.empty())
        return FALSE;
    *buffer = &v->info;
    if (length != nullptr)
        *length = sizeof(VS_FIXEDFILEINFO);
    return TRUE;
}

namespace platform
{

// Copies the data, so the caller may free it at once. Null or empty data still registers the name,
// with an entry of size 0.
void RegisterResource(LPCTSTR name, LPCTSTR type, const void* data, size_t size)
{
    if (name == nullptr || type == nullptr)
        return;
    auto e = std::make_shared<Entry>();
    if (data != nullptr && size > 0) {
        const auto* p = static_cast<const BYTE*>(data);
        e->bytes.assign(p, p + size);
    }
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto& slot = t.entries[Key(name, type)];
    // The old entry must be retired before the slot is overwritten, or pointers that FindResource
    // or FindBytes gave out would dangle.
    if (slot != nullptr)
        t.retired.push_back(slot);
    slot = std::move(e);
}

void RegisterStringResource(UINT id, const char* text)
{
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    t.strings[id] = text != nullptr ? text : "";
}

void RegisterCursorResource(LPCTSTR name, const void* image, size_t size, int hotX, int hotY)
{
    if (name == nullptr || image == nullptr || size == 0)
        return;
    QPixmap pixmap;
    // Data Qt can't decode is dropped before the table is touched, so an earlier cursor of that
    // name stays.
    if (!pixmap.loadFromData(static_cast<const uchar*>(image), static_cast<uint>(size)))
        return;
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    std::string key = KeyPart(name);
    auto it = t.cursorNames.find(key);
    if (it != t.cursorNames.end()) {
        // Replaced in place: the index stays the same, so handles already given out now show the
        // new image.
        t.cursors[it->second] = QCursor(pixmap, hotX, hotY);
        return;
    }
    // The size is read before the image is appended, which makes it the index the new image gets.
    t.cursorNames[key] = t.cursors.size();
    t.cursors.emplace_back(pixmap, hotX, hotY);
}

void RegisterCursorResource(LPCTSTR name, LPCTSTR standardCursor)
{
    HCURSOR shape = IS_INTRESOURCE(standardCursor) ? ::LoadCursor(nullptr, standardCursor) : nullptr;
    if (name == nullptr || shape == nullptr)
        return;
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    t.cursorAliases[KeyPart(name)] = shape;
}

void RegisterIconResource(LPCTSTR name, const void* image, size_t size)
{
    if (name == nullptr || image == nullptr || size == 0)
        return;
    QPixmap pixmap;
    if (!pixmap.loadFromData(static_cast<const uchar*>(image), static_cast<uint>(size)))
        return;
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    // emplace leaves an existing name alone, so the proposed index is used only for a new name; a
    // known one keeps its index and gets the new image.
    auto [it, added] = t.iconNames.emplace(KeyPart(name), t.icons.size());
    if (added)
        t.icons.push_back(pixmap);
    else
        t.icons[it->second] = pixmap;
}

void RegisterVersionResource(WORD major, WORD minor, WORD build, WORD revision)
{
    VS_FIXEDFILEINFO info{};
    info.dwSignature = VS_FFI_SIGNATURE;
    info.dwStrucVersion = VS_FFI_STRUCVERSION;
    info.dwFileVersionMS = MAKELONG(minor, major);
    info.dwFileVersionLS = MAKELONG(revision, build);
    info.dwProductVersionMS = info.dwFileVersionMS;
    info.dwProductVersionLS = info.dwFileVersionLS;
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    t.version = info;
    t.hasVersion = true;
}

// Hands the lookups to the bitmap and sound code, which reach the table through these two
// callbacks.
void InstallResourceFinders()
{
    SetBitmapResourceFinder(&FindBitmap);
    SetSoundResourceFinder(&FindSound);
}

void ClearResources()
{
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    // Retiring comes before the clear, so that entry pointers already handed out stay valid.
    for (auto& [key, e] : t.entries)
        t.retired.push_back(e);
    t.entries.clear();
    t.strings.clear();
    t.cursorNames.clear();
    t.cursors.clear();
    t.cursorAliases.clear();
    // Icon handles already given out keep their images; only the names go.
    t.iconNames.clear();
    t.hasVersion = false;
    t.version = {};
}

// The snapshot shares the entries rather than copying their bytes, and keeps them alive for as
// long as it is held.
std::shared_ptr<const ResourceTableContents> SaveResources()
{
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    return std::make_shared<const ResourceTableContents>(static_cast<const ResourceTableContents&>(t));
}

namespace
{

// The images the saved names point at are put back where they were; images behind handles given
// out since stay.
template <class Image> void PutBackImages(std::vector<Image>& images, const std::vector<Image>& saved)
{
    // Grows the list but never shrinks it. With 3 saved and 5 present, the first 3 are overwritten
    // and the last 2 stay; with none present, the list grows to 3 first.
    if (images.size() < saved.size())
        images.resize(saved.size());
    std::copy(saved.begin(), saved.end(), images.begin());
}

} // namespace

void PutBackResources(const ResourceTableContents& contents)
{
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    // An entry that is not the very same object in the snapshot would lose its owner in the
    // assignment below, so it is retired first. Comparing pointers also catches a name registered
    // again since the save.
    for (auto& [key, e] : t.entries) {
        const auto kept = contents.entries.find(key);
        if (kept == contents.entries.end() || kept->second != e)
            t.retired.push_back(e);
    }
    t.entries = contents.entries;
    t.strings = contents.strings;
    t.cursorNames = contents.cursorNames;
    PutBackImages(t.cursors, contents.cursors);
    t.cursorAliases = contents.cursorAliases;
    t.iconNames = contents.iconNames;
    PutBackImages(t.icons, contents.icons);
    t.hasVersion = contents.hasVersion;
    t.version = contents.version;
}

} // namespace platform

HCURSOR platform::detail::FindCursorResource(LPCTSTR name)
{
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    // An alias to a standard shape wins over an image registered under the same name.
    auto alias = t.cursorAliases.find(KeyPart(name));
    if (alias != t.cursorAliases.end())
        return alias->second;
    auto it = t.cursorNames.find(KeyPart(name));
    if (it == t.cursorNames.end())
        return nullptr;
    return reinterpret_cast<HCURSOR>(kCursorBase + it->second);
}

bool platform::detail::CursorOfResource(HCURSOR handle, QCursor* cursor)
{
    auto value = reinterpret_cast<uintptr_t>(handle);
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    // The lower bound is tested first, since the unsigned subtraction would wrap for a standard
    // shape's handle. On failure the caller's cursor is left untouched.
    if (value < kCursorBase || value - kCursorBase >= t.cursors.size())
        return false;
    *cursor = t.cursors[value - kCursorBase];
    return true;
}

HICON platform::detail::FindIconResource(LPCTSTR name)
{
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto it = t.iconNames.find(KeyPart(name));
    if (it == t.iconNames.end())
        return nullptr;
    return reinterpret_cast<HICON>(kIconBase + it->second);
}

bool platform::detail::IconOfResource(HICON handle, QPixmap* image)
{
    auto value = reinterpret_cast<uintptr_t>(handle);
    ResourceTable& t = TheTable();
    std::lock_guard lock(t.mutex);
    if (value < kIconBase || value - kIconBase >= t.icons.size())
        return false;
    *image = t.icons[value - kIconBase];
    return true;
}
