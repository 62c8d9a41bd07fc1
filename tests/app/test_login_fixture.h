#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "AppFixture.h"
#include "app/GameScene.h"
#include "app/LoginLoadingLayer.h"
#include "app/MainScene.h"
#include "lm/Scene.h"
#include "lm/TestKit.h"
#include "peer/login/LoginPeer.h"
#include "utils/ComDialog.h"

// The app started as at launch against the login server of the test peer on loopback.
// The network works in real time and the clock is manual: runUntil() advances frames
// with a short real pause each, so loopback replies come in while the clock moves.
struct LoginFlowTest : AppTest {
    static constexpr const char* kKey = "LoginLoop-key-for-tests-0001";

    void SetUp() override {
        AppTest::SetUp();
        ASSERT_TRUE(server.Start());
        platform::Deployment d;
        d.setGame("127.0.0.1", server.port());
        d.setLobby("127.0.0.1");
        d.setWeb("127.0.0.1");
        d.setKey(kKey);
        saved = platform::Deployment::current();
        platform::Deployment::setCurrent(d);
    }
    void TearDown() override {
        if (VexoUtils* v = VexoUtils::getInstance()) v->dravoAppRelease();
        lm::Stage::instance().reset();
        server.Stop();
        platform::Deployment::setCurrent(saved);
        AppTest::TearDown();
    }

    // Services up and the login screen on stage, as the launch does.
    void launch() {
        VexoUtils::getInstance()->dravoAppInit();
        EventController::getInstance()->enterMainScene();
        lm::TestKit::frame();
    }

    // Frames until pred holds; false after `clockSeconds` of clock (or 20 s real time).
    static bool runUntil(const std::function<bool()>& pred, double clockSeconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (double t = 0; t < clockSeconds; t += 1.0 / 60) {
            if (pred()) return true;
            lm::TestKit::frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (std::chrono::steady_clock::now() > deadline) break;
        }
        return pred();
    }

    // Lets clock time pass with the network running.
    static void wait(double clockSeconds) {
        runUntil([] { return false; }, clockSeconds);
    }

    static lm::Scene* running() { return lm::Stage::instance().getCurrentScene(); }
    static lm::Node* find(const char* name) { return lm::TestKit::findByName(running(), name); }
    static bool inLobby() { return find("LobbyLayer") != nullptr && find("LoginLoadingLayer") == nullptr; }
    static LoginLoadingLayer* loginLayer() { return dynamic_cast<LoginLoadingLayer*>(find("LoginLoadingLayer")); }
    static std::string dialogText() {
        lm::Node* frame = ComDialog::getInstance()->getFrame();
        return frame ? lm::TestKit::textOf(frame->getChildByTag(ComDialog::kTextTag)) : "";
    }
    // Taps the dialog's button of that id.
    static bool tapDialogButton(int id) {
        lm::Node* frame = ComDialog::getInstance()->getFrame();
        lm::Node* button = frame ? lm::TestKit::findByTag(frame, id) : nullptr;
        return button && lm::TestKit::tapNode(button);
    }
    // Journal entries of a kind with a field of that value.
    static size_t journalCount(const std::string& kind, const std::string& key, const std::string& value) {
        size_t n = 0;
        for (const lm::Journal::Entry& e : lm::Journal::instance().entries()) {
            if (e.kind != kind) continue;
            for (const lm::Journal::Field& f : e.fields)
                if (f.key == key && (f.value.isInt ? std::to_string(f.value.i) : f.value.s) == value) ++n;
        }
        return n;
    }

    peer::LoginPeer server{kKey};
    platform::Deployment saved;
};
