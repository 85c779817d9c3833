#pragma once

// Connects the item model to the windows of the form framework: dialogs make item windows
// through it, items release their windows when deleted, and values are shown in and read from
// live windows. Called once at start-up, before the first dialog is built.
void InstallItemWindows();
