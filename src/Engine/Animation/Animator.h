#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Clip.h"

namespace dizerod {

// A state machine over clips, steered by named parameters. It starts in the first clip. A number that
// the current clip has no track for goes back to the value that the layout gave it.
class Animator : public Script {
 public:
  struct Transition {
    // Empty means from any clip: from any other one, unless the parameter is a trigger.
    std::string from;
    std::string to;
    // Taken when this parameter has `value`; without a parameter, when the clip has played once.
    std::string parameter;
    int value = 1;
    // Seconds of cross-fade.
    float blend = 0.1f;
  };

  // Of the transitions that apply, the first is taken.
  Animator(std::vector<Clip> clips, std::vector<Transition> transitions);

  // A trigger stays set until a transition uses it. A parameter that no transition names is an error.
  void SetTrigger(std::string_view name) { Find(name) = {1, true}; }
  void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
  void SetInteger(std::string_view name, int value) { Find(name).value = value; }

  const std::string& CurrentClip() const { return current->name; }
  // Fails when there is no such clip.
  const Clip& GetClip(std::string_view name) const;

 private:
  struct Parameter {
    int value = 0;
    bool isTrigger = false;
  };

  // One for each number that any clip drives.
  struct Channel {
    float* target;
    float rest;
    float blendFrom;
  };

  void OnEnable() override { Apply(); }
  void OnAnimate(float deltaTime) override;
  Parameter& Find(std::string_view name);
  bool TryTake(const Transition& transition);
  void Apply();

  std::vector<Clip> clips;
  std::vector<Transition> transitions;
  std::map<std::string, Parameter, std::less<>> parameters;
  std::vector<Channel> channels;
  const Clip* current;
  float time = 0;
  float blend = 0;
};

}  // namespace dizerod
