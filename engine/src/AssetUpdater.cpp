/*
 * Fetches a version string and, when it differs from the one on disk, downloads a package file and
 * records the new version beside it. update chains fetchVersion and download, while checkUpdate
 * stops after the comparison. m_busy covers the whole chain, so a second call returns false
 * meanwhile; it is cleared before the final outcome is reported, which lets the receiver start
 * again.
 */
#include "lm/AssetUpdater.h"

#include "lm/Files.h"
#include "lm/WebClient.h"
#include "lm/WebReply.h"
#include "lm/WebRequest.h"

namespace lm {

namespace {

const size_t kMaxVersionLength = 64;

// A version is one short line of printable text.
bool cleanVersion(const std::string& raw, std::string& out) {
    // Trims both ends, so " 1.2\r\n" becomes "1.2". Blank text is refused, and so is a line break
    // left inside. On a refusal out may still hold the rejected text.
    size_t b = raw.find_first_not_of(" \t\r\n");
    size_t e = raw.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    out = raw.substr(b, e - b + 1);
    if (out.size() > kMaxVersionLength) return false;
    // As unsigned char, UTF-8 bytes from 0x80 up stay positive and pass the test against 0x20.
    for (unsigned char c : out)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

// Last path segment of the URL (query and fragment cut off), never a folder name.
std::string packageName(const std::string& url) {
    // "a/pack.zip?v=3" gives "pack.zip"; a URL ending in a slash gives "package". The name
    // ".version" is replaced too, since the package would share a path with the version file.
    std::string path = url.substr(0, url.find_first_of("?#"));
    std::string name = path.substr(path.rfind('/') + 1);
    if (name.empty() || name == "." || name == ".." || name == ".version") return "package";
    return name;
}

}  // namespace

AssetUpdater::AssetUpdater(const std::string& packageUrl, const std::string& versionUrl, const std::string& storagePath,
                           WebClient* client)
    : m_packageUrl(packageUrl), m_versionUrl(versionUrl), m_client(client), m_alive(std::make_shared<bool>(true)) {
    m_storage = storagePath;
    // Paths are built by plain concatenation, so a non-empty folder needs its closing slash.
    if (!m_storage.empty() && m_storage.back() != '/') m_storage += '/';
}

AssetUpdater::~AssetUpdater() = default;

WebClient& AssetUpdater::client() { return m_client ? *m_client : WebClient::instance(); }

// A missing or malformed file gives an empty string, which no accepted version equals, so the next
// update downloads.
std::string AssetUpdater::getVersion() const {
    std::string v;
    if (!Files::instance().readFile(m_storage + ".version", v)) return "";
    std::string clean;
    return cleanVersion(v, clean) ? clean : "";
}

void AssetUpdater::deleteVersion() { Files::instance().removeFile(m_storage + ".version"); }

std::string AssetUpdater::getPackagePath() const { return m_storage + packageName(m_packageUrl); }

void AssetUpdater::fetchVersion(std::function<void(int, const std::string&)> done) {
    WebRequest* req = new WebRequest();
    req->setUrl(m_versionUrl);
    // The request can outlive this object. The pointer expires with m_alive, and testing it first
    // keeps done, which may capture this, from running on a destroyed updater.
    std::weak_ptr<bool> alive = m_alive;
    req->setOnReply([alive, done](WebReply* r) {
        if (alive.expired()) return;
        std::string version;
        if (!r->succeeded()) return done(kNetwork, version);
        done(cleanVersion(r->getBodyText(), version) ? 0 : kBadVersion, version);
    });
    client().send(req);
    // Gives up the reference from new; the client keeps its own until the callback has run.
    req->release();
}

bool AssetUpdater::checkUpdate(std::function<void(bool)> done) {
    if (m_busy) return false;
    m_busy = true;
    fetchVersion([this, done](int error, const std::string& version) {
        m_busy = false;
        // Any difference counts, not just a higher number: 2.0 stored and 1.9 fetched gives true.
        // A failed fetch gives false, the same as no change.
        if (done) done(error == 0 && version != getVersion());
    });
    return true;
}

bool AssetUpdater::update() {
    if (m_busy) return false;
    m_busy = true;
    fetchVersion([this](int error, const std::string& version) {
        if (error) return fail(error);
        // Being up to date reaches the delegate through onError, as kNoNewVersion.
        if (version == getVersion()) return fail(kNoNewVersion);
        download(version);
    });
    return true;
}

void AssetUpdater::download(const std::string& version) {
    if (m_delegate) m_delegate->onProgress(0);
    WebRequest* req = new WebRequest();
    req->setUrl(m_packageUrl);
    std::weak_ptr<bool> alive = m_alive;
    req->setOnReply([this, alive, version](WebReply* r) {
        if (alive.expired()) return;
        if (!r->succeeded()) return fail(kNetwork);
        const auto& body = r->getBody();
        Files& files = Files::instance();
        // The version is stored only after the package is safely in place.
        if (!files.createDirectory(m_storage, 0700) ||
            !files.writeStringToFile(std::string(body.begin(), body.end()), getPackagePath()) ||
            !files.writeStringToFile(version + "\n", m_storage + ".version"))
            return fail(kCreateFile);
        m_busy = false;
        if (m_delegate) {
            m_delegate->onProgress(100);
            m_delegate->onSuccess();
        }
    });
    client().send(req);
    req->release();
}

void AssetUpdater::fail(int code) {
    m_busy = false;
    if (m_delegate) m_delegate->onError(code);
}

}  // namespace lm
