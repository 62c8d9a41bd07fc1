/*
 * Hands out small blocks from free lists, one list per size class, and leaves sizes above
 * MAX_BYTES to the C heap. Allocate pops a block or calls _S_refill, which cuts a run of blocks
 * from the range between m_startFree and m_endFree; _S_chunk_alloc renews that range. The lists
 * and the range are shared and guarded by m_mutex. Blocks don't record their size, so callers must
 * pass it back.
 */
#include "net/CCMemPool.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "net/CCAutoMutex.h"

CCMemPool::CCMemPool() = default;

CCMemPool::~CCMemPool() {
    // Frees the pooled blocks along with their chunks, so none may be used after the pool.
    for (char* chunk : m_chunks) std::free(chunk);
}

void* CCMemPool::Allocate(size_t size) {
    if (size > MAX_BYTES) return std::malloc(size);
    CCAutoMutex lock(&m_mutex);
    if (size == 0) size = ALIGN;
    Obj** list = m_freeList + FreeListIndex(size);
    Obj* result = *list;
    if (result == nullptr) return _S_refill(RoundUp(size));
    *list = result->next;
    return result;
}

void CCMemPool::Deallocate(void* block, size_t size) {
    if (block == nullptr) return;
    // The size decides between heap and list, so it must match the one allocated.
    if (size > MAX_BYTES) {
        std::free(block);
        return;
    }
    CCAutoMutex lock(&m_mutex);
    Obj* obj = static_cast<Obj*>(block);
    Obj** list = m_freeList + FreeListIndex(size);
    obj->next = *list;
    *list = obj;
}

void* CCMemPool::reallocate(void* block, size_t oldSize, size_t newSize) {
    if (oldSize > MAX_BYTES && newSize > MAX_BYTES) return std::realloc(block, newSize);
    // Same class, so the block already fits: 17 and 24 bytes both round to 24.
    if (RoundUp(oldSize) == RoundUp(newSize) && oldSize <= MAX_BYTES && newSize <= MAX_BYTES) return block;
    void* result = Allocate(newSize);
    // On failure the old block is untouched and still the caller's.
    if (result == nullptr) return nullptr;
    if (block) std::memcpy(result, block, newSize > oldSize ? oldSize : newSize);
    Deallocate(block, oldSize);
    return result;
}

size_t CCMemPool::FreeCount(size_t size) {
    if (size > MAX_BYTES) return 0;
    CCAutoMutex lock(&m_mutex);
    size_t n = 0;
    for (Obj* p = m_freeList[FreeListIndex(size)]; p; p = p->next) ++n;
    return n;
}

size_t CCMemPool::HeapSize() {
    CCAutoMutex lock(&m_mutex);
    return m_heapSize;
}

// Called under the lock with size a multiple of 8.
void* CCMemPool::_S_refill(size_t size) {
    int nobjs = NOBJS;
    char* chunk = _S_chunk_alloc(size, nobjs);
    if (chunk == nullptr) return nullptr;
    // nobjs may have come back smaller; a single block goes straight to the caller.
    if (nobjs == 1) return chunk;
    Obj** list = m_freeList + FreeListIndex(size);
    Obj* result = reinterpret_cast<Obj*>(chunk);
    Obj* next = reinterpret_cast<Obj*>(chunk + size);
    *list = next;
    // The first block is the result and the rest are chained: with nobjs 3, block 1 points to
    // block 2, which ends the list.
    for (int i = 1;; ++i) {
        Obj* current = next;
        next = reinterpret_cast<Obj*>(reinterpret_cast<char*>(next) + size);
        if (i == nobjs - 1) {
            current->next = nullptr;
            break;
        }
        current->next = next;
    }
    return result;
}

char* CCMemPool::_S_chunk_alloc(size_t size, int& nobjs) {
    for (;;) {
        size_t totalBytes = size * static_cast<size_t>(nobjs);
        size_t bytesLeft = static_cast<size_t>(m_endFree - m_startFree);
        if (bytesLeft >= totalBytes) {
            char* result = m_startFree;
            m_startFree += totalBytes;
            return result;
        }
        if (bytesLeft >= size) {
            // Fewer blocks than asked will do: 104 bytes left at size 32 give 3 blocks and leave 8
            // bytes.
            nobjs = static_cast<int>(bytesLeft / size);
            char* result = m_startFree;
            m_startFree += size * static_cast<size_t>(nobjs);
            return result;
        }
        // The remainder is a multiple of 8 below size: keep it on its own list.
        if (bytesLeft > 0) {
            Obj** list = m_freeList + FreeListIndex(bytesLeft);
            Obj* obj = reinterpret_cast<Obj*>(m_startFree);
            obj->next = *list;
            *list = obj;
            m_startFree = m_endFree = nullptr;
        }
        // Twice the demand plus about a sixteenth of the heap so far: 640 bytes wanted on an empty
        // pool fetch 1280.
        size_t bytesToGet = 2 * totalBytes + RoundUp(m_heapSize >> 4);
        char* chunk = static_cast<char*>(std::malloc(bytesToGet));
        if (chunk != nullptr) {
            m_chunks.push_back(chunk);
            m_heapSize += bytesToGet;
            m_startFree = chunk;
            m_endFree = chunk + bytesToGet;
            continue;
        }
        // The heap refused: borrow one free block of this or a larger class.
        bool found = false;
        for (size_t i = size; i <= MAX_BYTES; i += ALIGN) {
            Obj** list = m_freeList + FreeListIndex(i);
            Obj* p = *list;
            if (p != nullptr) {
                *list = p->next;
                // The borrowed block becomes the range, and the next pass cuts at least one block
                // from it. It already lies in a recorded chunk, so it isn't added to m_chunks.
                m_startFree = reinterpret_cast<char*>(p);
                m_endFree = m_startFree + i;
                found = true;
                break;
            }
        }
        if (!found) {
            m_startFree = m_endFree = nullptr;
            return nullptr;
        }
    }
}
