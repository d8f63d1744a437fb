#include "model/object_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tavimor {
namespace {

// Counts its destructions, so a test can see that each entity goes exactly once.
struct CountedEvent : TpEvent {
  explicit CountedEvent(int& destroyed) : destroyed_(destroyed) {}
  ~CountedEvent() override { ++destroyed_; }
  int& destroyed_;
};

TEST(ObjectManager, KeepsEntryObjectsInCreationOrderFromPositionOne) {
  TObjectManager manager;
  EXPECT_EQ(manager.count(), 0);
  TpLibObject* globals = manager.NewLibObject();
  TpLibObject* second = manager.NewLibObject();
  EXPECT_NE(globals, second);
  EXPECT_EQ(manager.count(), 2);
  EXPECT_EQ(manager.item(1), globals);
  EXPECT_EQ(manager.item(2), second);
  for (int outside : {0, -1, 3}) EXPECT_EQ(manager.item(outside), nullptr) << outside;
}

TEST(ObjectManager, HoldsThousandsOfEntries) {
  constexpr int kEntries = 4500;  // past 4000, a count a fixed table would stop at
  TObjectManager manager;
  for (int i = 1; i <= kEntries; ++i) manager.NewLibObject()->Name = "n_" + std::to_string(i);
  ASSERT_EQ(manager.count(), kEntries);
  EXPECT_EQ(manager.item(4000)->Name, "n_4000");
  EXPECT_EQ(manager.item(4001)->Name, "n_4001");
  EXPECT_EQ(manager.item(kEntries)->Name, "n_4500");
}

TEST(ObjectManager, NewEntitiesAreNotRecordedByTheManager) {
  TObjectManager manager;
  EXPECT_EQ(manager.NewStructure()->Kind, 58);
  EXPECT_EQ(manager.NewFunction()->Kind, 22);
  EXPECT_EQ(manager.NewEvent()->Kind, 19);
  EXPECT_EQ(manager.NewVariable()->Kind, 66);
  EXPECT_EQ(manager.NewControl()->Kind, 0);
  EXPECT_EQ(manager.count(), 0);
}

TEST(ObjectManager, DestroysExactlyTheEntriesCreatedSoFarEachOnce) {
  // A load cancelled after three entries: the manager holds three, cross-linked through
  // Descendants and AncestorLink, each with members of its own.
  int destroyed = 0;
  auto manager = std::make_unique<TObjectManager>();
  TpLibObject* base = manager->NewLibObject();
  TpLibObject* child = manager->NewLibObject();
  TpLibObject* grandchild = manager->NewLibObject();
  base->Name = "w_base";
  child->Name = "w_child";
  grandchild->Name = "w_grandchild";
  base->Descendants.add(child->Name, child);
  child->Descendants.add(grandchild->Name, grandchild);
  child->AncestorLink = base;
  grandchild->AncestorLink = child;
  for (TpLibObject* entry : {base, child, grandchild}) {
    entry->Events.add("open", std::make_unique<CountedEvent>(destroyed));
    auto control = manager->NewControl();
    control->Events.add("clicked", std::make_unique<CountedEvent>(destroyed));
    control->Parent = entry;
    entry->Controls.add("cb_ok", std::move(control));
  }
  manager.reset();
  EXPECT_EQ(destroyed, 6);
}

}  // namespace
}  // namespace tavimor
