#pragma once
// A write made while the service's replies are handed out is a fill that may come after the user
// typed: it never replaces what the user entered. The dialogs hold the scope while they hand out
// replies (Tavo/framework/items/ItemEntries.h); a control asks before it writes over an entry.

namespace late_fill
{

class Scope
{
  public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

// A scope is held: the write under way is a fill.
[[nodiscard]] bool Now();

} // namespace late_fill
