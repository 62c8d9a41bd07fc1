/*
 * Builds one speech bubble, text or voice, and runs it from its start to its own removal. create()
 * goes through init(), which places the bubble, starts the closing timer, lays out body and tail
 * by seat count and view, and then reports the start to the chat records. When the timer runs out,
 * disposeAction() reports the end, and the records may put up the next waiting line. The records
 * are looked up through the table logic at each use, so a bubble still runs its course when there
 * is no logic.
 */
#include "features/chat/CGamePlayerChat.h"

#include "app/VexoUtils.h"
#include "core/Settings.h"
#include "features/chat/CGameTalkChatData.h"
#include "lm/Actions.h"
#include "lm/Label.h"
#include "lm/NineSlice.h"
#include "table/logic/DravoGameLogic.h"
#include "utils/MyGuiUtils.h"

namespace {
const char kBodyFrame[] = "game_play_talk_bg3a.png";
const lm::Rect kBodyInsets(6, 6, 16, 20);
const char* const kTails[] = {"game_play_talk_bg3b.png", "game_play_talk_bg3c.png", "game_play_talk_bg3d.png",
                              "game_play_talk_bg3e.png"};
const lm::Vec2 kMiddle(0.5f, 0.5f), kBottomLeft(0, 0), kBottomRight(1, 0);
const int kVoiceBodyTags[] = {81, 83, 82, 84};
const int kDotBases[] = {120, 130, 140, 150};

CGameTalkChatData* records() {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    return logic ? logic->getGameChatData() : nullptr;
}
}  // namespace

CGamePlayerChat* CGamePlayerChat::create(int kind, int view, const std::string& text, const lm::Vec2& anchor) {
    auto* c = new CGamePlayerChat();
    if (!c->init(kind, view, text, anchor)) {
        c->release();
        return nullptr;
    }
    c->autorelease();
    return c;
}

// Looks the view up in the table for the seat count; counts other than 5 and 6 use the nine-seat
// one. A view past the table's end gives kNone: view 5 is kNone at five seats, kDown at six and
// kUp at nine.
CGamePlayerChat::Direction CGamePlayerChat::direction(int seats, int view) {
    static const Direction five[] = {kDown, kLeft, kUp, kUp, kRight};
    static const Direction six[] = {kDown, kDown, kLeft, kLeft, kRight, kDown};
    static const Direction nine[] = {kDown, kDown, kLeft, kLeft, kUp, kUp, kRight, kRight, kDown};
    if (view < 0) return kNone;
    if (seats == 5) return view < 5 ? five[view] : kNone;
    if (seats == 6) return view < 6 ? six[view] : kNone;
    return view < 9 ? nine[view] : kNone;
}

int CGamePlayerChat::seatCount() {
    DravoGameLogic* logic = DravoGameLogic::peekInstance();
    return logic ? logic->getMaxPlayerNum() : 9;
}

bool CGamePlayerChat::init(int kind, int view, const std::string& text, const lm::Vec2& anchor) {
    setName("CGamePlayerChat");
    setCascadeOpacityEnabled(true);
    m_kind = kind;
    m_view = view;
    m_anchor = anchor;
    m_text = text;
    // Holds only until a layout below finds a direction and adds its own offset to the anchor.
    setPosition(anchor);
    if (kind == kKindText)
        initChatTxt(text);
    else if (kind == kKindVoice)
        initChatVoice(text);
    // From here on new lines wait in the queue, until disposeAction() reports the end.
    if (CGameTalkChatData* r = records()) r->setDeskChatStart();
    return true;
}

lm::Node* CGamePlayerChat::addBody(const lm::Size& size, const lm::Vec2& anchorPoint, int tag) {
    lm::Node* body = lm::NineSlice::create(kBodyFrame, kBodyInsets);
    if (body)
        static_cast<lm::NineSlice*>(body)->setPreferredSize(size);
    else
        body = lm::Node::create();  // without its art the bubble keeps its place
    body->setContentSize(size);
    body->setCascadeOpacityEnabled(true);
    body->setAnchorPoint(anchorPoint);
    body->setPosition(0, 0);
    addChild(body, 0, tag);
    return body;
}

void CGamePlayerChat::addTail(Direction d, const lm::Vec2& at) {
    // Indexed by direction, so kNone (-1) must not get here. Each anchor is the edge of the tail
    // that meets the body: a down tail hangs from its top middle, a left one joins by its right
    // middle.
    static const lm::Vec2 anchors[] = {lm::Vec2(0.5f, 1), lm::Vec2(1, 0.5f), lm::Vec2(0.5f, 0), lm::Vec2(0, 0.5f)};
    MyGuiUtils::addImageWithFrameName(this, kTails[d], at, anchors[d], 1, kTagTail);
}

void CGamePlayerChat::endAfter(float seconds) {
    // Whole life is the delay plus the fade: 3.5 + 0.5 = 4 s for text, 5 + 0.5 = 5.5 s for voice.
    startAction(lm::act::sequence(
        {lm::act::delay(seconds), lm::act::fadeOut(kFadeSeconds), lm::act::call([this] { disposeAction(); })}));
}

void CGamePlayerChat::initChatTxt(const std::string& text) {
    // Started before the early returns: without it a bubble with no body would not report its end,
    // and the queued lines would stay stuck behind it.
    endAfter(kTextSeconds);
    const int seats = seatCount();
    const Direction d = direction(seats, m_view);
    if (d == kNone) return;  // no body, the timing still runs
    lm::Label* label = lm::Label::create(text, "Arial", 18);
    if (!label) return;
    label->setColor(lm::Color3(255, 255, 255));
    // Measured on one line, before setDimensions() folds the text; the size and offset choices
    // below go on using this width.
    const float width = label->getContentSize().width;
    const bool wrapped = width > kWrapWidth;
    if (wrapped) label->setDimensions(kWrapWidth, 0);
    const lm::Size t = label->getContentSize();
    const bool side = d == kLeft || d == kRight;
    // A wrapped body fits its text plus 10. A single line takes one of two widths: text 60 wide
    // gets a body of 100, text 150 wide gets 200.
    lm::Size body;
    if (wrapped)
        body = lm::Size(t.width + 10, t.height + 10);
    else
        body = lm::Size(width >= 100 ? 200 : 100, t.height + 10);
    // Side bubbles hang on a bottom corner, so a longer text grows up and away from the tail; up
    // and down bubbles stay centred on the node.
    static const lm::Vec2 bodyAnchors[] = {kMiddle, kBottomLeft, kMiddle, kBottomRight};
    lm::Node* bg = addBody(body, bodyAnchors[d], kTagBody);
    if (wrapped || side) {
        label->setAnchorPoint(kBottomLeft);
        label->setPosition(8, wrapped && d == kUp ? 7 : 6);
    } else {
        label->setAnchorPoint(kMiddle);
        label->setPosition(body.width / 2, d == kUp && width < 100 ? 20 : 18);
    }
    bg->addChild(label, 1);
    // Marks a wrapped side bubble, whose taller body takes the tail at 30 instead of 17.
    m_imageTag = wrapped && side ? 1 : 0;
    const float tailY = m_imageTag ? 30 : 17;
    const bool five = seats == 5;
    lm::Vec2 off;
    switch (d) {
        case kDown:
            // The body is centred, so its lower edge is at minus half its height; the extra 1
            // makes the tail overlap it. A height of 32 puts the tail's top at -15 and the edge at
            // -16.
            addTail(d, lm::Vec2(0, 1 - body.height / 2));
            off = lm::Vec2(0, wrapped ? 87 : 75);
            break;
        case kLeft:
            addTail(d, lm::Vec2(0, tailY));
            off = five ? lm::Vec2(-20, wrapped ? 40 : 60) : lm::Vec2(46, 0);
            break;
        case kUp:
            addTail(d, lm::Vec2(0, body.height / 2));
            // Views 2 and 3 both point up at five seats but need different offsets, so the
            // direction alone does not settle it.
            if (five && m_view == 2)
                off = lm::Vec2(110, wrapped ? 95 : 105);
            else if (five)
                off = lm::Vec2(425, wrapped ? -40 : -30);
            else
                off = lm::Vec2(0, wrapped ? -86 : -75);
            break;
        default:
            addTail(d, lm::Vec2(0, tailY));
            if (!five)
                off = lm::Vec2(-46, 0);
            else if (wrapped)
                off = lm::Vec2(0, -200);
            else
                off = lm::Vec2(width >= 100 ? 0 : -46, -180);
            break;
    }
    setPosition(m_anchor + off);
}

void CGamePlayerChat::initChatVoice(const std::string& voice) {
    endAfter(kVoiceSeconds);
    startAction(
        lm::act::forever(lm::act::sequence({lm::act::delay(kDotSeconds), lm::act::call([this] { loadingRun(); })})));
    // The setting gates the sound only; a clip whose stamp is not digits is neither saved nor played.
    if (Settings::getInstance()->getReceiveVoice()) {
        VexoUtils* v = VexoUtils::getInstance();
        if (v->saveAudioData(voice)) v->playRecoderData(VexoUtils::getAudioTimeStamp(voice));
    }
    const int seats = seatCount();
    const Direction d = direction(seats, m_view);
    if (d == kNone) return;
    // loadingRun() turns this back into the body's tag: kUp gives 502, and 502 - 500 picks tag 82.
    // Without a body it stays 0.
    m_bubbleType = kTypeBase + d;
    const lm::Size size(100, 30);
    lm::Node* bg = addBody(size, kMiddle, kVoiceBodyTags[d]);
    static const float tailY[] = {1 - 15, 17, 15, 17};
    addTail(d, lm::Vec2(0, tailY[d]));
    m_dotBase = kDotBases[d];
    // The three pictures share one spot, because loadingRun() shows one at a time.
    for (int i = 0; i < 3; ++i) {
        lm::Sprite* dot = MyGuiUtils::spriteOr("game_chat_vioce_0" + std::to_string(i + 1) + ".png", lm::Size(20, 20));
        dot->setFlippedX(d != kRight);
        if (d == kDown || d == kUp) {
            dot->setAnchorPoint(kMiddle);
            dot->setPosition(size.width / 2, size.height / 2);
        } else {
            dot->setAnchorPoint(kBottomLeft);
            dot->setPosition(10, 4);
        }
        bg->addChild(dot, 1, m_dotBase + i);
    }
    const bool five = seats == 5;
    lm::Vec2 off;
    switch (d) {
        case kDown:
            off = lm::Vec2(0, 72);
            break;
        case kLeft:
            off = five ? lm::Vec2(-20, 60) : lm::Vec2(45, 0);
            break;
        case kUp:
            off = !five ? lm::Vec2(0, -72) : m_view == 2 ? lm::Vec2(110, 105) : lm::Vec2(425, -30);
            break;
        default:
            off = five ? lm::Vec2(-46, -180) : lm::Vec2(-45, 0);
            break;
    }
    setPosition(m_anchor + off);
}

void CGamePlayerChat::loadingRun() {
    // No voice body was built; going on would index the tag table below zero.
    if (m_bubbleType < kTypeBase) return;
    lm::Node* bg = getChildByTag(kVoiceBodyTags[m_bubbleType - kTypeBase]);
    if (!bg) return;
    for (int i = 0; i < 3; ++i)
        if (lm::Node* dot = bg->getChildByTag(m_dotBase + i)) dot->setVisible(i == m_dot);
    // Steps 0, 1, 2, 0, so a round takes 3 x 0.25 = 0.75 s.
    m_dot = (m_dot + 1) % 3;
}

void CGamePlayerChat::disposeAction() {
    retain();  // the records may put the next bubble on this seat, replacing this one
    // May start the next bubble before it returns, which sets the records' flag again; do not
    // clear that flag after this call.
    if (CGameTalkChatData* r = records()) r->setDeskChatOver();
    removeFromParent();
    release();
}
