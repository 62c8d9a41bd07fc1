/*
 * Asks the player to confirm leaving the app and then quits or opens the rating dialog. init draws
 * the panel with texts from the string table, asks the server for its own and posts the click
 * statistics. quitRspNotify later swaps the three lines and keeps the pop-up value, which
 * menuCallback reads when OK is pressed. The request is bound to this layer by pointer and
 * handler, so it is cancelled on dismiss and again in the destructor.
 */
#include "lobby/dialogs/QuitLayer.h"

#include <cjson/cJSON.h>

#include <string>

#include "app/VexoUtils.h"
#include "core/ResourceLoader.h"
#include "lm/FrameCache.h"
#include "lm/Label.h"
#include "lm/Menu.h"
#include "lm/NineSlice.h"
#include "lm/Sprite.h"
#include "lm/Stage.h"
#include "lobby/dialogs/RateMeLayer.h"
#include "lobby/hub/LobbyLayer.h"
#include "net/CCProtocol.h"
#include "net/DataStatistics.h"
#include "net/HttpDownLoad.h"
#include "net/MsgControl.h"
#include "protocol/GetQuitMsgRsp.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

namespace {
const lm::Vec2 kBottomLeft(0, 0);
const lm::Vec2 kCentre(0.5f, 0.5f);
const lm::Vec2 kMiddleTop(0.5f, 1);
const lm::Vec2 kMiddleBottom(0.5f, 0);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Color3 kWhite(255, 255, 255);
const lm::Color3 kGold(231, 221, 158);
const lm::Rect kPanel(164, 90, 452, 290);

std::string text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }
}  // namespace

QuitLayer* QuitLayer::create() {
    QuitLayer* layer = new QuitLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool QuitLayer::init() {
    if (!lm::Layer::init()) return false;
    setName("QuitLayer");
    // The sheet goes in before initQuitLayer, which looks its pictures up by frame name; dismiss
    // takes it out again.
    lm::FrameCache::instance().addFramesFromFile(kSheet);
    m_visibleSize = SceneOverlay::dimBehind(this);
    m_visibleOrigin = lm::Vec2(0, 0);
    SceneOverlay::swallowTouches(this);
    m_rateAfterQuit = 0;
    initQuitLayer();
    // Sent after the lines are built, so a reply finds the labels it has to fill.
    MsgControl::getInstance()->getQuitMsg(this, protocol_selector(QuitLayer::quitRspNotify));
    // The upload puts the counts back when it fails.
    HttpDownLoad::getInstance()->httpPostStatisticsData();
    // Emptied straight after the post is started, without waiting for its outcome.
    DataStatistics::getInstance()->cleanAllDataStatistics();
    return true;
}

QuitLayer::~QuitLayer() {
    // The hub may go (a new login) without the dismiss: a late reply must find nobody.
    if (MsgControl* control = MsgControl::peekInstance())
        control->cancelGetQuitMsg(this, protocol_selector(QuitLayer::quitRspNotify));
}

void QuitLayer::initQuitLayer() {
    lm::Node* panel = MyGuiUtils::add9ImageWithFrameName(this, "com_dialog_bg1.png", kPanel, lm::Rect(16, 16, 48, 48),
                                                         kBottomLeft, 0, kTagPanel);
    // If no nine-slice panel could be made, a node of the same size and tag takes its place,
    // because the lines below and the later lookups by kTagPanel need a parent.
    if (!panel) panel = MyGuiUtils::addSpriteOr(this, "", kPanel.origin, kBottomLeft, 0, kTagPanel, kPanel.size);
    MyGuiUtils::addSpriteOr(this, "quit_pic_girl.png", lm::Vec2(560, 70), kBottomLeft, 10, -1, lm::Size(180, 300));
    MyGuiUtils::addSpriteOr(panel, "quit_title.png", lm::Vec2(226, 274), kMiddleTop, 0, -1, lm::Size(200, 40));
    lm::Node* box = MyGuiUtils::addSpriteOr(panel, "background_black.png", lm::Vec2(226, 145), kCentre, 0, kTagTextBox,
                                            lm::Size(400, 120));
    const lm::Size b = box->getContentSize();
    MyGuiUtils::addLabel(box, lm::Vec2(b.width / 2, b.height / 2 + 15), text("lobby_quit_text1"), 20, kWhite,
                         kMiddleBottom, kTagLine1, 0);
    // Both halves of the second line start at x 0; their real places depend on the text widths and
    // are set by placeLines.
    MyGuiUtils::addLabel(box, lm::Vec2(0, b.height / 2 - 10), text("lobby_quit_text2"), 22, kGold, kMiddleLeft,
                         kTagLine2a, 0);
    MyGuiUtils::addLabel(box, lm::Vec2(0, b.height / 2 - 10), text("lobby_quit_text3"), 20, kWhite, kMiddleLeft,
                         kTagLine2b, 0);
    placeLines();
    auto callback = [this](lm::Object* sender) { menuCallback(sender); };
    // Anchored by its top right corner at (164 + 452 - 8, 90 + 290 - 6) = (608, 374), just inside
    // the panel's corner. It hangs on the layer, while OK hangs on the panel.
    MyGuiUtils::addMenu(this,
                        lm::Vec2(kPanel.origin.x + kPanel.size.width - 8, kPanel.origin.y + kPanel.size.height - 6),
                        MyGuiUtils::spriteOr("dialog_close_1.png", lm::Size(50, 50)),
                        lm::Sprite::createWithFrameName("dialog_close_2.png"), callback, kTagClose, lm::Vec2(1, 1), 0);
    MyGuiUtils::addSpriteMenu(panel, MyGuiUtils::spriteOr("com_btn8_1.png", lm::Size(140, 56)),
                              lm::Sprite::createWithFrameName("com_btn8_2.png"),
                              lm::Vec2(panel->getContentSize().width / 2, 12), kMiddleBottom, callback,
                              lm::Sprite::createWithFrameName("com_text_ok.png"), 10, kQuitTag);
}

// Runs after the first build and again after each change of texts, as new strings have new widths.
// The two halves are centred as one: in a box 400 wide with halves of 120 and 80, 2a starts at
// (400 - 120 - 80) / 2 = 100 and 2b at 220.
void QuitLayer::placeLines() {
    lm::Node* panel = getChildByTag(kTagPanel);
    lm::Node* box = panel ? panel->getChildByTag(kTagTextBox) : nullptr;
    if (!box) return;
    const lm::Size b = box->getContentSize();
    lm::Node* line1 = box->getChildByTag(kTagLine1);
    lm::Node* line2a = box->getChildByTag(kTagLine2a);
    lm::Node* line2b = box->getChildByTag(kTagLine2b);
    if (line1) line1->setPosition(b.width / 2, b.height / 2 + 15);
    if (!line2a || !line2b) return;
    const float w2a = line2a->getContentSize().width;
    const float w2b = line2b->getContentSize().width;
    line2a->setPosition((b.width - w2a - w2b) / 2, b.height / 2 - 10);
    line2b->setPosition(line2a->getPositionX() + w2a, line2a->getPositionY());
}

void QuitLayer::quitRspNotify(lm::Object* message) {
    CCProtocol* protocol = dynamic_cast<CCProtocol*>(message);
    if (!protocol || !protocol->getData()) return;
    cJSON* root = cJSON_ParseWithLength(protocol->getData(), protocol->getDataLength());
    if (!root) return;
    const cJSON* type = cJSON_GetObjectItemCaseSensitive(root, "type");
    if (cJSON_IsString(type) && std::string(type->valuestring) == GetQuitMsgRsp::kType) {
        GetQuitMsgRsp rsp;
        rsp.decode(root);
        // 0 means success. Any other result leaves the string table's lines and a pop-up value of
        // 0, so OK then quits directly.
        if (rsp.getSucc() == 0) {
            m_rateAfterQuit = rsp.getPopUp();
            m_serverTexts = true;
            lm::Node* panel = getChildByTag(kTagPanel);
            lm::Node* box = panel ? panel->getChildByTag(kTagTextBox) : nullptr;
            if (box) {
                const std::string texts[3] = {rsp.getMsg1(), rsp.getMsg2(), rsp.getMsg3()};
                const int tags[3] = {kTagLine1, kTagLine2a, kTagLine2b};
                for (int i = 0; i < 3; ++i)
                    if (lm::Label* line = dynamic_cast<lm::Label*>(box->getChildByTag(tags[i])))
                        line->setString(texts[i]);
                placeLines();
            }
        }
    }
    // The parsed tree is owned here, so every path after a successful parse has to reach this
    // line.
    cJSON_Delete(root);
}

void QuitLayer::menuCallback(lm::Object* sender) {
    lm::Node* node = dynamic_cast<lm::Node*>(sender);
    if (!node) return;
    if (node->getTag() == kTagClose) {
        dismiss();
        return;
    }
    if (node->getTag() != kQuitTag) return;
    // Copied first because dismiss takes the layer off its parent, which may destroy it; nothing
    // after that call may touch a member.
    const int rate = m_rateAfterQuit;
    dismiss();
    if (rate != 1) {
        VexoUtils::quitGame();
        return;
    }
    // With a value of 1 the app is not quit here: the rating dialog opens on the hub in place of
    // this layer, with type 1 set before it is shown.
    LobbyLayer* hub = LobbyLayer::getLobby();
    RateMeLayer* rating = hub ? RateMeLayer::create() : nullptr;
    if (!rating) return;
    rating->setType(1);
    rating->setLocalZOrder(LobbyLayer::kDialogZ);
    hub->openLobbyDialog(rating, LobbyLayer::kTagRateMe);
}

void QuitLayer::dismiss() {
    lm::FrameCache::instance().removeFramesFromFile(kSheet);
    // Cancelled here as well as in the destructor, since the layer can outlive its removal if
    // something else still holds a reference.
    if (MsgControl* control = MsgControl::peekInstance())
        control->cancelGetQuitMsg(this, protocol_selector(QuitLayer::quitRspNotify));
    removeFromParentAndCleanup(true);
}
