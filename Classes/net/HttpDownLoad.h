#pragma once

#include <map>
#include <string>

#include "lm/Node.h"
#include "net/CCCallBack.h"
#include "net/CCMutex.h"
#include "net/DataStatistics.h"

namespace lm {
class WebReply;
}

// Serialises the completions of the picture transfers.
extern CCMutex _gDownMutex;

// Pictures and statistics over the engine's HTTP client. Downloaded pictures are cached
// in the writable picture folders and announced by the local notice "httpImageDownRsp"
// (the picture's id, -1 when the transfer failed; the social id as text for the social
// network's picture). Main thread; the transfers run on the HTTP worker.
class HttpDownLoad : public lm::Node {
public:
    static constexpr const char* kNotice = "httpImageDownRsp";
    // Request kinds.
    enum Kind {
        kUserPicture = 0,
        kActPicture = 1,
        kActDetailPicture = 2,
        kCheck = 4,
        kSocialPicture = 5,
        kUpload = 6,
        kStatistics = 7
    };
    // The largest own picture that is uploaded.
    static constexpr size_t kMaxUpload = 51200;
    // The social network's picture size asked for.
    static constexpr int kSocialPictureSize = 144;
    // A transfer that moves no bytes this long gives up, so a slow server holds no queue.
    static constexpr int kStallSeconds = 10;

    static HttpDownLoad* getInstance();
    // Null while none was made.
    static HttpDownLoad* peekInstance();
    static void desInstance();

    void regImageCallback(lm::Node* target, SEL_ProtocolHandler handler);
    void clearImageCallback(lm::Node* target, SEL_ProtocolHandler handler);

    // The folder number of a user's picture on the server.
    static int getDir(int id) { return id / 100000; }

    // Whether httpUserImageReq may ask for that id's picture at all.
    static bool isFetchedId(int id) { return id >= 0 && (id < 1 || id > 999); }
    // Ids 1 to 999 (built-in accounts) and negative ids are never asked for. A picture
    // cached already is fetched again only when forced, and then only if changed.
    void httpUserImageReq(int id, bool force = false);
    // Kind 1 or 2 only; path under the download URL.
    void httpActImageReq(int id, const std::string& path, int kind);
    void httpActImageReq(int id);
    void httpRequestFBAvatar(const std::string& socialId);
    // False (and nothing is sent) when the own picture cannot be read or is larger than
    // kMaxUpload: a cut picture is never uploaded.
    bool httpUploadUserImageReq(int id);
    // POST of the bytes as an octet stream with their length and the time.
    void httpPost(const std::string& tag, const std::string& url, const char* data, size_t length, int kind);
    void httpGet(const std::string& tag, const std::string& url, int kind);
    // Gzips and posts the statistics; false (nothing posted) when there are none. The counts
    // posted go back into the statistics when the post fails.
    bool httpPostStatisticsData();

    // Completion of a transfer of that kind (the reply's request carries the tag).
    void onHttpRequestCompleted(lm::WebReply* reply, int kind);

    ~HttpDownLoad() override;

private:
    HttpDownLoad();
    void statisticsAnswered(const std::string& tag, bool delivered);
    void send(const std::string& tag, const std::string& url, bool post, const std::vector<std::string>& headers,
              const char* data, size_t length, int kind);
    static void announce(int id);
    static void announce(const std::string& tag);

    // The counts of each statistics post not answered yet, by its tag.
    std::map<std::string, DataStatistics::Counts> m_postedStatistics;
    int m_statisticsPosts = 0;
};
