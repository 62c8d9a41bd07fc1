// Menus: claiming, swallowing, selection that follows the finger, activation,
// disabled items and callbacks that remove the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "lm/Label.h"
#include "lm/LabelItem.h"
#include "lm/Layer.h"
#include "lm/Menu.h"
#include "lm/Sprite.h"
#include "lm/SpriteItem.h"
#include "lm/TestKit.h"
#include "lm/TouchListener.h"

using namespace lm;

namespace {

Sprite* frame(const char* name) { return Sprite::createWithFrameName(name); }

class MenuTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        scene = runScene();
        // Behind the menu: a layer that claims every touch that reaches it.
        behind = Layer::create();
        TouchListener* l = TouchListener::create();
        l->onBegan = [this](const Touch&) {
            ++behindTouches;
            return true;
        };
        behind->addTouchListener(l);
        scene->addChild(behind, 0);
        menu = Menu::create();
        scene->addChild(menu, 1);
    }

    // A 120 x 40 button centred on (x, y): covers x-60..x+60, y-20..y+20.
    SpriteItem* addButton(const std::string& name, float x, float y) {
        SpriteItem* item =
            SpriteItem::create(frame("btn_normal.png"), frame("btn_pressed.png"), frame("btn_disabled.png"),
                               [this, name](Object*) { activated.push_back(name); });
        item->setPosition(Vec2{x, y});
        menu->addChild(item);
        return item;
    }

    Scene* scene = nullptr;
    Layer* behind = nullptr;
    Menu* menu = nullptr;
    int behindTouches = 0;
    std::vector<std::string> activated;
};

}  // namespace

TEST_F(MenuTest, TapActivatesTheItemUnderTheFinger) {
    addButton("a", 100, 100);
    struct Case {
        Vec2 p;
        bool hits;
    };
    const std::vector<Case> cases = {{{100, 100}, true}, {{41, 81}, true},    {{159, 119}, true},
                                     {{39, 100}, false}, {{100, 121}, false}, {{400, 300}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p.x) + "," + std::to_string(c.p.y));
        activated.clear();
        behindTouches = 0;
        TestKit::tap(c.p);
        EXPECT_EQ(activated.size(), c.hits ? 1u : 0u);
        EXPECT_EQ(behindTouches, c.hits ? 0 : 1);  // the menu swallows what it claims
    }
}

TEST_F(MenuTest, DisabledItemShowsItsImageAndDoesNotActivate) {
    SpriteItem* item = addButton("a", 100, 100);
    EXPECT_EQ(TestKit::frameNameOf(item), "btn_normal.png");
    item->setEnabled(false);
    EXPECT_EQ(item->getShownImage(), item->getDisabledImage());
    EXPECT_EQ(TestKit::frameNameOf(item), "btn_disabled.png");
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    TestKit::tap(Vec2{100, 100});
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(behindTouches, 1);  // not claimed, so it falls through
    item->setEnabled(true);
    EXPECT_EQ(TestKit::frameNameOf(item), "btn_normal.png");
    TestKit::tap(Vec2{100, 100});
    EXPECT_EQ(activated, std::vector<std::string>{"a"});
}

TEST_F(MenuTest, NoClaimWhenMenuOrAncestorIsOff) {
    addButton("a", 100, 100);
    struct Case {
        const char* what;
        std::function<void()> off, on;
    };
    const std::vector<Case> cases = {
        {"menu disabled", [&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }},
        {"menu hidden", [&] { menu->setVisible(false); }, [&] { menu->setVisible(true); }},
        {"item hidden", [&] { menu->getChildren()[0]->setVisible(false); },
         [&] { menu->getChildren()[0]->setVisible(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.off();
        TestKit::tap(Vec2{100, 100});
        EXPECT_TRUE(activated.empty());
        c.on();
    }
    // An invisible ancestor.
    Node* holder = Node::create();
    scene->addChild(holder, 2);
    Menu* inner = Menu::create();
    holder->addChild(inner);
    int innerHits = 0;
    SpriteItem* b = SpriteItem::create(frame("btn_normal.png"), nullptr, nullptr, [&](Object*) { ++innerHits; });
    b->setPosition(Vec2{300, 300});
    inner->addChild(b);
    holder->setVisible(false);
    TestKit::tap(Vec2{300, 300});
    EXPECT_EQ(innerHits, 0);
    holder->setVisible(true);
    TestKit::tap(Vec2{300, 300});
    EXPECT_EQ(innerHits, 1);
}

TEST_F(MenuTest, SelectionFollowsMoves) {
    SpriteItem* a = addButton("a", 100, 100);
    SpriteItem* b = addButton("b", 300, 100);
    ASSERT_TRUE(TestKit::touchBegan(Vec2{100, 100}));
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(TestKit::frameNameOf(a), "btn_pressed.png");
    EXPECT_EQ(menu->getSelectedItem(), a);
    TestKit::touchMoved(Vec2{300, 100});
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    TestKit::touchMoved(Vec2{200, 300});
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), nullptr);
    TestKit::touchMoved(Vec2{310, 90});
    TestKit::touchEnded(Vec2{310, 90});
    EXPECT_EQ(activated, std::vector<std::string>{"b"});
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(TestKit::frameNameOf(b), "btn_normal.png");

    // Released away from every item: nothing.
    activated.clear();
    TestKit::touchBegan(Vec2{100, 100});
    TestKit::touchMoved(Vec2{100, 300});
    TestKit::touchEnded(Vec2{100, 300});
    EXPECT_TRUE(activated.empty());
    // Released on an item without a move event in between: the item under the finger.
    TestKit::touchBegan(Vec2{100, 100});
    TestKit::touchEnded(Vec2{300, 100});
    EXPECT_EQ(activated, std::vector<std::string>{"b"});
}

TEST_F(MenuTest, CancelledTouchActivatesNothing) {
    SpriteItem* a = addButton("a", 100, 100);
    TestKit::touchBegan(Vec2{100, 100});
    TestKit::touchCancelled(Vec2{100, 100});
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(activated.empty());
}

TEST_F(MenuTest, CallbackMayRemoveTheMenu) {
    SpriteItem* item = SpriteItem::create(frame("btn_normal.png"), nullptr, nullptr, [this](Object* sender) {
        EXPECT_NE(sender, nullptr);
        menu->removeFromParent();
        Stage::instance().advance(0);  // pool drained mid-callback
    });
    item->setPosition(Vec2{100, 100});
    menu->addChild(item);
    TestKit::tap(Vec2{100, 100});
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    TestKit::tap(Vec2{100, 100});
    EXPECT_EQ(behindTouches, 1);
}

TEST_F(MenuTest, MenuRemovedWhileTrackingIsSafe) {
    addButton("a", 100, 100);
    TestKit::touchBegan(Vec2{100, 100});
    menu->removeFromParent();
    Stage::instance().advance(0);
    TestKit::touchMoved(Vec2{110, 100});
    TestKit::touchEnded(Vec2{110, 100});
    EXPECT_TRUE(activated.empty());
}

TEST_F(MenuTest, AlignItems) {
    SpriteItem* a = addButton("a", 0, 0);
    SpriteItem* b = addButton("b", 0, 0);
    menu->alignItemsHorizontally(10);
    EXPECT_EQ(a->getPosition(), Vec2(-65, 0));
    EXPECT_EQ(b->getPosition(), Vec2(65, 0));
    menu->alignItemsVertically(10);
    EXPECT_EQ(a->getPosition(), Vec2(0, 25));
    EXPECT_EQ(b->getPosition(), Vec2(0, -25));
}

TEST_F(MenuTest, LabelItemAndEmptyItem) {
    Label* text = Label::create("OK", "Arial", 20);
    LabelItem* li = LabelItem::create(text, [this](Object*) { activated.push_back("label"); });
    li->setPosition(Vec2{500, 100});
    menu->addChild(li);
    EXPECT_EQ(li->getContentSize(), Size(20, 24));
    EXPECT_EQ(TestKit::textOf(li), "OK");
    li->setEnabled(false);
    EXPECT_EQ(text->getColor(), Color3(126, 126, 126));
    TestKit::tap(Vec2{500, 100});
    li->setEnabled(true);
    EXPECT_EQ(text->getColor(), Color3(255, 255, 255));
    TestKit::tap(Vec2{500, 100});

    // An invisible touch area: an item without pictures, given a size.
    MenuItem* area = MenuItem::create([this](Object*) { activated.push_back("area"); });
    area->setContentSize(Size{50, 50});
    area->setPosition(Vec2{600, 300});
    menu->addChild(area);
    TestKit::tap(Vec2{610, 310});
    EXPECT_EQ(activated, (std::vector<std::string>{"label", "area"}));
}

TEST_F(MenuTest, CreateWithItems) {
    SpriteItem* a = SpriteItem::create(frame("btn_normal.png"), frame("btn_pressed.png"));
    Menu* m = Menu::create({a});
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getChildrenCount(), 1u);
    EXPECT_EQ(a->getParent(), m);
    EXPECT_EQ(SpriteItem::create(nullptr, nullptr), nullptr);
}

TEST_F(MenuTest, OnePictureMayServeTwoStates) {
    Sprite* shared = frame("btn_normal.png");
    SpriteItem* item = SpriteItem::create(shared, shared, frame("btn_disabled.png"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getChildrenCount(), 2u);
    item->selected();
    EXPECT_TRUE(shared->isVisible());
    item->setSelectedImage(frame("btn_pressed.png"));
    EXPECT_EQ(shared->getParent(), item);  // still the normal picture
    EXPECT_EQ(TestKit::frameNameOf(item), "btn_pressed.png");
    item->unselected();
    EXPECT_EQ(TestKit::frameNameOf(item), "btn_normal.png");

    // A picture taken from another parent moves into the item.
    Node* holder = Node::create();
    Sprite* pic = frame("panel.png");
    holder->addChild(pic);
    SpriteItem* moved = SpriteItem::create(pic, nullptr);
    EXPECT_EQ(pic->getParent(), moved);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}
