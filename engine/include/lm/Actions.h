/*
 * Declares free functions that build actions from plain values or from other actions, so calls
 * nest into one tree. The outermost action is started on a node and stepped by the ActionRunner,
 * while composites drive their parts. Results are autoreleased, so a caller that keeps one for
 * later must retain it. An action runs on one node at a time, so two nodes need two calls.
 */
#pragma once

// Factories for the built-in actions. Each returns an autoreleased action.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "lm/Action.h"
#include "lm/Geometry.h"

namespace lm {
namespace act {

Action* moveTo(float d, const Vec2& p);
Action* moveBy(float d, const Vec2& delta);
Action* scaleTo(float d, float s);
Action* scaleTo(float d, float sx, float sy);
Action* scaleBy(float d, float s);
Action* scaleBy(float d, float sx, float sy);
Action* fadeIn(float d);
Action* fadeOut(float d);
Action* fadeTo(float d, uint8_t opacity);
Action* rotateTo(float d, float degrees);
Action* rotateBy(float d, float degrees);
Action* skewTo(float d, float sx, float sy);
Action* tintTo(float d, uint8_t r, uint8_t g, uint8_t b);
Action* blink(float d, unsigned times);
Action* jumpBy(float d, const Vec2& delta, float height, unsigned jumps);
Action* jumpTo(float d, const Vec2& p, float height, unsigned jumps);
Action* bezierTo(float d, const Vec2& c1, const Vec2& c2, const Vec2& end);
Action* bezierBy(float d, const Vec2& c1, const Vec2& c2, const Vec2& end);
Action* delay(float d);
// The function owns its captures, but a captured raw pointer must stay valid until the action has
// run.
Action* call(std::function<void()> fn);
Action* callN(std::function<void(Node*)> fn);
Action* sequence(std::initializer_list<Action*> actions);
// For lists whose length is known only at run time; the overload above takes a braced list.
Action* sequence(const std::vector<Action*>& actions);
Action* spawn(std::initializer_list<Action*> actions);
Action* spawn(const std::vector<Action*>& actions);
Action* repeat(Action* a, unsigned times);
Action* forever(Action* a);
Action* easeIn(Action* a, float rate);
Action* easeOut(Action* a, float rate);
Action* easeInOut(Action* a, float rate);
Action* removeSelf();
Action* show();
Action* hide();
Action* toggleVisibility();
Action* place(const Vec2& p);

}  // namespace act
}  // namespace lm
