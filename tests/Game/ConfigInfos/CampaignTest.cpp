// What the code relies on in the shipped content.

#include <set>

#include "Game/Helpers/StageHelper.h"
#include "Game/Metagame/Utils/RewardApplier.h"
#include "Game/Support/GameTest.h"
#include "Game/UI/Popups/CraftingPopups.h"
#include "Game/UI/Popups/InventoryPopups.h"
#include "Game/UI/Popups/SelectPlayerEquipmentPopup.h"
#include "Game/UI/Screens/Gameplay/GameplayResultScreen.h"
#include "Game/UI/Screens/Gameplay/GameplayScreen.h"
#include "Game/UI/Screens/Situation/SituationFeedbackScreen.h"
#include "Game/UI/Screens/Situation/SituationScreen.h"
#include "Game/UI/Utils/ScreenHelpers.h"

namespace dizerod {
namespace {

using Keys = std::set<std::string>;

// The helpers reduce levels and equipment to sets of keys, so the tests compare them whatever the
// order or number of entries.
class CampaignTest : public GameTest {
 protected:
  // Every item that a win with either answer grants.
  static Keys Granted(const GameStageInfo& level) {
    // An item counts only if both reward lists hold it with an amount above 0. With 5 polen for
    // the wrong answer and 0 for the right one, polen is left out.
    Keys keys;
    for (const RewardInfo& reward : level.wrongTalkOptionRewards) {
      const auto isSame = [&reward](const RewardInfo& other) {
        return other.item == reward.item && other.amount > 0;
      };
      if (reward.amount > 0 &&
          std::any_of(level.correctTalkOptionRewards.begin(), level.correctTalkOptionRewards.end(), isSame))
        keys.insert(reward.item->key);
    }
    return keys;
  }

  // Looser than Granted: one of the three reward lists, or a projectile that carries the material,
  // is enough, and reward amounts are not looked at.
  static Keys Findable(const GameStageInfo& level) {
    Keys keys;
    for (const auto* rewards :
         {&level.correctTalkOptionRewards, &level.wrongTalkOptionRewards, &level.sadBees.helpSadBeeRewards}) {
      for (const RewardInfo& reward : *rewards) keys.insert(reward.item->key);
    }
    for (const auto& entry : level.stageProjectileInfos) keys.insert(entry.projectileInfo->materialKey);
    for (const auto& entry : level.stageOneTimeProjectileInfos)
      keys.insert(entry.projectileInfo->materialKey);
    return keys;
  }

  // Levels can be replayed, so whatever they grant can be had in any amount, however it was spent before.
  std::vector<const EquipmentInfo*> Craftable(const Keys& granted) const {
    std::vector<const EquipmentInfo*> results;
    for (const RecipeInfo* recipe : repository.recipe.GetAll()) {
      const auto isGranted = [&granted](const auto& ingredient) {
        return granted.contains(ingredient.ingredientItem->key);
      };
      // The recipe itself has to be granted as well as its ingredients. For a recipe without
      // ingredients all_of is true, so its own key is then enough.
      if (granted.contains(recipe->key) &&
          std::all_of(recipe->ingredientInfos.begin(), recipe->ingredientInfos.end(), isGranted)) {
        results.push_back(&repository.equipment.Get(recipe->resultItem->key));
      }
    }
    return results;
  }

  // Two pieces of the same type become one entry, so a requirement can be met by another piece of
  // its type.
  static Keys Types(const std::vector<const EquipmentInfo*>& equipments) {
    Keys types;
    for (const EquipmentInfo* equipment : equipments) types.insert(equipment->EquipmentType());
    return types;
  }

  template <class T>
  T& Instantiate() {
    return Template<T>().Instantiate(shelf);
  }

  static void ExpectFits(Text& box, const std::string& text) {
    box.SetText(text);
    EXPECT_FALSE(box.Overflows()) << text;
  }

  static void ExpectAllFit(const Node& node) {
    for (Text* text : node.GetAllInChildren<Text>()) ExpectFits(*text, text->GetText());
  }

  // These members are initialised right after the base class's constructor and before any SetUp,
  // so the progress and the current scene have to be ready by then.
  const ProviderRepository& repository = Progress().Repository();
  Node& shelf = Scene::Current().Root().AddChild({.active = false});
};

TEST_F(CampaignTest, TheFirstStageSetsTheCraftingLessonUpWithEitherAnswerAndNothingCollected) {
  for (const bool isCorrect : {true, false}) {
    // Both caches are created anew in each round; otherwise rewards for the right answer could
    // hide a gap in those for the wrong one.
    Progress().MaterialsCache().Create();
    Progress().RecipesCache().Create();
    RewardApplier::Apply(
        RewardInfoExtensions::ToDataEnum(repository.gameStage.GetStage(1, "easy").GetRewardInfos(isCorrect)));

    const RecipeInfo& recipe = repository.recipe.First();
    EXPECT_THAT(Progress().RecipesCache().GetUnlockedRecipeKeys(), testing::ElementsAre(recipe.key));
    EXPECT_EQ(recipe.resultItem->nameSingular, "Mochila a Jato");
    EXPECT_EQ(PlayerItemListPopup::GetAllPlayerItems().at(0)->Key(), "polen");
    for (const auto& [amount, item] : recipe.ingredientInfos)
      EXPECT_GE(Progress().Inventory().GetAmount(*item), amount);
  }
}

TEST_F(CampaignTest, EarlierEasyLevelsProvideWhatAStageRequiresAndAllLevelsProvideEverything) {
  Keys fromEasy;
  Keys fromAll;
  for (int stageId = 1; stageId <= repository.gameStage.MaxStageId(); ++stageId) {
    const GameStageInfo& easy = repository.gameStage.GetStage(stageId, "easy");
    // Checked before this stage's own grants are merged, as a player has to be equipped from
    // earlier stages. For stage 1 fromEasy is empty, nothing is craftable, and so the stage may
    // require nothing.
    EXPECT_THAT(Types(easy.requiredEquipments), testing::IsSubsetOf(Types(Craftable(fromEasy)))) << easy.key;
    fromEasy.merge(Granted(easy));
    for (const char* difficulty : Stages::Difficulty::All) {
      const GameStageInfo& level = repository.gameStage.GetStage(stageId, difficulty);
      // As each difficulty asks for the same types, the check against the earlier easy levels
      // covers the harder ones too.
      EXPECT_EQ(Types(level.requiredEquipments), Types(easy.requiredEquipments)) << level.key;
      EXPECT_TRUE(!level.stageRecipe || Granted(level).contains(level.stageRecipe->key)) << level.key;
      fromAll.merge(Granted(level));
    }
  }
  // Craftable returns one entry per recipe, so this counts the recipes that can be made from the
  // grants of all levels. A change to the shipped recipes or rewards may need a new number here.
  EXPECT_EQ(Craftable(fromAll).size(), 15U);
}

TEST_F(CampaignTest, ItemsAreFoundExactlyWhereTheySay) {
  std::vector<const ItemInfo*> items(repository.material.GetAll().begin(),
                                     repository.material.GetAll().end());
  items.insert(items.end(), repository.recipe.GetAll().begin(), repository.recipe.GetAll().end());
  for (const ItemInfo* item : items) {
    Strings levels;
    for (const GameStageInfo* level : repository.gameStage.GetAll()) {
      if (Findable(*level).contains(item->key)) levels.push_back(level->key);
    }
    // The lists are compared in order, so the content has to name the levels in the repository's
    // order, and an item found nowhere needs an empty list.
    EXPECT_EQ(item->obtainedStageKeys, levels) << item->key;
  }
}

TEST_F(CampaignTest, EveryLevelCanBeWonAsItsBriefingSaysAndFitsTheScreens) {
  const auto& screen = Instantiate<GameplayScreen>();
  const size_t slots = Instantiate<SelectPlayerEquipmentPopup>().slots.size();
  for (const GameStageInfo* level : repository.gameStage.GetAll()) {
    SCOPED_TRACE(level->key);
    const GameStageData data =
        StageHelper::TryCreateGameStageData(level->stageNumber, 0, level->difficulty, {}).value();
    const auto& [collect, kill, victim] = data.endGameConditionData;
    // The first condition achieved decides, so a second goal would be a lie.
    ASSERT_EQ(collect.size() + kill.size(), 1U);
    // The assertion above leaves exactly one goal, so index 0 exists in whichever list is read
    // here.
    EXPECT_TRUE(collect.empty() ? kill[0].isWinCondition && kill[0].enemyBeeKey.starts_with("trovask")
                                : collect[0].isWinCondition);
    // Losing the companion may only lose the level, and only beside a collecting goal that waits
    // for the timer. With a fight as the goal, at(0) throws on the empty list.
    EXPECT_TRUE(victim.empty() ||
                (!victim[0].isWinCondition && collect.at(0).waitTimeOut && data.timerSeconds > 0));
    EXPECT_LE(level->requiredEquipments.size(), slots);
    ExpectFits(*screen.goalsView->npcBeeSpeechBubble->messageText, GameplayGoalsView::Briefing(data));
  }
  EXPECT_GE(screen.scoreViews.size(), repository.material.GetAll().size());
  EXPECT_FALSE(StageHelper::TryCreateGameStageData(repository.situation.Count() + 1, 0, "easy", {}));
}

TEST_F(CampaignTest, EveryDilemmaHasOneOpenRightAnswerAndItsTextsFit) {
  const auto& dialogue = Instantiate<SituationScreen>();
  Text& feedback = *Instantiate<SituationFeedbackScreen>().npcBeeSpeechBubble->messageText;
  Text& result = *Instantiate<GameplayResultScreen>().npcBeeSpeechBubble->messageText;
  for (const SituationInfo* situation : repository.situation.GetAll()) {
    // With fewer answers than buttons a button would have no text, and with more an answer could
    // not be shown.
    ASSERT_EQ(situation->talkOptions.size(), dialogue.talkOptions.size());
    ExpectFits(*dialogue.npcBeeSpeechBubble->messageText, situation->beeMessage);
    ExpectFits(result, situation->loseStageMessage);
    int rightAnswers = 0;
    for (const SituationInfo::TalkOptionInfo& option : situation->talkOptions) {
      rightAnswers += option.isCorrectChoice ? 1 : 0;
      // The right answer has to be open to a player who owns no equipment.
      EXPECT_FALSE(option.isCorrectChoice && !option.requiredEquipments.empty());
      // Every answer is tried in the first button, which speaks for the others only while they all
      // have the same size.
      ExpectFits(dialogue.talkOptions[0].button->Text(), option.action);
      ExpectFits(*dialogue.playerBeeSpeechBubble->messageText, option.thought);
      ExpectFits(*dialogue.playerBeeSpeechBubble->messageText, option.speech);
      ExpectFits(feedback, option.feedback);
      ExpectFits(result, option.winMessage);
    }
    EXPECT_EQ(rightAnswers, 1) << situation->key;
  }
}

TEST_F(CampaignTest, EveryItemFitsItsPopupAndEveryRecipeItsCell) {
  const auto& popup = Instantiate<ItemPopup>();
  const auto& cell = Instantiate<CraftingPopupCell>();
  for (const MaterialInfo* material : repository.material.GetAll()) {
    popup.Setup(ItemUIFactory::Create(*material));
    ExpectAllFit(popup.GetNode());
  }
  for (const RecipeInfo* recipe : repository.recipe.GetAll()) {
    // The popup is refilled with the item that the recipe makes, while the cell shows the recipe
    // itself.
    popup.Setup(ItemUIFactory::Create(*recipe->resultItem));
    cell.Setup(*recipe);
    ExpectAllFit(popup.GetNode());
    ExpectAllFit(cell.GetNode());
  }
}

}  // namespace
}  // namespace dizerod
