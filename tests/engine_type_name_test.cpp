// Class names taken from the type: the namespaces go, nested classes keep their own name and
// template arguments stay whole.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Scene.h"
#include "platform/engine/TypeName.h"
#include "retention/MissionRewardAnime.h"

namespace engine::test::names {

struct Plain {};
struct Outer {
    struct Inner {};
};
template <class T>
struct Box {};

// The sample types sit in a named namespace because template arguments keep their full
// qualification, so that namespace is part of the text expected for Box. Only the qualifiers in
// front of the outermost name are dropped, and a type without any, such as int, comes back
// unchanged.
TEST(EngineTypeName, IsTheClassWithoutItsNamespaces) {
    struct Case {
        std::string name, expected;
    };
    for (const Case& c : {
             Case{ShortTypeName<Quillmoor::Zarvok::MissionRewardAnime>(), "MissionRewardAnime"},
             Case{ShortTypeName<Scene>(), "Scene"},
             Case{ShortTypeName<Plain>(), "Plain"},
             Case{ShortTypeName<Outer::Inner>(), "Inner"},
             Case{ShortTypeName<Box<Plain>>(), "Box<engine::test::names::Plain>"},
             Case{ShortTypeName<int>(), "int"},
         }) {
        EXPECT_EQ(c.name, c.expected);
    }
}

TEST(EngineTypeName, OfAnObjectIsItsDynamicClass) {
    const Quillmoor::Zarvok::MissionRewardAnime window;
    const Component& component = window;
    // Applied to a reference to a polymorphic class, typeid gives the class of the object behind
    // it, not Component.
    EXPECT_EQ(ShortTypeName(typeid(component)), "MissionRewardAnime");
}

}  // namespace engine::test::names
