#include "LocalPeer.h"

// The peer library (peer/, dravo_peer) is wired here and only here.
struct LocalPeer::Impl {
  bool running = false;
};

LocalPeer::LocalPeer() : impl_(std::make_unique<Impl>()) {}

LocalPeer::~LocalPeer() { stop(); }

bool LocalPeer::start(platform::Deployment& out, std::string& error) {
  (void)out;
  error = "the local test peer is not part of this build yet";
  return false;
}

void LocalPeer::stop() { impl_->running = false; }

bool LocalPeer::isRunning() const { return impl_->running; }
