/*
 * Checks drawing at two levels. The first fixture builds node trees in the engine and reads the
 * vertices and batches that a stepped frame yields; the second hands such lists straight to a
 * Renderer over an SDL software surface and reads pixels back. In the first, a box's red value
 * serves as its number, so the drawing order can be read from the colours. In the second, pictures
 * count how often they are painted, which shows when the renderer reuses one. Text wrapping and
 * the decoding of pictures ahead of time are tested along the way.
 */
#include <SDL.h>

#include <deque>

#include "Engine/Core/Utf8.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Text.h"
#include "Engine/Storage/AssetFiles.h"
#include "Engine/UI/Layouts.h"
#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;

class GraphicsTest : public EngineTest {
 protected:
  // Steps a frame on every call, so the list shows the tree as it is now, after any change made
  // since the last call.
  const DrawList& Drawn() {
    Step();
    return engine->display.List();
  }

  // Of each quad, in drawing order.
  std::vector<int> Channel(size_t channel) {
    std::vector<int> values;
    const auto& vertices = Drawn().vertices;
    // A quad has four vertices, and the first one's colour stands for all of them. Channel 0 is
    // red and 3 is alpha.
    for (size_t i = 0; i < vertices.size(); i += 4) values.push_back(vertices[i].color.at(channel));
    return values;
  }

  static Node& AddBox(Node& parent, int red, Vec2 position = {}) {
    // The shift puts the number into the red byte of the colour, where Channel(0) finds it.
    return AddImage(parent, {}, {.position = position, .size = {10, 10}}, Color::Hex(red << 16)).GetNode();
  }

  // Breaks the text at the width of `widest`, as measured with the same font, so the tests need no
  // widths in numbers. `widest` has to fit on one line of 1000 itself, since the width of its
  // first line is what counts.
  static Strings Wrap(std::string_view text, std::string_view widest) {
    const std::vector<Letter> letters = ParseRichText(text, false);
    Strings lines;
    for (const TextLine& line :
         BreakLines(letters, BreakLines(ParseRichText(widest, false), 1000)[0].width)) {
      std::u32string codes;
      for (size_t i = line.begin; i < line.end; ++i) codes += letters[i].code;
      lines.push_back(EncodeUtf8(codes));
    }
    return lines;
  }
};

TEST_F(GraphicsTest, ADrawOrderLiftsASubtreeOnlyWithinItsSortingRoot) {
  Node& world = Root().AddChild();
  world.isSortingRoot = true;
  AddBox(world, 1).drawOrder = 20;
  Node& lifted = AddBox(world, 2);
  lifted.drawOrder = 10;
  AddBox(lifted, 3);
  AddBox(world, 4);
  AddBox(Root(), 5);
  // Inside the world, box 4 has order 0, box 2 has 10 and takes its child 3 along, and box 1 has
  // 20. Box 5 has order 0 too but still comes last, because the world's orders do not reach
  // outside it.
  EXPECT_THAT(Channel(0), ElementsAre(4, 2, 3, 1, 5));
}

TEST_F(GraphicsTest, GroupsMultiplyAlphaAndClippedThingsAreNotDrawn) {
  Node& group = Root().AddChild({.size = {100, 100}});
  group.alpha = 0.5f;
  group.clipsChildren = true;
  AddBox(group, 1).alpha = 0.5f;
  // The group reaches to 50 on the right, and this box begins at 55, so it is left out entirely.
  AddBox(group, 2, {60, 0});
  // 0.5 of the group times 0.5 of the box is 0.25, and 0.25 of 255 rounds to 64.
  EXPECT_THAT(Channel(3), ElementsAre(64));
  EXPECT_EQ(Drawn().batches.at(0).clip, group.WorldRect());
}

TEST_F(GraphicsTest, TextAndInterfaceArtShareOneDrawCall) {
  for (const char* sprite : {"ui/panel", "icons/lock"}) {
    AddImage(Root(), sprite).GetNode().Add<Text>("Olá", TextStyle{.outline = 3});
  }
  // One batch for two sprites and their outlined letters means that none of them needs a texture
  // of its own.
  EXPECT_EQ(Drawn().batches.size(), 1U);
  EXPECT_EQ(ErrorOf([] { Sprite("ui/nothing"); }), "There is no sprite 'ui/nothing'");
}

TEST_F(GraphicsTest, AnOutlinedGlyphSurroundsItsLetterByTheOutline) {
  for (const bool isBold : {false, true}) {
    for (const float size : {20.0f, 58.0f, 128.0f}) {
      for (const char32_t code : {U'O', U'g', U'Á', U'j'}) {
        const Font::Glyph& letter = Font::Current().GetGlyph(code, isBold, size, 0);
        const Font::Glyph& outlined = Font::Current().GetGlyph(code, isBold, size, 0.1f);
        // The outline's own width in pixels, and the last pixel of antialiasing either way.
        const float width = std::round(0.1f * size) / size;
        // Boxes are measured in units of the font size, and the outline is rounded to whole
        // pixels: at size 58, 5.8 becomes 6 pixels, which is 6 / 58 of the size.
        const Vec2 grown{width, width};
        const float pixel = 1.5f / size;
        SCOPED_TRACE(testing::Message() << "size " << size << ", bold " << isBold << ", U+" << std::hex
                                        << static_cast<unsigned>(code));
        EXPECT_NEAR(outlined.box.min.x, letter.box.min.x - grown.x, pixel);
        EXPECT_NEAR(outlined.box.min.y, letter.box.min.y - grown.y, pixel);
        EXPECT_NEAR(outlined.box.max.x, letter.box.max.x + grown.x, pixel);
        EXPECT_NEAR(outlined.box.max.y, letter.box.max.y + grown.y, pixel);
      }
    }
  }
}

TEST_F(GraphicsTest, TextWrapsAtBlanksAndReadsOnlyItsOwnTags) {
  // The blank at a break belongs to neither line, and two line ends in a row leave an empty line.
  EXPECT_THAT(Wrap("pólen e mel\n\nmel", "pólen e"), ElementsAre("pólen e", "mel", "", "mel"));
  // A word wider than the line is broken between its letters.
  EXPECT_THAT(Wrap("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
  // Bold and a full six-digit colour are read as tags and vanish; an unknown tag and a colour that
  // is too short stay as text.
  EXPECT_THAT(Wrap("<b>a</b><color=#E64E4B>b</color> <i> <color=#12>", std::string(50, 'm')),
              ElementsAre("ab <i> <color=#12>"));
  // The division sign lies among the small accented letters in Unicode, at the distance from the
  // multiplication sign that separates small from capital letters there, so it must be left out of
  // the shift.
  EXPECT_EQ(ToUpper("Maçã, pólen e você ÷ 2"), "MAÇÃ, PÓLEN E VOCÊ ÷ 2");
  // The byte C3 opens a sequence of two bytes. With the second one missing, it becomes the
  // replacement character.
  EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");
}

TEST_F(GraphicsTest, AVisibleLimitHidesLettersWithoutMovingTheOthers) {
  auto& text = Root()
                   .AddChild({.size = {120, 200}})
                   .Add<Text>("<color=#FF0000>ab</color>c defgh", TextStyle{.color = Color::Hex(0)});
  // Vertex 8 is the first of the third quad, the letter c.
  const Vec2 third = Drawn().vertices.at(8).position;
  text.maxVisibleCharacters = 3;
  EXPECT_THAT(Channel(0), ElementsAre(255, 255, 0));
  // The same position as without a limit shows that the hidden letters still take part in the
  // layout.
  EXPECT_EQ(Drawn().vertices.at(8).position, third);
}

TEST_F(GraphicsTest, TextShrinksToItsLimitAndThenOverflows) {
  auto& text =
      Root().AddChild({.size = {200, 50}}).Add<Text>("Trovask ri", TextStyle{.size = 60, .minSize = 30});
  // The short text fits at some size from 60 down to 30; the longer one below does not fit even at
  // 30.
  EXPECT_FALSE(text.Overflows());
  text.SetText("Trovask ri de todo mundo");
  EXPECT_TRUE(text.Overflows());
}

TEST_F(GraphicsTest, AStackGrowsWithItsWrappedTextInOneLayout) {
  Node& bubble = Root().AddChild({.size = {300, 0}});
  bubble.Add<StackLayout>(
      StackLayout::Settings{.spacing = 10, .padding = Insets::All(20), .stretch = true, .fitHeight = true});
  Node& title = bubble.AddChild({.size = {0, 40}});
  bubble.AddChild({.size = {0, 500}, .active = false});
  bubble.AddChild().Add<Text>("um\ndois",
                              TextStyle{.size = 50, .lineSpacing = 1, .fit = TextStyle::Fit::Height});

  bubble.UpdateLayout();
  // The height is 20 + 40 + 10 + 100 + 20 = 190, where 100 is two lines of 50. The inactive child
  // adds neither its 500 nor a second gap.
  EXPECT_EQ(bubble.Size(), Vec2(300, 190));
  // Stretched to the width inside the padding, 300 - 40 = 260, and 20 below the bubble's top edge
  // at 95.
  EXPECT_EQ(title.WorldRect(), (Rect{{-130, 35}, {130, 75}}));
}

// A backdrop decoded in the quiet frames before its screen paints just as one decoded when drawn.
TEST_F(GraphicsTest, APictureAskedForIsDecodedAfterTheOpeningFramesOnceAndNotKept) {
  SpriteLibrary& sprites = engine->sprites;
  const std::string path = AssetFiles::PathOf("art/scenes/map.png");
  // Reads the whole picture through the texture's own paint function, four bytes to a pixel, as a
  // renderer would.
  const auto paint = [] {
    std::vector<std::uint8_t> pixels;
    const Texture& texture = *Sprite("scenes/map").Region().texture;
    texture.patches.at(0).paint(
        [&pixels, &texture](int /*firstRow*/, int rowCount, const std::uint8_t* rows) {
          pixels.insert(pixels.end(), rows, rows + static_cast<ptrdiff_t>(rowCount) * texture.width * 4);
        });
    return pixels;
  };
  const std::vector<std::uint8_t> decodedWhenDrawn = paint();

  sprites.DecodeAhead(100);
  sprites.DecodeSoon("scenes/map");
  sprites.DecodeAhead(111);
  // Nothing is decoded yet at 111; the call with 112 does it.
  EXPECT_FALSE(sprites.TakeDecoded(path));
  sprites.DecodeAhead(112);
  EXPECT_EQ(paint(), decodedWhenDrawn);
  // Painting has taken the decoded pixels, so they are not held a second time.
  EXPECT_FALSE(sprites.TakeDecoded(path));

  sprites.DecodeSoon("scenes/map");
  sprites.DecodeAhead(200);
  // Pixels that no one has taken are still there 3600 frames after they were decoded, and below
  // they are gone after 3601.
  sprites.DecodeAhead(3800);
  EXPECT_TRUE(sprites.TakeDecoded(path));
  sprites.DecodeSoon("scenes/map");
  sprites.DecodeAhead(4000);
  sprites.DecodeAhead(7601);
  EXPECT_FALSE(sprites.TakeDecoded(path));
}

// Before anything shows, nothing can stutter: the first screen's pictures are decoded in the frame that
// asks, all of them.
TEST_F(GraphicsTest, WhileTheScreenIsBlankPicturesAskedForAreDecodedAtOnce) {
  SpriteLibrary& sprites = engine->sprites;
  sprites.DecodeAhead(100);
  sprites.DecodeSoon("scenes/map");
  sprites.DecodeSoon("scenes/logo");
  // One frame after the first call, where the test above had to wait for twelve. The flag says
  // that the screen is blank.
  sprites.DecodeAhead(101, true);
  EXPECT_TRUE(sprites.TakeDecoded(AssetFiles::PathOf("art/scenes/map.png")));
  EXPECT_TRUE(sprites.TakeDecoded(AssetFiles::PathOf("art/scenes/logo.png")));
}

// Draws pictures as large as a backdrop through a real renderer, at a tenth of their size.
class RendererTest : public testing::Test {
 protected:
  static constexpr Vec2 kScreen{1920, 1080};

  // A picture of one colour above another, which counts how often it is painted.
  std::shared_ptr<const Texture> Picture(int height, std::uint32_t top, std::uint32_t bottom) {
    // The paint function keeps this reference, which stays valid because a deque does not move its
    // elements when it grows at the end. The counts stand in the order in which the pictures were
    // made.
    auto& paints = paintCounts.emplace_back(0);
    const auto paint = [&paints, height, top, bottom](const Texture::Rows& rows) {
      ++paints;
      std::vector<std::uint8_t> row;
      for (int y = 0; y < height; ++y) {
        const std::uint32_t rgb = y < height / 2 ? top : bottom;
        row.clear();
        for (int x = 0; x < static_cast<int>(kScreen.x); ++x) {
          row.insert(row.end(), {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                 static_cast<std::uint8_t>(rgb), 255});
        }
        rows(y, 1, row.data());
      }
    };
    return Atlas::Alone(static_cast<int>(kScreen.x), height, true, paint).texture;
  }

  // Each picture stretched over its part of the screen.
  static DrawList ListOf(const std::vector<std::pair<std::shared_ptr<const Texture>, Rect>>& pictures) {
    DrawList list{.screenSize = kScreen};
    for (const auto& [texture, rect] : pictures) {
      const int first = static_cast<int>(list.vertices.size());
      list.batches.push_back({.texture = texture,
                              .clip = {-kScreen / 2.0f, kScreen / 2.0f},
                              .firstVertex = first,
                              .vertexCount = 4,
                              .firstIndex = static_cast<int>(list.indices.size()),
                              .indexCount = 6});
      // The rectangle's y axis points up while the rows of a picture run down, hence 1 - y: the
      // top-left corner, {0, 1}, gets the picture's {0, 0}.
      for (const Vec2& corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}})
        list.vertices.push_back({rect.At(corner), {255, 255, 255, 255}, {corner.x, 1 - corner.y}});
      // The indices start from 0 for every picture, as they count from the batch's firstVertex.
      list.indices.insert(list.indices.end(), {0, 1, 2, 0, 2, 3});
    }
    return list;
  }

  void Draw(const std::vector<std::pair<std::shared_ptr<const Texture>, Rect>>& pictures) {
    renderer.Draw(ListOf(pictures));
  }

  // Red, green and blue of the shown pixel, in screen units from the top-left corner.
  std::array<int, 3> ShownAt(Vec2 point) const {
    // The surface is 192 by 108 for a screen of 1920 by 1080, so {480, 200} is read at column 48,
    // row 20. The pitch is in bytes, and so is the factor 4 for a pixel.
    const auto* pixel = static_cast<const std::uint8_t*>(surface->pixels) +
                        static_cast<int>(point.y / 10) * surface->pitch + static_cast<int>(point.x / 10) * 4;
    return {pixel[0], pixel[1], pixel[2]};
  }

  // These three must stay in this order: each is built on the one before it and is destroyed
  // before it.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, 192, 108, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdl{SDL_CreateSoftwareRenderer(surface.get()),
                                                                    &SDL_DestroyRenderer};
  Renderer renderer{sdl.get()};
  std::deque<int> paintCounts;
};

TEST_F(RendererTest, PicturesThatShareATextureEachShowThemselves) {
  const Rect left{{-960, -540}, {0, 540}};
  const Rect right{{0, -540}, {960, 540}};
  const auto sky = Picture(400, 0xFF0000, 0x00FF00);
  const auto meadow = Picture(600, 0x0000FF, 0xFFFF00);
  Draw({{sky, left}, {meadow, right}});
  // Stretched to the full height, both pictures change colour at 540, so 200 lies in the upper
  // half and 880 in the lower. A wrong place in a shared texture would show the other picture's
  // colours or the wrong half.
  EXPECT_THAT(ShownAt({480, 200}), ElementsAre(255, 0, 0));
  EXPECT_THAT(ShownAt({480, 880}), ElementsAre(0, 255, 0));
  EXPECT_THAT(ShownAt({1440, 200}), ElementsAre(0, 0, 255));
  EXPECT_THAT(ShownAt({1440, 880}), ElementsAre(255, 255, 0));
}

// A screen left under a popup for long must not cost a frame of painting when the popup closes; a third
// backdrop takes the place of the one seen longest ago.
TEST_F(RendererTest, TheLastTwoBackdropsStayWhileOthersShow) {
  const Rect screen{-kScreen / 2.0f, kScreen / 2.0f};
  const auto map = Picture(1080, 0xFF0000, 0xFF0000);
  const auto popup = Picture(1080, 0x00FF00, 0x00FF00);
  const auto dialogue = Picture(1080, 0x0000FF, 0x0000FF);
  Draw({{map, screen}});
  for (int frame = 0; frame < 300; ++frame) Draw({{popup, screen}});
  Draw({{map, screen}});
  // The map was not painted again after 300 frames out of sight, and the dialogue has not been
  // drawn yet.
  EXPECT_THAT(paintCounts, ElementsAre(1, 1, 0));

  // The map was seen after the popup, so the dialogue takes the popup's place. The map then shows
  // without painting, and the popup is painted a second time.
  Draw({{dialogue, screen}});
  Draw({{map, screen}});
  EXPECT_THAT(ShownAt({960, 540}), ElementsAre(255, 0, 0));
  Draw({{popup, screen}});
  EXPECT_THAT(ShownAt({960, 540}), ElementsAre(0, 255, 0));
  EXPECT_THAT(paintCounts, ElementsAre(1, 2, 1));
}

// A lost device takes a popup's blurred backdrop along, which is then drawn again from what it was made
// of: the frame that was captured, whose own capture is gone by then, or the picture that was blurred. A
// popup over another captured the first one's backdrop, which is drawn again on the way.
TEST_F(RendererTest, ABlurOutlivesALostDevice) {
  const Rect screen{-kScreen / 2.0f, kScreen / 2.0f};
  const Rect left{{-960, -540}, {0, 540}};
  const Rect right{{0, -540}, {960, 540}};
  // Even colours keep their value when blurred, so the shown pixels can be compared exactly.
  const auto sky = Picture(1080, 0x3399FF, 0x3399FF);
  const auto meadow = Picture(1080, 0x33CC33, 0x33CC33);
  auto capture = renderer.Capture(ListOf({{meadow, screen}}), 1280);
  const auto blurredMeadow = renderer.Blur(capture);
  const auto blurredSky = renderer.Blur(sky);
  auto captureOver = renderer.Capture(ListOf({{blurredMeadow, left}, {sky, right}}), 1280);
  const auto blurredOver = renderer.Blur(captureOver);
  capture.reset();
  captureOver.reset();
  // Comes while the old SDL renderer still exists, since destroying that one frees its textures
  // with it.
  renderer.Reset();
  // As in a page, whose renderer is made again when its graphics come back.
  sdl.reset(SDL_CreateSoftwareRenderer(surface.get()));
  renderer.Use(sdl.get());

  // Drawn first, before the blurred meadow has been restored by a draw of its own, so the renderer
  // has to restore that one on the way.
  Draw({{blurredOver, screen}});
  // Both points lie 660 units from the seam at 960, far enough that the blur does not mix the two
  // colours there.
  EXPECT_THAT(ShownAt({300, 540}), ElementsAre(0x33, 0xCC, 0x33));
  EXPECT_THAT(ShownAt({1620, 540}), ElementsAre(0x33, 0x99, 0xFF));
  Draw({{blurredMeadow, screen}});
  EXPECT_THAT(ShownAt({960, 540}), ElementsAre(0x33, 0xCC, 0x33));
  Draw({{blurredSky, screen}});
  EXPECT_THAT(ShownAt({960, 540}), ElementsAre(0x33, 0x99, 0xFF));
}

}  // namespace
}  // namespace dizerod
