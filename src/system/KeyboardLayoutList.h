#pragma once
// The keyboard layouts installed for the user, as the registry lists them, and switching the
// process to one of them.

// One installed layout: its id text (for example 00000804) and display name.
struct KeyboardLayoutEntry {
    char id[15];
    char name[101];
    KeyboardLayoutEntry* next;
};

class KeyboardLayoutList
{
  public:
    KeyboardLayoutList() = default;
    ~KeyboardLayoutList();
    KeyboardLayoutList(const KeyboardLayoutList&) = delete;
    KeyboardLayoutList& operator=(const KeyboardLayoutList&) = delete;

    // Frees every entry; returns 0.
    int Clear();
    // A new entry at the tail; longer texts are cut to the entry's fields.
    void Append(const char* id, const char* name);
    // The first entry whose id, or name, equals the text byte for byte; null when none.
    [[nodiscard]] KeyboardLayoutEntry* FindById(const char* id) const;
    [[nodiscard]] KeyboardLayoutEntry* FindByName(const char* name) const;
    // Fills the list from the preload keys; returns 0.
    int Load();

    KeyboardLayoutEntry* m_head = nullptr;
};

// The active layout's id text into buffer (at least 9 characters); 0, or -1 on failure.
[[nodiscard]] int GetCurrentKeyboardLayoutId(char* buffer);
// -1 for a null id, -2 when the layout cannot be loaded, 0 once it is active for the process.
[[nodiscard]] int ActivateKeyboardLayoutById(const char* id);
