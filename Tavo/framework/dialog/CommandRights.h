#pragma once
// The rights a page's commands need, checked in the handler whichever way a command comes
// (button, menu entry, key or a posted message): a command listed with rights runs only for a
// user holding one of them; an unlisted command runs.

#include <initializer_list>
#include <span>

struct CommandRightRule {
    std::initializer_list<int> ids;
    std::initializer_list<const char*> rights; // any of them
};

[[nodiscard]] bool MayRunCommand(std::span<const CommandRightRule> table, int id);
