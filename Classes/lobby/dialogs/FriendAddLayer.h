#pragma once

#include <memory>
#include <string>

#include "lm/EditBoxWatcher.h"
#include "lm/Geometry.h"
#include "lm/Layer.h"

namespace lm {
class EditBox;
class Object;
}  // namespace lm
class FriendLayer;
class SmsShareInitRsp;

// Add a friend by user id, or invite someone by SMS with the game's download link. The SMS
// text and link are the server's ("SmsShareInitReq") once they came, the string table's and
// the web server's download page until then. Nothing opens it yet; its opener is the friend
// list, which takes the add-friend reply.
class FriendAddLayer : public lm::Layer, public lm::EditBoxWatcher {
public:
    enum {
        kTagBody = 100,
        kTagSms = 104,
        kTagAdd = 105,
        kTagTitle = 106,
        kTagDivider = 107,
        kTagClose = 200,
        kTagPhone = 300,
        kTagUserId = 301,
    };
    static constexpr size_t kPhoneBytes = 11;

    static FriendAddLayer* create();
    bool init() override;
    ~FriendAddLayer() override;
    const char* typeName() const override { return "FriendAddLayer"; }

    virtual FriendLayer* getUpLayer() const { return m_upLayer; }
    virtual void setUpLayer(FriendLayer* layer) { m_upLayer = layer; }
    const SmsShareInitRsp& getSmsSettings() const { return *m_sms; }

    void menuCallback(lm::Object* sender);
    void dismiss();
    void addRspNotify(lm::Object* message);
    void sendAddFriendMsg();
    void sendFrinedMsg();
    lm::EditBox* box(int tag) const;

    // The user id of the text: its leading decimal digits (after blanks and a sign), 0 when
    // there are none or they leave the range of an int.
    static int parseUserId(const std::string& text);
    // The text with the first "%s" replaced by the value, taken as it is; the rest of the text
    // (other conversions included) stays as it is.
    static std::string fillFirst(const std::string& text, const std::string& value);

private:
    FriendAddLayer();
    void initAddLayer();
    void initEditBox();
    // The opener while it is still where a live friend list sits (compared, never followed).
    FriendLayer* liveOpener() const;

    lm::Size m_winSize;
    lm::Vec2 m_origin;
    FriendLayer* m_upLayer = nullptr;
    std::unique_ptr<SmsShareInitRsp> m_sms;
};
