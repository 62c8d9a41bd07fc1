/*
 * Draws and animates one seat at the table. userEntry fills it from a user record and ends in
 * changeViewID, which looks up the seat and outside positions and starts the slide in;
 * setDeskStatus can start the slide out, and clear hides the seat without moving it. The parts are
 * child nodes found again by tag, so many setters remove the old child and add a new one instead
 * of keeping pointers. m_hidden is shared state: setPlayerHide dims the children present at that
 * moment, and the head and chip row apply the dimming themselves when rebuilt later.
 */
#include "table/seats/CGamePlayer.h"

#include <algorithm>
#include <cstdio>

#include "core/DravoConfig.h"
#include "lm/Actions.h"
#include "lm/BitmapLabel.h"
#include "lm/ClipNode.h"
#include "lm/FrameAnimate.h"
#include "lm/ImageFrame.h"
#include "lm/Label.h"
#include "table/components/GameAmountSprite.h"
#include "table/logic/DravoGameLogic.h"
#include "table/seats/CGamePlayerManage.h"
#include "table/wire/MSG_GC_UserBaseInfo.h"
#include "table/wire/TableConst.h"
#include "utils/AnimatePacker.h"
#include "utils/HeadPicture.h"
#include "utils/MyGuiUtils.h"
#include "utils/StringFormat.h"

namespace {

lm::Sprite* frameSprite(const std::string& name) { return MyGuiUtils::spriteOr(name, lm::Size(0, 0)); }

// A null child is accepted, so callers can pass a freshly looked-up sprite straight in and the
// part is simply left out. Children that are not looked up again get tag -1.
void add(lm::Node* parent, lm::Node* child, const lm::Vec2& anchor, const lm::Vec2& pos, int z, int tag) {
    if (!parent || !child) return;
    child->setAnchorPoint(anchor);
    child->setPosition(pos);
    parent->addChild(child, z, tag);
}

// A frame animation after a delay; the delay alone when the animation is not loaded.
lm::Action* delayedAnimation(float delay, const std::string& name) {
    lm::FrameAnimate* anim = AnimatePacker::getInstance()->getAnimate(name);
    if (!anim) return lm::act::delay(delay);
    return lm::act::sequence({lm::act::delay(delay), anim});
}

const lm::Vec2 kMiddle(0.5f, 0.5f);

}  // namespace

CGamePlayer* CGamePlayer::create() {
    auto* p = new CGamePlayer();
    if (!p->init()) {
        // An object whose init fails is deleted before autorelease, so it is released once and the
        // caller sees null.
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool CGamePlayer::init() {
    // Without the seat art the seat still works, at size 0.
    setSpriteFrame(std::string(kFrame));
    setAnchorPoint(kMiddle);
    // Read after the frame is set, because the name and chip positions are measured from it. With
    // size 0 the name ends up at y = -11.
    const lm::Size s = getContentSize();
    lm::Label* name = lm::Label::create(" ", MyGuiUtils::kDefaultFont, 16);
    if (name) {
        // The height comes from the one-space text, so the box is one line high and 80 wide, and
        // the centring works within that width.
        name->setDimensions(80, name->getContentSize().height);
        name->setHorizontalAlignment(lm::TextHAlign::Center);
        add(this, name, kMiddle, lm::Vec2(s.width / 2, s.height - 11), 2, kTagName);
    }
    // An empty sprite that only holds the chip row. It must be added before the first
    // setHandChipNumTxt call, which finds it by tag.
    add(this, lm::Sprite::create(), kMiddle, lm::Vec2(s.width / 2, 11), 2, kTagChip);
    // Called directly because setHandChip(0) would return early: m_handChip already starts at 0.
    setHandChipNumTxt(0);
    setVisible(false);
    return true;
}

lm::Vec2 CGamePlayer::centre() const { return lm::Vec2(getContentSize().width / 2, getContentSize().height / 2); }

// The order matters. Gender and face id are stored before the head is chosen from them. The desk
// status sets m_playing, which changeHideMode reads, and setVisible comes before it because an
// invisible seat is not dimmed there. changeViewID comes last and slides the seat in when the
// stored desk status counts as seated.
void CGamePlayer::userEntry(int view, const MSG_GC_UserBaseInfo* info) {
    if (!info) return;
    m_userId = info->userId;
    setPlayerName(info->name);
    setVipLevel(info->vipLevel, info->vipValue);
    setDeskStatus(info->status, false);
    m_gender = info->gender != 0;
    m_sysFaceID = info->sysFaceId;
    playerHeadRefreash(true);
    setVisible(true);
    changeHideMode();
    changeViewID(view);
}

void CGamePlayer::setPlayerName(const std::string& name) {
    m_playerName = name;
    if (auto* label = dynamic_cast<lm::Label*>(getChildByTag(kTagName))) label->setString(name);
}

// Name and badge share the same spot at the top of the frame, so showing the name removes the
// badge. Hiding the name leaves the badge alone.
void CGamePlayer::playerNameDisplay(bool show) {
    lm::Node* label = getChildByTag(kTagName);
    if (!label) return;
    if (show) removeChildByTag(kTagBadge);
    label->setVisible(show);
}

// A value of 1 or more in second wins over level. Otherwise level picks the frame, capped at 5, so
// level 7 shows game_user_vip5.png. With both below 1 the old badge is just removed.
void CGamePlayer::setVipLevel(int level, int second) {
    removeChildByTag(kTagVip);
    std::string frame;
    if (second >= 1) {
        frame = "game_user_vipz.png";
    } else if (level >= 1) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "game_user_vip%d.png", std::min(level, 5));
        frame = buf;
    } else {
        return;
    }
    add(this, frameSprite(frame), lm::Vec2(0, 1), lm::Vec2(2, getContentSize().height / 2 + 32), 3, kTagVip);
}

// A non-zero system face wins. Otherwise the user's local picture file is tried. If that gives
// nothing, fallback decides: true draws the picture for the gender with face id 0, false keeps the
// head now on the seat.
void CGamePlayer::playerHeadRefreash(bool fallback) {
    if (m_sysFaceID != 0) {
        setPlayerHeadByGender(m_gender, m_sysFaceID);
        return;
    }
    const std::string path = DravoConfig::getLocalUserImagePath(m_userId);
    lm::ImageFrame* picture = MyGuiUtils::getTextureFromPath(path);
    if (picture) {
        setPlayerHeadBytexure(picture);
        return;
    }
    if (fallback) setPlayerHeadByGender(m_gender, m_sysFaceID);
}

void CGamePlayer::setPlayerHeadByGender(bool gender, int faceId) {
    removeChildByTag(kTagHead);
    placeHead(frameSprite(HeadPicture::frameName(faceId, gender)));
}

void CGamePlayer::setPlayerHeadBytexure(lm::ImageFrame* texture) {
    // Leaving before the removal keeps the present head when there is no texture.
    if (!texture) return;
    removeChildByTag(kTagHead);
    placeHead(lm::Sprite::createWithFrame(texture));
}

void CGamePlayer::placeHead(lm::Sprite* picture) {
    if (!picture) return;
    const float w = picture->getContentSize().width;
    // Fits the picture to 80 units wide: a 160 wide picture gets scale 0.5. The test avoids
    // dividing by a zero width.
    if (w > 0) picture->setScale(80.0f / w);
    picture->setAnchorPoint(kMiddle);
    // Picture and stencil both have their anchor in the middle, so the clip node's origin is the
    // centre of the head and the clip node itself is placed at the seat centre.
    picture->setPosition(0, 0);
    lm::Sprite* stencil = lm::Sprite::createWithFrameName("game_player_headMeng.png");
    if (stencil) stencil->setAnchorPoint(kMiddle);
    lm::ClipNode* clip = stencil ? lm::ClipNode::create(stencil) : lm::ClipNode::create();
    if (!clip) return;
    clip->setInverted(false);
    clip->setAlphaThreshold(0);
    clip->addChild(picture);
    add(this, clip, kMiddle, centre(), 2, kTagHead);
    // setPlayerHide returns early when the state does not change, so a head built on an already
    // dimmed seat has to be dimmed here.
    if (m_hidden) {
        clip->setOpacity(kDimOpacity);
        picture->setOpacity(kDimOpacity);
    }
}

void CGamePlayer::setHandChip(int32_t chips) {
    // An unchanged count returns at once, so the row of digits is not rebuilt for nothing.
    if (chips == m_handChip) return;
    m_handChip = chips;
    setHandChipNumTxt(chips);
}

void CGamePlayer::setHandChipNumTxt(int32_t chips) {
    lm::Node* holder = getChildByTag(kTagChip);
    if (!holder) return;
    holder->removeAllChildren();
    // Counts below 1000 are drawn digit by digit, so 999 appears as it is, while 1000 and above go
    // through GameAmountSprite::create.
    lm::Node* row = chips < 1000 ? GameAmountSprite::createDigits(std::to_string(chips), GameAmountSprite::kPlayerGold)
                                 : GameAmountSprite::create(chips, GameAmountSprite::kPlayerGold);
    if (!row) return;
    row->setAnchorPoint(lm::Vec2(0, 0));
    row->setPosition(0, 0);
    holder->addChild(row);
    // The holder takes over the size of the row. Its middle anchor then centres the row on the
    // seat whatever the number of digits.
    holder->setContentSize(row->getContentSize());
    if (m_hidden) row->setOpacity(kDimOpacity);
}

const char* CGamePlayer::badgeFrame(PlayingStatus status) {
    switch (status) {
        case PLAY_STATUS_GIVEUP:
            return "game_play_s_giveup.png";
        case PLAY_STATUS_FOLLOW:
            return "game_play_s_follow.png";
        case PLAY_STATUS_ADD:
            return "game_play_s_add.png";
        case PLAY_STATUS_PASS:
            return "game_play_s_pass.png";
        case PLAY_STATUS_ALLIN:
            return "game_play_s_allin.png";
        case PLAY_STATUS_THINK:
            return "game_play_s_think.png";
        default:
            return "";
    }
}

// Translates a single operation byte into a status and passes it to the other overload.
// PLAY_STATUS_THINK has no byte here, so it has to be set through that overload.
void CGamePlayer::setPlayStatus(uint8_t op) {
    switch (op) {
        case 0:
            setPlayStatus(PLAY_STATUS_NONE);
            break;
        case OP_GIVEUP:
            setPlayStatus(PLAY_STATUS_GIVEUP);
            break;
        case OP_FOLLOW:
            setPlayStatus(PLAY_STATUS_FOLLOW);
            break;
        case OP_ADD:
            setPlayStatus(PLAY_STATUS_ADD);
            break;
        case OP_PASS:
            setPlayStatus(PLAY_STATUS_PASS);
            break;
        case OP_ALLIN:
            setPlayStatus(PLAY_STATUS_ALLIN);
            break;
        default:
            break;  // not one action: the badge stays
    }
}

// Swaps the name for a badge or back again. PLAY_STATUS_NONE removes the badge, lifts the dimming
// and shows the name. PLAY_STATUS_GIVEUP dims the seat. The other statuses leave the dimming as it
// is, so a dimmed seat stays dimmed until PLAY_STATUS_NONE is set.
void CGamePlayer::setPlayStatus(PlayingStatus status) {
    m_playStatus = status;
    removeChildByTag(kTagBadge);
    if (status == PLAY_STATUS_NONE) {
        setPlayerHide(false);
        playerNameDisplay(true);
        return;
    }
    const char* frame = badgeFrame(status);
    if (!*frame) {
        playerNameDisplay(true);
        return;
    }
    // Done before the badge is added, because the dimming walks over the children present at this
    // moment and the new badge should not be among them.
    if (status == PLAY_STATUS_GIVEUP) setPlayerHide(true);
    lm::Sprite* badge = frameSprite(frame);
    if (!badge) return;
    if (status == PLAY_STATUS_ALLIN) {
        struct Star {
            lm::Vec2 at;
            float before, after;
        };
        // Both stars have a cycle of 3.8 seconds: 1.0 + 0.4 + 0.4 + 2.0 and 2.0 + 0.4 + 0.4 + 1.0.
        // The first is largest at 1.4 s and the second at 2.4 s, so they keep twinkling one second
        // apart.
        for (const Star& s : {Star{lm::Vec2(2, 2), 1.0f, 2.0f}, Star{lm::Vec2(45, 10), 2.0f, 1.0f}}) {
            lm::Sprite* star = frameSprite("game_play_STAR.png");
            if (!star) continue;
            star->setScale(0);
            add(badge, star, kMiddle, s.at, 0, -1);
            star->startAction(
                lm::act::forever(lm::act::sequence({lm::act::delay(s.before), lm::act::scaleTo(0.4f, 1.0f),
                                                    lm::act::scaleTo(0.4f, 0.0f), lm::act::delay(s.after)})));
        }
    }
    add(this, badge, kMiddle, lm::Vec2(getContentSize().width / 2, getContentSize().height - 11), 3, kTagBadge);
    if (lm::Node* name = getChildByTag(kTagName)) name->setVisible(false);
}

bool CGamePlayer::isOnDesk() const { return isSeatedStatus(m_deskStatus); }

// Opacity is set by hand on the seat, its children and the children of the head clip and chip
// holder, where the visible picture and number sit one level deeper.
void CGamePlayer::setPlayerHide(bool hide) {
    if (hide == m_hidden) return;
    m_hidden = hide;
    const uint8_t op = hide ? kDimOpacity : 255;
    for (lm::Node* c : getChildren()) c->setOpacity(op);
    for (int tag : {kTagHead, kTagChip})
        if (lm::Node* n = getChildByTag(tag))
            for (lm::Node* c : n->getChildren()) c->setOpacity(op);
    setOpacity(op);
}

// Dims a visible seat that is not in the hand while the game status is not 0, such as someone who
// sits down during a hand. It does not undim; setPlayStatus(PLAY_STATUS_NONE) does that.
void CGamePlayer::changeHideMode() {
    if (isVisible() && DravoGameLogic::getInstance()->getGameStatus() != 0 && !m_playing) setPlayerHide(true);
}

void CGamePlayer::setGameTrust(bool on) {
    // Removing first means that switching the mark on twice does not stack two sprites.
    removeChildByTag(kTagTrust);
    if (on)
        add(this, frameSprite("game_trust_tgz.png"), lm::Vec2(0.5f, 0), lm::Vec2(getContentSize().width / 2, 24), 4,
            kTagTrust);
}

// Ranks 3 to 6 show a badge, so rank 4 uses game_match_mingci_4.png. Any other value, such as the
// 0 passed by clear, takes the badge away.
void CGamePlayer::setMatchResult(int rank) {
    if (rank < 3 || rank > 6) {
        removeChildByTag(kTagRank);
        return;
    }
    removeChildByTag(kTagTrust);
    // A badge already shown stays as it is. A different rank appears only after a call outside 3
    // to 6 has removed the old one.
    if (getChildByTag(kTagRank)) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, "game_match_mingci_%d.png", rank);
    add(this, frameSprite(buf), kMiddle, centre(), 5, kTagRank);
}

// Statuses 3 and 4 have an animation; any other value just removes the one showing. The sprite
// starts empty and the animation supplies its pictures. Its action does not remove it, so it stays
// until the next call.
void CGamePlayer::setProcessStatus(int status) {
    removeChildByTag(kTagProcess);
    const char* name = status == 3 ? "game_player_rickman" : status == 4 ? "game_player_nomoney" : nullptr;
    if (!name) return;
    lm::Sprite* s = lm::Sprite::create();
    if (!s) return;
    add(this, s, kMiddle, centre(), 9, kTagProcess);
    s->startAction(delayedAnimation(0.1f, name));
}

// The frame stays until clearGameStatus or the next winDisplay. The stars are its children, so
// they go with it.
void CGamePlayer::winDisplay() {
    removeChildByTag(kTagWinFrame);
    lm::Sprite* frame = frameSprite("game_play_jiesuan_kuang1.png");
    if (!frame) return;
    add(this, frame, kMiddle, centre(), 6, kTagWinFrame);
    struct Star {
        lm::Vec2 at;
        float scale, delay;
    };
    for (const Star& s : {Star{lm::Vec2(85, 108), 0.8f, 0.1f}, Star{lm::Vec2(-5, 50), 1.0f, 0.4f},
                          Star{lm::Vec2(0, 100), 0.7f, 0.6f}}) {
        lm::Sprite* star = lm::Sprite::create();
        if (!star) continue;
        star->setScale(s.scale);
        add(frame, star, kMiddle, s.at, 0, -1);
        // If the animation is not loaded, the star only waits out its delay and is removed.
        star->startAction(lm::act::sequence({delayedAnimation(s.delay, "game_play_star"), lm::act::removeSelf()}));
    }
}

// Needs the frame made by winDisplay and does nothing without it. The stars start invisible, flash
// up in 0.1 s and fade again: the second waits 0.6 s, reaches 255 at 0.7 s and is gone at 1.1 s.
void CGamePlayer::catchGoldStar() {
    lm::Node* frame = getChildByTag(kTagWinFrame);
    if (!frame) return;
    struct Star {
        lm::Vec2 at;
        float delay;
        uint8_t peak;
        float fade;
    };
    for (const Star& s : {Star{lm::Vec2(86, 64), 0.0f, 180, 0.5f}, Star{lm::Vec2(20, 110), 0.6f, 255, 0.4f},
                          Star{lm::Vec2(86, 93), 1.0f, 200, 0.4f}}) {
        lm::Sprite* star = frameSprite("game_gold_star.png");
        if (!star) continue;
        star->setOpacity(0);
        add(frame, star, kMiddle, s.at, 0, -1);
        std::vector<lm::Action*> steps;
        if (s.delay > 0) steps.push_back(lm::act::delay(s.delay));
        steps.push_back(lm::act::fadeTo(0.1f, s.peak));
        steps.push_back(lm::act::fadeTo(s.fade, 0));
        steps.push_back(lm::act::removeSelf());
        star->startAction(lm::act::sequence(steps));
    }
}

// Draws the amount stored by setWinGold, so that has to be called first. An amount below 1 only
// clears the old label.
void CGamePlayer::winGoldDisplay() {
    removeChildByTag(kTagWinGold);
    if (m_winGold < 1) return;
    lm::BitmapLabel* label =
        lm::BitmapLabel::create(StringFormat::intsert(m_winGold, 3, ","), "fonts/game_number_jiesuan.fnt");
    if (!label) return;
    // The picture's right edge is anchored at the label's left edge, so it stands directly in
    // front of the number and moves with it.
    add(label, frameSprite("game_play_jiesuan_nb_01.png"), lm::Vec2(1, 0.5f), lm::Vec2(0, 10), 0, -1);
    add(this, label, lm::Vec2(0.5f, 0), centre(), 8, kTagWinGold);
    label->setOpacity(50);
    label->startAction(lm::act::spawn({lm::act::fadeTo(0.6f, 255), lm::act::moveBy(0.6f, lm::Vec2(0, 55))}));
}

// A call while the mark is still up is ignored. The mark lives for 1.6 s: after 0.4 s the second
// picture is added and turns half a circle in 0.8 s, then rests for the last 0.4 s before
// removeSelf.
void CGamePlayer::useDJHP() {
    if (getChildByTag(kTagDJHP)) return;
    lm::Sprite* mark = frameSprite("game_dj_hp_3.png");
    if (!mark) return;
    add(this, mark, kMiddle, centre(), 10, kTagDJHP);
    mark->startAction(lm::act::sequence({
        lm::act::delay(0.4f),
        lm::act::callN([](lm::Node* m) {
            m->removeAllChildren();
            lm::Sprite* turn = frameSprite("game_dj_hp_4.png");
            if (!turn) return;
            add(m, turn, kMiddle, lm::Vec2(m->getContentSize().width / 2, m->getContentSize().height / 2), 0, -1);
            turn->startAction(lm::act::rotateBy(0.8f, 180));
        }),
        lm::act::delay(1.2f),
        lm::act::removeSelf(),
    }));
}

// Resets what belongs to one hand. The auto-play mark, rank badge and process animation are left
// alone; clear takes those away as well.
void CGamePlayer::clearGameStatus() {
    playerNameDisplay(true);
    setPlayStatus(PLAY_STATUS_NONE);
    setPlaying(false);
    removeChildByTag(kTagWinFrame);
    removeChildByTag(kTagWinGold);
    removeChildByTag(kTagDJHP);
    setWinGold(0);
}

// Stores the status and keeps m_playing in step with it: USER_PLAY sets it, while leaving, looking
// on and sitting clear it. Statuses not listed leave m_playing unchanged. With animate false a
// leaving seat is not moved or hidden here, so the caller decides that.
void CGamePlayer::setDeskStatus(int status, bool animate) {
    m_deskStatus = status;
    switch (status) {
        case USER_LEFT:
        case USER_LOOK_ON:
            setPlaying(false);
            setProcessStatus(0);
            if (animate) moveOutStart();
            break;
        case USER_SIT:
            setPlaying(false);
            break;
        case USER_PLAY:
            setPlaying(true);
            break;
        default:
            break;
    }
}

void CGamePlayer::changeViewID(int view) {
    m_playerViewID = view;
    // A chair without a view stays where it is.
    if (view < 0 || !m_parentLogic) return;
    // Both positions are stored before moveInStart, which starts at m_outPos and ends at
    // m_seatPos.
    m_seatPos = m_parentLogic->getPlayerPos(view);
    m_outPos = m_parentLogic->getPlayerOutPos(view);
    if (isOnDesk()) moveInStart();
}

void CGamePlayer::moveInStart() {
    // Stops a slide out that is still running, whose moveOutEnd would otherwise hide the seat
    // after the new player has come in.
    stopAllActions();
    setVisible(true);
    setPosition(m_outPos);
    startAction(lm::act::sequence({lm::act::moveTo(kMoveTime, m_seatPos), lm::act::call([this] { moveInEnd(); })}));
}

// The badges and win display are cleared before the slide, and the seat stays visible until
// moveOutEnd. It starts from m_seatPos, so a slide in that was interrupted jumps to the seat
// first.
void CGamePlayer::moveOutStart() {
    stopAllActions();
    clearGameStatus();
    setPosition(m_seatPos);
    startAction(lm::act::sequence({lm::act::moveTo(kMoveTime, m_outPos), lm::act::call([this] { moveOutEnd(); })}));
}

void CGamePlayer::moveOutEnd() { setVisible(false); }

// Puts the seat away at once, without the slide. User id, name, face and chip count keep their old
// values.
void CGamePlayer::clear() {
    setDeskStatus(USER_LEFT, false);
    setProcessStatus(0);
    setGameTrust(false);
    setMatchResult(0);
    clearGameStatus();
    setVisible(false);
}
