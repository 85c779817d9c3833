#pragma once
// Where downloads make their temporary files: the download agent tells a hook the folder of
// each one as it is made, on the thread that starts the download, so that the program can keep
// the folders and clean them of what a killed download left at its next start.

#include <string>

void SetDownloadPartFolderHook(void (*hook)(const std::string& folder));
