/*
 * Picks one state at a time from named parameters and turns its motions into a pose. Setting a
 * bool or integer makes the choice again at once, while a trigger enters its state directly and
 * holds it until its longest motion has made one pass. Each change of state goes through Enter,
 * which records the pose of that moment; Update then computes the new pose from that record and
 * the state's time. The current state is held by index, so the list may grow while one plays.
 */
#include "engine/widgets/Animator.h"

#include <algorithm>
#include <cmath>

namespace {

const std::string NoState;

// Eased position between start and end at `time`. With a Duration of 0.5, PingPong at 0.75 s has
// made 1.5 cycles, and the phase 1.5 folds back to 0.5; Loop drops the whole cycle and also eases
// 0.5.
float Progress(const Motion& motion, float time) {
    // Without a length the motion is at its end from the start; this also keeps the division below
    // away from zero.
    if (motion.Duration <= 0.0f) {
        return 1.0f;
    }
    const float cycles = time / motion.Duration;
    switch (motion.Repeats) {
    case Repeat::Once:
        return EaseValue(motion.Easing, cycles);
    case Repeat::Loop:
        return EaseValue(motion.Easing, cycles - std::floor(cycles));
    case Repeat::PingPong: {
        const float phase = std::fmod(cycles, 2.0f);
        return EaseValue(motion.Easing, phase <= 1.0f ? phase : 2.0f - phase);
    }
    }
    return 1.0f;
}

// A single pass of the motion: one way for PingPong too, so a triggered pulse swells once and
// returns.
float PassLength(const Motion& motion) {
    return motion.Repeats == Repeat::PingPong ? motion.Duration * 2.0f : motion.Duration;
}

float Mix(float from, float to, float progress) {
    return from + (to - from) * progress;
}

} // namespace

Motion Motion::Slide(float x, float y, float duration, Ease ease) {
    Motion motion;
    motion.Kind = MotionKind::Slide;
    motion.EndA = x;
    motion.EndB = y;
    motion.Duration = duration;
    motion.Easing = ease;
    return motion;
}

Motion Motion::Pulse(float scale, float period) {
    Motion motion;
    motion.Kind = MotionKind::Pulse;
    motion.EndA = scale;
    motion.FromPose = false;
    motion.StartA = 1.0f;
    motion.Duration = period;
    motion.Easing = Ease::InOutQuad;
    motion.Repeats = Repeat::PingPong;
    return motion;
}

Motion Motion::Spin(float period) {
    Motion motion;
    motion.Kind = MotionKind::Spin;
    // StartA stays 0, so a turn runs from 0 to 360 degrees and the jump back at each loop does not
    // show.
    motion.EndA = 360.0f;
    motion.FromPose = false;
    motion.Duration = period;
    motion.Easing = Ease::Linear;
    motion.Repeats = Repeat::Loop;
    return motion;
}

Motion Motion::Fade(float alpha, float duration, Ease ease) {
    Motion motion;
    motion.Kind = MotionKind::Fade;
    motion.EndA = alpha;
    motion.Duration = duration;
    motion.Easing = ease;
    return motion;
}

Motion& Motion::From(float a, float b) {
    FromPose = false;
    StartA = a;
    StartB = b;
    return *this;
}

Motion& Motion::Repeating(Repeat repeats) {
    Repeats = repeats;
    return *this;
}

AnimatorState& Animator::AddState(AnimatorState state) {
    _states.push_back(std::move(state));
    // The new state may come into play at once, so choose again, but leave a current trigger state
    // to finish its pass.
    if (_current < 0 ||
        _states[static_cast<std::size_t>(_current)].Condition != AnimatorState::When::Trigger) {
        const int chosen = ChooseState();
        if (chosen != _current) {
            Enter(chosen);
        }
    }
    // Good only until the next AddState, which may move the vector's elements.
    return _states.back();
}

void Animator::SetBool(std::string_view name, bool value) {
    _bools.insert_or_assign(std::string(name), value);
    Evaluate();
}

bool Animator::GetBool(std::string_view name) const {
    const auto found = _bools.find(name);
    return found != _bools.end() && found->second;
}

void Animator::SetInteger(std::string_view name, int value) {
    _ints.insert_or_assign(std::string(name), value);
    Evaluate();
}

// A parameter never set reads as 0, so an IntEquals state with Value 0 matches from the start.
int Animator::GetInteger(std::string_view name) const {
    const auto found = _ints.find(name);
    return found != _ints.end() ? found->second : 0;
}

void Animator::SetTrigger(std::string_view name) {
    ++_triggerCounts[std::string(name)];
    for (std::size_t i = 0; i < _states.size(); ++i) {
        // Matched by Parameter, not by Name; the first match in the order added wins.
        if (_states[i].Condition == AnimatorState::When::Trigger && _states[i].Parameter == name) {
            Enter(static_cast<int>(i));
            return;
        }
    }
}

int Animator::TriggerCount(std::string_view name) const {
    const auto found = _triggerCounts.find(name);
    return found != _triggerCounts.end() ? found->second : 0;
}

const std::string& Animator::CurrentState() const {
    return _current >= 0 ? _states[static_cast<std::size_t>(_current)].Name : NoState;
}

void Animator::SetStateTime(float seconds) {
    _stateTime = std::max(0.0f, seconds);
    Update(0.0f);
}

// The first Bool or IntEquals state that holds, else the first Default one, else -1. It never
// picks a Trigger state, so the nested Enter at the end of a pass goes one level deep at most.
int Animator::ChooseState() const {
    int fallback = -1;
    for (std::size_t i = 0; i < _states.size(); ++i) {
        const AnimatorState& state = _states[i];
        switch (state.Condition) {
        case AnimatorState::When::Default:
            if (fallback < 0) {
                fallback = static_cast<int>(i);
            }
            break;
        case AnimatorState::When::Bool:
            if (GetBool(state.Parameter)) {
                return static_cast<int>(i);
            }
            break;
        case AnimatorState::When::IntEquals:
            if (GetInteger(state.Parameter) == state.Value) {
                return static_cast<int>(i);
            }
            break;
        case AnimatorState::When::Trigger:
            break;
        }
    }
    return fallback;
}

// Entering the state that already plays restarts it. The entry pose must be taken before Update(0)
// replaces _pose, as motions with FromPose start there. With -1 that Update returns at once and
// the last pose stays.
void Animator::Enter(int state) {
    _current = state;
    _stateTime = 0.0f;
    _entryPose = _pose;
    Update(0.0f);
}

void Animator::Evaluate() {
    // Parameters changed during a trigger state are only stored; Update looks at them when the
    // pass ends.
    if (_current >= 0 &&
        _states[static_cast<std::size_t>(_current)].Condition == AnimatorState::When::Trigger &&
        !TriggerStateEnded()) {
        return;
    }
    const int chosen = ChooseState();
    if (chosen != _current) {
        Enter(chosen);
    }
}

// The longest motion decides; a state without motions has length 0 and ends as soon as it is
// entered.
bool Animator::TriggerStateEnded() const {
    float length = 0.0f;
    for (const Motion& motion : _states[static_cast<std::size_t>(_current)].Motions) {
        length = std::max(length, PassLength(motion));
    }
    return _stateTime >= length;
}

void Animator::Update(float deltaTime) {
    if (_current < 0) {
        return;
    }
    _stateTime += deltaTime * Speed;
    const AnimatorState& state = _states[static_cast<std::size_t>(_current)];
    // Built afresh from the entry pose, so nothing adds up from frame to frame. A channel without
    // a motion keeps its entry value, and of two motions on one channel the later wins.
    AnimatorPose pose = _entryPose;
    for (const Motion& motion : state.Motions) {
        // A single pass stops at its end rather than wrapping round.
        const bool endsHere =
            state.Condition == AnimatorState::When::Trigger && _stateTime >= PassLength(motion);
        // At the end of a PingPong pass the phase is 0 again, so a triggered pulse finishes at its
        // start value.
        const float progress = endsHere ? Progress(motion, PassLength(motion)) : Progress(motion, _stateTime);
        switch (motion.Kind) {
        case MotionKind::Slide:
            pose.OffsetX = Mix(motion.FromPose ? _entryPose.OffsetX : motion.StartA, motion.EndA, progress);
            pose.OffsetY = Mix(motion.FromPose ? _entryPose.OffsetY : motion.StartB, motion.EndB, progress);
            break;
        case MotionKind::Pulse:
            pose.Scale = Mix(motion.FromPose ? _entryPose.Scale : motion.StartA, motion.EndA, progress);
            break;
        case MotionKind::Spin:
            pose.Rotation = Mix(motion.FromPose ? _entryPose.Rotation : motion.StartA, motion.EndA, progress);
            break;
        case MotionKind::Fade:
            pose.Alpha = Mix(motion.FromPose ? _entryPose.Alpha : motion.StartA, motion.EndA, progress);
            break;
        }
    }
    _pose = pose;
    // Done after _pose is set, so the next state starts from the finished pose.
    if (state.Condition == AnimatorState::When::Trigger && TriggerStateEnded()) {
        const int chosen = ChooseState();
        if (chosen != _current) {
            Enter(chosen);
        }
    }
}
