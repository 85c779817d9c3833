#include "src/pictures/PictureWorkers.h"

#include "platform/gdi/GdiPlus.h"
#include "platform/system/Files.h"
#include "src/crypto/MD5Builder.h"
#include "src/http/HTTPUA.h"
#include "src/system/GlobalOrder.h"
#include "src/system/ThreadWrappers.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

CLock thePictureQueueLock TAVO_GLOBAL_ORDER(PictureQueueLock);
TAVO_GLOBAL_MARK(PictureQueueLock);
std::list<std::string> thePictureQueue TAVO_GLOBAL_ORDER(PictureQueue);
TAVO_GLOBAL_MARK(PictureQueue);
std::atomic<int> thePictureWorkersRunning{0};
HANDLE thePictureWorkers[kMaxPictureWorkers] = {};

namespace
{

// Written before the workers start and only read while they run.
std::string thePictureProgramFolder;

// The first queued URL, taken off the queue; empty when the queue is empty.
std::string TakePicture()
{
    CLockGuard guard(thePictureQueueLock);
    if (thePictureQueue.empty())
        return {};
    std::string url = std::move(thePictureQueue.front());
    thePictureQueue.pop_front();
    return url;
}

// The leading bytes of the picture formats the loader takes.
bool HasPictureSignature(const BYTE* head, size_t length)
{
    static const struct {
        const char* bytes;
        size_t length;
    } kSignatures[] = {
        {"\xFF\xD8\xFF", 3},      // JPEG
        {"\x89PNG\r\n\x1A\n", 8}, // PNG
        {"GIF87a", 6},
        {"GIF89a", 6}, // GIF
        {"BM", 2},     // BMP
        {"II*\0", 4},
        {"MM\0*", 4},    // TIFF
        {"\0\0\1\0", 4}, // icon
    };
    for (const auto& signature : kSignatures)
        if (length >= signature.length && std::memcmp(head, signature.bytes, signature.length) == 0)
            return true;
    return false;
}

// The whole file, when it is no larger than the picture limit and starts like a picture; a
// downloaded error page or a huge file is turned away before it is read into memory.
bool ReadPictureFile(const std::string& path, std::vector<BYTE>& bytes)
{
    FILE* file = _tfopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::unique_ptr<FILE, int (*)(FILE*)> closer(file, &std::fclose);
    if (std::fseek(file, 0, SEEK_END) != 0)
        return false;
    const long size = std::ftell(file);
    if (size <= 0 || size > kMaxPictureBytes || std::fseek(file, 0, SEEK_SET) != 0)
        return false;
    BYTE head[8] = {};
    const size_t headLength = std::fread(head, 1, sizeof(head), file);
    if (!HasPictureSignature(head, headLength) || std::fseek(file, 0, SEEK_SET) != 0)
        return false;
    bytes.resize(static_cast<size_t>(size));
    return std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

} // namespace

bool EnqueuePicture(const std::string& url)
{
    CLockGuard guard(thePictureQueueLock);
    if (thePictureQueue.size() >= kMaxQueuedPictures)
        return false;
    thePictureQueue.push_back(url);
    return true;
}

BOOL IsLoadablePicture(const std::string& path)
{
    std::vector<BYTE> bytes;
    if (!ReadPictureFile(path, bytes))
        return FALSE;
    IStream* stream = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
    if (stream == nullptr)
        return FALSE;
    const Gdiplus::Image image(stream);
    stream->Release();
    return image.GetLastStatus() == Gdiplus::Ok ? TRUE : FALSE;
}

std::string PictureCacheFile(const std::string& programFolder, const std::string& url)
{
    CMD5Builder md5;
    md5.Append(url);
    return programFolder + "data/" + md5.HexDigest() + ".jpg";
}

void StartPictureWorkers(int n, const std::string& programFolder)
{
    thePictureProgramFolder = programFolder.empty() ? platform::ProgramFolder() : programFolder;
    thePictureWorkersRunning = 1;
    for (HANDLE& slot : thePictureWorkers)
        slot = nullptr;
    if (n > kMaxPictureWorkers)
        n = kMaxPictureWorkers;
    for (int i = 0; i < n; ++i) {
        if (StartThread(&thePictureWorkers[i], nullptr, &PictureWorker, nullptr) != 0)
            thePictureWorkers[i] = nullptr;
    }
}

void StopPictureWorkers()
{
    thePictureWorkersRunning = 0;
    for (HANDLE& slot : thePictureWorkers) {
        if (slot == nullptr)
            continue;
        WaitThread(slot);
        CloseThreadHandle(slot);
        slot = nullptr;
    }
}

DWORD PictureWorker(LPVOID /*unused*/)
{
    CHTTPUA agent;
    while (thePictureWorkersRunning != 0) {
        const std::string url = TakePicture();
        if (url.empty()) {
            SleepMicroseconds(500000);
            continue;
        }
        const std::string path = PictureCacheFile(thePictureProgramFolder, url);
        if (IsLoadablePicture(path))
            continue;
        agent.Close(true);
        // A failure leaves no file (the agent writes beside it and renames on success), so the
        // next request for the URL tries again; the agent logs its own failures.
        (void)agent.DownloadFile(url, path, true);
    }
    return 0;
}
