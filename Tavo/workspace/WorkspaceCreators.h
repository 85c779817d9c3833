#pragma once
// Registers the workspace's dialogs with the dialog seam: the main window makes its tab area
// through it.

void RegisterWorkspaceCreators();
