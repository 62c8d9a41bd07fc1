#pragma once

#include <memory>
#include <string>

#include "lm/Layer.h"

namespace lm {
class Node;
class Touch;
}  // namespace lm
enum class PayChannel;

// The day's gem sale pop-up, opened by a shop's sale button (tag 900 on the shop): the
// gem pile, the number of gems, the price now with the former price struck through, buy
// and later. Buying pays through Google Play or Fortumo as the pushed switches offer them
// at the moment of the press; the result comes back as the fee push, to the shop.
class ShopSaleLayer : public lm::Layer {
public:
    static constexpr int kTagPanel = 100;
    static constexpr int kTagTitle = 101;
    static constexpr int kTagBadge = 102;
    static constexpr int kTagLine = 103;
    static constexpr int kTagGemPicture = 104;
    static constexpr int kTagGemCount = 105;
    static constexpr int kTagNowPrice = 106;
    static constexpr int kTagPrice = 107;
    static constexpr int kTagBuy = 200;
    static constexpr int kTagLater = 300;
    // The package index the sale's payments are counted with.
    static constexpr int kPayLevel = 7;

    static ShopSaleLayer* create();
    bool init() override;

    // "$" and the price with two decimals ("$10.99", "$5.00").
    static std::string priceText(float price);
    // The gem pile's picture for a number of gems.
    static std::string gemPicture(int gems);

    void clickMenuCallBack(lm::Object* sender);
    void menuCallBackForGooglePlay(lm::Object* sender);
    void menuCallBackForFormotu(lm::Object* sender);
    // The later button: the pop-up leaves its parent.
    void dismiss(lm::Object* sender);

    bool isGoogleOn() const { return m_googleOn; }
    bool isFortumoOn() const { return m_fortumoOn; }
    const char* typeName() const override { return "ShopSaleLayer"; }

protected:
    ShopSaleLayer() = default;
    bool onTouchBegan(const lm::Touch&) { return true; }
    void onTouchMoved(const lm::Touch&) {}
    void onTouchEnded(const lm::Touch&) {}
    bool isTouchInside(const lm::Touch& touch) const;

private:
    void initBg();
    void gemSaleInfo(lm::Node* panel, int gems, const std::string& first, const std::string& second);
    void pay(PayChannel channel);

    float m_visibleWidth = 0, m_visibleHeight = 0;
    float m_originX = 0, m_originY = 0;
    std::string m_salePkgid;
    std::string m_saleSvcid;
    std::string m_saleInapps;
    bool m_googleOn = false;
    bool m_fortumoOn = false;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};
