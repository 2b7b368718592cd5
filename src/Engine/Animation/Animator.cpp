/*
 * Moves numbers through clips along a list of transitions. Each frame adds to the time, takes at
 * most one transition and then writes the current clip's values over the rest values. The targets
 * are bare pointers, so they must stay valid for as long as the animator runs.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Error.h"

namespace dizerod {

// The arguments are moved from by now, so the first clip comes from the member; `at` throws when
// there is none.
Animator::Animator(std::vector<Clip> clips, std::vector<Transition> transitions)
    : clips(std::move(clips)), transitions(std::move(transitions)), current(&this->clips.at(0)) {
  // Looking up every name here makes a misspelt clip fail at construction, not in play.
  for (const Transition& transition : this->transitions) {
    GetClip(transition.to);
    if (!transition.from.empty()) GetClip(transition.from);
    if (!transition.parameter.empty()) parameters.try_emplace(transition.parameter);
  }
  for (const Clip& clip : this->clips) {
    for (const Clip::Track& track : clip.tracks) {
      const auto isSame = [&track](const Channel& channel) { return channel.target == track.target; };
      if (std::none_of(channels.begin(), channels.end(), isSame)) {
        channels.push_back({track.target, *track.target, *track.target});
      }
    }
  }
}

const Clip& Animator::GetClip(std::string_view name) const {
  for (const Clip& clip : clips) {
    if (clip.name == name) return clip;
  }
  throw Error("There is no animation clip '{}'", name);
}

Animator::Parameter& Animator::Find(std::string_view name) {
  const auto found = parameters.find(name);
  if (found == parameters.end()) throw Error("There is no animator parameter '{}'", name);
  return found->second;
}

void Animator::OnAnimate(float deltaTime) {
  time += deltaTime;
  for (const Transition& transition : transitions) {
    if (TryTake(transition)) break;
  }
  Apply();
}

bool Animator::TryTake(const Transition& transition) {
  if (!transition.from.empty() && transition.from != current->name) return false;
  Parameter* parameter = transition.parameter.empty() ? nullptr : &Find(transition.parameter);
  if (parameter ? parameter->value != transition.value : time < current->Length()) return false;
  // A trigger is used up here, so it may restart the current clip; a lasting value would restart
  // it in every frame.
  if (parameter && parameter->isTrigger) {
    parameter->value = 0;
  } else if (transition.to == current->name) {
    return false;
  }

  // The new blend starts from what is shown now, even halfway through another blend.
  for (Channel& channel : channels) channel.blendFrom = *channel.target;
  current = &GetClip(transition.to);
  blend = transition.blend;
  time = 0;
  return true;
}

void Animator::Apply() {
  for (const Channel& channel : channels) *channel.target = channel.rest;
  current->Apply(time);
  // With a blend of 0.1, a time of 0.025 shows a quarter of the new clip. A blend of 0 returns
  // here, before the division.
  if (time >= blend) return;
  for (const Channel& channel : channels)
    *channel.target = Lerp(channel.blendFrom, *channel.target, time / blend);
}

}  // namespace dizerod
