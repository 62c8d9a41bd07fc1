/*
 * Shows one emoji over a seat with its sound and removes it when its action ends. init() sets the
 * picture and place, starts the action and plays the sound, so the creator only has to add it to a
 * parent.
 */
#include "features/chat/GamePlayerEmoj.h"

#include <cstdio>

#include "core/Audio.h"
#include "lm/Actions.h"

GamePlayerEmoj* GamePlayerEmoj::create(int index, const lm::Vec2& at) {
    auto* e = new GamePlayerEmoj();
    if (!e->init(index, at)) {
        e->release();
        return nullptr;
    }
    e->autorelease();
    return e;
}

std::string GamePlayerEmoj::soundOf(int index) {
    // Sound file number by emoji 1..19; 20 to 24 are silent.
    static const int sounds[] = {1, 7, 4, 14, 16, 7, 6, 13, 7, 2, 3, 5, 7, 7, 8, 9, 10, 11, 12};
    // Emoji 1 gives "game_face_01.ogg" and emoji 4 gives "game_face_14.ogg".
    if (index < 1 || index > static_cast<int>(sizeof sounds / sizeof sounds[0])) return "";
    char name[32];
    std::snprintf(name, sizeof name, "game_face_%02d.ogg", sounds[index - 1]);
    return name;
}

bool GamePlayerEmoj::init(int index, const lm::Vec2& at) {
    setName("GamePlayerEmoj");
    m_index = index;
    char frame[32];
    // Picture names count from 0 and emojis from 1: emoji 24 uses chat_emoji_23.png.
    std::snprintf(frame, sizeof frame, "chat_emoji_%02u.png", static_cast<unsigned>(index - 1));
    setSpriteFrame(std::string(frame));  // a missing picture leaves an empty sprite in its place
    setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    setPosition(at);
    setCascadeOpacityEnabled(true);
    emojAnima();
    const std::string sound = soundOf(index);
    if (!sound.empty()) Audio::getInstance()->playEffect(sound);
    return true;
}

void GamePlayerEmoj::emojAnima() {
    // The two moves cancel out, so the emoji fades where it began.
    startAction(
        lm::act::sequence({lm::act::moveBy(0.5f, lm::Vec2(0, 20)), lm::act::moveBy(0.5f, lm::Vec2(0, -20)),
                           lm::act::delay(1.5f), lm::act::fadeOut(0.5f), lm::act::call([this] { dismiss(); })}));
}
