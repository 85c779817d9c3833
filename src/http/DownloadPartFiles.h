#pragma once
// Where downloads make their temporary files: the download agent tells one hook the path of each
// as it is made (on the thread that starts the download) and another as it ends (renamed to its
// target, or removed), so that the program can keep the names of the parts it wrote and remove,
// at its next start, those a killed download left, and nothing else.

#include <string>

void SetDownloadPartHooks(void (*made)(const std::string& part), void (*ended)(const std::string& part));
