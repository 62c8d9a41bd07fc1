#include "Host.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "CreateApplication.h"
#include "DataFolder.h"
#include "LocalPeer.h"
#include "MainLoop.h"
#include "ServersFile.h"
#include "SnapshotRecorder.h"
#include "lm/Files.h"
#include "lm/Journal.h"
#include "lm/Prefs.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "platform/Deployment.h"
#include "platform/JavaSide.h"
#include "state/UserData.h"
#include "visits/AutoPlayer.h"
#include "visits/CupsVisit.h"
#include "visits/HallAutoPlayer.h"
#include "visits/HallChatVisit.h"
#include "visits/HallInviteVisit.h"
#include "visits/HallShopVisit.h"
#include "visits/InviteVisit.h"
#include "visits/LobbyTourVisit.h"
#include "visits/LotteryVisit.h"
#include "visits/MatchVisit.h"
#include "visits/PresentsVisit.h"
#include "visits/PropsVisit.h"
#include "visits/QuitVisit.h"
#include "visits/RateVisit.h"
#include "visits/RoomChangeVisit.h"
#include "visits/SlotVisit.h"
#include "visits/TableChatVisit.h"
#include "visits/TableShopVisit.h"
#include "visits/Tour.h"
#include "visits/TutorialVisit.h"

#ifndef DRAVO_ASSETS_DIR
#define DRAVO_ASSETS_DIR "assets"
#endif

namespace {

std::atomic<bool> gInterrupted{false};
// How much faster than real time the local hall plays in fast mode: less than the client's ten
// times, so a client that falls a little behind still bets before betting closes.
constexpr double kFastHallScale = 4.0;

void onSignal(int) { gInterrupted = true; }

// The scene's name when it has one, else its class name.
std::string sceneName(lm::Scene* scene) {
    if (!scene) return "";
    if (!scene->getName().empty()) return scene->getName();
    const std::string type = scene->typeName();
    if (type != "Scene") return type;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> real(abi::__cxa_demangle(typeid(*scene).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && real ? std::string(real.get()) : type;
}

void note(const std::string& event, std::initializer_list<lm::Journal::Field> more = {}) {
    std::vector<lm::Journal::Field> fields{{"event", event}};
    fields.insert(fields.end(), more.begin(), more.end());
    lm::Journal::instance().record("host", fields);
}

std::string assetsDir() {
    const char* env = std::getenv("DRAVO_ASSETS");
    return env && *env ? env : DRAVO_ASSETS_DIR;
}

}  // namespace

int Host::run(const HostOptions& options) {
    // A bad deployment file stops the host before anything else happens.
    platform::Deployment deployment;
    const bool fromFile = !options.serversPath.empty();
    if (fromFile) {
        std::string error;
        if (!ServersFile::load(options.serversPath, deployment, error)) {
            std::cerr << "dravo: " << error << "\n";
            return 2;
        }
    }

    lm::Journal& journal = lm::Journal::instance();
    lm::Stage& stage = lm::Stage::instance();
    journal.setClock([&stage] { return stage.getClock().now(); });
    if (options.logPath.empty()) {
        journal.setTextSink(&std::cout);
    } else if (!journal.openTextSink(options.logPath)) {
        std::cerr << "dravo: cannot write the log " << options.logPath << "\n";
        return 1;
    }
    if (!options.eventsPath.empty() && !journal.openJsonSink(options.eventsPath)) {
        std::cerr << "dravo: cannot write the events file " << options.eventsPath << "\n";
        journal.closeSinks();
        return 1;
    }

    // The tour: the lobby's dialogs, the table's hands, its shop and relief, the tournament, the
    // hall with its own, the quit.
    const bool table = options.tour || (!options.hall && !options.match);
    const bool match = options.tour || options.match;
    const bool hall = options.tour || options.hall;
    const bool shop = options.tour || options.shop;
    const bool props = table && (options.tour || options.props);
    const bool slot = options.tour || options.slot;
    const bool cups = table && (options.tour || options.cups);
    const bool lobbyTour = options.tour || options.lobbyTour;
    const bool tutorial = table && (options.tour || options.tutorial);
    // Before the shop run's bust (which brings all the gold to the table) the presents are paid
    // from the gold left off it.
    const bool presents = table && (options.tour || options.presents);
    const bool tableChat = table && (options.tour || options.chat);
    const bool lottery = table && (options.tour || options.lottery);
    const bool invite = table && (options.tour || options.invite);
    // In the hall: the friend's invitation accepted, then a hand at the friend's table.
    const bool hallInvite = options.hall && options.invite && !options.tour;
    const int hands = options.tour && !options.handsGiven ? 1 : options.hands;
    const int rounds = options.tour && !options.roundsGiven ? 1 : options.rounds;

    LocalPeer peer;
    if (!fromFile) {
        std::string error;
        std::vector<std::string> features;
        if (cups) features.push_back("cups");
        if (shop) features.push_back("shop");
        if (options.props || options.tour) features.push_back("props");
        if (options.slot || options.tour) features.push_back("slot");
        if (tutorial) features.push_back("tutorial");
        if (presents) features.push_back("presents");
        if (tableChat) features.push_back("chat");
        if (lottery) features.push_back("lottery");
        if (invite || hallInvite) features.push_back("invite");
        if (match) features.push_back("match");
        if (lobbyTour) features.push_back("lobby tour");
        if (hall && options.shortResult) features.push_back("short result");
        if (!peer.start(deployment, error, options.fast ? kFastHallScale : 1.0, features, hands))
            note("no local peer", {{"text", error}});
    }
    platform::Deployment::setCurrent(deployment);
    note("start", {{"servers", deployment.describe()}, {"mode", options.fast ? "fast" : "real time"}});

    DataFolder data;
    std::string error;
    if (!data.open(options.dataDir, error)) {
        std::cerr << "dravo: " << error << "\n";
        journal.closeSinks();
        return 1;
    }
    lm::Files& files = lm::Files::instance();
    files.setResourceRoot(assetsDir());
    files.setWritablePath(data.path());

    stage.setFrameSize(800, 480);
    const int observer = stage.addSceneObserver([](lm::Scene* scene) {
        lm::Journal::instance().record("scene", {{"name", sceneName(scene)}});
    });

    SnapshotRecorder snapshots;
    if (!options.snapshotsDir.empty() && !snapshots.start(options.snapshotsDir, error)) {
        std::cerr << "dravo: " << error << "\n";
        stage.removeSceneObserver(observer);
        journal.closeSinks();
        return 1;
    }

    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    int code = 0;
    std::unique_ptr<lm::Application> app = createApplication();
    if (!app || !app->onLaunch()) {
        note("launch failed");
        code = 1;
    } else {
        // The auto-player needs time for the login and its hands unless the run length was given.
        // A hall round takes the local peer some 47 s of the clock (in fast mode, 47 s of real time
        // over kFastHallScale, at ten times real time). The shop run adds its visit, the bust hand
        // and the relief's countdown; in the hall the rounds up to the relief and the one it comes in.
        const int hallRounds = shop ? std::max(rounds, LocalPeer::hallReliefRound() + 2) : rounds;
        double needed = lobbyTour ? 150.0 : 30.0;
        if (table)
            needed += (options.fast ? 150.0 : 30.0) *
                          (hands + (shop ? 3 : 0) + (props ? 3 : 0) + (slot ? 1 : 0) + (cups ? 2 : 0) +
                           (tableChat ? 1 : 0) + (lottery ? 1 : 0) + (invite ? 2 : 0)) +
                      (tutorial ? 150.0 : 0.0) + (presents ? 60.0 : 0.0);
        // The tournament is played to its end twice (three hands each) beside the hands asked.
        if (match) needed += (options.fast ? 150.0 : 30.0) * (hands + 1 + 6) + 30.0;
        if (hall) needed += (options.fast ? 130.0 : 60.0) * (hallRounds + (options.chat || options.tour ? 1 : 0));
        if (hallInvite) needed += options.fast ? 150.0 : 30.0;
        const double seconds = options.secondsGiven ? options.seconds : std::max(options.seconds, needed);
        MainLoop loop(seconds, options.fast);
        // The local payment server: every purchase is paid at once with 100 gems.
        std::function<void()> pay;
        if (peer.isRunning()) {
            pay = [&peer] {
                const UserData* user = UserData::getInstance();
                peer.pushPayment(user->getGem() + 100, user->getGold());
            };
        }
        HallAutoPlayer::Account account;
        if (peer.isRunning()) account = [&peer](int32_t userId, int64_t& gold) { return peer.hallGold(userId, gold); };
        Tour tour;
        const AutoPlayer* tablePlayer = nullptr;
        const HallAutoPlayer* hallPlayer = nullptr;
        // The lobby's dialogs come first, before the carousel takes the run elsewhere.
        if (lobbyTour) tour.add(std::make_unique<LobbyTourVisit>());
        if (tutorial) tour.add(std::make_unique<TutorialVisit>());
        if (table) {
            std::vector<std::unique_ptr<Visit>> atTable;
            // The cup comes at the end of the hand after the run's: its visit goes first.
            if (cups) atTable.push_back(std::make_unique<CupsVisit>(peer.isRunning()));
            if (props) atTable.push_back(std::make_unique<PropsVisit>());
            if (presents) atTable.push_back(std::make_unique<PresentsVisit>());
            if (shop) atTable.push_back(std::make_unique<TableShopVisit>(pay));
            if (slot) atTable.push_back(std::make_unique<SlotVisit>());
            if (tableChat) atTable.push_back(std::make_unique<TableChatVisit>());
            if (lottery) atTable.push_back(std::make_unique<LotteryVisit>());
            // It leaves for a friend's table: the last at the first one.
            if (invite) atTable.push_back(std::make_unique<InviteVisit>());
            // The plain road also takes another table of its room before it leaves.
            if (atTable.empty()) atTable.push_back(std::make_unique<RoomChangeVisit>());
            auto player = std::make_unique<AutoPlayer>(hands, std::move(atTable));
            tablePlayer = player.get();
            tour.add(std::move(player));
            // The lobby tour's server asks for a rating on the first return.
            if (lobbyTour) tour.add(std::make_unique<RateVisit>());
        }
        if (match) tour.add(std::make_unique<MatchVisit>(hands));
        if (hall) {
            std::vector<std::unique_ptr<Visit>> inHall;
            if (shop) inHall.push_back(std::make_unique<HallShopVisit>(pay));
            if (options.tour || options.chat) inHall.push_back(std::make_unique<HallChatVisit>());
            if (hallInvite) inHall.push_back(std::make_unique<HallInviteVisit>());
            auto player = std::make_unique<HallAutoPlayer>(rounds, account, std::move(inHall));
            hallPlayer = player.get();
            tour.add(std::move(player));
            // The friend's table the invitation leads to: a hand there, then the lobby.
            if (hallInvite) tour.add(std::make_unique<AutoPlayer>(1));
        }
        // A hall or tournament run ends back in the lobby; the others quit the app from there.
        if (table) tour.add(std::make_unique<QuitVisit>());
        const MainLoop::End end = loop.run(
            [&] {
                tour.update(loop.elapsed());
                return tour.done() || platform::JavaSide::instance().activity().exitRequested();
            },
            gInterrupted);
        if (!tour.complete()) {
            // Short of what it was asked: how far it got, in the log and on the error output.
            std::vector<std::pair<const Visit*, std::string>> counts;
            if (tablePlayer && tablePlayer->handsPlayed() < hands)
                counts.push_back({tablePlayer, "hands " + std::to_string(tablePlayer->handsPlayed()) + " of " +
                                                   std::to_string(hands)});
            if (hallPlayer && hallPlayer->roundsFollowed() < rounds)
                counts.push_back({hallPlayer, "rounds " + std::to_string(hallPlayer->roundsFollowed()) + " of " +
                                                  std::to_string(rounds)});
            for (const auto& count : counts) {
                note("short", {{"visit", count.first->name()}, {"done", count.second}});
                std::cerr << "dravo: " << count.second << "\n";
            }
            const Visit* missing = tour.shortOf();
            const std::string visit = missing ? missing->name() : "?";
            // A visit without a count (the lobby's, say) that fell short says so besides the counts.
            bool counted = false;
            for (const auto& count : counts) counted = counted || count.first == missing;
            if (!counted) {
                note("short", {{"visit", visit}});
                std::cerr << "dravo: the " << visit << " visit fell short\n";
            }
            if (options.tour) note("tour fell short", {{"visit", visit}});
            code = 1;
        }
        note("stop", {{"reason", MainLoop::name(end)}, {"frames", static_cast<long long>(loop.frames())}});
    }

    // Shutdown: the stage lets go of its scenes before the application and the peer go.
    snapshots.finish();
    if (!stage.hasEnded()) stage.end();
    stage.removeSceneObserver(observer);
    platform::JavaSide::instance().courier().cancelAll();
    app.reset();
    lm::Prefs::instance().flush();
    // A request the lobby server refused fails the run.
    for (const std::string& problem : peer.problems()) {
        note("peer problem", {{"problem", problem}});
        code = 1;
    }
    peer.stop();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    journal.closeSinks();
    return code;
}
