#pragma once
// Background workers that download pictures by URL into the picture cache: "data/" under the
// program folder, one file per URL named by the MD5 of the URL and ".jpg".

#include <atomic>
#include <list>
#include <string>

#include "platform/base/WinTypes.h"
#include "src/system/Lock.h"

inline constexpr int kMaxPictureWorkers = 8;
// The most URLs the queue holds (the greatest count of the list).
inline constexpr size_t kMaxQueuedPictures = 134217727;
// The largest file taken for a picture; a bigger one is not read at all.
inline constexpr long kMaxPictureBytes = 32L * 1024 * 1024;

extern CLock thePictureQueueLock;
extern std::list<std::string> thePictureQueue; // URLs, first in first out
extern std::atomic<int> thePictureWorkersRunning;
extern HANDLE thePictureWorkers[kMaxPictureWorkers];

// Queues a copy of the URL for the workers; false, with nothing queued, when the queue is full.
bool EnqueuePicture(const std::string& url);
// TRUE when the file is at most kMaxPictureBytes, starts like a JPEG, PNG, GIF, BMP, TIFF or
// icon file, reads whole and its content decodes as a picture.
BOOL IsLoadablePicture(const std::string& path);
// The cache file of a URL under the program folder (which ends with '/').
std::string PictureCacheFile(const std::string& programFolder, const std::string& url);
// Starts n workers (at most 8) that fill the cache under programFolder (the session's program
// folder; the executable's folder by default).
void StartPictureWorkers(int n, const std::string& programFolder = {});
// Clears the running flag and waits for every started worker to end.
void StopPictureWorkers();
// Thread routine of one worker; returns 0.
DWORD PictureWorker(LPVOID unused);
