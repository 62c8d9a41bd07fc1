/*
 * Fetches player, social and activity pictures into local files, uploads the player's own picture
 * and posts the compressed click statistics. Requests all go through send, which binds a kind to
 * the reply; onHttpRequestCompleted uses that kind to choose the target file and the follow-up.
 * Listeners hear the outcome as a kNotice message through MsgControl: the id or tag of a stored
 * picture, or -1 for a failure. Statistics replies take a separate path that settles the copy of
 * the counts kept for that post.
 */
#include "net/HttpDownLoad.h"

#include <sys/stat.h>
#include <sys/time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "core/CppCallJava.h"
#include "core/DravoConfig.h"
#include "lm/Journal.h"
#include "lm/WebClient.h"
#include "lm/WebReply.h"
#include "lm/WebRequest.h"
#include "net/CCAutoMutex.h"
#include "net/CCProtocol.h"
#include "net/DataStatistics.h"
#include "net/MsgCompress.h"
#include "net/MsgControl.h"
#include "net/UrlEscape.h"
#include "state/UserData.h"

CCMutex _gDownMutex;

namespace {

HttpDownLoad* s_loader = nullptr;

bool fileExists(const std::string& path) {
    // Only a regular file counts; a directory of that name does not.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Whole or nothing: the bytes go to a temporary file beside the picture, which then
// replaces it, so a failed write never leaves a cut picture in the cache.
bool writeWhole(const std::string& path, const std::vector<char>& body) {
    const std::string temp = path + ".part";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(body.data(), 1, body.size(), f) == body.size();
    // Buffered bytes may reach the disk only at the close, so a full disk can show up here first.
    // The close stands on its own line so that it also happens after a short write.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// The value of a header line of the reply, up to its line end; "" when absent.
std::string headerValue(const std::vector<char>& headers, const std::string& name) {
    const std::string all(headers.begin(), headers.end());
    // The form with a space is tried first so that the space stays out of the value. For
    // "Last-Modified: " the value starts 15 characters after the match, 13 for the name and 2 for
    // the separator.
    size_t at = all.find(name + ": ");
    size_t from = at == std::string::npos ? std::string::npos : at + name.size() + 2;
    if (at == std::string::npos) {
        at = all.find(name + ":");
        if (at == std::string::npos) return std::string();
        from = at + name.size() + 1;
    }
    const size_t end = all.find("\r\n", from);
    return all.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// The first byte is the highest: 0x01 0x90 gives 1 * 256 + 144 = 400. The result holds at most 4
// bytes.
uint32_t bigEndian(const unsigned char* p, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}

// A whole PNG or JPEG: its signature, a width and height that read above 0, and its end
// marker (so an HTML page or a cut body is no picture).
bool isWholePicture(const std::vector<char>& body) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(body.data());
    const size_t n = body.size();
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static const unsigned char kPngEnd[8] = {'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
    // The smallest size is 45 bytes: 8 of signature, 25 of the IHDR chunk and 12 of the closing
    // chunk. It also keeps the reads up to offset 23 inside the body.
    if (n >= 8 + 25 + 12 && std::equal(kPng, kPng + 8, b)) {
        // The first chunk is IHDR: width and height at 16 and 20.
        return std::equal(b + 12, b + 16, reinterpret_cast<const unsigned char*>("IHDR")) && bigEndian(b + 16, 4) > 0 &&
               bigEndian(b + 20, 4) > 0 && std::equal(kPngEnd, kPngEnd + 8, b + n - 8);
    }
    // The length is tested first because the other tests index from both ends. The end marker must
    // be the very last two bytes, so a body with anything after it is refused.
    if (n < 4 || b[0] != 0xff || b[1] != 0xd8 || b[n - 2] != 0xff || b[n - 1] != 0xd9) return false;
    // Segments up to a frame header (SOFn), whose height and width must read.
    size_t at = 2;
    // Four bytes must remain: two for the marker and two for the segment length.
    while (at + 4 <= n) {
        if (b[at] != 0xff) return false;
        const unsigned char marker = b[at + 1];
        // A marker may be preceded by extra 0xff fill bytes, so the walk moves on by one byte and
        // looks again.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        // The length counts its own two bytes but not the marker. A segment at 2 with length 16
        // ends at 20, where the next one starts; a length below 2 is impossible.
        const size_t length = bigEndian(b + at + 2, 2);
        if (length < 2 || at + 2 + length > n) return false;
        // Three codes in this range are not frame headers and are skipped like other segments.
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // After marker, length and one precision byte, the height is at 5 and the width at 7. A
        // length of 7 or more, with the bounds test above, keeps both inside the body.
        if (frame) return length >= 7 && bigEndian(b + at + 5, 2) > 0 && bigEndian(b + at + 7, 2) > 0;
        if (marker == 0xda || marker == 0xd9) return false;  // scan data before any frame header
        at += 2 + length;
    }
    return false;
}

std::string pictureUrl(const std::string& base, int id) {
    // Two ints of up to 11 characters each give at most 34 characters, so the buffer cannot cut
    // the path.
    char path[64];
    std::snprintf(path, sizeof path, "avatar/%d/%d.jpg", HttpDownLoad::getDir(id), id);
    return base + path;
}

}  // namespace

HttpDownLoad* HttpDownLoad::getInstance() {
    if (!s_loader) s_loader = new HttpDownLoad();
    return s_loader;
}

HttpDownLoad* HttpDownLoad::peekInstance() { return s_loader; }

void HttpDownLoad::desInstance() {
    if (!s_loader) return;
    HttpDownLoad* loader = s_loader;
    s_loader = nullptr;
    loader->release();
}

// The limit is set on the client itself, not on single requests.
HttpDownLoad::HttpDownLoad() { lm::WebClient::instance().setStallLimit(kStallSeconds); }

HttpDownLoad::~HttpDownLoad() {
    if (s_loader == this) s_loader = nullptr;
}

void HttpDownLoad::regImageCallback(lm::Node* target, SEL_ProtocolHandler handler) {
    MsgControl::getInstance()->regMsgCallback(kNotice, target, handler);
}

void HttpDownLoad::clearImageCallback(lm::Node* target, SEL_ProtocolHandler handler) {
    // Peeking avoids creating a MsgControl just to remove a registration from it, for instance
    // during shutdown.
    if (MsgControl* control = MsgControl::peekInstance()) control->unregMsgCallback(kNotice, target, handler);
}

// Sends nothing for an id that isFetchedId refuses, or when the file exists and force is false. No
// notice follows in either case, so a caller that waits for one must look for the file first.
void HttpDownLoad::httpUserImageReq(int id, bool force) {
    if (!isFetchedId(id)) return;
    const std::string local = DravoConfig::getLocalUserImagePath(id);
    const bool cached = fileExists(local);
    if (cached && !force) return;
    std::vector<std::string> headers;
    // Asked only when there is a picture to compare with.
    if (cached) {
        const int64_t when = CppCallJava::getInstance()->getFileLastModified(local);
        // Without a usable file time the header is left out and the picture is requested
        // unconditionally.
        if (when > 0) headers.push_back("If-Modified-Since: " + UrlEscape::utcTimeToLocal(when));
    }
    send(std::to_string(id), pictureUrl(DravoConfig::getInstance()->getDownPicUrl(), id), false, headers, nullptr, 0,
         kUserPicture);
}

void HttpDownLoad::httpActImageReq(int id, const std::string& path, int kind) {
    // Only these two kinds have an activity file to go to when the reply arrives.
    if (kind != kActPicture && kind != kActDetailPicture) return;
    send(std::to_string(id), DravoConfig::getInstance()->getDownPicUrl() + path, false, {}, nullptr, 0, kind);
}

void HttpDownLoad::httpActImageReq(int id) {
    httpActImageReq(id, "activity/" + std::to_string(id) + ".png", kActPicture);
}

void HttpDownLoad::httpRequestFBAvatar(const std::string& socialId) {
    if (socialId.empty()) return;
    char path[160];
    std::snprintf(path, sizeof path, "/%s/picture?width=%d&height=%d", socialId.c_str(), kSocialPictureSize,
                  kSocialPictureSize);
    // The tag is the social id as text. The reply is stored under the signed-in player's numeric
    // id, while the notice carries this tag.
    send(socialId, DravoConfig::getInstance()->getSocialPictureUrl() + path, false, {}, nullptr, 0, kSocialPicture);
}

// False means that nothing was sent: no local picture could be read, or it was empty or larger
// than kMaxUpload. True means only that the upload was started.
bool HttpDownLoad::httpUploadUserImageReq(int id) {
    // One byte more than allowed tells a picture that would be cut short.
    std::vector<unsigned char> data(kMaxUpload + 1);
    size_t length = 0;
    if (!DravoConfig::getLocalUserImageData(id, data.data(), data.size(), length)) return false;
    if (length == 0 || length > kMaxUpload) return false;
    httpPost(std::to_string(id), pictureUrl(DravoConfig::getInstance()->getUpPicUrl(), id),
             reinterpret_cast<const char*>(data.data()), length, kUpload);
    return true;
}

// Adds the body length and the current Unix time as headers: a body of 2048 bytes gives "x-fl:
// 2048".
void HttpDownLoad::httpPost(const std::string& tag, const std::string& url, const char* data, size_t length, int kind) {
    char size[32], now[32];
    std::snprintf(size, sizeof size, "x-fl: %d", static_cast<int>(length));
    std::snprintf(now, sizeof now, "x-lm: %ld", static_cast<long>(std::time(nullptr)));
    send(tag, url, true,
         {"Content-Type: application/octet-stream", "User-Agent: Dravo/2.0", std::string(size), std::string(now)}, data,
         length, kind);
}

void HttpDownLoad::httpGet(const std::string& tag, const std::string& url, int kind) {
    send(tag, url, false, {}, nullptr, 0, kind);
}

// Posts the counts as gzip data and returns false when there are none or the compression fails.
// The number and the copy are made only after both steps worked, so a false result leaves no entry
// behind.
bool HttpDownLoad::httpPostStatisticsData() {
    const std::string text = DataStatistics::getInstance()->getAllDataStatistics();
    if (text.empty()) return false;
    MsgCompress compress;
    std::vector<uint8_t> gz;
    if (!compress.gzcompress(text.data(), text.size(), gz)) return false;
    // Each post gets its own number as tag, "1", then "2", so overlapping posts are settled
    // separately.
    const std::string tag = std::to_string(++m_statisticsPosts);
    // Stored before the request goes out, so that its answer can find the entry by tag.
    m_postedStatistics[tag] = DataStatistics::getInstance()->getCounts();
    httpPost(tag, DravoConfig::getInstance()->getStatisticsIP(), reinterpret_cast<const char*>(gz.data()), gz.size(),
             kStatistics);
    return true;
}

// Settles one post: a failed one gives its counts back, a delivered one just drops them. Since the
// entry is erased, a second answer with the same tag does nothing.
void HttpDownLoad::statisticsAnswered(const std::string& tag, bool delivered) {
    auto it = m_postedStatistics.find(tag);
    if (it == m_postedStatistics.end()) return;
    if (!delivered)
        if (DataStatistics* stats = DataStatistics::peekInstance()) stats->putBack(it->second);
    // Erased last, because putBack still reads the counts through the iterator.
    m_postedStatistics.erase(it);
}

void HttpDownLoad::send(const std::string& tag, const std::string& url, bool post,
                        const std::vector<std::string>& headers, const char* data, size_t length, int kind) {
    lm::WebRequest* request = lm::WebRequest::create();
    request->setUrl(url);
    request->setMethod(post ? lm::WebRequest::Type::POST : lm::WebRequest::Type::GET);
    request->setHeaders(headers);
    // Null data means a request without a body, as in the GET calls.
    if (data) request->setBody(data, length);
    request->setTag(tag);
    // The loader may be gone when the reply comes: the completion finds it again.
    request->setOnReply([kind](lm::WebReply* reply) {
        if (HttpDownLoad* loader = HttpDownLoad::peekInstance()) loader->onHttpRequestCompleted(reply, kind);
    });
    lm::Journal::instance().record("http", {{"event", "request"}, {"kind", kind}, {"url", url}});
    lm::WebClient::instance().send(request);
}

// Numeric notices: an id, the 1 or 0 of a check, or -1 for a failure. The overload below sends the
// tag text instead.
void HttpDownLoad::announce(int id) {
    MsgControl::getInstance()->dispatchProtocol(new CCProtocol(CCProtocol::kJson, kNotice, id));
}

void HttpDownLoad::announce(const std::string& tag) {
    MsgControl::getInstance()->dispatchProtocol(
        new CCProtocol(CCProtocol::kJson, kNotice, tag.c_str(), static_cast<unsigned>(tag.size())));
}

void HttpDownLoad::onHttpRequestCompleted(lm::WebReply* reply, int kind) {
    // Held until the function returns, so it covers the file write and the dispatch of the notice
    // as well.
    CCAutoMutex lock(&_gDownMutex);
    if (!reply || !reply->getRequest()) return;
    lm::Journal::instance().record(
        "http", {{"event", "reply"}, {"kind", kind}, {"status", static_cast<int64_t>(reply->getStatus())}});
    // Handled before the general failure test, because a failed post must return its counts and
    // not be announced as -1.
    if (kind == kStatistics) {
        statisticsAnswered(reply->getRequest()->getTag(), reply->succeeded());
        return;
    }
    if (!reply->succeeded()) {
        announce(-1);
        return;
    }
    const std::string& tag = reply->getRequest()->getTag();
    // The tag "1234" becomes 1234. A social id may not be a number at all, so that kind uses the
    // tag itself further down.
    const int id = static_cast<int>(std::strtol(tag.c_str(), nullptr, 10));
    std::string file;
    switch (kind) {
        case kUserPicture:
            file = DravoConfig::getLocalUserImagePath(id);
            break;
        case kSocialPicture:
            // Named after the signed-in player, so the social picture takes the place of that
            // player's cached one.
            file = DravoConfig::getLocalUserImagePath(static_cast<int>(UserData::getInstance()->getId()));
            break;
        case kActPicture:
            file = DravoConfig::getLocalActImagePath(id);
            break;
        case kActDetailPicture:
            file = DravoConfig::getLocalActDetailImagePath(id);
            break;
        case kCheck:
            // The answer counts as 1 when "ok" occurs anywhere in the body, otherwise as 0. A
            // check stores no file, hence the return.
            announce(reply->getBodyText().find("ok") != std::string::npos ? 1 : 0);
            return;
        default:
            return;  // uploads: nothing more
    }
    // Only a whole picture replaces the cached one: not an empty body, an HTML page or a cut one.
    if (!isWholePicture(reply->getBody()) || !writeWhole(file, reply->getBody())) {
        announce(-1);
        return;
    }
    if (kind == kUserPicture) {
        const std::string modified = headerValue(reply->getHeaderBytes(), "Last-Modified");
        const int64_t when = modified.empty() ? -1 : UrlEscape::LocalTimeToutc(modified);
        // The server's time replaces the time of writing, so a later forced request can send it
        // back as If-Modified-Since. With no header or an unreadable date the file keeps its own
        // time.
        if (when > 0) {
            struct timeval times[2] = {{static_cast<time_t>(when), 0}, {static_cast<time_t>(when), 0}};
            ::utimes(file.c_str(), times);
        }
    }
    if (kind == kSocialPicture)
        announce(tag);
    else
        announce(id);
}
