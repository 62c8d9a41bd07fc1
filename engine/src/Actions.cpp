/*
 * Short factory functions that forward to the action classes and return a plain Action pointer, so
 * that nested animations can be written as one expression. They keep no state and pass durations
 * on unchanged. Sequences, spawns, repeats and easings take actions built by the other functions
 * as their input. The finished action begins to affect a node once ActionRunner::addAction has
 * started it there and update steps it.
 */
#include "lm/Actions.h"

#include "lm/BezierAction.h"
#include "lm/BlinkAction.h"
#include "lm/CallAction.h"
#include "lm/DelayAction.h"
#include "lm/EaseAction.h"
#include "lm/FadeAction.h"
#include "lm/ForeverAction.h"
#include "lm/JumpAction.h"
#include "lm/MoveAction.h"
#include "lm/PlaceAction.h"
#include "lm/RemoveSelfAction.h"
#include "lm/RepeatAction.h"
#include "lm/RotateAction.h"
#include "lm/ScaleAction.h"
#include "lm/SequenceAction.h"
#include "lm/SkewAction.h"
#include "lm/SpawnAction.h"
#include "lm/TintAction.h"
#include "lm/VisibilityAction.h"

namespace lm {
namespace act {

Action* moveTo(float d, const Vec2& p) { return MoveAction::to(d, p); }
Action* moveBy(float d, const Vec2& delta) { return MoveAction::by(d, delta); }
Action* skewTo(float d, float sx, float sy) { return SkewAction::to(d, sx, sy); }
// One factor serves both axes: scaleTo(1, 2) builds the same action as scaleTo(1, 2, 2).
Action* scaleTo(float d, float s) { return ScaleAction::to(d, s, s); }
Action* scaleTo(float d, float sx, float sy) { return ScaleAction::to(d, sx, sy); }
Action* scaleBy(float d, float s) { return ScaleAction::by(d, s, s); }
Action* scaleBy(float d, float sx, float sy) { return ScaleAction::by(d, sx, sy); }
// Only the end opacity is given here, so fadeIn(d) is the same as fadeTo(d, 255) and fadeOut(d)
// the same as fadeTo(d, 0).
Action* fadeIn(float d) { return FadeAction::to(d, 255); }
Action* fadeOut(float d) { return FadeAction::to(d, 0); }
// The parameter is a uint8_t, so a larger int wraps on the way in: 256 arrives as 0 and 300 as 44.
Action* fadeTo(float d, uint8_t opacity) { return FadeAction::to(d, opacity); }
Action* rotateTo(float d, float degrees) { return RotateAction::to(d, degrees); }
Action* rotateBy(float d, float degrees) { return RotateAction::by(d, degrees); }
Action* tintTo(float d, uint8_t r, uint8_t g, uint8_t b) { return TintAction::to(d, Color3(r, g, b)); }
// The count is unsigned, so a negative int turns into a huge number of blinks.
Action* blink(float d, unsigned times) { return BlinkAction::create(d, times); }
Action* jumpBy(float d, const Vec2& delta, float height, unsigned jumps) {
    return JumpAction::by(d, delta, height, jumps);
}
Action* jumpTo(float d, const Vec2& p, float height, unsigned jumps) { return JumpAction::to(d, p, height, jumps); }
Action* bezierTo(float d, const Vec2& c1, const Vec2& c2, const Vec2& end) { return BezierAction::to(d, c1, c2, end); }
Action* bezierBy(float d, const Vec2& c1, const Vec2& c2, const Vec2& end) { return BezierAction::by(d, c1, c2, end); }
Action* delay(float d) { return DelayAction::create(d); }
// The callable is moved on, so its captures aren't copied again here. Whatever it captures by
// pointer or reference must live until the action fires, which may be many frames later.
Action* call(std::function<void()> fn) { return CallAction::create(std::move(fn)); }
Action* callN(std::function<void(Node*)> fn) { return CallAction::createWithNode(std::move(fn)); }
Action* sequence(std::initializer_list<Action*> actions) { return SequenceAction::create(actions); }
Action* sequence(const std::vector<Action*>& actions) { return SequenceAction::create(actions); }
Action* spawn(std::initializer_list<Action*> actions) { return SpawnAction::create(actions); }
Action* spawn(const std::vector<Action*>& actions) { return SpawnAction::create(actions); }
Action* repeat(Action* a, unsigned times) { return RepeatAction::create(a, times); }
Action* forever(Action* a) { return ForeverAction::create(a); }
// The three easings wrap the given action and differ only in the Mode; rate is handed on as it is.
Action* easeIn(Action* a, float rate) { return EaseAction::create(a, EaseAction::Mode::In, rate); }
Action* easeOut(Action* a, float rate) { return EaseAction::create(a, EaseAction::Mode::Out, rate); }
Action* easeInOut(Action* a, float rate) { return EaseAction::create(a, EaseAction::Mode::InOut, rate); }
// A node that goes away during its own step stays alive until the step returns, because
// ActionRunner::update retains it.
Action* removeSelf() { return RemoveSelfAction::create(); }
// These three take no duration, since VisibilityAction is an Instant; the Mode alone tells them
// apart.
Action* show() { return VisibilityAction::create(VisibilityAction::Mode::Show); }
Action* hide() { return VisibilityAction::create(VisibilityAction::Mode::Hide); }
Action* toggleVisibility() { return VisibilityAction::create(VisibilityAction::Mode::Toggle); }
Action* place(const Vec2& p) { return PlaceAction::create(p); }

}  // namespace act
}  // namespace lm
