/*
 * Draws the lines the prop pop-ups have in common and carries out the steps around a use. A use
 * goes through passCostRule, then send with a request holding sessionKey, and finally close, which
 * may destroy the pop-up. Nothing is stored here: gems and session key are read afresh from the
 * singletons, and owned counts come from the data passed in.
 */
#include "features/props/GameDJParts.h"

#include "core/ResourceLoader.h"
#include "features/props/GameDJData.h"
#include "lm/Label.h"
#include "lm/Node.h"
#include "lm/Sprite.h"
#include "lm/Touch.h"
#include "state/GameData.h"
#include "table/logic/DravoGameLayer.h"
#include "table/logic/DravoGameLogic.h"
#include "table/wire/TableConst.h"
#include "table/wire/TableRequest.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"
#include "utils/TableText.h"

namespace {
const lm::Vec2 kTopLeft(0, 1);
const lm::Vec2 kMiddleLeft(0, 0.5f);
const lm::Vec2 kMiddle(0.5f, 0.5f);
const lm::Vec2 kMiddleRight(1, 0.5f);
const lm::Color3 kCountColor(228, 222, 150);
const lm::Color3 kWhite(255, 255, 255);
const char* const kUnitsFont = "fonts/game_play_fj_number_a.fnt";
}  // namespace

std::string GameDJParts::text(const char* key) { return ResourceLoader::getInstance()->getStringByKey(key); }

void GameDJParts::addTitleBar(lm::Node* panel, float height, int z, const GameDJData* data) {
    lm::Sprite* bar = MyGuiUtils::spriteOr("game_dj_bt.png", lm::Size(478, 50));
    bar->setAnchorPoint(kTopLeft);
    bar->setPosition(3, height - 3);
    panel->addChild(bar, z);
    const char* icons[] = {"game_dj_a.png", "game_dj_b.png", "game_dj_c.png"};
    const int props[] = {DJ_SEE_THROUGH, DJ_DIVINATION, DJ_CHANGE_CARD};
    for (int i = 0; i < 3; ++i) {
        // Icons start at x 32, 122 and 212, each count 36 further right. The icon and prop arrays
        // run in parallel, so they must be reordered together.
        const float x = 32 + 90.f * i;
        MyGuiUtils::addImageWithFrameName(bar, icons[i], lm::Vec2(x, 25), kMiddleLeft, z, -1);
        const int owned = data ? data->getDJNum(props[i]) : 0;
        MyGuiUtils::addLabel(bar, lm::Vec2(x + 36, 25), TableText::fillNumbers("%d", {owned}), 20, kCountColor,
                             kMiddleLeft, 10 + props[i], z);
    }
}

void GameDJParts::addPriceLine(lm::Node* panel, float x, float gemX, float y, int price, const char* propIcon, int z) {
    MyGuiUtils::addLabel(panel, lm::Vec2(x, y), "1", 21, kWhite, kMiddleLeft, -1, z);
    lm::Sprite* gem = MyGuiUtils::spriteOr("game_play_cj_zuan.png", lm::Size(32, 32));
    const lm::Size g = gem->getContentSize();
    // Each axis is scaled on its own to fill 32 by 32: a 64 by 48 image gets 0.5 and about 0.67.
    // An empty image is left alone, which avoids dividing by zero.
    if (g.width > 0 && g.height > 0) gem->setScale(32 / g.width, 32 / g.height);
    gem->setAnchorPoint(kMiddleLeft);
    gem->setPosition(gemX, y);
    panel->addChild(gem, z);
    lm::Label* equals = MyGuiUtils::addLabel(panel, lm::Vec2(gemX + 32, y), TableText::fillNumbers("= %d", {price}), 21,
                                             kWhite, kMiddleLeft, -1, z);
    // The prop icon follows the measured text: with gemX 195 and a label 50 wide it stands at 195
    // + 32 + 50 + 5 = 282.
    const float after = gemX + 32 + (equals ? equals->getContentSize().width : 0) + 5;
    MyGuiUtils::addImageWithFrameName(panel, propIcon, lm::Vec2(after, y), kMiddleLeft, z, -1);
}

void GameDJParts::addUnitsLine(lm::Node* panel, float x, float y, float size, const char* before, int units,
                               const char* after, int z) {
    MyGuiUtils::addLabel(panel, lm::Vec2(x - 10, y), text(before), size, kWhite, kMiddleRight, -1, z);
    MyGuiUtils::addLabelBMFont(panel, TableText::fillNumbers("%d", {units}), kUnitsFont, lm::Vec2(x, y), kMiddle, z,
                               -1);
    MyGuiUtils::addLabel(panel, lm::Vec2(x + 10, y), text(after), size, kWhite, kMiddleLeft, -1, z);
}

// At price 10, 2 gems and 5 owned units cover a need of up to 25. Null data counts as unable to
// pay; without a layer the refusal is silent, but still false.
bool GameDJParts::passCostRule(DravoGameLayer* layer, const GameDJData* data, int id) {
    const int32_t gems = DravoGameLogic::getInstance()->getMyGameInfo().gems;
    if (data && data->canPayNextUse(id, gems)) return true;
    if (layer) {
        layer->setChargeType(kPropCharge);
        layer->displayGemNotEnoghDialog(text("game_dj_charge"));
    }
    return false;
}

void GameDJParts::send(const TableRequest& request) { DravoGameLogic::getInstance()->sendRequest(request); }

std::string GameDJParts::sessionKey() { return GameData::getInstance()->getLoginReplyBlock().getSessionKey(); }

void GameDJParts::failToast(DravoGameLayer* layer) {
    if (layer) layer->displayToast(text("game_dj_fail_d"), 20);
}

// Matches getBoundingBox, which is in the parent's space too. A node with no parent gets the raw
// location.
lm::Vec2 GameDJParts::inParent(const lm::Node* node, const lm::Touch& touch) {
    const lm::Node* parent = node->getParent();
    return parent ? parent->toLocal(touch.getLocation()) : touch.getLocation();
}

void GameDJParts::listenTouches(lm::Node* popup, std::function<void(const lm::Touch&)> began,
                                std::function<void(const lm::Touch&)> ended) {
    SceneOverlay::swallowTouches(
        popup,
        [began](const lm::Touch& t) {
            // began may be empty. The touch is claimed either way, so that its release reaches
            // ended.
            if (began) began(t);
            return true;
        },
        std::move(ended));
}

void GameDJParts::close(lm::Node* popup, DravoGameLayer* layer, int tag) {
    // Leaving the stack or the parent can drop the last reference, and popup is still used below.
    popup->retain();
    if (layer) layer->cleanGameLayer(tag);
    // Asked only after cleanGameLayer, since a pop-up that is already detached needs no removal.
    if (popup->getParent()) popup->removeFromParentAndCleanup(true);
    popup->release();
}
