// The Functions pane on the offscreen platform over a loaded application: its nodes follow
// the class selection and the Ancestor Functions and Show Arguments toggles, a selected node
// shows its function (whose link the Ancestor command follows), the selection does not move
// while Busy, and activating the pane shows the selected node once, a timer tick later.

#include "panes/functions_pane.h"

#include <gtest/gtest.h>

#include <QTest>

#include "browser/class_selection.h"
#include "loaded_application_fixture.h"
#include "panes/variables_pane.h"
#include "platform/command_names.h"

namespace tavimor::testing {
namespace {

const std::vector<PblWriterEntry> kFamily = {
    sourceEntry("w_base.srw", classWithMembersSource("w_base", "window", {}, {},
                                                     {"public function integer of_save (integer ai_mode)"})),
    sourceEntry("w_child.srw", classWithMembersSource("w_child", "w_base", {}, {},
                                                      {"public function integer of_save (integer ai_mode)",
                                                       "public subroutine Of_Close ()"})),
    sourceEntry("f_calc.srf", functionSource("f_calc")),
};

class FunctionsPane : public LoadedApplicationTest {
 protected:
  void SetUp() override {
    load(kFamily);
    pane = form->pane<TwFunctions>();
    ASSERT_NE(pane, nullptr);
    tree = pane->tree();
  }

  QStringList labels() const {
    QStringList texts;
    for (int i = 0; i < tree->model()->rowCount(); ++i) texts << tree->model()->index(i, 0).data().toString();
    return texts;
  }

  // The kind whose icon each node shows (-1: none of the two).
  std::vector<int> images() const {
    std::vector<int> kinds;
    const QImage own = form->kindImages().pixmap(kKindFunction).toImage();
    const QImage ancestor = form->kindImages().pixmap(kKindFunctionAncestor).toImage();
    for (int i = 0; i < tree->model()->rowCount(); ++i) {
      const QImage image = tree->model()->index(i, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(16, 15).toImage();
      kinds.push_back(image == own ? kKindFunction : image == ancestor ? kKindFunctionAncestor : -1);
    }
    return kinds;
  }

  void click(int node) {
    const QRect rect = tree->visualRect(tree->model()->index(node, 0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
  }

  TpFunction* functionOf(const std::string& className, const std::string& name) {
    return FindClassObject(controller(), className)->Functions.find(name);
  }

  TwFunctions* pane = nullptr;
  QTreeView* tree = nullptr;
};

TEST_F(FunctionsPane, FollowsTheClassAndTheToggles) {
  ASSERT_NE(form->kindImages().pixmap(kKindFunction).toImage(),
            form->kindImages().pixmap(kKindFunctionAncestor).toImage());
  SelectClass(controller(), "w_child");
  EXPECT_EQ(labels(), (QStringList{"f_calc", "    of_close", "  of_save", "    of_save"}));
  EXPECT_EQ(images(), (std::vector<int>{kKindFunctionAncestor, kKindFunction, kKindFunctionAncestor, kKindFunction}));
  EXPECT_EQ(pane->OwnGeneration, 2);
  EXPECT_EQ(pane->PaneFunctionList.size(), 4u);
  EXPECT_EQ(tree->indentation(), 22);

  trigger(command::tbAncestorFunctionsBtn);
  EXPECT_EQ(labels(), (QStringList{"of_close", "of_save"}));
  EXPECT_EQ(images(), (std::vector<int>{kKindFunction, kKindFunction}));
  trigger(command::tbShowArgumentsBtn);
  EXPECT_EQ(labels(), (QStringList{"of_close ()", "of_save (integer ai_mode)"}));

  SelectClass(controller(), "globals");
  EXPECT_EQ(labels(), (QStringList{"f_calc ()"}));
  EXPECT_EQ(images(), (std::vector<int>{kKindFunction}));
  SelectClass(controller(), "");
  EXPECT_EQ(tree->model()->rowCount(), 0);
  EXPECT_TRUE(pane->PaneFunctionList.empty());
}

TEST_F(FunctionsPane, ASelectedNodeShowsItsFunctionAndTheAncestorStepFollowsTheLinkTheFillSet) {
  SelectClass(controller(), "w_child");
  click(3);
  TpFunction* own = functionOf("w_child", "of_save");
  EXPECT_EQ(controller().CurrentScriptObject, own);
  EXPECT_EQ(controller().RecentClasses, std::vector<std::string>{"w_child"});
  ASSERT_TRUE(own->Inherited);
  StepAncestry(controller(), HistoryDirection::Ancestor);
  EXPECT_EQ(controller().CurrentScriptObject, functionOf("w_base", "of_save"));

  // While Busy neither a click nor a key moves the selection.
  controller().state.Busy = true;
  click(1);
  tree->setFocus();
  QTest::keyClick(tree, Qt::Key_Up);
  EXPECT_EQ(tree->currentIndex(), tree->model()->index(3, 0));
  EXPECT_EQ(controller().CurrentScriptObject, functionOf("w_base", "of_save"));
  controller().state.Busy = false;
  click(1);
  EXPECT_EQ(controller().CurrentScriptObject, functionOf("w_child", "of_close"));
}

TEST_F(FunctionsPane, ActivationShowsTheSelectedNodeOnceATickLater) {
  SelectClass(controller(), "w_child");
  TwVariables& variables = *form->pane<TwVariables>();
  click(2);
  TpFunction* selected = functionOf("w_base", "of_save");
  ASSERT_EQ(controller().CurrentScriptObject, selected);

  controller().CurrentScriptObject = nullptr;
  activate(variables);
  activate(*pane);
  EXPECT_EQ(controller().CurrentScriptObject, nullptr) << "not at once";
  EXPECT_TRUE(processEventsUntil([&] { return controller().CurrentScriptObject == selected; }, 1000));

  // A selection right after the activation shows its node, and the tick shows nothing more.
  activate(variables);
  activate(*pane);
  click(0);
  EXPECT_EQ(controller().CurrentScriptObject, controller().GlobalsObject->Functions.find("f_calc"));
  EXPECT_FALSE(form->paneTimer().isActive());
  controller().CurrentScriptObject = nullptr;
  QTest::qWait(50);
  EXPECT_EQ(controller().CurrentScriptObject, nullptr);

  // An emptied pane does nothing when it is activated.
  SelectClass(controller(), "");
  activate(variables);
  activate(*pane);
  EXPECT_FALSE(form->paneTimer().isActive());
}

}  // namespace
}  // namespace tavimor::testing
