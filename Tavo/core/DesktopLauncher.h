#pragma once
// The program's launcher on the user's desktop: an XDG ".desktop" file whose Exec line starts
// the executable, quoted, and nothing else (no key binding of any kind). Paths and names here
// are the system's own (UTF-8).

#include <string>

// The launcher's text for a program, as written to the desktop.
[[nodiscard]] std::string DesktopLauncherText(const std::string& name, const std::string& program);
// The program a launcher's Exec line starts (its first word, unquoted); empty when none.
[[nodiscard]] std::string DesktopLauncherProgram(const std::string& text);
// True when a launcher in the folder (names beginning with "." skipped) starts the program,
// compared without regard to case.
[[nodiscard]] bool DesktopLauncherExists(const std::string& folder, const std::string& program);
// Writes "<base>.desktop" in the folder, or the first free "<base>N.desktop" (N = 1, 2, ...)
// when that name is taken by a launcher of something else; a launcher of the program under one
// of these names ends the search. Returns the file written, empty when none was.
std::string MakeDesktopLauncher(const std::string& folder, const std::string& base,
                                const std::string& program);
