#pragma once

#include "engine/Component.h"
#include "engine/widgets/Tween.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// What an animator does to its object now. The renderer moves, scales (about the rect's centre),
// turns and fades the object and everything under it by it; hit tests follow the offset only.
struct AnimatorPose {
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
    float Scale = 1.0f;
    float Rotation = 0.0f;
    float Alpha = 1.0f;
};

enum class MotionKind { Slide, Pulse, Spin, Fade };
enum class Repeat { Once, Loop, PingPong };

// One channel of the pose moving while a state plays: from the pose the state began with (or a
// given start) to an end value over Duration seconds.
struct Motion {
    MotionKind Kind = MotionKind::Slide;
    // Slide: the offset (EndA, EndB); Pulse: the scale; Spin: the angle in degrees; Fade: the alpha.
    float EndA = 0.0f;
    float EndB = 0.0f;
    bool FromPose = true;
    float StartA = 0.0f;
    float StartB = 0.0f;
    float Duration = 0.2f;
    Ease Easing = Ease::OutQuad;
    Repeat Repeats = Repeat::Once;

    // Moves by (x, y) canvas units from the rest place.
    static Motion Slide(float x, float y, float duration = 0.2f, Ease ease = Ease::OutQuad);
    // Swells from 1 to `scale` and back, again and again (`period` seconds each way).
    static Motion Pulse(float scale, float period = 0.5f);
    // Turns a full circle every `period` seconds, for ever.
    static Motion Spin(float period = 1.0f);
    // Fades to `alpha`.
    static Motion Fade(float alpha, float duration = 0.2f, Ease ease = Ease::OutQuad);
    // Starts from these values instead of the current pose.
    Motion& From(float a, float b = 0.0f);
    Motion& Repeating(Repeat repeats);
};

// A state of an animator and what selects it: the default state plays when nothing else does; a
// Bool state plays while its parameter is true; an IntEquals state while its integer parameter
// equals Value; a Trigger state plays once each time its trigger is set, then yields.
struct AnimatorState {
    enum class When { Default, Bool, IntEquals, Trigger };

    std::string Name;
    When Condition = When::Default;
    std::string Parameter;
    int Value = 0;
    std::vector<Motion> Motions;
};

// Named bool, integer and trigger parameters choosing among states that drive small procedural
// animations of its object (slide, pulse, spin, fade). States are tried in the order they were
// added; a playing trigger state wins until it ends.
class Animator : public Component {
public:
    // Time runs this many times as fast (0 freezes the current state where it is).
    float Speed = 1.0f;

    AnimatorState& AddState(AnimatorState state);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // Plays the trigger state of that name now (from its start, also when it is playing).
    void SetTrigger(std::string_view name);
    // How often a trigger has been set since creation, whether or not a state answered it.
    int TriggerCount(std::string_view name) const;

    const std::string& CurrentState() const;
    float StateTime() const { return _stateTime; }
    // Places the current state at `seconds` of its time (a clip positioned by hand).
    void SetStateTime(float seconds);
    const AnimatorPose& Pose() const { return _pose; }

    void Update(float deltaTime) override;

private:
    int ChooseState() const;
    void Enter(int state);
    void Evaluate();
    bool TriggerStateEnded() const;

    std::vector<AnimatorState> _states;
    std::map<std::string, bool, std::less<>> _bools;
    std::map<std::string, int, std::less<>> _ints;
    std::map<std::string, int, std::less<>> _triggerCounts;
    int _current = -1;
    float _stateTime = 0.0f;
    AnimatorPose _entryPose;
    AnimatorPose _pose;
};
