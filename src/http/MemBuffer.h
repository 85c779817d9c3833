#pragma once
// A growable byte block with an explicit size and capacity (used for message bodies).

class CMemBuffer
{
  public:
    CMemBuffer() = default;
    virtual ~CMemBuffer();
    CMemBuffer(const CMemBuffer&) = delete;
    CMemBuffer& operator=(const CMemBuffer&) = delete;

    // The block with at least n bytes; a new, zero-filled one (size 0) when it must grow.
    char* Reserve(int n);
    // Appends n bytes; the new size, or -1 for null bytes or n <= 0.
    [[nodiscard]] int Append(const char* bytes, int n);
    // Copies n bytes and a terminating zero; the block.
    char* Assign(const char* bytes, int n);

    [[nodiscard]] char* GetData() const { return data; }
    [[nodiscard]] int GetSize() const { return size; }
    [[nodiscard]] int GetCapacity() const { return capacity; }

  private:
    char* data = nullptr;
    int size = 0;
    int capacity = 0;
};
