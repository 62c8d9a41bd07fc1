#pragma once

#include <cstddef>
#include <vector>

#include "net/CCMutex.h"
#include "net/CCSingleton.h"

// Small-block allocator for event blocks and their data: 64 free lists of
// 8, 16, ... 512 bytes, refilled 20 blocks at a time from larger chunks.
// Anything above 512 bytes goes to the general heap. Chunks are kept until
// the pool itself is destroyed.
class CCMemPool : public CCSingleton<CCMemPool> {
public:
    enum { ALIGN = 8, MAX_BYTES = 512, NFREELISTS = MAX_BYTES / ALIGN, NOBJS = 20 };

    CCMemPool();
    ~CCMemPool() override;

    void* Allocate(size_t size);
    void Deallocate(void* block, size_t size);
    void* reallocate(void* block, size_t oldSize, size_t newSize);

    // Introspection for tests: blocks on the free list of size's class, and
    // the bytes taken from the general heap for chunks so far.
    size_t FreeCount(size_t size);
    size_t HeapSize();

private:
    union Obj {
        Obj* next;
        char data[1];
    };

    static size_t RoundUp(size_t bytes) { return (bytes + ALIGN - 1) & ~static_cast<size_t>(ALIGN - 1); }
    // Class 0 holds 8-byte blocks; a request of 0 bytes is served as 8.
    static size_t FreeListIndex(size_t bytes) { return bytes == 0 ? 0 : (bytes + ALIGN - 1) / ALIGN - 1; }

    void* _S_refill(size_t size);
    char* _S_chunk_alloc(size_t size, int& nobjs);

    CCMutex m_mutex;
    Obj* m_freeList[NFREELISTS] = {};
    char* m_startFree = nullptr;
    char* m_endFree = nullptr;
    size_t m_heapSize = 0;
    std::vector<char*> m_chunks;  // every chunk taken, released by the destructor
};
