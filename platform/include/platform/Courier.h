#pragma once

// Carries the Java side's answers back to native code later, on the main thread, the way a
// phone delivers them: never inside the call that asked, always on a later frame.
// send() may be called from any thread; the answers always run on the main thread.

#include <cstddef>
#include <functional>
#include <memory>

namespace platform {

class Courier {
public:
    Courier();
    ~Courier();
    Courier(const Courier&) = delete;
    Courier& operator=(const Courier&) = delete;

    // Runs fn after `delay` clock seconds (negative counts as 0), counted from the next frame.
    void send(float delay, std::function<void()> fn);
    // Drops every delivery not yet made. Main thread.
    void cancelAll();
    std::size_t pending() const;

private:
    struct Post;
    std::shared_ptr<Post> m_post;
};

}  // namespace platform
