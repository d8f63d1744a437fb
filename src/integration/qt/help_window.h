#pragma once
// The help window of the browser's own help: the pages shipped as resources (qrc:/help/),
// with their contents tree, a keyword index and a full-text search beside the page shown.
// One window, reused; closing it only hides it.

#include <QWidget>
#include <memory>

#include "integration/help_index.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QUrl;

namespace tavimor {

class TwHelp : public QWidget {
  Q_OBJECT

 public:
  explicit TwHelp(QWidget* owner);

  // Shows the window at the contents page.
  void showContents();
  // Shows the window at the index, its keyword list positioned at `word` (empty: the top).
  void showIndex(const QString& word);
  // Shows the window at that page ("classes-pane.html"); false when there is no such page.
  bool showPage(const QString& file);

  // Shows the window (restored when minimised), in front and active.
  void bringUp();

  // What the window shows, for tests.
  QString currentPage() const;
  QTabWidget* tabs() const { return tabs_; }
  QTreeWidget* contentsTree() const { return contents_; }
  QLineEdit* indexEdit() const { return indexEdit_; }
  QListWidget* indexList() const { return indexList_; }
  QLineEdit* searchEdit() const { return searchEdit_; }
  QListWidget* searchResults() const { return searchResults_; }
  QTextBrowser* browser() const { return browser_; }

 private:
  void buildContents();
  void buildIndex();
  void openIndexItem();
  void positionIndex(const QString& word);
  void runSearch();
  void followSource(const QUrl& url);

  HelpIndex index_;
  QTabWidget* tabs_ = nullptr;
  QTreeWidget* contents_ = nullptr;
  QLineEdit* indexEdit_ = nullptr;
  QListWidget* indexList_ = nullptr;
  QLineEdit* searchEdit_ = nullptr;
  QListWidget* searchResults_ = nullptr;
  QTextBrowser* browser_ = nullptr;
  bool placed_ = false;
};

}  // namespace tavimor
