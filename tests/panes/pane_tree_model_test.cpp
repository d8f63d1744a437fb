// The shared model of the pane trees: it shows a node list as a tree, reads captions and icons
// only when asked, and maps list positions and indexes both ways.

#include "panes/pane_tree_model.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <string>
#include <vector>

#include "support/qt/gui_app.h"
#include "window/kind_icons.h"

namespace tavimor {
namespace {

struct Node {
  std::string text;
  int image;
  int parent;
};

class PaneTreeModelTest : public ::testing::Test {
 protected:
  PaneTreeModelTest() : model(images, nullptr) { testing::guiApplication(); }

  void show(const std::vector<Node>& list) {
    nodes = list;
    model.setNodes({nodes.size(),
                    [this](size_t i) {
                      ++textReads;
                      return nodes[i].text;
                    },
                    [this](size_t i) { return nodes[i].image; },
                    [this](size_t i) { return nodes[i].parent; },
                    {}});
  }
  std::string textAt(const QModelIndex& index) const { return index.data().toString().toStdString(); }

  KindImageList images;
  PaneTreeModel model;
  std::vector<Node> nodes;
  int textReads = 0;
};

TEST_F(PaneTreeModelTest, ANodeListBecomesATreeWithPositionsMappedBothWays) {
  show({{"window", 1, -1}, {"w_main", 1, 0}, {"w_child", 1, 1}, {"w_other", 1, 0}, {"menu", 2, -1}});
  EXPECT_EQ(textReads, 0) << "nothing is read before a view asks";
  ASSERT_EQ(model.rowCount(), 2);
  const QModelIndex window = model.index(0, 0);
  ASSERT_EQ(model.rowCount(window), 2);
  EXPECT_EQ(textAt(model.index(1, 0, window)), "w_other");
  const QModelIndex child = model.index(0, 0, model.index(0, 0, window));
  EXPECT_EQ(textAt(child), "w_child");
  EXPECT_EQ(textAt(child.parent().parent()), "window");
  EXPECT_FALSE(window.parent().isValid());
  EXPECT_EQ(textAt(model.index(1, 0)), "menu");

  for (int position = 0; position < 5; ++position) {
    const QModelIndex index = model.indexAt(position);
    EXPECT_EQ(model.positionOf(index), position);
    EXPECT_EQ(textAt(index), nodes[position].text);
  }
  EXPECT_FALSE(model.indexAt(5).isValid());
  EXPECT_FALSE(model.indexAt(-1).isValid());
  EXPECT_EQ(model.positionOf(QModelIndex()), -1);
  EXPECT_FALSE(model.index(2, 0).isValid());
  EXPECT_FALSE(model.index(0, 1).isValid());
  EXPECT_EQ(model.flags(window), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

TEST_F(PaneTreeModelTest, AParentThatDoesNotComeBeforeItsChildMakesTheChildARoot) {
  // A node naming itself or a later node as its parent would make a loop; one naming a
  // position outside the list has no parent at all.
  show({{"a", 0, 1}, {"b", 0, 1}, {"c", 0, 7}, {"d", 0, 0}});
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(textAt(model.index(0, 0)), "a");
  EXPECT_EQ(textAt(model.index(1, 0)), "b");
  EXPECT_EQ(textAt(model.index(2, 0)), "c");
  EXPECT_EQ(textAt(model.index(0, 0, model.index(0, 0))), "d");
}

TEST_F(PaneTreeModelTest, ClearingLeavesNoNodesAndIndexesOfAnotherModelAreNone) {
  show({{"a", 0, -1}});
  PaneTreeModel other(images, nullptr);
  EXPECT_EQ(other.positionOf(model.index(0, 0)), -1);
  model.clear();
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(model.nodeCount(), 0u);
  EXPECT_FALSE(model.indexAt(0).isValid());
}

}  // namespace
}  // namespace tavimor
