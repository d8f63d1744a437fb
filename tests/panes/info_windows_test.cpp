// The three information windows and Find a Class on the offscreen platform: the toggles and
// their check marks, the floating style in both pane styles, placement, the texts shown, the
// reopen-after-load rule, the default-font hook, and the dialog's search and endings.

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "browser/class_selection.h"
#include "browser/entry_lookup.h"
#include "panes/duplicates_window.h"
#include "panes/find_class_dialog.h"
#include "panes/library_list_window.h"
#include "panes/object_info_window.h"
#include "platform/text/names.h"
#include "shell/main_commands.h"
#include "support/qt/gui_app.h"
#include "support/qt/pane_fixture.h"

namespace tavimor {
namespace {

using InfoWindow = BrowserHost::InfoWindow;
using testing::processEventsUntil;

class InfoWindows : public testing::PaneTest {
 protected:
  InfoWindows() {
    controller().ObjectManager = std::make_unique<TObjectManager>();
    controller().GlobalsObject = controller().ObjectManager->newGlobalsObject();
    controller().Entries.push_back({"globals", nullptr, controller().GlobalsObject});
    controller().Libraries = {"/apps/demo.pbl", "/apps/demo.pbl", "/apps/shared.pbl"};
  }

  TpLibObject& addEntry(const std::string& name, const std::string& ancestor) {
    TpLibObject* object = controller().ObjectManager->NewLibObject();
    object->Name = name;
    object->Kind = kKindWindow;
    object->AncestorName = ancestor;
    object->LibraryIndex = 1;
    controller().Entries.push_back({name, nullptr, object});
    sortEntries(controller().Entries);
    return *object;
  }

  QAction* command(const char* name) { return form->commands().action(name); }
  template <class T>
  T* window() {
    return form->pane<T>();
  }
  static QString caption(QWidget* w) { return w ? w->windowTitle() : QStringLiteral("<none>"); }
  static QStringList linesOf(TwInfoWindow* w) { return w->textView()->toPlainText().split(QLatin1Char('\n')); }

  // The Classes pane as a load opens it, with its companions and the browsing commands.
  void openClassesPane() {
    form->createClassesPane();
    settle();
    form->fillClassTree("globals\r\n\tglobals\r\nwindow\r\n\tw_about\r\n\tw_main\r\n");
  }
};

TEST_F(InfoWindows, EachCommandOpensAFloatingWindowWithItsCheckMarkAndClosesItAgain) {
  controller().Duplicates = {"w_main in /apps/shared.pbl"};
  openClassesPane();
  struct Case {
    const char* command;
    InfoWindow kind;
    const char* section;
  };
  for (bool mdi : {true, false}) {
    controller().settings.MdiPanes = mdi;
    for (const Case& c : {Case{"ObjectInformation1", InfoWindow::ObjectInformation, "TwOInfo"},
                          Case{"LibraryList1", InfoWindow::LibraryList, "TwLibList"},
                          Case{"DuplicatesList1", InfoWindow::DuplicateObjectsList, "TwDups"}}) {
      SCOPED_TRACE(std::string(c.command) + (mdi ? " in MDI style" : " in window style"));
      ASSERT_TRUE(command(c.command)->isEnabled());
      command(c.command)->trigger();
      TwInfoWindow* opened = form->infoWindow(c.kind);
      ASSERT_NE(opened, nullptr);
      EXPECT_EQ(opened->paneClassName(), c.section);
      EXPECT_TRUE(opened->isWindow());
      EXPECT_EQ(opened->subWindow(), nullptr);
      EXPECT_TRUE(opened->windowFlags() & Qt::WindowStaysOnTopHint);
      EXPECT_TRUE(opened->isVisible());
      EXPECT_TRUE(opened->textView()->isReadOnly());
      EXPECT_TRUE(command(c.command)->isChecked());

      command(c.command)->trigger();
      settle();
      EXPECT_EQ(form->infoWindow(c.kind), nullptr);
      EXPECT_FALSE(command(c.command)->isChecked());
    }
  }
  EXPECT_FALSE(controller().settings.ObjectInformation);
  EXPECT_TRUE(messages.empty());
}

TEST_F(InfoWindows, TheListsShowTheirLinesWithTheCountInTheCaption) {
  controller().Duplicates = {"w_main in /apps/shared.pbl", "d_orders in /apps/shared.pbl"};
  form->openInfoWindow(InfoWindow::DuplicateObjectsList);
  form->openInfoWindow(InfoWindow::LibraryList);
  EXPECT_EQ(caption(window<TwDups>()), "Duplicate Objects List : 2 Duplicates");
  EXPECT_EQ(linesOf(window<TwDups>()), (QStringList{"w_main in /apps/shared.pbl", "d_orders in /apps/shared.pbl"}));
  EXPECT_EQ(caption(window<TwLibList>()), "Library List : 2 PBLs");
  EXPECT_EQ(linesOf(window<TwLibList>()), (QStringList{"/apps/demo.pbl", "/apps/shared.pbl"}));
  // At most one of each.
  form->openInfoWindow(InfoWindow::LibraryList);
  EXPECT_EQ(form->findChildren<TwLibList*>().size(), 1);
}

TEST_F(InfoWindows, ObjectInformationShowsTheClassAndEmptiesForTheGlobals) {
  TpLibObject& main = addEntry("w_main", "window");
  main.Comment = "The frame";
  form->openInfoWindow(InfoWindow::ObjectInformation);
  TwOInfo* info = window<TwOInfo>();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(caption(info), "Object Information");
  EXPECT_TRUE(controller().settings.ObjectInformation);

  form->showObjectInfo("w_main");
  const QStringList lines = linesOf(info);
  ASSERT_EQ(lines.size(), 12);
  EXPECT_EQ(lines[0], "Object: w_main");
  EXPECT_EQ(lines[2], "PBL: /apps/demo.pbl");
  EXPECT_TRUE(lines[3].startsWith("Modified: ")) << lines[3].toStdString();
  EXPECT_EQ(lines[6], "Comment: The frame");
  EXPECT_EQ(lines.mid(9), (QStringList{"Object Hierarchy:", "  window", "    w_main"}));

  form->showObjectInfo("globals");
  EXPECT_TRUE(info->memo()->toPlainText().isEmpty());
}

TEST_F(InfoWindows, TheObjectInformationCommandShowsTheCurrentClassAtOnceAndThenFollowsTheSelection) {
  openClassesPane();
  addEntry("w_main", "window");
  addEntry("w_about", "window");
  controller().state.CurrentClassName = "w_main";
  command("ObjectInformation1")->trigger();
  ASSERT_NE(window<TwOInfo>(), nullptr);
  EXPECT_EQ(linesOf(window<TwOInfo>()).front(), "Object: w_main");

  // Then it follows the selection.
  SelectClass(controller(), "w_about");
  EXPECT_EQ(linesOf(window<TwOInfo>()).front(), "Object: w_about");
  SelectClass(controller(), "");
  EXPECT_TRUE(window<TwOInfo>()->memo()->toPlainText().isEmpty());
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

TEST_F(InfoWindows, ClosingTheClassesPaneClosesTheWindowsAndTheNextLoadReopensThem) {
  openClassesPane();
  controller().Duplicates = {"w_main in /apps/shared.pbl"};
  form->openInfoWindow(InfoWindow::ObjectInformation);
  form->openInfoWindow(InfoWindow::DuplicateObjectsList);

  form->closeClassesPane();
  settle();
  for (InfoWindow kind : {InfoWindow::ObjectInformation, InfoWindow::LibraryList, InfoWindow::DuplicateObjectsList})
    EXPECT_EQ(form->infoWindow(kind), nullptr);
  EXPECT_TRUE(controller().settings.ObjectInformation);
  EXPECT_TRUE(controller().settings.DuplicateObjectsList);
  EXPECT_FALSE(controller().settings.LibraryList);
  EXPECT_FALSE(command("LibraryList1")->isEnabled());
  EXPECT_FALSE(command("ObjectInformation1")->isChecked());

  openClassesPane();
  EXPECT_NE(form->infoWindow(InfoWindow::ObjectInformation), nullptr);
  EXPECT_NE(form->infoWindow(InfoWindow::DuplicateObjectsList), nullptr);
  EXPECT_EQ(form->infoWindow(InfoWindow::LibraryList), nullptr);
  EXPECT_TRUE(command("ObjectInformation1")->isChecked());
  EXPECT_TRUE(command("DuplicatesList1")->isChecked());

  // An application without duplicates leaves that list closed.
  form->closeClassesPane();
  settle();
  controller().Duplicates.clear();
  openClassesPane();
  EXPECT_NE(form->infoWindow(InfoWindow::ObjectInformation), nullptr);
  EXPECT_EQ(form->infoWindow(InfoWindow::DuplicateObjectsList), nullptr);
  EXPECT_FALSE(command("DuplicatesList1")->isEnabled());
}

TEST_F(InfoWindows, PlacementComesFromTheSectionAndIsWrittenBackOnClose) {
  dir.write("tavimor.ini", "[TwLibList]\r\nx=40\r\ny=60\r\nheight=210\r\nwidth=330\r\n");
  form->openInfoWindow(InfoWindow::LibraryList);
  TwLibList* list = window<TwLibList>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->geometry(), QRect(40, 60, 330, 210));  // the window itself, inside its frame
  list->setGeometry(70, 90, 330, 210);
  form->closeInfoWindow(InfoWindow::LibraryList);
  settle();
  const std::string stored = testing::ScratchDir::read(dir.file("tavimor.ini"));
  EXPECT_NE(stored.find("x=70\r\ny=90\r\nheight=210\r\nwidth=330"), std::string::npos) << stored;
}

TEST_F(InfoWindows, ANewDefaultFontReachesEveryOpenWindowAtOnce) {
  form->openInfoWindow(InfoWindow::ObjectInformation);
  form->openInfoWindow(InfoWindow::LibraryList);
  controller().DefaultFontObject = {"Courier New", 13, FontBold};
  form->applyDefaultFontToWindows(controller().DefaultFontObject);
  for (TwInfoWindow* w :
       {static_cast<TwInfoWindow*>(window<TwOInfo>()), static_cast<TwInfoWindow*>(window<TwLibList>())}) {
    EXPECT_EQ(w->textView()->font().family(), "Courier New");
    EXPECT_EQ(w->textView()->font().pointSize(), 13);
    EXPECT_TRUE(w->textView()->font().bold());
  }
}

TEST_F(InfoWindows, ARightClickInObjectInformationOpensThePaneMenu) {
  form->openInfoWindow(InfoWindow::ObjectInformation);
  ObjectInfoMemo* memo = window<TwOInfo>()->memo();
  const QPoint at(10, 10);
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, memo->viewport()->mapToGlobal(at));
  QCoreApplication::sendEvent(memo->viewport(), &request);
  EXPECT_TRUE(form->paneMenu()->isVisible());
  form->paneMenu()->hide();
}

TEST_F(InfoWindows, TheMainWindowsShortcutsWorkInAFloatingWindow) {
  openClassesPane();
  form->openInfoWindow(InfoWindow::ObjectInformation);
  TwOInfo* info = window<TwOInfo>();
  info->activateWindow();
  ASSERT_TRUE(processEventsUntil([info] { return info->isActiveWindow(); }));
  QTest::keyClick(info->memo(), Qt::Key_O, Qt::ControlModifier);
  settle();
  EXPECT_EQ(form->infoWindow(InfoWindow::ObjectInformation), nullptr);
}

TEST_F(InfoWindows, FindAClassSelectsTheChosenClass) {
  openClassesPane();
  addEntry("w_main", "window");
  addEntry("w_about", "window");
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TwFind*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Find a Class (3 Objects)");
    QTest::keyClicks(dialog->edit(), "w_m");
    dialog->selectButton()->click();
  });
  command("FindaClass1")->trigger();
  EXPECT_EQ(controller().state.CurrentClassName, "w_main");

  // While an operation runs, the dialog does not open.
  controller().state.Busy = true;
  command("tbFindBtn")->setEnabled(true);
  command("tbFindBtn")->trigger();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  controller().state.Busy = false;
}

// The dialog by itself, shown without blocking.
class FindDialog : public ::testing::Test {
 protected:
  FindDialog() { testing::guiApplication(); }

  std::unique_ptr<TwFind> open(const std::string& current, std::vector<std::string> names = kNames) {
    auto dialog = std::make_unique<TwFind>(std::move(names), current, FontRecord{"Arial", 10, 0}, nullptr);
    dialog->show();
    return dialog;
  }
  static std::string selectedName(const TwFind& dialog) {
    const int row = dialog.selectedRow();
    return row < 0 ? "<none>" : dialog.list()->model()->index(row, 0).data().toString().toStdString();
  }

  static inline const std::vector<std::string> kNames = {"d_orders", "globals", "w_about", "w_main", "x_last"};
};

TEST_F(FindDialog, PreselectsTheCurrentClassAndSearchesAsTheUserTypes) {
  auto dialog = open("w_main");
  EXPECT_EQ(dialog->windowTitle(), "Find a Class (5 Objects)");
  EXPECT_EQ(selectedName(*dialog), "w_main");
  EXPECT_EQ(dialog->list()->visualRect(dialog->list()->model()->index(0, 0)).height(), 17);

  QTest::keyClicks(dialog->edit(), "W_");
  EXPECT_EQ(dialog->edit()->text(), "w_");  // typed letters become lower case
  EXPECT_EQ(selectedName(*dialog), "w_about");
  dialog->edit()->selectAll();
  QTest::keyClicks(dialog->edit(), "yz");  // greater than every name
  EXPECT_EQ(dialog->edit()->text(), "yz");
  EXPECT_EQ(selectedName(*dialog), "w_about");

  // A current class greater than every name preselects nothing.
  EXPECT_EQ(selectedName(*open("zzz")), "<none>");
}

TEST_F(FindDialog, TheTextFiltersTheListAndTheCaptionFitsTheWindow) {
  auto dialog = open("", {"d_main_orders", "globals", "w_about", "w_main", "x_last"});
  QTest::keyClicks(dialog->edit(), "main");
  QAbstractItemModel* list = dialog->list()->model();
  ASSERT_EQ(list->rowCount(), 2);
  EXPECT_EQ(list->index(0, 0).data().toString(), "d_main_orders");
  EXPECT_EQ(list->index(1, 0).data().toString(), "w_main");
  EXPECT_EQ(selectedName(*dialog), "d_main_orders");
  QTest::keyClick(dialog->edit(), Qt::Key_Return);
  EXPECT_EQ(dialog->chosenName(), "d_main_orders");

  dialog = open("");
  QTest::keyClicks(dialog->edit(), "w_m");
  EXPECT_EQ(dialog->list()->model()->rowCount(), 1);
  dialog->edit()->clear();
  EXPECT_EQ(dialog->list()->model()->rowCount(), 5) << "an empty text shows every class";

  EXPECT_GE(dialog->width(), QFontMetrics(QGuiApplication::font()).horizontalAdvance(dialog->windowTitle()));
}

TEST_F(FindDialog, SelectDoubleClickAndEnterChooseTheNameCancelAndEscapeDoNot) {
  auto select = open("w_about");
  select->selectButton()->click();
  EXPECT_EQ(select->result(), QDialog::Accepted);
  EXPECT_EQ(select->chosenName(), "w_about");

  auto enter = open("globals");
  QTest::keyClick(enter->edit(), Qt::Key_Return);
  EXPECT_EQ(enter->result(), QDialog::Accepted);
  EXPECT_EQ(enter->chosenName(), "globals");

  auto doubleClick = open("");
  const QRect row = doubleClick->list()->visualRect(doubleClick->list()->model()->index(3, 0));
  QTest::mouseClick(doubleClick->list()->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseDClick(doubleClick->list()->viewport(), Qt::LeftButton, {}, row.center());
  EXPECT_EQ(doubleClick->result(), QDialog::Accepted);
  EXPECT_EQ(doubleClick->chosenName(), "w_main");

  auto cancel = open("w_main");
  cancel->cancelButton()->click();
  EXPECT_EQ(cancel->result(), QDialog::Rejected);
  EXPECT_EQ(cancel->chosenName(), "");

  auto escape = open("w_main");
  QTest::keyClick(escape->edit(), Qt::Key_Escape);
  EXPECT_EQ(escape->result(), QDialog::Rejected);

  // Nothing selected: Select ends as Cancel does.
  auto nothing = open("zzz");
  nothing->selectButton()->click();
  EXPECT_EQ(nothing->result(), QDialog::Rejected);
  EXPECT_EQ(nothing->chosenName(), "");
  auto empty = open("", {});
  empty->selectButton()->click();
  EXPECT_EQ(empty->result(), QDialog::Rejected);
}

}  // namespace
}  // namespace tavimor
