#pragma once
// The picture-download requests by their own names: a URL handed to the picture pool, and the
// test the pool applies to a file before it downloads again.

#include "src/pictures/PictureWorkers.h"

#include <string>

// Queues the URL for the pool's workers; false, with nothing queued, when the queue is full.
inline bool QueuePictureDownload(const std::string& url)
{
    return EnqueuePicture(url);
}
// 1 when the file holds a picture the loader accepts, else 0.
inline int IsPictureFile(const char* path)
{
    return path != nullptr && IsLoadablePicture(path) ? 1 : 0;
}
