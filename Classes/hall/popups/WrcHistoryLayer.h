#pragma once

#include "lm/Geometry.h"
#include "lm/Layer.h"

class WrcGameLayer;
class WrcHistoryData;
namespace lm {
class Object;
class Touch;
}  // namespace lm

// The hall's trend panel (child tag 51): the road of the session's trend, 10 columns of
// 6 pictures. Its first opening in a visit asks for the trend (410) under the spinner,
// which goes when the trend comes or after 2 s.
class WrcHistoryLayer : public lm::Layer {
public:
    enum { kTagBg = 100, kTagClose = 101, kTagIcon = 200 };
    static constexpr float kTimeOut = 2.0f;

    static WrcHistoryLayer* create();
    bool init() override;
    const char* typeName() const override { return "WrcHistoryLayer"; }

    virtual WrcGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(WrcGameLayer* layer) { m_parentLayer = layer; }

    // The trend came: the road again, the spinner gone.
    void refreshView();
    void dismiss();
    void clickMenuCallBack(lm::Object* sender);
    static const char* getImgFileByViewFlag(int flag);

protected:
    WrcHistoryLayer() = default;

private:
    void initBg();
    void drawHistoryIcon();
    void reqHistoryDataTimeOut(float dt);
    void onTouchEnded(const lm::Touch& touch);

    WrcGameLayer* m_parentLayer = nullptr;
    lm::Size m_visible;
    lm::Vec2 m_origin;
    lm::Vec2 m_points[60];
    WrcHistoryData* m_data = nullptr;
};
