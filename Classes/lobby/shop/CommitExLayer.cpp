/*
 * Passes a filled-in contact form on to the shop's exchangeGoods. Both submit methods first ask
 * liveShop for the shop and send nothing when it is gone or no goods id was set.
 */
#include "lobby/shop/CommitExLayer.h"

#include "lobby/hub/LobbyLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "utils/MyGuiUtils.h"

CommitExLayer* CommitExLayer::create(int formType) {
    CommitExLayer* form = new CommitExLayer();
    if (!form->initForm(formType, "CommitExLayer")) {
        form->release();
        return nullptr;
    }
    form->autorelease();
    return form;
}

ShopLayer* CommitExLayer::liveShop() const {
    // Only compared, never followed, until it is found where a live shop sits.
    if (!m_shop) return nullptr;
    // An ancestor of this form is necessarily alive, which covers a form added onto the shop
    // itself. The hub lookup covers one added beside it.
    if (MyGuiUtils::hasAncestor(this, m_shop)) return m_shop;
    LobbyLayer* hub = LobbyLayer::getLobby();
    return hub && hub->getChildByTag(LobbyLayer::kTagShop) == m_shop ? m_shop : nullptr;
}

void CommitExLayer::submitPhone(const std::string& phone, const std::string&) {
    ShopLayer* shop = liveShop();
    // An id of -1 means no goods were chosen. Name and address stay empty in the phone form.
    if (shop && m_goodId != -1) shop->exchangeGoods(getType(), m_goodId, phone, "", "");
}

void CommitExLayer::submitDelivery(const std::string& name, const std::string& phone, const std::string& address) {
    ShopLayer* shop = liveShop();
    if (shop && m_goodId != -1) shop->exchangeGoods(getType(), m_goodId, phone, name, address);
}
