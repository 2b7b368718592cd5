/*
 * Holds the colours, text styles and margin that the layouts share, as constants that any number
 * of files can include. The styles copy the colours at compile time, so the colours have to be
 * declared above them.
 */
#pragma once

#include "Engine/Graphics/Text.h"

namespace dizerod::Theme {

inline constexpr Color kHoney = Color::Hex(0xFFC53D);
inline constexpr Color kAmber = Color::Hex(0xF29A1F);
inline constexpr Color kCream = Color::Hex(0xFFF4D6);
// The text colour of every style here but kOutlined, which uses it for the outline. The pale tints
// below are chosen to suit it, so a change here affects them too.
inline constexpr Color kCocoa = Color::Hex(0x4A2A12);
inline constexpr Color kLeaf = Color::Hex(0x6BBF59);
inline constexpr Color kSky = Color::Hex(0x9ADCF5);
inline constexpr Color kLavender = Color::Hex(0xA98BE0);
inline constexpr Color kBerry = Color::Hex(0xE64E4B);

// Tints under which cocoa text stays readable.
inline constexpr Color kPaleLeaf = Color::Hex(0xDDF5BC);
inline constexpr Color kPaleHoney = Color::Hex(0xFFE29A);
inline constexpr Color kPaleStone = Color::Hex(0xD9D2C8);

inline constexpr TextStyle kBody{.size = 40, .color = kCocoa, .minSize = 36};
inline constexpr TextStyle kSpeech{
    .size = 42, .color = kCocoa, .align = TextStyle::Align::Left, .minSize = 36};
inline constexpr TextStyle kCaption{
    .size = 34, .color = kCocoa, .bold = true, .lineSpacing = 1.05f, .minSize = 30};
// Like kCaption but larger, 46 against 34, with the same minimum of 30.
inline constexpr TextStyle kLabel{
    .size = 46, .color = kCocoa, .bold = true, .lineSpacing = 1.05f, .minSize = 30};
// Set tighter than the caption and label, with a line spacing of 1 instead of 1.05.
inline constexpr TextStyle kTitle{.size = 56, .color = kCocoa, .bold = true, .lineSpacing = 1, .minSize = 36};
// For text that lies directly on a picture.
inline constexpr TextStyle kOutlined{.size = 34,
                                     .color = kCream,
                                     .bold = true,
                                     .lineSpacing = 1.05f,
                                     .outline = 5,
                                     .outlineColor = kCocoa,
                                     .minSize = 30};

// What stays free along the edges of the safe area.
inline constexpr float kMargin = 24;

}  // namespace dizerod::Theme
