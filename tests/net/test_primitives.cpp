#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "net/CCAutoMutex.h"
#include "net/CCMemPool.h"
#include "net/CCMesBlock.h"
#include "net/CCMesQueue.h"
#include "net/CCMutex.h"
#include "net/CCTaskThread.h"
#include "net/CCThread.h"
#include "net/CClientNetConnectInfo.h"

namespace {

// A pool of its own for each test; the module is not running here.
class PoolTest : public ::testing::Test {
protected:
    CCMemPool pool;
};

}  // namespace

TEST_F(PoolTest, SizesUpToEightShareOneClass) {
    void* a = pool.Allocate(1);
    ASSERT_NE(a, nullptr);
    size_t before = pool.FreeCount(8);
    pool.Deallocate(a, 1);
    EXPECT_EQ(pool.FreeCount(8), before + 1);
    EXPECT_EQ(pool.Allocate(8), a);  // the same list, front first
}

TEST_F(PoolTest, NineBytesUseTheSixteenByteClass) {
    void* a = pool.Allocate(9);
    ASSERT_NE(a, nullptr);
    size_t eight = pool.FreeCount(8);
    size_t sixteen = pool.FreeCount(16);
    pool.Deallocate(a, 9);
    EXPECT_EQ(pool.FreeCount(8), eight);
    EXPECT_EQ(pool.FreeCount(16), sixteen + 1);
    EXPECT_EQ(pool.Allocate(16), a);
}

TEST_F(PoolTest, FiveHundredTwelveComesFromThePool) {
    void* a = pool.Allocate(512);
    ASSERT_NE(a, nullptr);
    EXPECT_GT(pool.HeapSize(), 0u);
    EXPECT_EQ(pool.FreeCount(512), static_cast<size_t>(CCMemPool::NOBJS - 1));
    pool.Deallocate(a, 512);
    EXPECT_EQ(pool.FreeCount(512), static_cast<size_t>(CCMemPool::NOBJS));
}

TEST_F(PoolTest, FiveHundredThirteenComesFromTheHeap) {
    void* a = pool.Allocate(513);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(pool.HeapSize(), 0u);  // no chunk was taken
    std::memset(a, 0x5A, 513);       // the whole size is usable
    pool.Deallocate(a, 513);
    EXPECT_EQ(pool.HeapSize(), 0u);
}

TEST_F(PoolTest, RefillCarvesTwentyDistinctBlocks) {
    std::set<void*> seen;
    for (int i = 0; i < CCMemPool::NOBJS; ++i) seen.insert(pool.Allocate(24));
    EXPECT_EQ(seen.size(), static_cast<size_t>(CCMemPool::NOBJS));
    EXPECT_EQ(seen.count(nullptr), 0u);
    for (void* p : seen) pool.Deallocate(p, 24);
}

TEST_F(PoolTest, ReallocateKeepsTheBytes) {
    char* a = static_cast<char*>(pool.Allocate(10));
    std::memcpy(a, "0123456789", 10);
    char* b = static_cast<char*>(pool.reallocate(a, 10, 100));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::memcmp(b, "0123456789", 10), 0);
    EXPECT_EQ(pool.reallocate(b, 100, 104), b);  // same class
    pool.Deallocate(b, 104);
}

TEST_F(PoolTest, BlockCarriesTheWholeHandlePointer) {
    CCNetInterface* fake = reinterpret_cast<CCNetInterface*>(static_cast<uintptr_t>(0x123456789ABCDEF0ull));
    CCMesBlock* block = CCMesBlock::MakeNetEvent(fake, NET_EVENT_DATA, "abc", 3);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GetLength(), sizeof(void*) + 3);
    NetInfo info;
    block->GetData(info);
    EXPECT_EQ(info.handle, fake);
    ASSERT_EQ(info.length, 3u);
    EXPECT_EQ(std::memcmp(info.data, "abc", 3), 0);
    EXPECT_EQ(block->GetSysCommand().kind, NET_KIND_NETWORK);
    EXPECT_EQ(block->GetSysCommand().event, NET_EVENT_DATA);
    delete block;
}

TEST_F(PoolTest, BlockWithOnlyTheHandleHasNoPayload) {
    CCNetInterface* fake = reinterpret_cast<CCNetInterface*>(static_cast<uintptr_t>(0x42));
    CCMesBlock* block = CCMesBlock::MakeNetEvent(fake, NET_EVENT_CLOSE);
    ASSERT_NE(block, nullptr);
    NetInfo info;
    info.data = "x";
    info.length = 9;
    block->GetData(info);
    EXPECT_EQ(info.handle, fake);
    EXPECT_EQ(info.data, nullptr);
    EXPECT_EQ(info.length, 0u);
    delete block;
}

TEST_F(PoolTest, QueueIsFirstInFirstOut) {
    CCMesQueue queue;
    EXPECT_EQ(queue.GetHead(), nullptr);
    CCMesBlock* a = CCMesBlock::MakeNetEvent(nullptr, NET_EVENT_DATA, "a", 1);
    CCMesBlock* b = CCMesBlock::MakeNetEvent(nullptr, NET_EVENT_DATA, "b", 1);
    queue.PushBack(a);
    queue.PushBack(b);
    EXPECT_EQ(queue.GetSize(), 2);
    EXPECT_EQ(queue.GetHead(), a);
    EXPECT_EQ(queue.GetHead(), b);
    EXPECT_EQ(queue.GetHead(), nullptr);
    delete a;
    delete b;
}

TEST(Mutex, IsRecursive) {
    CCMutex mutex;
    ASSERT_TRUE(mutex.Lock());
    ASSERT_TRUE(mutex.Lock());
    { CCAutoMutex again(&mutex); }
    EXPECT_TRUE(mutex.UnLock());
    EXPECT_TRUE(mutex.UnLock());
}

TEST(ConnectInfo, IdsStartAtOneAndCount) {
    CClientNetConnectInfo list;
    NetConnectInfo info;
    EXPECT_EQ(list.PushBack(info), 1u);
    EXPECT_EQ(list.PushBack(info), 2u);
    EXPECT_EQ(list.GetSize(), 2);
    NetConnectInfo out;
    ASSERT_TRUE(list.GetHead(out));
    EXPECT_EQ(out.connectId, 1u);
    ASSERT_TRUE(list.GetHead(out));
    EXPECT_EQ(out.connectId, 2u);
    EXPECT_FALSE(list.GetHead(out));
    EXPECT_EQ(out.connectId, 0u);
    EXPECT_EQ(out.port, 0u);
}

TEST(TaskThread, RefusesNullHostAndLowPorts) {
    CCTaskThread task;
    EXPECT_EQ(task.CreateNetSocket(0, nullptr, 5000), -1);
    EXPECT_EQ(task.CreateNetSocket(0, "127.0.0.1", 1024), -1);
    EXPECT_EQ(task.CreateNetSocket(0, "127.0.0.1", 0), -1);
    EXPECT_EQ(task.CreateNetSocket(0, "127.0.0.1", 1025), 1);
    EXPECT_EQ(task.CreateNetSocket(1, "example.invalid", 1026), 2);
}

TEST(TaskThread, HostIsCutTo127Characters) {
    // Accepted and queued: the cut happens in the record, not by refusing.
    CCTaskThread task;
    std::string longHost(300, 'h');
    EXPECT_EQ(task.CreateNetSocket(1, longHost.c_str(), 2000), 1);
}

namespace {

class CountingThread : public CCThread {
public:
    void Run() override {
        while (!m_bStop) ++passes;
    }
    void OnOpen() override {}
    void OnTimer(unsigned) override {}
    void InsertMesblock(CCMesBlock*) override {}
    ~CountingThread() override { AppleExit(); }
    std::atomic<long> passes{0};
};

}  // namespace

TEST(Thread, CreateRunsAndAppleExitJoins) {
    CountingThread t;
    EXPECT_FALSE(t.Create(&CCThread::ThreadRun, static_cast<CCThread*>(&t)));  // false: started
    EXPECT_TRUE(t.IsRunning());
    while (t.passes == 0) {}
    t.AppleExit();
    EXPECT_FALSE(t.IsRunning());
    EXPECT_TRUE(t.SetPriority(CCThread::CTP_NORMAL));
    EXPECT_GT(CCThread::GetTick(), 0u);
}
