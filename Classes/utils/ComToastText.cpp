/*
 * Builds a centred label that starts invisible, hands it to the scene overlay under kTag and runs
 * one sequence on it that ends in its removal, so the toast object itself holds no state.
 */
#include "utils/ComToastText.h"

#include "lm/Actions.h"
#include "lm/Journal.h"
#include "lm/Label.h"
#include "lm/Stage.h"
#include "utils/MyGuiUtils.h"
#include "utils/SceneOverlay.h"

ComToastText* ComToastText::getInstance() {
    static ComToastText toast;
    return &toast;
}

bool ComToastText::display(const std::string& text, float fontSize) {
    lm::Label* label = lm::Label::create(text, MyGuiUtils::kDefaultFont, fontSize > 0 ? fontSize : 24);
    if (!label) return false;
    const lm::Size visible = lm::Stage::instance().getDisplaySize();
    label->setAnchorPoint(lm::Vec2(0.5f, 0.5f));
    label->setPosition(visible.width / 2, visible.height / 2 - 80);
    label->setOpacity(0);
    // Actions and the journal entry come after the overlay took the label, so a display that fails
    // here records no toast.
    if (!SceneOverlay::show(label, kTag)) return false;
    label->startAction(lm::act::sequence(
        {lm::act::fadeIn(kFadeIn), lm::act::delay(kHold), lm::act::fadeOut(kFadeOut), lm::act::removeSelf()}));
    lm::Journal::instance().record("toast", {{"text", text}});
    return true;
}

bool ComToastText::isShown() const { return SceneOverlay::find(kTag) != nullptr; }
