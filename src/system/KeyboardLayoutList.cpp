#include "src/system/KeyboardLayoutList.h"

#include "platform/system/Registry.h"

#include <cstring>
#include <string>

namespace
{

constexpr const char* kLayoutsKey = "System\\CurrentControlSet\\Control\\Keyboard Layouts\\";
constexpr const char* kDefaultPreload = ".DEFAULT\\keyboard layout\\preload\\";

// Closes a registry key when the scope ends.
class KeyHolder
{
  public:
    KeyHolder() = default;
    ~KeyHolder()
    {
        if (m_key != nullptr)
            RegCloseKey(m_key);
    }
    KeyHolder(const KeyHolder&) = delete;
    KeyHolder& operator=(const KeyHolder&) = delete;

    [[nodiscard]] bool Open(HKEY root, const std::string& path)
    {
        return RegOpenKeyEx(root, path.c_str(), 0, KEY_READ, &m_key) == ERROR_SUCCESS;
    }
    // A text value that fits size bytes (terminator included).
    [[nodiscard]] bool Read(const char* valueName, DWORD size, std::string& out) const
    {
        std::string buffer(size, '\0');
        DWORD type = 0;
        DWORD got = size;
        if (RegQueryValueEx(m_key, valueName, nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()),
                            &got) != ERROR_SUCCESS)
            return false;
        out.assign(buffer.c_str());
        return true;
    }

  private:
    HKEY m_key = nullptr;
};

// The display name of a layout id from the machine's layout table.
bool ReadLayoutText(const std::string& id, const char* valueName, DWORD size, std::string& text)
{
    KeyHolder layout;
    return layout.Open(HKEY_LOCAL_MACHINE, kLayoutsKey + id) && layout.Read(valueName, size, text);
}

void CopyField(char* field, size_t size, const char* text)
{
    std::strncpy(field, text != nullptr ? text : "", size - 1);
    field[size - 1] = '\0';
}

} // namespace

KeyboardLayoutList::~KeyboardLayoutList()
{
    Clear();
}

int KeyboardLayoutList::Clear()
{
    while (m_head != nullptr) {
        KeyboardLayoutEntry* next = m_head->next;
        delete m_head;
        m_head = next;
    }
    return 0;
}

void KeyboardLayoutList::Append(const char* id, const char* name)
{
    auto* entry = new KeyboardLayoutEntry{};
    CopyField(entry->id, sizeof(entry->id), id);
    CopyField(entry->name, sizeof(entry->name), name);
    KeyboardLayoutEntry** tail = &m_head;
    while (*tail != nullptr)
        tail = &(*tail)->next;
    *tail = entry;
}

KeyboardLayoutEntry* KeyboardLayoutList::FindById(const char* id) const
{
    for (KeyboardLayoutEntry* e = m_head; e != nullptr && id != nullptr; e = e->next)
        if (std::strcmp(e->id, id) == 0)
            return e;
    return nullptr;
}

KeyboardLayoutEntry* KeyboardLayoutList::FindByName(const char* name) const
{
    for (KeyboardLayoutEntry* e = m_head; e != nullptr && name != nullptr; e = e->next)
        if (std::strcmp(e->name, name) == 0)
            return e;
    return nullptr;
}

int KeyboardLayoutList::Load()
{
    std::string id;
    std::string text;
    KeyHolder preload;
    if (preload.Open(HKEY_CURRENT_USER, "Keyboard Layout\\Preload")) {
        for (int n = 1; preload.Read(std::to_string(n).c_str(), 16, id); ++n) {
            if (ReadLayoutText(id, "Layout Text", 100, text))
                Append(id.c_str(), text.c_str());
        }
    }
    if (m_head == nullptr) {
        for (char n = '1'; n <= '9'; ++n) {
            KeyHolder defaults;
            const char name[2] = {n, '\0'};
            if (!defaults.Open(HKEY_USERS, kDefaultPreload) || !defaults.Read(name, 16, id))
                break;
            if (ReadLayoutText(id, "Layout text", 80, text))
                Append(id.c_str(), text.c_str());
        }
    }
    // The older shape keeps each preload entry as a sub-key with the id as its default value.
    for (char n = '1'; n <= '9'; ++n) {
        KeyHolder entry;
        if (!entry.Open(HKEY_USERS, std::string(kDefaultPreload) + n) || !entry.Read("", 16, id))
            break;
        if (ReadLayoutText(id, "Layout text", 80, text))
            Append(id.c_str(), text.c_str());
    }
    return 0;
}

// The desktop here has no per-process keyboard layouts (the input method belongs to the
// session), so there is no active layout to report and none to load.
int GetCurrentKeyboardLayoutId(char* /*buffer*/)
{
    return -1;
}

int ActivateKeyboardLayoutById(const char* id)
{
    if (id == nullptr)
        return -1;
    return -2;
}
