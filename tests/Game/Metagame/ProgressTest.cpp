/*
 * Checks how a player's progress is written, loaded, rewarded and spent, in the real game with its
 * tutorial on. The tests change progress through the caches behind Progress() and often compare
 * the stored text character by character, so the order of keys and items counts. For the loading
 * rules, RelaunchWith edits one stored entry, flushes it and starts the game again on the result.
 * A damaged entry puts the save aside under new names and starts a new game, while an unknown item
 * or recipe is merely carried along.
 */
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "Engine/Storage/FileStorage.h"
#include "Game/App/AppDelegate.h"
#include "Game/Metagame/Utils/RewardApplier.h"
#include "Game/Support/GameTest.h"

namespace dizerod {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ProgressTest : public GameTest {
 protected:
  // The tutorial stays on because switching it off would change the onboarding entry, which is
  // compared here as a new game writes it.
  ProgressTest() : GameTest(Tutorial::On) {}

  int FlushesDuring(const std::function<void()>& action) const {
    // Starting the game has already written to the storage, so only the difference belongs to the
    // action.
    const int before = storage->writeCount;
    action();
    return storage->writeCount - before;
  }

  // Starts again on a save in which one entry was changed, or removed.
  void RelaunchWith(const std::string& entry, const std::optional<std::string>& text) {
    // No value removes the entry altogether, which is a different case from an entry with an empty
    // text.
    if (text) {
      Preferences::Current().SetString(entry, *text);
    } else {
      Preferences::Current().DeleteKey(entry);
    }
    // The edit has to be in the storage before the game starts again on it.
    Preferences::Current().Flush();
    game->Relaunch();
  }
};

TEST_F(ProgressTest, ANewGameWritesItsFiveEntriesWithOneFlush) {
  // The other flush is the mute switch's.
  EXPECT_EQ(storage->writeCount, 2);
  // Parsing makes the order of the outer entries irrelevant. The caches' values are strings,
  // though, so their inner JSON must match to the character.
  EXPECT_EQ(nlohmann::json::parse(*storage->content),
            (nlohmann::json{{"audio-muted", 0},
                            {"playercache.player", R"({"stageId":1,"lostCount":0,"stageMap":{}})"},
                            {"equipmentscache.player", "[]"},
                            {"materialscache.player", "[]"},
                            {"recipescache.player", "[]"},
                            {"onboardingcache", R"({"isEnabled":true,"completedOnboardingKeys":[]})"}}));
}

TEST_F(ProgressTest, OnlyANewGameGetsTheInitialRewards) {
  const ProviderRepository& repository = Progress().Repository();
  // The rewards are replaced inside the loaded configuration, which can be reached only as const
  // from here. The item must point into that same repository.
  const_cast<InitialPlayerInfo&>(*repository.initialPlayerInfo).rewardInfos = {
      {.item = &repository.material.Get("polen"), .amount = 5}};
  Preferences::Current().DeleteAll();
  // The first start finds no save and grants 5 polen. The second finds that save, so the amount
  // must still be 5, not 10.
  for (int start = 0; start < 2; ++start) {
    Progress().AppDelegate().RestartGame().Forget();
    EXPECT_EQ(Saved("materialscache.player"), R"([{"key":"polen","amount":5}])");
  }
}

TEST_F(ProgressTest, ProgressSurvivesInAFileInItsExactFormat) {
  // The process id keeps test runs that go on side by side from sharing a file.
  const auto path = std::filesystem::path(testing::TempDir()) / fmt::format("progress-{}.json", getpid());
  game.reset();
  game.emplace(GameDriver::Settings{.engine = {.storage = std::make_shared<FileStorage>(path)}});
  // Stage 2 is won first, so the saved map lists 2 before 1, and after both wins stageId is 2. The
  // medium win marks easy as won too.
  Progress().PlayerCache().WinStage(2, "medium");
  Progress().PlayerCache().WinStage(1, "easy");
  // The loss comes last because a win sets the count of losses back to 0.
  Progress().PlayerCache().LoseStage();
  // 5,000,000,000 does not fit in 32 bits, so the amount has to stay wider than that through
  // saving and loading.
  RewardApplier::Apply(
      {{"material", "polen", 5'000'000'000}, {"equipment", "shield-1", 1}, {"recipe", "recipe-helmet-1", 1}});
  // None of this material is held, so the amount becomes -2. SpendMaterial does not refuse, unlike
  // TrySpend, and the save must carry the negative number.
  Progress().MaterialsCache().SpendMaterial("lavanda-magica", 2);
  Progress().OnboardingCache().CompleteOnboarding("first_stage");

  // Written again from what was loaded.
  game->Relaunch();
  // With the preferences emptied, the text compared below can come only from saving the loaded
  // caches again.
  Preferences::Current().DeleteAll();
  for (const BaseCache* cache : std::initializer_list<BaseCache*>{
           &Progress().PlayerCache(), &Progress().EquipmentsCache(), &Progress().MaterialsCache(),
           &Progress().RecipesCache(), &Progress().OnboardingCache()}) {
    cache->Save();
  }
  EXPECT_EQ(Saved("playercache.player"),
            R"({"stageId":2,"lostCount":1,"stageMap":{)"
            R"("2":{"stageId":2,"hasWonEasy":true,"hasWonMedium":true,"hasWonHard":false,"hasWon":true},)"
            R"("1":{"stageId":1,"hasWonEasy":true,"hasWonMedium":false,"hasWonHard":false,"hasWon":true}}})");
  EXPECT_EQ(Saved("equipmentscache.player"), R"([{"key":"shield-1"}])");
  EXPECT_EQ(Saved("materialscache.player"),
            R"([{"key":"polen","amount":5000000000},{"key":"lavanda-magica","amount":-2}])");
  EXPECT_EQ(Saved("recipescache.player"), R"(["recipe-helmet-1"])");
  EXPECT_EQ(Saved("onboardingcache"), R"({"isEnabled":true,"completedOnboardingKeys":["first_stage"]})");
  std::filesystem::remove(path);
}

TEST_F(ProgressTest, ADamagedSaveIsKeptAsideAndANewGameStarts) {
  // Copied or printed, so deep a value would exhaust the stack.
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  // Each row is one kind of damage: text cut short, a wrong type, a number out of range, a
  // repeated key or a missing entry. 4294967298 is 2^32 + 2, which would pass for stage 2 if it
  // were cut to 32 bits. A repeated key is damage for equipment and materials, but not for
  // recipes.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"playercache.player", R"({"stageId":3,"lostC)"},
      {"playercache.player", "null"},
      {"playercache.player", "{}"},
      {"playercache.player", R"({"stageId":-4})"},
      {"playercache.player", R"({"stageId":"2"})"},
      {"playercache.player", R"({"stageId":4294967298})"},
      {"playercache.player", R"({"stageId":2,"stageMap":{"one":{}}})"},
      {"playercache.player", R"({"stageId":2,"stageMap":)" + deep + "}"},
      {"equipmentscache.player", R"([{"key":"shield-1"},{"key":"shield-1"}])"},
      {"materialscache.player", R"([{"key":"polen","amount":1},{"key":"polen","amount":2}])"},
      {"materialscache.player", R"([{"key":"polen","amount":1e300}])"},
      {"materialscache.player", R"({"key":"polen"})"},
      {"recipescache.player", "[7]"},
      {"onboardingcache", std::nullopt},
  };
  for (const auto& [entry, text] : cases) {
    // The cut keeps the 400,000 brackets of the deep row out of the trace.
    SCOPED_TRACE(text ? text->substr(0, 50) : entry);
    // Gives the save something to lose, so that the checks can tell a new game's empty list from
    // one that was left alone.
    Progress().MaterialsCache().EarnMaterial("polen", 9);
    // This is what the materials entry holds at the relaunch: the row's own text if it replaces
    // that entry, otherwise the 9 polen just earned. It must be put aside even when a different
    // entry is the damaged one.
    const std::string materials = entry == "materialscache.player" ? *text : Saved("materialscache.player");
    // Copies of earlier rows would take the names.
    for (const std::string& copy : {entry, std::string("materialscache.player")})
      Preferences::Current().DeleteKey(copy + ".damaged");
    RelaunchWith(entry, text);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(entry)));
    EXPECT_EQ(Saved("materialscache.player"), "[]");
    EXPECT_EQ(Saved("materialscache.player.damaged"), materials);
    // A removed entry has no text to keep, so there is nothing to compare in that row.
    EXPECT_TRUE(!text || Saved(entry + ".damaged") == *text);
    game->ExpectScreen("LogoScreen");
  }
}

TEST_F(ProgressTest, EveryDamagedEntryIsKept) {
  // The map is sorted by suffix, so the loop damages the save in the same order in which the names
  // are taken: first .damaged, then .damaged.2, then .damaged.3.
  const std::map<std::string, std::string> damaged{
      {".damaged", R"({"stageId":)"}, {".damaged.2", "[1]"}, {".damaged.3", R"({"stageId":0})"}};
  for (const auto& [suffix, text] : damaged) {
    RelaunchWith("playercache.player", text);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("playercache.player")));
  }
  // Compared only after the last relaunch, to show that no later copy replaced an earlier one.
  for (const auto& [suffix, text] : damaged) EXPECT_EQ(Saved("playercache.player" + suffix), text);
}

TEST_F(ProgressTest, AMissingListIsEmptyAndCountersStopAtTheirEnds) {
  RelaunchWith("recipescache.player", std::nullopt);
  // The amount is already the largest 64-bit value, so earning one more must leave it there
  // instead of wrapping to a negative number. The loss count in the next entry is at its 32-bit
  // end in the same way.
  RelaunchWith("materialscache.player", R"([{"key":"polen","amount":9223372036854775807}])");
  RelaunchWith("playercache.player", R"({"stageId":2147483647,"lostCount":2147483647})");
  Progress().MaterialsCache().EarnMaterial("polen", 1);
  Progress().PlayerCache().LoseStage();
  EXPECT_EQ(Progress().MaterialsCache().GetAmount("polen"), INT64_MAX);
  EXPECT_EQ(Progress().PlayerCache().LostCount(), INT32_MAX);
  // The stored stageId lies far beyond the last stage, yet the current stage number comes out as
  // 6.
  EXPECT_EQ(Progress().PlayerCache().GetCurrentStageNumber(), 6);
}

TEST_F(ProgressTest, AnItemThatTheConfigurationLacksStaysInTheSaveAndOutOfTheGame) {
  Progress().OnboardingCache().SetEnabled(false);
  RelaunchWith("materialscache.player", R"([{"key":"cera-velha","amount":3},{"key":"polen","amount":4}])");
  RelaunchWith("equipmentscache.player", R"([{"key":"escudo-velho"}])");
  // Moves the player far enough for stage 4 to be open on the map.
  Progress().PlayerCache().CheatSetCurrentStage(6);
  // The save does list one piece of equipment, but an unknown key does not count as owned.
  EXPECT_FALSE(Progress().EquipmentsCache().HasAny());
  game->Tap("JOGAR");
  game->Tap("stage4");
  game->ExpectText("Para jogar esse nível você precisa ter os seguintes equipamentos: - Estilingue de Pólen");
  game->Tap("continueButton");
  game->Tap("inventoryButton");
  // The first cell shows polen although cera-velha stands before it in the save, so unknown items
  // take up no cell.
  game->Tap("CellView - 0");
  game->ExpectText("PÓLEN");

  Progress().MaterialsCache().EarnMaterial("polen", 1);
  Progress().EquipmentsCache().EarnEquipment("slingshot-1");
  // The unknown material keeps its place and its amount, while polen goes from 4 to 5.
  EXPECT_EQ(Saved("materialscache.player"),
            R"([{"key":"cera-velha","amount":3},{"key":"polen","amount":5}])");
  EXPECT_EQ(Saved("equipmentscache.player"), R"([{"key":"escudo-velho"},{"key":"slingshot-1"}])");
}

TEST_F(ProgressTest, ARecipeListedTwiceOrUnknownLoadsAndIsWrittenBackWhereItStood) {
  // Holds one unknown key and one key twice. Neither counts as damage, so no error is logged and
  // no new game starts.
  RelaunchWith("recipescache.player", R"(["receita-velha","recipe-helmet-1","recipe-helmet-1"])");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  EXPECT_THAT(Progress().RecipesCache().GetUnlockedRecipeKeys(), ElementsAre("recipe-helmet-1"));
  EXPECT_FALSE(Progress().RecipesCache().UnlockRecipe("recipe-helmet-1"));

  EXPECT_TRUE(Progress().RecipesCache().UnlockRecipe("recipe-shield-1"));
  // The new key goes at the end, and the three loaded ones are written back as they were,
  // repetition included.
  EXPECT_EQ(Saved("recipescache.player"),
            R"(["receita-velha","recipe-helmet-1","recipe-helmet-1","recipe-shield-1"])");
}

TEST_F(ProgressTest, WinningTheCurrentStageOpensTheNextAndMakesTheNextLessonDue) {
  PlayerCache& player = Progress().PlayerCache();
  // Filters the lessons down to those that are due now, in the order of this list.
  const auto due = [] {
    Strings keys{"first_stage", "first_crafting", "second_stage", "tutorial_completed"};
    std::erase_if(keys,
                  [](const std::string& key) { return !Progress().OnboardingCache().IsOnboarding(key); });
    return keys;
  };
  EXPECT_THAT(due(), ElementsAre("first_stage"));
  player.WinStage(1, "easy");
  // Winning the same stage again must not open another one, so the lesson due is still the one
  // after stage 1.
  player.WinStage(1, "easy");
  EXPECT_TRUE(player.CanPlayStage(1, "medium") && !player.CanPlayStage(1, "hard"));
  // The first lesson is no longer due although nothing completed it by name: winning its stage was
  // enough.
  EXPECT_THAT(due(), ElementsAre("first_crafting"));
  Progress().OnboardingCache().CompleteOnboarding("first_crafting");
  EXPECT_THAT(due(), ElementsAre("second_stage"));
  player.WinStage(2, "hard");
  EXPECT_THAT(due(), ElementsAre("tutorial_completed"));
  Progress().OnboardingCache().SetEnabled(false);
  EXPECT_THAT(due(), ElementsAre());

  // Values outside the range are pulled to its ends, so 1000 gives 18 and 0 gives 1.
  player.CheatSetCurrentStage(1000);
  EXPECT_EQ(player.StageId(), 18);
  player.CheatSetCurrentStage(0);
  EXPECT_EQ(player.StageId(), 1);
}

TEST_F(ProgressTest, RewardsApplyInOneFlushAndTellWhatTookEffect) {
  // Unlocked before the counting starts, so that its flush is not counted and its reward has no
  // effect later.
  Progress().RecipesCache().UnlockRecipe("old");
  std::vector<RewardData> applied;
  EXPECT_EQ(FlushesDuring([&] {
              applied = RewardApplier::Apply({{"equipment", "shield-1", 1},
                                              {"recipe", "old", 1},
                                              {"recipe", "new", 1},
                                              {"recipe", "new", 1},
                                              {"material", "polen", 5},
                                              {"medal", "gold", 0}});
            }),
            1);
  // The known recipe, the second copy of the new one and the medal with amount 0 are left out. The
  // rest comes back as material, recipe, equipment, not in the order given.
  EXPECT_EQ(applied, (std::vector<RewardData>{
                         {"material", "polen", 5}, {"recipe", "new", 1}, {"equipment", "shield-1", 1}}));

  EXPECT_EQ(ErrorOf([] {
              RewardApplier::Apply({{"material", "polen", 5}, {"medal", "gold", 1}});
            }),
            "There is no reward apply option for category 'medal'");
  // Still the 5 from the first call. The unknown category stops the second call before its polen
  // is added, which would have made 10.
  EXPECT_EQ(Progress().MaterialsCache().GetAmount("polen"), 5);
}

TEST_F(ProgressTest, SpendingAddsUpRepeatedStacksAndARefusalSpendsNothing) {
  RewardApplier::Apply({{"material", "polen", 6}, {"equipment", "shield-1", 1}});
  const ItemData four{"material", "polen", 4};
  const ItemData shield{"equipment", "shield-1", 1};
  std::vector<ItemData> failed;
  const auto spend = [&failed](const std::vector<ItemData>& stacks) {
    return Progress().Inventory().TrySpend(stacks, failed);
  };

  // Each stack of 4 fits into the 6 held, but together they need 8. The material is reported once,
  // and the shield, which is there, is not.
  EXPECT_FALSE(spend({four, shield, four}));
  EXPECT_THAT(failed, ElementsAre(four));
  EXPECT_FALSE(spend({four, shield, shield}));
  EXPECT_EQ(ErrorOf([&] {
              spend({four, {"recipe", "any", 1}});
            }),
            "There is no has enough option for category 'recipe'");
  // Succeeds only if the refusals above took nothing: 6 - 4 leaves 2 polen, and the single shield
  // is gone.
  EXPECT_TRUE(spend({four, shield}));
  EXPECT_EQ(Progress().MaterialsCache().GetAmount("polen"), 2);
  EXPECT_FALSE(Progress().EquipmentsCache().HasAny());
}

TEST_F(ProgressTest, AnUnreadableEntryLoadsAsMissingWithOneErrorLine) {
  Progress().Persistence().Save("note", "{oops");
  EXPECT_TRUE(Progress().Persistence().Load("note").is_null());
  // Only the start of the line is fixed here, so the rest of the message may change.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(testing::StartsWith("KeyValuePersistence.Load :: note deserialize error ")));
}

}  // namespace
}  // namespace dizerod
