#include "table/seats/HeadPictureLoader.h"

namespace {
HeadPictureLoader* g_loader = nullptr;
}

HeadPictureLoader* HeadPictureLoader::getInstance() {
    if (!g_loader) g_loader = new HeadPictureLoader();
    return g_loader;
}

void HeadPictureLoader::desInstance() {
    delete g_loader;
    g_loader = nullptr;
}

void HeadPictureLoader::regImageCallback(const void* target, Receiver receiver) {
    if (target && receiver) m_receivers[target] = std::move(receiver);
}

void HeadPictureLoader::clearImageCallback(const void* target) { m_receivers.erase(target); }

void HeadPictureLoader::httpUserImageReq(int userId, bool force) {
    (void)force;
    if (userId < 0 || (userId >= 1 && userId <= 999)) return;
    m_requested.push_back(userId);
}

void HeadPictureLoader::imageDownloaded(int userId) {
    // A receiver may unregister while being called: walk a copy.
    const auto receivers = m_receivers;
    for (const auto& r : receivers)
        if (m_receivers.count(r.first)) r.second(userId);
}
