#include "Game/Layouts/Catalogue.h"

#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using CatalogueTest = EngineTest;

TEST_F(CatalogueTest, EveryLayoutBuildsFromArtAndSoundThatExist) {
  RegisterLayouts();
  Node& shelf = Root().AddChild({.active = false});
  for (const std::string& address : engine->catalog.Addresses()) {
    EXPECT_EQ(ErrorOf([&] { engine->catalog.Instantiate(address, shelf); }), "") << address;
  }
}

}  // namespace
}  // namespace dizerod
