#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "lm/Geometry.h"
#include "lm/Object.h"

namespace lm {

class Action;
class TouchListener;
class KeyListener;

// A node of the scene graph. Children are kept sorted by local z, then by the
// order they were added (or last re-ordered); the sort is lazy (dirty flag).
// Timers and actions of a node only run while the node is on stage
// (`isRunning()`); they are paused in between, so a node that never goes on
// stage never runs them (schedule on the Scheduler with paused=false for
// such objects). A dying node drops its timers, actions and listeners.
class Node : public Object {
public:
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- identity ---
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    virtual const char* typeName() const { return "Node"; }
    // One line for dumps: type name plus name/tag when set.
    virtual std::string describe() const;
    // Text / frame shown by the node, for the test kit and dumps; widgets override.
    virtual std::string getDisplayedText() const { return {}; }
    virtual std::string getDisplayedFrameName() const { return {}; }

    // --- hierarchy ---
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    // Widgets that need to see every addition override this one
    // (and add `using Node::addChild;`).
    virtual void addChild(Node* child, int localZ, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Sorted by z, then insertion order.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    int getLocalZOrder() const { return localZ_; }
    void setLocalZOrder(int z);
    void reorderChild(Node* child, int localZ);

    // --- geometry ---
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& a) { anchor_ = a; }
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    void setAnchorIgnored(bool ignore) { ignoreAnchor_ = ignore; }
    bool isAnchorIgnored() const { return ignoreAnchor_; }
    virtual void setContentSize(const Size& s) { contentSize_ = s; }
    const Size& getContentSize() const { return contentSize_; }
    // In the parent's space.
    Rect getBoundingBox() const;
    virtual void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    virtual void setScaleX(float s) { scaleX_ = s; }
    virtual void setScaleY(float s) { scaleY_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    // Degrees; kept for a renderer (hit tests and boxes leave it out).
    virtual void setSkewX(float degrees) { skewX_ = degrees; }
    virtual void setSkewY(float degrees) { skewY_ = degrees; }
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    // --- appearance ---
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    // Own opacity times the displayed opacity of a cascading parent chain.
    uint8_t getShownOpacity() const;
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3& c) { color_ = c; }
    const Color3& getColor() const { return color_; }
    Color3 getShownColor() const;
    void setCascadeColorEnabled(bool on) { cascadeColor_ = on; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // --- user data ---
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    // Retained until replaced or the node dies.
    void setUserObject(Object* obj);
    Object* getUserObject() const { return userObject_; }

    // --- spaces ---
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 toLocal(const Vec2& world) const;
    Vec2 toWorld(const Vec2& local) const;
    // Relative to the anchor point.
    Vec2 toLocalFromAnchor(const Vec2& world) const;
    Vec2 toWorldFromAnchor(const Vec2& local) const;
    // True when the world point falls inside (0,0)-(content size) in node space.
    bool hitTest(const Vec2& world) const;

    // --- lifecycle ---
    bool isRunning() const { return running_; }
    // Overrides must call the base version.
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and timers of this node and all its children.
    virtual void cleanup();
    // Pauses / resumes this node's timers and actions (not its children's).
    void pause();
    void resume();

    // --- actions ---
    Action* startAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    void stopAllActions();
    size_t getNumberOfRunningActions() const;

    // --- timers (the node is the target; the key names the timer) ---
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void schedule(std::function<void(float)> fn, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame.
    void scheduleEveryFrame(int priority = 0);
    void unscheduleEveryFrame();
    virtual void update(float dt) { (void)dt; }
    void unscheduleAllCallbacks();

    // --- input (listeners are retained by the node) ---
    void addTouchListener(TouchListener* listener);
    void removeTouchListener(TouchListener* listener);
    void removeAllTouchListeners();
    const std::vector<TouchListener*>& getTouchListeners() const { return touchListeners_; }
    void addKeyListener(KeyListener* listener);
    void removeKeyListener(KeyListener* listener);
    const std::vector<KeyListener*>& getKeyListeners() const { return keyListeners_; }

private:
    void sortChildren() const;
    void detachChild(Node* child, size_t index, bool cleanup);

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenDirty_ = false;
    int tag_ = -1;
    int localZ_ = 0;
    unsigned arrival_ = 0;
    std::string name_;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    float skewX_ = 0, skewY_ = 0;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    uint8_t opacity_ = 255;
    Color3 color_;
    void* userData_ = nullptr;
    Object* userObject_ = nullptr;
    std::vector<TouchListener*> touchListeners_;
    std::vector<KeyListener*> keyListeners_;
};

}  // namespace lm
