#pragma once
// One program per data folder. The first copy started on a folder holds the folder's lock for
// its whole run (the system lets it go when the process ends, however it ends) before it looks
// at the store; a copy started on a folder already held brings the running one forward, tells
// the user so and ends without touching the folder's files.

#include "platform/base/CString.h"

#include <string>

namespace platform
{
class CFolderLock;
}

// What the user is told when the program is started again on a folder it already runs on (GBK):
// its window was brought forward, or it has none yet (it still starts).
extern const char* const kAlreadyRunningText;
extern const char* const kStillStartingText;

// The name under which the program running on the folder (GBK) answers "come forward".
[[nodiscard]] std::string DataFolderChannelName(const CString& folder);

// Takes the folder's lock into `lock`; true when this run may go on: with the lock, or on a folder
// that takes none (`lock` not held, errno's word in `notTakenWhy`), where the run must not touch
// the store. False after the copy running on the folder was asked to come forward (through
// `channelFolder`) and the user was told.
[[nodiscard]] bool TakeDataFolder(const CString& folder, platform::CFolderLock& lock,
                                  const std::string& channelFolder, std::string* notTakenWhy);

// What the user is told when the folder could not be locked (GBK), and errno's word for it.
[[nodiscard]] CString FolderNotLockedText(const CString& folder, const std::string& why);
