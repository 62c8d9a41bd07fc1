#pragma once
// Carries the Java side's answers back to native code later, on the main thread, the way a
// phone delivers them: never inside the call that asked, always on a later frame.

#include <cstddef>
#include <functional>
#include <map>

namespace platform {

class Courier {
 public:
  Courier() = default;
  ~Courier();
  Courier(const Courier&) = delete;
  Courier& operator=(const Courier&) = delete;

  // Runs fn after `delay` clock seconds (negative counts as 0), on a later frame.
  void send(float delay, std::function<void()> fn);
  // Drops every delivery not yet made.
  void cancelAll();
  std::size_t pending() const { return pending_.size(); }

 private:
  void deliver(unsigned long id);

  unsigned long nextId_ = 0;
  std::map<unsigned long, std::function<void()>> pending_;
};

}  // namespace platform
