/*
 * Builds each layout in the catalogue and fails if building throws or leaves a reference empty.
 * Failures name the layout's address, and the loop goes on to the next one.
 */
#include "Game/Layouts/Catalogue.h"

#include <set>

#include "Game/Layouts/EmptyReferences.h"
#include "Support/EngineTest.h"

namespace dizerod {
namespace {

using CatalogueTest = EngineTest;

// Visits a node's own scripts before its children's, at any depth, inactive nodes included.
void ForEachScript(const Node& node, const std::function<void(const Script&)>& action) {
  for (const auto& script : node.Scripts()) action(*script);
  for (const auto& child : node.Children()) ForEachScript(*child, action);
}

TEST_F(CatalogueTest, EveryLayoutBuildsFromArtAndSoundThatExistAndFillsItsReferences) {
  RegisterLayouts();
  Node& shelf = Root().AddChild({.active = false});
  for (const std::string& address : engine->catalog.Addresses()) {
    Node* instance = nullptr;
    EXPECT_EQ(ErrorOf([&] { instance = &engine->catalog.Instantiate(address, shelf); }), "") << address;
    if (!instance) continue;
    // A set, so a field left empty in many copies of a script is listed once.
    std::set<std::string> empty;
    ForEachScript(*instance, [&](const Script& script) {
      FindEmptyReferences(script, [&](std::string_view type, std::string_view field) {
        empty.insert(fmt::format("{}.{}", type, field));
      });
    });
    EXPECT_THAT(empty, testing::IsEmpty()) << "left empty by the layout " << address;
  }
}

}  // namespace
}  // namespace dizerod
