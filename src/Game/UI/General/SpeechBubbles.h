/*
 * Gives a dialogue its bubbles: the base sets or reveals a message, one kind adds a bee's name and
 * icon, and the other a confirm button with its animations. The parts are plain pointers that must
 * be filled in before the methods are called.
 */
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Image.h"
#include "Game/ConfigInfos/MetagameInfos.h"
#include "Game/UI/General/SimpleButton.h"
#include "Game/UI/General/SmartText.h"

namespace dizerod {

class SpeechBubble : public Script {
 public:
  SmartText* messageText = nullptr;

  void SetMessage(const std::string& message) const { messageText->SetText(message); }
  Task<> RevealMessage(const std::string& message, std::chrono::milliseconds delay,
                       const CancellationToken& token) const {
    return messageText->Reveal(message, delay, token);
  }
};

class NpcBeeSpeechBubble : public SpeechBubble {
 public:
  Image* beeIcon = nullptr;
  SmartText* nameText = nullptr;

  void SetAvatar(const BeeAvatarInfo& avatar) const {
    nameText->SetText(avatar.name);
    beeIcon->sprite = avatar.icon;
  }
};

class PlayerBeeSpeechBubble : public SpeechBubble {
 public:
  SimpleButton* simpleButton = nullptr;
  Animator* animator = nullptr;

  IEvent& OnConfirmClick() const { return simpleButton->OnClick(); }
  // While disabled, the button drops taps and shows no press, but its listeners stay attached.
  void SetConfirmClickEnabled(bool value) const { simpleButton->interactable = value; }
  void PlayScaleAnimation() const { animator->SetBool("scale-loop", true); }
  void PlayClickAnimation() const {
    // The loop is a flag that holds until it is cleared, unlike the click's trigger.
    animator->SetBool("scale-loop", false);
    animator->SetTrigger("click");
  }
};

}  // namespace dizerod
