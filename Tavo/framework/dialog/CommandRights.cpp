#include "Tavo/framework/dialog/CommandRights.h"

#include "Tavo/framework/dialog/Permissions.h"

bool MayRunCommand(std::span<const CommandRightRule> table, int id)
{
    for (const CommandRightRule& entry : table) {
        for (int command : entry.ids) {
            if (command != id)
                continue;
            for (const char* right : entry.rights)
                if (HasPermission(right))
                    return true;
            return false;
        }
    }
    return true;
}
