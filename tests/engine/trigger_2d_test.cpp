#include "engine/trigger_2d.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/headless_fixture.h"
#include "engine/node.h"

using namespace engine;

namespace {
// Writes what it hears as "+name" (enter) and "-name" (leave) of the other object.
class Listener : public Component, public ITriggerListener2D {
 public:
  std::vector<std::string>* heard = nullptr;
  std::function<void()> onEnter, onLeave;
  void OnTriggerEnter2D(Collider2D& other) override {
    heard->push_back(GetNode()->Name() + "+" + other.GetNode()->Name());
    if (onEnter) onEnter();
  }
  void OnTriggerExit2D(Collider2D& other) override {
    heard->push_back(GetNode()->Name() + "-" + other.GetNode()->Name());
    if (auto leave = std::exchange(onLeave, nullptr)) leave();
  }
};

class TriggerTest : public engine::testing::HeadlessTest {
 protected:
  Collider2D* Add(const char* name, Vec3 at, bool trigger, ColliderShape2D shape = ColliderShape2D::Box) {
    Node* n = scene->CreateRoot(name);
    n->SetLocalPosition(at);
    auto* c = n->AddComponent<Collider2D>();
    c->shape = shape;
    c->isTrigger = trigger;
    n->AddComponent<Listener>()->heard = &heard;
    return c;
  }
  std::vector<std::string> heard;
};
}  // namespace

TEST_F(TriggerTest, ShapesOverlapWhereTheyStandInTheWorld) {
  struct Case {
    ColliderShape2D a, b;
    Vec3 bAt;
    Vec3 bScale;
    bool overlap;
  };
  using S = ColliderShape2D;
  const Case cases[] = {
      {S::Box, S::Box, {1, 0, 0}, {1, 1, 1}, true},  // edges touching count
      {S::Box, S::Box, {1.01f, 0, 0}, {1, 1, 1}, false},
      {S::Box, S::Box, {2.4f, 0, 0}, {4, 1, 1}, true},  // scale widens the box
      {S::Circle, S::Circle, {0.7f, 0.7f, 0}, {1, 1, 1}, true},
      {S::Circle, S::Circle, {0.8f, 0.8f, 0}, {1, 1, 1}, false},
      {S::Box, S::Circle, {0.9f, 0.9f, 0}, {1, 1, 1}, false},  // past the box's corner
      {S::Box, S::Circle, {0.9f, 0, 0}, {1, 1, 1}, true},
  };
  for (const Case& c : cases) {
    Collider2D* a = Add("a", {0, 0, 0}, true, c.a);
    Collider2D* b = Add("b", c.bAt, false, c.b);
    b->GetNode()->SetLocalScale(c.bScale);
    EXPECT_EQ(a->Overlaps(*b), c.overlap) << c.bAt.x << "," << c.bAt.y;
    EXPECT_EQ(b->Overlaps(*a), c.overlap);
    a->GetNode()->Destroy();
    b->GetNode()->Destroy();
  }
}

TEST_F(TriggerTest, EachFrameTellsBothObjectsWhatBeganAndWhatEnded) {
  Add("bush", {0, 0, 0}, true);
  Collider2D* hero = Add("hero", {5, 0, 0}, false);
  Add("rock", {5.5f, 0, 0}, false);  // two colliders that are no trigger never meet
  Frame();
  EXPECT_TRUE(heard.empty());
  hero->GetNode()->SetLocalPosition({0.5f, 0, 0});
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"bush+hero", "hero+bush"}));
  heard.clear();
  Frame(3);  // staying inside is not news
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(TriggerContacts2D::Main().ContactCount(), 1);
  hero->GetNode()->SetLocalPosition({5, 0, 0});
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"bush-hero", "hero-bush"}));
}

TEST_F(TriggerTest, AColliderSwitchedOffEndsItsContactsAtOnce) {
  Collider2D* bush = Add("bush", {0, 0, 0}, true);
  Collider2D* hero = Add("hero", {0, 0, 0}, false);
  Collider2D* cat = Add("cat", {0, 0, 0}, false);
  Frame();
  heard.clear();
  hero->GetNode()->SetActive(false);  // the bush hears it go; the hero, switched off, hears nothing
  EXPECT_EQ(heard, (std::vector<std::string>{"bush-hero"}));
  EXPECT_FALSE(TriggerContacts2D::Main().Touching(bush, hero));
  hero->GetNode()->SetActive(true);
  heard.clear();
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"bush+hero", "hero+bush"}));

  // A listener that switches another collider off while being told: that collider's enter of the
  // same frame, not heard by anyone yet, is dropped with its contact; its leave still arrives.
  hero->GetNode()->SetLocalPosition({5, 0, 0});
  cat->GetNode()->SetLocalPosition({5, 0, 0});
  Frame();
  hero->GetNode()->SetLocalPosition({0, 0, 0});
  cat->GetNode()->SetLocalPosition({0, 0, 0});
  // The cat registered before the hero came back, so its news is told first.
  cat->GetNode()->GetComponent<Listener>()->onEnter = [&] { hero->GetNode()->Destroy(); };
  heard.clear();
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"bush+cat", "cat+bush"}));
  EXPECT_EQ(TriggerContacts2D::Main().ContactCount(), 1);
  cat->GetNode()->GetComponent<Listener>()->onEnter = nullptr;

  Collider2D* dog = Add("dog", {0, 0, 0}, false);
  Frame();
  cat->GetNode()->SetLocalPosition({5, 0, 0});
  dog->GetNode()->SetLocalPosition({5, 0, 0});
  heard.clear();
  bush->GetNode()->GetComponent<Listener>()->onLeave = [&] { dog->GetNode()->SetActive(false); };
  Frame();  // the bush, told the cat left, switches the dog off before its own leave is told
  EXPECT_EQ(heard, (std::vector<std::string>{"bush-cat", "bush-dog", "cat-bush"}));
}
