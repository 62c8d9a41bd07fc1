#pragma once

#include <functional>
#include <map>
#include <vector>

// The picture downloader. Until the transfers are built it keeps the picture
// requests and hands a finished download (announced by whoever fetched it) to
// the registered receivers.
class HttpDownLoad {
public:
    using Receiver = std::function<void(int userId)>;

    static HttpDownLoad* getInstance();
    static void desInstance();

    void regImageCallback(const void* target, Receiver receiver);
    void clearImageCallback(const void* target);
    bool hasImageCallback(const void* target) const { return m_receivers.count(target) != 0; }

    // Asks for a user's picture. Ids 1..999 (built-in accounts) and negative
    // ids are never fetched.
    void httpUserImageReq(int userId, bool force = false);
    const std::vector<int>& getRequested() const { return m_requested; }

    // A picture of that user is now in the local cache.
    void imageDownloaded(int userId);

    // Uploads the click statistics when there are any. Until the upload is built it
    // counts the uploads it would make.
    void httpPostStatisticsData();
    int getStatisticsPosts() const { return m_statisticsPosts; }

private:
    std::map<const void*, Receiver> m_receivers;
    std::vector<int> m_requested;
    int m_statisticsPosts = 0;
};
