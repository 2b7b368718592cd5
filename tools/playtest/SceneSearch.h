#pragma once

#include "Engine/Graphics/Text.h"

// Finds things in the scene the way a player sees it.
namespace dizerod::SceneSearch {

std::vector<Text*> VisibleTexts();
// Whether a visible text contains it, with all its letters shown. Line breaks count as blanks.
bool ShowsText(const std::string& wanted);

// Visible nodes by name or by their whole text, topmost first. In "a/b", b is looked for under a, or
// beside it when a is a text.
std::vector<Node*> Find(const std::string& path);

// Whether a touch on its centre would reach it, or the button that it is part of.
bool IsTappable(Node& node);

}  // namespace dizerod::SceneSearch
