/*
 * Drives the game's widgets with simulated touches and stepped frames, then checks what they show,
 * which events fire and which screen ends up on top. The fixture builds its widgets on bench or in
 * the screen on top, and reaches them by touches at a point or by taps on a label or node name.
 * Time moves in steps and waits that a test asks for, so a check can fall in the middle of a
 * delay, a reveal or a transition.
 */
#include "Game/Layouts/Kit.h"
#include "Game/Support/GameTest.h"
#include "Game/UI/Behaviours/ScreenEventBehaviours.h"
#include "Game/UI/Extensions/Extensions.h"
#include "Game/UI/General/MenuWidgets.h"
#include "Game/UI/General/SlideButton.h"
#include "Game/UI/Popups/InventoryPopups.h"
#include "Game/UI/Screens/Overlays/FeedbackScreen.h"
#include "Game/UI/Utils/ScreenHelpers.h"

namespace dizerod {
namespace {

using testing::ElementsAre;

class WidgetsTest : public GameTest {
 protected:
  // Steps a frame after each phase, so that press, move and release are seen apart.
  void Touch(TouchPhase phase, Vec2 position) {
    Input::Current().Touch(phase, 0, position);
    game->Step();
  }

  // Seven frames: the press, five moves at fifths of the way, and the release. A drag of 700 is
  // seen at 140, 280, 420, 560 and 700; with equal ends it is a tap in place.
  void Drag(Vec2 from, Vec2 to) {
    Touch(TouchPhase::Down, from);
    for (const float share : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) Touch(TouchPhase::Move, Lerp(from, to, share));
    Touch(TouchPhase::Up, to);
  }

  // Item i has the amount i, so the amount in a cell tells which item it holds; with three
  // columns, row r starts at item 3r. The holder is inactive while the list is built, and the last
  // step lets the cells be laid out.
  ItemListView& AddList(size_t count) {
    Node& holder = bench.AddChild(Placement::Fill());
    holder.SetActive(false);
    ItemListView& list = AddItemList(holder, {.size = {700, 500}}, ItemGrid(3));
    holder.SetActive(true);
    ItemUIs items;
    for (size_t i = 0; i < count; ++i)
      items.push_back(MaterialItemUI::Create("polen", static_cast<std::int64_t>(i)));
    list.SetItems(items);
    game->Step();
    return list;
  }

  // The amount in the cell that lies at a point of the screen.
  static std::string AmountAt(Vec2 point) {
    // Reads what a touch would hit, so a list covered by a later one does not answer. Some node
    // must lie at the point.
    const auto* cell = Input::HitTest(point)->Get<ItemView>();
    return cell ? cell->amountText->GetText() : "no cell";
  }

  // Above the whole game.
  Node& bench = Scene::Current().Root().AddChild(Placement::Fill());
};

TEST_F(WidgetsTest, AButtonDropsTapsUntilItsListenersAreDone) {
  SmartButton& button = AddTextButton(bench, "Oi", {});
  int clicks = 0;
  // Counts the tap, then returns a one-second task, during which the button drops further taps.
  button.OnClick().AddTaskListener([&clicks] { return ++clicks, Delay(1s); });
  game->Tap("Oi");
  game->Tap("Oi");
  EXPECT_EQ(clicks, 1);
  game->Wait(1);
  game->Tap("Oi");
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, ASlideButtonClicksFromSevenHundredOn) {
  Image& image = AddImage(bench, "ui/bar-fill", {.size = {200, 100}});
  image.receivesTouches = true;
  const IEvent& onClick = image.GetNode().Add<SlideButton>(image.GetNode(), image).OnClick();
  // The count runs on through the rows, so the one drag that clicks comes last: 699 is one short,
  // -800 is long enough but goes the wrong way, and 700 brings it to 1.
  for (const auto& [distance, clicks] : {std::pair{699, 0}, {-800, 0}, {700, 1}}) {
    Drag({}, {distance, 0});
    game->Wait(0.5f);
    EXPECT_EQ(onClick.InvokeCount(), clicks) << distance;
    EXPECT_EQ(image.fillAmount, 0);
  }
}

TEST_F(WidgetsTest, ATapSpeedsOneRevealUpAndEndsTheOther) {
  SmartText& byDelay = AddLabel(bench, "", Theme::kBody);
  SmartText& charByChar = AddLabel(bench, "", Theme::kBody);
  byDelay.textReveal = std::make_shared<TextRevealByDelay>();
  charByChar.textReveal = std::make_shared<TextRevealCharByChar>();
  // Five letters of two bytes in UTF-8 and 35 of one: 45 bytes, but the 40 expected at the end are
  // characters.
  const std::string message = "ééééé" + std::string(35, 'a');
  const Task<> hurried = byDelay.Reveal(message, 100ms, {});
  const Task<> ended = charByChar.Reveal(message, 100ms, {});

  // This tap falls before the first character. Its two frames and the four after it leave both
  // labels at 0, so it ends neither reveal.
  Touch(TouchPhase::Down, {});
  Touch(TouchPhase::Up, {});
  game->Step(4);
  EXPECT_EQ(byDelay.maxVisibleCharacters + charByChar.maxVisibleCharacters, 0)
      << "a tap during the delay does nothing";
  game->Step(10);
  EXPECT_EQ(charByChar.maxVisibleCharacters, 3);
  EXPECT_EQ(byDelay.maxVisibleCharacters, 6);

  // The press is enough, without a release: it finishes the character by character reveal at once,
  // while the other runs on and needs up to 17 more frames.
  Touch(TouchPhase::Down, {});
  EXPECT_TRUE(ended.IsDone());
  EXPECT_FALSE(hurried.IsDone());
  game->Step(17);
  EXPECT_TRUE(hurried.IsDone());
  EXPECT_EQ(byDelay.maxVisibleCharacters, 40);
}

TEST_F(WidgetsTest, APopupDismissedInTheMiddleOfARevealATweenAndAClickLeavesNothing) {
  const std::pair<int, int> before = LiveNodesAndTasks();
  auto opening = OpenScreen<RewardsPopup>(CancellationToken());
  game->WaitUntil([] { return Screens().GetTopScreen<RewardsPopup>() != nullptr; }, "the popup");
  UIScreen& popup = *Screens().GetTopScreen();
  // The reveal is tied to the popup's dismissal token, but the tween below gets an empty token and
  // the click listener takes none, so those two have to end with the popup's nodes.
  AddSpokenLabel(popup.GetNode(), Theme::kBody, Placement::Fill())
      .Reveal("Uma fala comprida o bastante para ser interrompida", 0ms, popup.DismissCancellationToken())
      .Forget();
  TweenTaskExtensions::ToTask(Tween::Scale(popup.GetNode(), {1, 1}, {1, 1}, {.duration = 99}), {}).Forget();
  AddTextButton(popup.GetNode(), "Oi", {}).OnClick().AddTaskListener([] { return Delay(2s); });
  game->Tap("Oi");

  Screens().RemoveTopScreen().Forget();
  // Shorter than the tween's 99 seconds and the listener's 2, so either would still be counted if
  // it outlived the popup.
  game->Wait(1);
  opening.Forget();
  EXPECT_EQ(LiveNodesAndTasks(), before);
}

TEST_F(WidgetsTest, AScreenGoesOnWithoutAWidgetDestroyedBeforeOrDuringItsEffect) {
  for (const bool isDuringEffect : {false, true}) {
    Node& widget = Screens().GetTopScreen()->GetNode().AddChild();
    widget.Add<FadeBehaviour>(EventMode::FocusOut, FadeBehaviour::FadeMode::FadeOut).duration = 9;
    widget.Add<MainMenuBackground>(AddImage(widget, "ui/bar-fill", {}), 1);
    // In the second round leaving the screen starts the nine-second fade, and the widget is
    // destroyed five frames into it. In the first round the widget is gone before the screen is
    // left.
    if (isDuringEffect) game->Tap("JOGAR");
    game->Step(5);
    widget.Destroy();
    if (!isDuringEffect) game->Tap("JOGAR");
    game->Tap("backButton");
    game->ExpectScreen("LogoScreen");
  }
}

TEST_F(WidgetsTest, TappingCloseTwiceClosesOnlyThePopup) {
  game->Tap("JOGAR");
  game->Tap("inventoryButton");
  game->Tap("closeButton");
  // The popup is closing but its button must still be in the scene, as at(0) needs a match. The
  // second tap goes to that spot as touches.
  const Vec2 place = SceneSearch::Find("closeButton").at(0)->WorldRect().Center();
  Drag(place, place);
  game->Wait(1);
  EXPECT_EQ(game->TopScreenName(), "SelectStageScreen");
}

TEST_F(WidgetsTest, AHugeGridHoldsNoMoreCellsAndScrollsWithoutClicking) {
  // The shorter list sets the measure: 10000 items must do with the cells that 100 need. The
  // second list lies above the first, so hit tests read the second.
  const size_t cells = AddList(100).GetNode().GetAllInChildren<ItemView>().size();
  ItemListView& list = AddList(10000);
  bool wasClicked = false;
  list.onCellViewClicked = [&wasClicked](int, IItemUI&) { wasClicked = true; };
  const Vec2 topLeft{-200, 150};
  EXPECT_EQ(AmountAt(topLeft), "0");

  ScrollArea& area = *list.scroll->scrollArea;
  Drag({0, -200}, {0, 200});
  // Read right after the release, so the 500 units that must follow come from the scroll's own
  // momentum, not from the finger's 400.
  const float released = area.Offset();
  game->Wait(4);
  EXPECT_GT(area.Offset(), released + 500);
  EXPECT_FALSE(wasClicked);

  // At offset 196 * 3000 = 588000, row 3000 is at the top and starts with item 3 * 3000 = 9000.
  // The next rows go one forward and two back, so cells are refilled in both directions.
  constexpr float kRow = 196;
  for (const auto& [row, first] : {std::pair{3000, "9,000"}, {3001, "9,003"}, {2999, "8,997"}}) {
    area.SetOffset(kRow * static_cast<float>(row));
    game->Step();
    EXPECT_EQ(AmountAt(topLeft), first);
  }
  EXPECT_EQ(list.GetNode().GetAllInChildren<ItemView>().size(), cells);
  EXPECT_EQ(list.TryGetItemView(0), nullptr);

  list.SetItems(ItemUIs(10000, MaterialItemUI::Create("polen", 7)), false);
  game->Step();
  EXPECT_EQ(AmountAt(topLeft), "7") << "a refresh that keeps the position shows the rows at that position";
}

TEST_F(WidgetsTest, ALiftedCellKeepsItsPlaceAndReturnsToIt) {
  const ItemListView& list = AddList(5);
  Node& first = list.TryGetItemView(0)->GetNode();
  const Node& second = list.TryGetItemView(1)->GetNode();
  const std::pair places{first.WorldRect(), second.WorldRect()};

  // The step after the lift lets the list lay itself out with the cell away. A list that closed
  // the gap would move the second cell.
  Undoer lift = Progress().OnboardingScreen().ShowArrow(first);
  game->Step();
  EXPECT_EQ(std::pair(first.WorldRect(), second.WorldRect()), places);
  lift.Dispose();
  game->Step();
  EXPECT_EQ(std::pair(first.WorldRect(), second.WorldRect()), places);
  EXPECT_EQ(first.Parent(), second.Parent());
}

TEST_F(WidgetsTest, AnItemCellFollowsItsFlagsAndACostTurnsRedWhenShort) {
  const ItemView& view = AddItemView(bench);
  const auto item = ItemUIFactory::Create(RewardData{"material", "lavanda-magica", -1234567});
  // Flags of the item and flags passed to Setup add up: Locked comes from here, Selected from the
  // call.
  item->flags = ItemFlags::Locked;
  view.Setup(item, ItemFlags::Selected);
  EXPECT_TRUE(view.lockedContainer->IsActive() && view.selectedContainer->IsActive() &&
              view.iconImage->greyAmount == 1);
  // With true as the third argument the passed flags stand alone: the item still carries Locked,
  // yet 0 clears lock and grey.
  view.Setup(item, 0, true);
  EXPECT_FALSE(view.lockedContainer->IsActive() || view.iconImage->greyAmount > 0);
  EXPECT_EQ(view.amountText->GetText(), "-1,234,567");

  const ItemCostView& cost = AddItemCostView(bench, {});
  Progress().MaterialsCache().EarnMaterial("polen", 3);
  cost.Setup(MaterialItemUI::Create("polen", 5));
  EXPECT_EQ(cost.costText->GetText(), "<color=#E64E4B>3</color>/5");
  EXPECT_EQ(ErrorOf([] { ItemUIFactory::Create(RewardData{"Material"}); }),
            "There is no ItemUIFactory option for category 'Material'");
}

TEST_F(WidgetsTest, AnItemCellFramesAndCountsAnItemByItsCategory) {
  const struct {
    RewardData item;
    unsigned flags;
    bool isFramed;
    const char* amount;
  } cases[] = {{{"material", "polen", 7}, 0, false, "7"},
               {{"material", "lavanda-magica", 7}, 0, true, "7"},
               {{"material", "lavanda-magica", 7}, ItemFlags::HideAmount, true, ""},
               {{"equipment", "jetpack-1", 7}, 0, true, ""},
               {{"recipe", "recipe-jetpack-1", 7}, 0, false, "1"}};
  const ItemView& view = AddItemView(bench);
  // One view serves all rows, so each Setup must also undo the row before. Either the framed or
  // the simple icon runs, not both. Equipment shows no amount, and a recipe shows 1 although its
  // reward says 7.
  for (const auto& [reward, flags, isFramed, amount] : cases) {
    SCOPED_TRACE(reward.key);
    const auto item = ItemUIFactory::Create(reward);
    view.Setup(item, flags);
    EXPECT_EQ(view.iconImage->IsRunning(), isFramed);
    EXPECT_EQ(view.simpleIconImage->IsRunning(), !isFramed);
    EXPECT_EQ((isFramed ? view.iconImage : view.simpleIconImage)->sprite, item->Info().icon);
    EXPECT_EQ(view.amountText->GetText(), amount);
  }
}

TEST_F(WidgetsTest, EachFlagOfAnItemCellChangesWhatItSays) {
  // Locked also greys the cell, while Grayscale greys it without the lock. Either Disable flag
  // alone keeps the popup shut and leaves the amount visible.
  const struct {
    unsigned flags;
    const char* amount;
    bool isSelected;
    bool isLocked;
    bool isGrey;
    bool opensPopup;
  } cases[] = {{0, "7", false, false, false, true},
               {ItemFlags::HideAmount, "", false, false, false, true},
               {ItemFlags::DisablePopup, "7", false, false, false, false},
               {ItemFlags::DisableInteraction, "7", false, false, false, false},
               {ItemFlags::Selected, "7", true, false, false, true},
               {ItemFlags::Grayscale, "7", false, false, true, true},
               {ItemFlags::Locked, "7", false, true, true, true}};
  const ItemView& view = AddItemView(bench);
  const Vec2 centre = view.GetNode().WorldRect().Center();
  const auto item = MaterialItemUI::Create("lavanda-magica", 7);
  for (const auto& [flags, amount, isSelected, isLocked, isGrey, opensPopup] : cases) {
    SCOPED_TRACE(flags);
    view.Setup(item, flags);
    EXPECT_EQ(view.amountText->GetText(), amount);
    EXPECT_EQ(std::pair(view.selectedContainer->IsActive(), view.lockedContainer->IsActive()),
              std::pair(isSelected, isLocked));
    EXPECT_EQ(std::pair(view.iconImage->greyAmount, view.amountText->color == view.grayscaleColor),
              std::pair(isGrey ? 1.0f : 0.0f, isGrey));
    Touch(TouchPhase::Down, centre);
    Touch(TouchPhase::Up, centre);
    game->Wait(1);
    EXPECT_EQ(game->TopScreenName(), opensPopup ? "ItemPopup" : "LogoScreen");
    // The next row needs LogoScreen back on top: its touch has to reach the cell, and a row
    // without a popup expects that screen.
    if (opensPopup) game->Tap("closeButton");
    game->Wait(1);
  }
}

TEST_F(WidgetsTest, AnIngredientIsNamedAsOne) {
  const MaterialInfo& material = Progress().Repository().material.Get("lasca-madeira-ancestral");
  // With equal names the last check could not tell which of them the view shows.
  ASSERT_NE(material.nameSingular, material.namePlural);
  Node& widget = Screens().GetTopScreen()->GetNode().AddChild();
  auto& ingredient = widget.Add<IngredientView>();
  ingredient.nameText = &AddLabel(widget, "", Theme::kBody, {});
  ingredient.Setup(material);
  game->Step();
  EXPECT_EQ(ingredient.nameText->GetText(), material.nameSingular);
}

TEST_F(WidgetsTest, AnItemOfAnEquipmentStandsForOneAndOnlyTheOwnedOneFollowsThePlayer) {
  EquipmentsCache& cache = Progress().EquipmentsCache();
  cache.EarnEquipment("shield-1");
  const auto loose = EquipmentItemUI::Create(cache.GetEquipment("shield-1"));
  const auto owned = EquipmentItemUI::CreateForCache("shield-1");
  loose->flags = ItemFlags::Selected;
  for (const auto& item : {loose, owned}) {
    EXPECT_EQ(std::tuple(item->Key(), item->Category(), item->Amount(), item->Info().key),
              std::tuple("shield-1", "equipment", 1, "shield-1"));
  }
  EXPECT_EQ(owned->flags, 0u);

  const std::int64_t seen = owned->UpdatedEvent().InvokeCount();
  // Earning a different piece is enough to fire owned's event once, as it follows the cache; loose
  // has the shared NullEvent instead.
  cache.EarnEquipment("helmet-1");
  EXPECT_EQ(owned->UpdatedEvent().InvokeCount(), seen + 1);
  EXPECT_EQ(&loose->UpdatedEvent(), &NullEvent::Instance());
  EXPECT_EQ(ErrorOf([] { EquipmentItemUI::CreateForCache("jetpack-3"); }),
            "There is no equipment with key jetpack-3");
}

TEST_F(WidgetsTest, AMessageTipStaysOnTheScreenUntilTheNextRelease) {
  Node& widget = bench.AddChild({.name = "widget", .position = {-900, 0}, .size = {100, 100}});
  TipRegister::SetMessageTip(widget, "old", TipPosition::Top);
  TipRegister::SetMessageTip(widget, "Uma dica bem comprida", TipPosition::Top);
  game->Tap("widget");
  game->Wait(1);
  const Node& tip = Progress().TipScreen().messageTip->GetNode();
  EXPECT_TRUE(SceneSearch::ShowsText("Uma dica"));
  // The widget spans x from -950 to -850 and its top is at 50. The tip starts 12 above that, at
  // 62, and at x -948, which is 12 inside a screen edge at -960.
  EXPECT_NEAR(glm::distance(tip.WorldRect().min, Vec2(-948, 62)), 0, 0.01f);
  Drag({}, {});
  EXPECT_FALSE(tip.IsActive());
}

TEST_F(WidgetsTest, TheFirstClickDecidesAConfirmation) {
  Task<bool> answer =
      PopupHelper::WaitConfirmation(*Screens().GetTopScreen(), AddTextButton(bench, "Sim", {}),
                                    {&AddTextButton(bench, "Não", {.position = {0, 200}})});
  game->Tap("Não");
  game->Tap("Sim");
  EXPECT_FALSE(answer.GetResult());
}

// Made where the last one was, as an allocator may make a destroyed button's successor.
class RecycledButton : public SimpleButton {
 public:
  // One static slot serves one button at a time: a request while it is taken, or for more room
  // than a SimpleButton needs, throws.
  static void* operator new(size_t size) {
    if (size > sizeof(slot) || std::exchange(isTaken, true)) throw std::bad_alloc();
    return slot.data();
  }
  static void operator delete(void* /*button*/) { isTaken = false; }

 private:
  alignas(SimpleButton) static inline std::array<std::byte, sizeof(SimpleButton)> slot;
  static inline bool isTaken = false;
};

TEST_F(WidgetsTest, AButtonMadeWhereTheActingOneWasWaitsAsTheOthersDo) {
  // A screen of its own above the game, which the popup that it opens does not cover.
  Node& screen = bench.AddChild(Placement::Fill());
  screen.Add<UIFullScreen<>>();
  // Laid out in the next frame.
  const auto add = [this, &screen](std::function<void()> onClick) -> SimpleButton& {
    Node& node = screen.AddChild({.name = "recycled", .size = {200, 200}});
    BlockTouches(node);
    auto& button = node.Add<RecycledButton>();
    button.onClick = std::move(onClick);
    game->Step();
    return button;
  };
  // A tap reaches the button in the frame after the finger comes down.
  const auto press = [this](const SimpleButton& button) {
    const Vec2 place = button.GetNode().WorldRect().Center();
    for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) Input::Current().Touch(phase, 0, place);
    game->Step(2);
  };
  const SimpleButton& first = add([] { OpenScreen<PlayerItemListPopup>({}).Forget(); });
  press(first);
  first.GetNode().Destroy();
  // The destroyed button must have freed the slot by now, or making the next one throws.
  game->Step();
  int taps = 0;
  const SimpleButton& second = add([&taps] { ++taps; });
  // The rest proves something only if both buttons share an address, so that one remembered by its
  // address could be mistaken for the other.
  ASSERT_EQ(&second, &first);
  press(second);
  // The first button's popup is still opening, so the second button's tap is dropped; once that
  // work ends, the same press counts.
  ASSERT_TRUE(Screens().HasWorkUnderWay());
  EXPECT_EQ(taps, 0);

  game->WaitUntil([] { return !Screens().HasWorkUnderWay(); }, "the popup");
  EXPECT_EQ(game->TopScreenName(), "PlayerItemListPopup");
  press(second);
  EXPECT_EQ(taps, 1);
}

struct TutorialOverlayTest : GameTest {
  TutorialOverlayTest() : GameTest(Tutorial::On) {}
};

TEST_F(TutorialOverlayTest, TheBlockerIsLentToAPopupAndTakenBack) {
  const Node& blocker = *Progress().OnboardingScreen().touchBlocker;
  Progress().PlayerCache().WinStage(1, "easy");
  Progress().MaterialsCache().EarnMaterial("polen", 3);
  // One entry for each tap, read a second later. The blocker is off after "CellView - 0" and after
  // the second "continueButton", and the "closeButton" tap that follows turns it on again both
  // times.
  std::vector<bool> blocked;
  for (const char* target : {"continueButton", "JOGAR", "inventoryButton", "CellView - 0", "closeButton",
                             "continueButton", "closeButton"}) {
    game->Tap(target);
    game->Wait(1);
    blocked.push_back(blocker.IsActive());
  }
  EXPECT_THAT(blocked, ElementsAre(true, true, true, false, true, false, true));
}

}  // namespace
}  // namespace dizerod
