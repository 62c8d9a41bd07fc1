#include "platform/Courier.h"

#include <string>
#include <utility>

#include "lm/Scheduler.h"
#include "lm/Stage.h"

namespace platform {

namespace {
// A delay of 0 still waits for the next scheduler tick: an answer never runs inside the call.
constexpr float kMinDelay = 1e-4f;

lm::Scheduler& scheduler() { return *lm::Stage::instance().getScheduler(); }

std::string keyFor(unsigned long id) { return "platform.answer." + std::to_string(id); }
}  // namespace

Courier::~Courier() { cancelAll(); }

void Courier::send(float delay, std::function<void()> fn) {
  const unsigned long id = nextId_++;
  pending_.emplace(id, std::move(fn));
  scheduler().scheduleOnce([this, id](float) { deliver(id); }, this, delay > kMinDelay ? delay : kMinDelay,
                           keyFor(id));
}

void Courier::deliver(unsigned long id) {
  auto it = pending_.find(id);
  if (it == pending_.end()) return;
  // Taken out first: the answer may send new ones or cancel the rest.
  std::function<void()> fn = std::move(it->second);
  pending_.erase(it);
  fn();
}

void Courier::cancelAll() {
  if (pending_.empty()) return;
  pending_.clear();
  scheduler().unscheduleAllForTarget(this);
}

}  // namespace platform
