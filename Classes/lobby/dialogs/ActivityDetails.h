#pragma once

#include <functional>
#include <string>

#include "lm/Layer.h"
#include "lm/ScrollWatcher.h"

namespace lm {
class Object;
}  // namespace lm
class GetActivityDetailRsp;

// One activity: its picture, title, texts and a get and a join button; claims the
// activity's prize. Made by the activity list only.
class ActivityDetails : public lm::Layer, public lm::ScrollWatcher {
public:
    static constexpr int kTagPanel = 100;
    static constexpr int kTagClose = 101;
    static constexpr int kTagJoin = 102;
    static constexpr int kTagGet = 103;
    static constexpr int kTagScroll = 104;
    static constexpr int kTagPicture = 106;
    static constexpr int kTagPrizeForm = 1017;
    // The picture kind of the details.
    static constexpr int kPictureKind = 2;
    // The message of a claimed prize that the form sent for (a non-zero reward type).
    static constexpr const char* kRewardMessageKey = "shop_exchange_tips3";

    static ActivityDetails* create(int activityId);
    bool init(int activityId);
    ~ActivityDetails() override;
    const char* typeName() const override { return "ActivityDetails"; }

    virtual int getActivityId() const { return m_activityId; }
    virtual void setActivityId(int id) { m_activityId = id; }
    // The layer that opened the dialog; kept as it is, never taken for a particular one.
    virtual lm::Node* getUpLayer() const { return m_upLayer; }
    virtual void setUpLayer(lm::Node* layer) { m_upLayer = layer; }
    // Run when the opener's list should reload (after a claim, and by dimissRenew).
    void setRefreshCallback(std::function<void()> refresh) { m_refresh = std::move(refresh); }
    GetActivityDetailRsp* getDetail() const { return m_detail; }

    // The prize form's claim: type 1 the charge number and its repetition, type 2 the
    // phone, address and consignee; other types send nothing.
    void getActAwardType(int type, const std::string& chargeNumber, const std::string& chargeNumberRepeat,
                         const std::string& callNumber, const std::string& address, const std::string& consignee);
    void dismiss();
    void dimissRenew();
    void menuCallBack(lm::Object* sender);
    void DetailsRspNotify(lm::Object* message);
    void downActImgRsp(int id);
    // The downloader's picture notice.
    void downActImgNotice(lm::Object* message);
    void enterByActionId(int actionId);

private:
    ActivityDetails() = default;
    void disActivityBtn();
    void drawTexts();
    void claimReply(const struct cJSON* root);

    lm::Size m_winSize;
    lm::Vec2 m_origin;
    int m_activityId = -1;
    lm::Node* m_upLayer = nullptr;
    GetActivityDetailRsp* m_detail = nullptr;
    std::function<void()> m_refresh;
    lm::Node* m_panel = nullptr;
};
