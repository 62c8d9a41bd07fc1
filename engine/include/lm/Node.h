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
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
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
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    int getLocalZOrder() const { return m_localZ; }
    void setLocalZOrder(int z);
    void reorderChild(Node* child, int localZ);

    // --- geometry ---
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    virtual void setAnchorPoint(const Vec2& a) { m_anchor = a; }
    const Vec2& getAnchorPoint() const { return m_anchor; }
    Vec2 getAnchorPointInPoints() const;
    void setAnchorIgnored(bool ignore) { m_ignoreAnchor = ignore; }
    bool isAnchorIgnored() const { return m_ignoreAnchor; }
    virtual void setContentSize(const Size& s) { m_contentSize = s; }
    const Size& getContentSize() const { return m_contentSize; }
    // In the parent's space.
    Rect getBoundingBox() const;
    virtual void setScale(float s) { m_scaleX = m_scaleY = s; }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    virtual void setScaleX(float s) { m_scaleX = s; }
    virtual void setScaleY(float s) { m_scaleY = s; }
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float degrees) { m_rotation = degrees; }
    float getRotation() const { return m_rotation; }
    // Degrees; kept for a renderer (hit tests and boxes leave it out).
    virtual void setSkewX(float degrees) { m_skewX = degrees; }
    virtual void setSkewY(float degrees) { m_skewY = degrees; }
    float getSkewX() const { return m_skewX; }
    float getSkewY() const { return m_skewY; }

    // --- appearance ---
    virtual void setVisible(bool v) { m_visible = v; }
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(uint8_t o) { m_opacity = o; }
    uint8_t getOpacity() const { return m_opacity; }
    // Own opacity times the displayed opacity of a cascading parent chain.
    uint8_t getShownOpacity() const;
    void setCascadeOpacityEnabled(bool on) { m_cascadeOpacity = on; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    virtual void setColor(const Color3& c) { m_color = c; }
    const Color3& getColor() const { return m_color; }
    Color3 getShownColor() const;
    void setCascadeColorEnabled(bool on) { m_cascadeColor = on; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }

    // --- user data ---
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    // Retained until replaced or the node dies.
    void setUserObject(Object* obj);
    Object* getUserObject() const { return m_userObject; }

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
    bool isRunning() const { return m_running; }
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
    const std::vector<TouchListener*>& getTouchListeners() const { return m_touchListeners; }
    void addKeyListener(KeyListener* listener);
    void removeKeyListener(KeyListener* listener);
    const std::vector<KeyListener*>& getKeyListeners() const { return m_keyListeners; }

private:
    void sortChildren() const;
    void detachChild(Node* child, size_t index, bool cleanup);

    Node* m_parent = nullptr;
    mutable std::vector<Node*> m_children;
    mutable bool m_childrenDirty = false;
    int m_tag = -1;
    int m_localZ = 0;
    unsigned m_arrival = 0;
    std::string m_name;
    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotation = 0;
    float m_skewX = 0, m_skewY = 0;
    bool m_ignoreAnchor = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    uint8_t m_opacity = 255;
    Color3 m_color;
    void* m_userData = nullptr;
    Object* m_userObject = nullptr;
    std::vector<TouchListener*> m_touchListeners;
    std::vector<KeyListener*> m_keyListeners;
};

}  // namespace lm
