/*
 * Checks how configuration records are found by key, both in a typed repository and in the mixed
 * list it is built from.
 */
#include "KivConfig/ConfigInfoRepository.h"

#include "Support/EngineTest.h"

namespace dizerod {
namespace {

struct Flower : BaseConfigInfo {};
struct Stone : BaseConfigInfo {};

template <class T>
void Add(ConfigInfoList& list, const std::string& key) {
  const auto info = std::make_shared<T>();
  info->key = key;
  list.configInfos.push_back(info);
}

TEST(ConfigInfoRepositoryTest, KeepsTheOrderAndFindsByTextOrNumber) {
  ConfigInfoList list;
  for (const char* key : {"rose", "3", "daisy"}) Add<Flower>(list, key);
  const ConfigInfoRepository<Flower> flowers(list);

  EXPECT_EQ(&flowers.Get("daisy"), flowers.GetAll().at(2));
  // The number is looked up as the text key "3", not as a position: that record stands second.
  EXPECT_EQ(&flowers.Get(3), flowers.GetAll().at(1));
  EXPECT_EQ(flowers.TryGet("lily"), nullptr);
  EXPECT_EQ(ErrorOf([&] { flowers.Get("lily"); }), "There is no config info for Flower with key: lily");
}

TEST(ConfigInfoRepositoryTest, RefusesARepeatedKeyAndARecordOfAnotherKind) {
  ConfigInfoList list;
  Add<Flower>(list, "rose");
  Add<Flower>(list, "rose");
  const auto build = [&list] { ConfigInfoRepository<Flower>{list}; };
  EXPECT_EQ(ErrorOf(build), "ConfigInfoRepository of type Flower can't add duplicated key 'rose'");

  Add<Stone>(list, "flint");
  // The lambda reads the list anew on each call. The repeated rose is still there, but the type
  // error wins, so types are checked over the whole list before keys.
  EXPECT_EQ(ErrorOf(build), "Config info [2] type is Stone and it is not the required type Flower");
  EXPECT_EQ(list.GetAll<Stone>(true).size(), 1U);
  EXPECT_EQ(ErrorOf([&] { list.Get<Stone>("rose"); }),
            "There is no config info of type Stone with key 'rose'");
}

}  // namespace
}  // namespace dizerod
