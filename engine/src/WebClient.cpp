/*
 * Runs web requests one at a time on a worker thread and hands the replies to the main thread.
 * send() fills a Job, retains the request and starts the worker if none is running. run() takes
 * the jobs in order, perform() fills the reply through curl, and a Completion posted to MainQueue
 * calls the callback and releases the request. m_mutex guards the queue, while the stop flag is
 * atomic because curl's progress callback reads it without the lock.
 */
#include "lm/WebClient.h"

#include "lm/MainQueue.h"
#include "lm/WebReply.h"
#include "lm/WebRequest.h"

#include <curl/curl.h>

#include <cstdio>

#include <memory>

namespace lm {

namespace {

// Limits the header bytes of a whole transfer, not of one line.
const size_t kMaxHeaderBytes = 64 * 1024;

// Hands the response to the request's callback on the main thread and gives back the
// reference taken by send(). Dropped unrun (queue destroyed at exit), it still releases.
struct Completion {
    WebRequest* request;
    WebReply response;

    explicit Completion(WebRequest* r) : request(r), response(r) {}
    ~Completion() {
        if (request) request->release();
    }
    void run() {
        WebRequest* r = request;
        // From here run() does the release; the null keeps the destructor from doing it again.
        request = nullptr;
        if (r->getOnReply()) r->getOnReply()(&response);
        r->release();
    }
};

}  // namespace

// What the curl callbacks see of one transfer.
struct WebClient::Transfer {
    WebReply* response;
    size_t maxBody;
    bool tooLarge = false;
    const std::atomic<bool>* stop;

    // curl may deliver the body in many pieces. Each is compared with the room left: with maxBody
    // 100 and 90 bytes held, 10 more fit and 11 are refused. Pieces are added only when they fit,
    // so the subtraction does not wrap.
    static size_t onBody(char* data, size_t size, size_t n, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t bytes = size * n;
        auto& body = t->response->data();
        if (bytes > t->maxBody - body.size()) {
            t->tooLarge = true;
            return 0;  // makes curl stop with a write error
        }
        body.insert(body.end(), data, data + bytes);
        return bytes;
    }
    static size_t onHeader(char* data, size_t size, size_t n, void* user) {
        auto* t = static_cast<Transfer*>(user);
        size_t bytes = size * n;
        auto& head = t->response->header();
        // Taking fewer bytes than offered makes curl stop; tooLarge stays false, so the error text
        // is curl's own.
        if (bytes > kMaxHeaderBytes - head.size()) return 0;
        head.insert(head.end(), data, data + bytes);
        return bytes;
    }
    // A nonzero result aborts the transfer, so shutdown() need not wait for its timeout.
    static int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
    }
};

WebClient& WebClient::instance() {
    // MainQueue first, so it outlives the client at exit.
    MainQueue::instance();
    static WebClient client;
    return client;
}

WebClient::WebClient() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

WebClient::~WebClient() { shutdown(); }

void WebClient::send(WebRequest* request) {
    if (!request) return;
    // What perform() needs goes into the Job here, on the caller's thread, so the transfer does
    // not read the request itself.
    Job job;
    job.request = request;
    job.url = request->getUrl();
    job.post = request->getMethod() == WebRequest::Type::POST;
    job.headers = request->getHeaders();
    job.body = request->getBody();
    request->retain();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Not joinable means never started or already joined by shutdown(), so a later send() starts a
    // new worker. That thread waits for m_mutex until the job is queued.
    if (!m_worker.joinable()) {
        m_stop = false;
        m_worker = std::thread([this] { run(); });
    }
    m_queue.push_back(std::move(job));
    m_wake.notify_one();
}

// The join happens outside the lock, because the worker needs m_mutex to see m_stop and return.
// Queued jobs are released without a callback; a transfer in flight is aborted but still posts its
// completion.
void WebClient::shutdown() {
    std::deque<Job> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        dropped.swap(m_queue);
        m_wake.notify_all();
    }
    if (m_worker.joinable()) m_worker.join();
    for (auto& job : dropped) job.request->release();
}

void WebClient::run() {
    while (true) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The stop flag wins over waiting jobs, which shutdown() has already taken out.
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_stop) return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Takes over the reference from send(); the shared_ptr keeps the posted closure copyable.
        auto done = std::make_shared<Completion>(job.request);
        perform(job, done->response);
        MainQueue::instance().post([done = std::move(done)]() mutable { done->run(); });
    }
}

namespace {

// The URL's host is a loopback address written as one (no name to resolve).
bool onLoopback(const std::string& url) {
    CURLU* u = curl_url();
    char* host = nullptr;
    bool ok = u && curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
              curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host;
    if (ok) {
        const std::string h(host);
        unsigned a = 0, b = 0, c = 0, d = 0;
        char tail = 0;
        ok = h == "[::1]" || (std::sscanf(h.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) == 4 && a == 127 &&
                              b < 256 && c < 256 && d < 256);
    }
    // Both calls accept null, so a failed step needs no branch of its own.
    curl_free(host);
    curl_url_cleanup(u);
    return ok;
}

}  // namespace

void WebClient::perform(const Job& job, WebReply& response) {
    if (m_loopbackOnly && !onLoopback(job.url)) {
        response.setError("host not on loopback: " + job.url);
        return;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.setError("cannot start a transfer");
        return;
    }
    // The limits are read as the transfer starts; a change made later applies to the next one.
    Transfer t{&response, m_maxBody.load(), false, &m_stop};
    char error[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    for (const auto& h : job.headers) headers = curl_slist_append(headers, h.c_str());

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    // Stops curl from using signals for its timeouts, which do not suit a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(m_connectTimeout.load()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(m_readTimeout.load()));
    // Zero leaves stall detection off; otherwise a transfer slower than 1 byte per second for that
    // many seconds is aborted.
    if (const int stall = m_stallLimit.load()) {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(stall));
    }
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    // curl calls the progress function only when this option is off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (job.post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // curl keeps the pointer without copying, so the job must outlive the transfer. The
        // explicit size lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(job.body.size()));
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    }

    CURLcode rc = curl_easy_perform(curl);
    // Stays 0 if no response arrived.
    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    response.setStatus(code);
    if (rc != CURLE_OK) {
        // curl reports a refused body as a plain write error; the flag tells the two apart.
        if (t.tooLarge)
            response.setError("response body larger than " + std::to_string(t.maxBody) + " bytes");
        else
            response.setError(error[0] ? error : curl_easy_strerror(rc));
    } else if (code < 200 || code > 299) {
        response.setError("HTTP status " + std::to_string(code));
    } else {
        response.setSucceeded(true);
    }
    // The list must last until the transfer is over, since curl does not copy it.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

}  // namespace lm
