// One dispatcher tick: a JSON and a binary message handed to 100 callbacks each.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "net/CCProtocol.h"
#include "net/MsgControl.h"

namespace {

// Adds up the lengths of the messages it receives, which gives each callback a small piece of real
// work.
class Sink : public lm::Node {
public:
    // The cast is unchecked, so this may be registered only for messages that are CCProtocol
    // objects.
    void onMessage(lm::Object* o) { calls += static_cast<CCProtocol*>(o)->getDataLength(); }
    size_t calls = 0;
};

void BM_DispatchTick100Callbacks(benchmark::State& state) {
    MsgControl* control = MsgControl::getInstance();
    // Sized once and never grown: the registrations hold the elements' addresses, which a
    // reallocation would change.
    std::vector<Sink> sinks(100);
    for (Sink& s : sinks) {
        control->regMsgCallback("getUserInfoRsp", &s, protocol_selector(Sink::onMessage));
        control->regMsgCallback(2100, &s, protocol_selector(Sink::onMessage));
    }
    const std::string json = "{\"type\":\"getUserInfoRsp\",\"succ\":0,\"emsg\":\"\",\"gold\":\"1000\"}";
    const std::string body(64, 'b');
    for (auto _ : state) {
        control->dispatchProtocol(
            new CCProtocol(CCProtocol::kJson, "getUserInfoRsp", json.data(), static_cast<unsigned>(json.size())));
        control->dispatchProtocol(
            new CCProtocol(CCProtocol::kBinary, 1u, 2100u, body.data(), static_cast<unsigned>(body.size())));
        control->controlDispatcher(0.1f);
    }
    benchmark::DoNotOptimize(sinks[0].calls);
    // The sinks are locals, so they are unregistered before they go out of scope and while the
    // control they were registered with still exists.
    for (Sink& s : sinks) control->unregCallbackForTarget(&s);
    MsgControl::desInstance();
}

}  // namespace

BENCHMARK(BM_DispatchTick100Callbacks);
