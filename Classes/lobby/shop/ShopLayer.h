#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lm/Layer.h"
#include "lm/TableSource.h"
#include "lm/TableWatcher.h"
#include "lobby/shop/PayChannels.h"

namespace lm {
class Object;
class TableView;
class Touch;
}  // namespace lm
class GetCommodityRsp;
class GetGoldPackageRsp;

// The shop: gem packages for real money (page 0), gold packages (page 1) and props
// (page 2) for gems. A real-money purchase goes through the channel the pushed pay mode
// offers, worked out at each purchase. Opened by the lobby (tag 1005) and over the
// table; it never removes itself: its close runs the opener's selector.
//
// The games' quick-gold shop (GameShopLayer) is this shop with another page 1 (the
// game server's quick-buy items) and its dialogs shown through its game layer: the
// hooks below are where the two differ.
class ShopLayer : public lm::Layer, public lm::TableSource, public lm::TableWatcher {
public:
    // Children of the dialog.
    static constexpr int kTagPanel = 100;
    static constexpr int kTagClose = 200;
    static constexpr int kTagSalePopup = 900;
    // Children of the panel.
    static constexpr int kTagTitleGem = 104;
    static constexpr int kTagTabGold = 105;
    static constexpr int kTagTabGem = 109;
    static constexpr int kTagTitleGold = 111;
    static constexpr int kTagTabProps = 112;
    static constexpr int kTagTitleProps = 114;
    static constexpr int kTagGoldLabel = 115;
    static constexpr int kTagGemLabel = 116;
    static constexpr int kTagTouShiLabel = 117;
    static constexpr int kTagZhanBuLabel = 118;
    static constexpr int kTagHuanPaiLabel = 119;
    static constexpr int kTagTable = 300;
    static constexpr int kTagSaleMenu = 800;
    // Item buttons inside the rows.
    static constexpr int kItemGold = 400;
    static constexpr int kItemProps = 500;
    static constexpr int kItemGem = 700;
    static constexpr int kItemsPerRow = 3;
    static constexpr float kCellWidth = 700;
    static constexpr float kCellHeight = 134;
    // The task reported after a gold or prop purchase.
    static constexpr int kBuyTaskId = 37;

    static ShopLayer* create();
    bool init() override;
    ~ShopLayer() override;
    const char* typeName() const override { return "ShopLayer"; }

    // Shows the page: 0 gem packages, 1 gold packages, 2 props.
    void initTopMenu(int page);
    int getPage() const { return m_page; }
    // Run by the close button; the selector removes the shop.
    void setSelector(std::function<void()> selector) { m_selector = std::move(selector); }
    void dismiss();
    // A payment arrived.
    virtual void chargeRefresh();
    void updateUserInfoGold(const std::string& text);
    void updateUserInfoGem(const std::string& text);
    void updateUserDJInfo(int touShi, int zhanBu, int huanPai);
    // The prize exchange: type 0 no texts, 1 a phone, 2 a phone, consignee b and address c.
    void exchangeGoods(int type, int goodsId, const std::string& a, const std::string& b, const std::string& c);

    // The amount in digit pictures: millions with the M picture, thousands with the K one.
    static lm::Node* getShopGoldNameTxt(long long amount);

    // Pays for the chosen gem package through the channels the pay mode offers now.
    void enterPaySel();
    void payBy(PayChannel channel);
    // Chooses the gem package of that index and pays for it (the gem item's button).
    void buyGemPackage(int index);
    // The gold or prop item's button: the tip dialog, or the payment offer.
    void itemMenuCallback(lm::Object* sender);
    void shopMenuCallback(lm::Object* sender);
    void shopRspNotify(lm::Object* message);

    const std::string& getChosenPkgid() const { return m_pkgid; }
    int getPayLevel() const { return m_payLevel; }
    lm::TableView* getTable() const { return m_table; }

    lm::Size cellSizeForTable(lm::TableView* table) override;
    lm::TableCell* tableCellAtIndex(lm::TableView* table, int idx) override;
    int numberOfCellsInTableView(lm::TableView* table) override;
    void tableCellTouched(lm::TableView*, lm::TableCell*) override {}

protected:
    // The panel, tabs, rows, reply handling and channel choice below are the shop's own; a
    // shop of the table or the hall builds on them.
    ShopLayer();
    // ---- where the games' shop differs ----
    // The lists asked for at the start (the gold packages and the props here).
    virtual void requestLists();
    // The items of a page; page 1's item (by its index on the page) and its press.
    virtual int itemCount(int page) const;
    virtual lm::Node* goldItem(int index);
    virtual void goldItemPressed(int index) { confirmBuy(true, index); }
    // A purchase's tip: with `enough` gems its confirm buys, else it goes to the payment.
    // The dialog is closed before the action runs.
    virtual void showBuyTip(const std::string& tip, bool enough, std::function<void()> action);
    // The channel list of a real-money purchase.
    virtual void showPayList(const std::vector<PayChannel>& channels);
    // A purchase's result or the server's refusal.
    virtual void showPurchaseNote(const std::string& message);
    // Page 1's list: whether it is there to be shown, and asking for it (again after a
    // payment).
    virtual bool goldPageReady() const;
    virtual void refreshGoldPage();
    // A gold item: the picture "shop_buy_item_<picture>.png", the amount of gold and its
    // gem price, on a button of that tag.
    lm::Node* goldItemNode(int tag, int picture, long long gold, int gems);
    void buyCommodityConfirmed(int id);

    bool onTouchBegan(const lm::Touch& touch);
    void onTouchEnded(const lm::Touch& touch);
    void initShopLayer();
    void initTableView();
    void resetTable();
    void initSaleMenu();
    void updateSaleInfo();
    lm::Node* rowNode(int row);
    lm::Node* gemItem(int index);
    lm::Node* propItem(int index);
    void goToPayment();
    void confirmBuy(bool gold, int index);
    void purchaseReply(const struct cJSON* root, bool props);
    void exchangeReply(const struct cJSON* root);
    // A callback that does nothing once the shop is gone (the shared dialog outlives it).
    std::function<void(lm::Object*)> guarded(std::function<void()> fn);

    lm::Size m_winSize;
    lm::Vec2 m_origin;
    int m_page = -1;
    int m_cost = 0;
    int m_itemId = 0;
    std::string m_pkgid;
    std::string m_svcid;
    std::string m_inapps;
    GetGoldPackageRsp* m_goldList = nullptr;
    GetCommodityRsp* m_propList = nullptr;
    int m_pressedTag = 0;
    std::function<void()> m_selector;
    int m_payLevel = 0;
    lm::Node* m_panel = nullptr;
    lm::TableView* m_table = nullptr;
    std::shared_ptr<bool> m_alive;
};
