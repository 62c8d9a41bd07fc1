#pragma once

#include <functional>
#include <memory>
#include <string>

struct GameBankruptData;

// What the shop and the relief pop-up need of the game layer that opens them (the table's
// and the hall's): its dialogs, its stack of open pop-ups, its game server and its gold
// refresh. The two pop-ups are the same for both games and differ only by this owner.
//
// A pop-up outlives its owner's destructor (children go last), so it holds a watch on the
// owner and calls nothing once the watch has expired.
class PayPopupOwner {
public:
    using Watch = std::weak_ptr<const void>;

    virtual ~PayPopupOwner() = default;

    Watch watch() const { return m_life; }
    static bool alive(const Watch& w) { return !w.expired(); }

    // One button; an empty callback only closes the dialog.
    virtual void displayDialog(const std::string& text, std::function<void()> callback, bool keyClose) = 0;
    // Two buttons: cancel, confirm.
    virtual void displayDialog(const std::string& text, std::function<void()> cancel, std::function<void()> confirm,
                               bool keyClose) = 0;
    virtual void dialogDismiss() = 0;
    // Closes the dialog when its back-key flag allows it.
    virtual void closeDialogByKey() = 0;
    // The channel list: an empty list dialog with a close button, then one button each.
    virtual void displayPaySelDialog(bool keyCanClose) = 0;
    virtual void displayPayAddListMenu(std::function<void()> callback, const std::string& normal,
                                       const std::string& pressed) = 0;
    // The game's quick-gold shop.
    virtual void displayQuickBuyGold(int mode) = 0;
    // Forgets the tag on the stack of open pop-ups.
    virtual void cleanGameLayer(int tag) = 0;
    // The fee-push hook of the owner: copies the user's gold and gems into the game.
    virtual void refreashMyGold() = 0;
    // Makes refreashMyGold the fee-push hook again, held for the owner.
    virtual void takeFeePushHook() = 0;

    // The relief: the stored record, the tag its pop-up stands under, the take or decline.
    virtual const GameBankruptData& getBankruptRecord() const = 0;
    virtual int getBankruptTag() const = 0;
    virtual void sendReceiveBankrupt(bool take) = 0;

    // The six quick-buy items of the game's configuration; false when it has none.
    virtual bool getQuickBuyItems(int32_t gems[6], int32_t gold[6]) const = 0;
    // Asks the game server for quick-buy item `index`.
    virtual void sendQuickBuyGold(int index) = 0;

protected:
    PayPopupOwner() = default;
    // First thing in the owner's destructor: its pop-ups, freed after it, stop calling it.
    void endWatch() { m_life.reset(); }

private:
    std::shared_ptr<const void> m_life = std::make_shared<int>(0);
};
