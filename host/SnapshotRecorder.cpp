#include "SnapshotRecorder.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

#include "lm/Files.h"
#include "lm/Journal.h"
#include "lm/MainQueue.h"
#include "lm/Scheduler.h"
#include "lm/Snapshot.h"
#include "lm/Stage.h"

namespace {
// The hall's round is pictured when betting opens (step 3), when it closes (step 4: the heaps, my
// pile and box), at the winner mark (step 8) and at the win lights and boxes (step 9).
bool wantsRoundStep(const lm::Journal::Entry& e) {
    for (const lm::Journal::Field& f : e.fields)
        if (f.key == "step" && f.value.isInt)
            return f.value.i == 3 || f.value.i == 4 || f.value.i == 8 || f.value.i == 9;
    return false;
}
// The steps that are pictured besides scenes, dialogs, toasts and pop-ups, by the entry's kind and
// event, and the file's name for them.
struct PicturedStep {
    const char* kind;
    const char* event;
    const char* name;
};
const PicturedStep kPicturedSteps[] = {
    // The shop run's pages and its sale.
    {"auto", "shop gold page", "shop"},
    {"auto", "shop prop page", "shop"},
    {"auto", "shop gem page", "shop"},
    {"auto", "sale", "shop"},
    // The props run's seen card and foretold board.
    {"auto", "prop seen", "prop"},
    {"auto", "prop board", "prop"},
    // The hall chat's desk bubble and the red packet's animation.
    {"auto", "desk bubble", "auto"},
    {"auto", "red packet animation", "auto"},
    // A slot result with its change cost.
    {"auto", "slot result", "slot"},
    // The rewards dialog's pages.
    {"auto", "reward page", "reward"},
    // The cup's award screen once its gold shows, and the cup list once its rows came.
    {"auto", "cup award", "cup-award"},
    {"auto", "cup rows", "cup-list"},
    // The table chat's three tabs, the voice overlay, each bubble, the bar with its task and line.
    {"auto", "chat open", "chat"},
    {"auto", "chat phrase tab", "chat"},
    {"auto", "chat history tab", "chat"},
    {"auto", "chat recording", "chat"},
    {"auto", "bubble", "chat"},
    {"auto", "task line", "chat"},
    {"auto", "loudspeaker line", "chat"},
    // The lottery before and after the reveal, the invite pop-up, the table's and the hall's banners,
    // the hall's voice overlay.
    {"auto", "lottery open", "lottery"},
    {"auto", "lottery gold rain", "lottery"},
    {"auto", "invite list", "invite"},
    {"auto", "invited", "invite"},
    {"auto", "hall invited", "invite"},
    {"auto", "microphone recording", "auto"},
    // A dialog the lobby hub opened (profile, shop, friends, settings, ...), or a pop-up on one.
    {"lobby", "dialog", "lobby"},
    // The lobby tour's wheel mid-spin and its two wins, and each rankings page.
    {"auto", "free spin", "wheel"},
    {"auto", "gem spin", "wheel"},
    {"auto", "small win", "wheel"},
    {"auto", "big win", "wheel"},
    {"auto", "rank page", "rankings"},
};
const PicturedStep* picturedStep(const lm::Journal::Entry& e) {
    for (const lm::Journal::Field& f : e.fields) {
        if (f.key != "event" || f.value.isInt) continue;
        for (const PicturedStep& step : kPicturedSteps)
            if (e.kind == step.kind && f.value.s == step.event) return &step;
        return nullptr;
    }
    return nullptr;
}
bool wantsPicture(const lm::Journal::Entry& e) {
    if (e.kind == "scene" || e.kind == "dialog" || e.kind == "toast" || e.kind == "popup" || e.kind == "tip")
        return true;
    return (e.kind == "round" && wantsRoundStep(e)) || picturedStep(e) != nullptr;
}
// The file's event name: a pictured step by its name in the table, else the entry's kind.
std::string pictureName(const lm::Journal::Entry& e) {
    const PicturedStep* step = picturedStep(e);
    return step ? step->name : e.kind;
}
// A toast fades in over half a second; its picture waits until it shows.
const float kToastSettle = 0.6f;
// The winner mark and the lit cards settle in 0.3 s.
const float kRoundSettle = 0.4f;
}  // namespace

struct SnapshotRecorder::State {
    struct Pending {
        double t;
        std::string event;
    };

    std::string dir;  // ends with '/'
    std::mutex mutex;
    std::vector<Pending> pending;
    bool posted = false;
    std::set<std::string> used;  // main thread only
    unsigned delayed = 0;        // main thread only

    // Main thread: one picture of the running scene, logged.
    void shoot(double t, const std::string& event) {
        std::string name = fileName(t, event);
        for (int n = 2; used.count(name); ++n) name = fileName(t, event + "-" + std::to_string(n));
        used.insert(name);
        const std::string path = dir + name;
        if (lm::Snapshot::writePng(nullptr, path))
            lm::Journal::instance().record("snapshot", {{"event", event}, {"file", path}});
        else
            lm::Journal::instance().record("snapshot", {{"event", event}, {"error", "cannot write " + path}});
    }

    // Main thread: the pictures asked for since the last call.
    void flush() {
        std::vector<Pending> todo;
        {
            std::lock_guard<std::mutex> lock(mutex);
            todo.swap(pending);
            posted = false;
        }
        for (const Pending& p : todo) {
            if (p.event == "toast")
                later(p, kToastSettle);
            else if (p.event == "round")
                later(p, kRoundSettle);
            else
                shoot(p.t, p.event);
        }
    }

    // Main thread: the picture of p once what it shows has settled; named by the time it was shown.
    void later(const Pending& p, float settle) {
        const unsigned id = ++delayed;
        waiting.push_back({id, p});
        std::weak_ptr<State> weak = self;
        lm::Stage::instance().getScheduler()->scheduleOnce(
            [weak, id](float) {
                if (std::shared_ptr<State> s = weak.lock()) s->shootWaiting(id);
            },
            this, settle, "snapshot-later-" + std::to_string(id));
    }
    void shootWaiting(unsigned id) {
        for (auto it = waiting.begin(); it != waiting.end(); ++it)
            if (it->first == id) {
                Pending p = it->second;
                waiting.erase(it);
                shoot(p.t, p.event);
                return;
            }
    }
    // Main thread, at the end: what still waits is taken now.
    void shootAllWaiting() {
        std::vector<std::pair<unsigned, Pending>> todo;
        todo.swap(waiting);
        for (const auto& w : todo) shoot(w.second.t, w.second.event);
    }

    std::vector<std::pair<unsigned, Pending>> waiting;  // main thread only

    std::weak_ptr<State> self;
};

std::string SnapshotRecorder::fileName(double seconds, const std::string& event) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%07.2f", seconds > 1e9 ? 1e9 : seconds);
    return std::string(stamp) + "-" + event + ".png";
}

SnapshotRecorder::~SnapshotRecorder() {
    if (m_listener) lm::Journal::instance().removeListener(m_listener);
}

bool SnapshotRecorder::start(const std::string& dir, std::string& error) {
    lm::Files& files = lm::Files::instance();
    if (dir.empty() || (!files.isDirectoryExist(dir) && !files.createDirectory(dir, 0755))) {
        error = "cannot create the snapshots folder " + dir;
        return false;
    }
    m_state = std::make_shared<State>();
    m_state->self = m_state;
    m_state->dir = dir.back() == '/' ? dir : dir + "/";
    std::weak_ptr<State> weak = m_state;
    m_listener = lm::Journal::instance().addListener([weak](const lm::Journal::Entry& e) {
        if (!wantsPicture(e)) return;
        std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        std::lock_guard<std::mutex> lock(state->mutex);
        state->pending.push_back({e.t, pictureName(e)});
        if (state->posted) return;
        state->posted = true;
        lm::MainQueue::instance().post([weak] {
            if (std::shared_ptr<State> s = weak.lock()) s->flush();
        });
    });
    return true;
}

void SnapshotRecorder::finish() {
    if (!m_state) return;
    lm::Journal::instance().removeListener(m_listener);
    m_listener = 0;
    m_state->flush();
    lm::Stage::instance().getScheduler()->unscheduleAllForTarget(m_state.get());
    m_state->shootAllWaiting();
    m_state->shoot(lm::Stage::instance().getClock().now(), "end");
    m_state.reset();
}
