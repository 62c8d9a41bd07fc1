/*
 * Manages a host node's single dialog and its list of pop-up tags. Both are found through the
 * host's child tags rather than stored pointers, so a child that has already gone is simply not
 * found. The host is not owned here and must outlive the slot.
 */
#include "table/logic/GamePopupSlot.h"

#include <algorithm>
#include <utility>

#include "lm/Journal.h"
#include "lm/Node.h"
#include "table/logic/GameDialog.h"

void GamePopupSlot::displayDialog(const std::string& text, std::function<void()> callback, bool keyClose) {
    // The old dialog goes first because both would carry the same tag. If creation then fails, no
    // dialog is left.
    dialogDismiss();
    GameDialog* d = GameDialog::create(text, std::move(callback));
    if (!d) return;
    d->setKeyCanClose(keyClose);
    m_host->addChild(d, kZDialog, kTagDialog);
}

void GamePopupSlot::displayDialog(const std::string& text, std::function<void()> cancel, std::function<void()> confirm,
                                  bool keyClose) {
    dialogDismiss();
    GameDialog* d = GameDialog::create(text, std::move(cancel), std::move(confirm));
    if (!d) return;
    d->setKeyCanClose(keyClose);
    m_host->addChild(d, kZDialog, kTagDialog);
}

void GamePopupSlot::dialogDismiss() {
    if (m_host->getChildByTag(kTagDialog)) m_host->removeChildByTag(kTagDialog, true);
}

GameDialog* GamePopupSlot::getDialog() const { return dynamic_cast<GameDialog*>(m_host->getChildByTag(kTagDialog)); }

bool GamePopupSlot::dialogKeyClose() {
    GameDialog* d = getDialog();
    if (!d) return false;
    if (d->getKeyCanClose()) d->close();
    // A dialog that may not close still answers true, so the back key goes no further.
    return true;
}

void GamePopupSlot::pushGameLayer(int tag) {
    m_tags.push_back(tag);
    lm::Node* child = m_host->getChildByTag(tag);
    lm::Journal::instance().record("popup", {{"tag", tag}, {"name", child ? child->getName() : std::string()}});
}

void GamePopupSlot::cleanGameLayer(int tag) {
    auto it = std::find(m_tags.begin(), m_tags.end(), tag);
    if (it != m_tags.end()) m_tags.erase(it);
}

bool GamePopupSlot::removeTopPopup() {
    // Stale tags are dropped on the way: with tags 3 and 7 listed and 7 already gone, 7 is popped,
    // then 3 is popped and its child removed.
    while (!m_tags.empty()) {
        const int tag = m_tags.back();
        m_tags.pop_back();
        if (lm::Node* top = m_host->getChildByTag(tag)) {
            top->removeFromParentAndCleanup(true);
            return true;
        }
    }
    return false;
}

bool GamePopupSlot::cleanGamePopLayer() {
    // A removed pop-up may forget its own tag as it goes: walk a copy.
    const std::vector<int> tags = std::move(m_tags);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. Tags pushed
    // during the loop below stay listed.
    m_tags.clear();
    bool removed = false;
    for (int tag : tags) {
        if (lm::Node* child = m_host->getChildByTag(tag)) {
            child->removeFromParentAndCleanup(true);
            removed = true;
        }
    }
    return removed;
}
