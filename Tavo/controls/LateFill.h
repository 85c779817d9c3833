#pragma once
// A write made while the service's replies are handed out is a fill that may come after the user
// typed: it never replaces what the user entered. The dialogs hold the scope while they hand out
// replies (Tavo/framework/items/ItemEntries.h); a control asks before it writes over an entry.

#include <functional>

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

// Runs `settle` once the outermost scope held now ends (at once when none is held): a control
// that set the user's work aside for a fill puts it back when every reply of the turn is in.
// One call per owner is kept, the last; Forget drops it (an owner going away).
void AfterFill(const void* owner, std::function<void()> settle);
void Forget(const void* owner);

} // namespace late_fill
