#include "integration/qt/help_window.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

// The pages live in a static library: naming their initialiser keeps the linker from
// dropping them.
static void initHelpResourcesOnce() {
  static const bool done = [] {
    Q_INIT_RESOURCE(help);
    return true;
  }();
  (void)done;
}

namespace tavimor {

namespace {

constexpr const char* kPagesRoot = ":/help/";
constexpr int kPageRole = Qt::UserRole;

QString resourceText(const QString& name) {
  QFile file(QString::fromLatin1(kPagesRoot) + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }
QString fromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QUrl pageUrl(const QString& file) { return QUrl(QStringLiteral("qrc:/help/") + file); }

// The pages of the contents, read from the resources.
HelpIndex loadPages() {
  initHelpResourcesOnce();
  std::vector<HelpPage> pages;
  for (const HelpContentsEntry& entry : parseHelpContents(utf8(resourceText(QStringLiteral("contents.txt"))))) {
    const QString html = resourceText(fromUtf8(entry.page));
    if (!html.isEmpty()) pages.push_back(parseHelpPage(entry.page, utf8(html)));
  }
  return HelpIndex(std::move(pages));
}

}  // namespace

TwHelp::TwHelp(QWidget* owner) : QWidget(owner, Qt::Window), index_(loadPages()) {
  setObjectName(QStringLiteral("TwHelp"));
  setWindowTitle(QStringLiteral("Tavimor Help"));
  resize(900, 640);

  browser_ = new QTextBrowser;
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  connect(browser_, &QTextBrowser::sourceChanged, this, &TwHelp::followSource);

  auto* bar = new QToolBar;
  QAction* back = bar->addAction(QStringLiteral("Back"), browser_, &QTextBrowser::backward);
  QAction* forward = bar->addAction(QStringLiteral("Forward"), browser_, &QTextBrowser::forward);
  bar->addAction(QStringLiteral("Contents"), this, [this] { showContents(); });
  back->setShortcut(QKeySequence::Back);
  forward->setShortcut(QKeySequence::Forward);
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

  tabs_ = new QTabWidget;
  tabs_->setObjectName(QStringLiteral("HelpTabs"));
  buildContents();
  buildIndex();

  auto* searchPage = new QWidget;
  auto* searchLayout = new QVBoxLayout(searchPage);
  searchEdit_ = new QLineEdit;
  searchEdit_->setPlaceholderText(QStringLiteral("Words to look for"));
  searchResults_ = new QListWidget;
  searchLayout->addWidget(searchEdit_);
  searchLayout->addWidget(searchResults_);
  tabs_->addTab(searchPage, QStringLiteral("Search"));
  connect(searchEdit_, &QLineEdit::returnPressed, this, &TwHelp::runSearch);
  connect(searchEdit_, &QLineEdit::textChanged, this, &TwHelp::runSearch);
  connect(searchResults_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { showPage(item->data(kPageRole).toString()); });
  connect(searchResults_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { showPage(item->data(kPageRole).toString()); });

  // The Index and Search tabs are for typing: choosing one puts the caret in its field.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
    if (tab == 1) indexEdit_->setFocus();
    if (tab == 2) searchEdit_->setFocus();
  });
  // A help window closes from the keyboard, as a viewer's does.
  auto* close = new QAction(this);
  close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
  close->setShortcutContext(Qt::WindowShortcut);
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);

  auto* splitter = new QSplitter;
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({260, 640});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(splitter);

  browser_->setSource(pageUrl(QStringLiteral("index.html")));
}

void TwHelp::buildContents() {
  contents_ = new QTreeWidget;
  contents_->setObjectName(QStringLiteral("HelpContents"));
  contents_->setHeaderHidden(true);
  std::vector<QTreeWidgetItem*> parents;
  for (const HelpContentsEntry& entry : parseHelpContents(utf8(resourceText(QStringLiteral("contents.txt"))))) {
    parents.resize(static_cast<size_t>(entry.depth));
    auto* item = parents.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
    item->setText(0, fromUtf8(entry.title));
    item->setData(0, kPageRole, fromUtf8(entry.page));
    parents.push_back(item);
  }
  contents_->expandToDepth(0);
  connect(contents_, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { showPage(item->data(0, kPageRole).toString()); });
  connect(contents_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { showPage(item->data(0, kPageRole).toString()); });
  tabs_->addTab(contents_, QStringLiteral("Contents"));
}

void TwHelp::buildIndex() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  indexEdit_ = new QLineEdit;
  indexEdit_->setPlaceholderText(QStringLiteral("Type the first letters of a keyword"));
  indexList_ = new QListWidget;
  indexList_->setObjectName(QStringLiteral("HelpIndexList"));
  for (const HelpIndex::Keyword& keyword : index_.keywords()) indexList_->addItem(fromUtf8(keyword.keyword));
  layout->addWidget(indexEdit_);
  layout->addWidget(indexList_);
  tabs_->addTab(page, QStringLiteral("Index"));
  connect(indexEdit_, &QLineEdit::textEdited, this, &TwHelp::positionIndex);
  connect(indexEdit_, &QLineEdit::returnPressed, this, &TwHelp::openIndexItem);
  connect(indexList_, &QListWidget::itemActivated, this, &TwHelp::openIndexItem);
  connect(indexList_, &QListWidget::itemClicked, this, &TwHelp::openIndexItem);
}

void TwHelp::positionIndex(const QString& word) {
  const size_t at = index_.keywordAtPrefix(utf8(word));
  if (at == HelpIndex::npos) {
    if (indexList_->count() > 0) indexList_->setCurrentRow(indexList_->count() - 1);
    return;
  }
  indexList_->setCurrentRow(static_cast<int>(at));
  indexList_->scrollToItem(indexList_->currentItem(), QAbstractItemView::PositionAtTop);
}

// Opens the page of the current keyword; a keyword of several pages asks which one.
void TwHelp::openIndexItem() {
  const int row = indexList_->currentRow();
  if (row < 0 || static_cast<size_t>(row) >= index_.keywords().size()) return;
  const std::vector<size_t>& pages = index_.keywords()[static_cast<size_t>(row)].pages;
  if (pages.empty()) return;
  if (pages.size() == 1) {
    showPage(fromUtf8(index_.pages()[pages.front()].file));
    return;
  }
  QMenu topics(this);
  topics.setObjectName(QStringLiteral("TopicsFound"));
  topics.addSection(QStringLiteral("Topics Found"));
  for (size_t page : pages) {
    QAction* topic = topics.addAction(fromUtf8(index_.pages()[page].title));
    topic->setData(fromUtf8(index_.pages()[page].file));
  }
  const QRect item = indexList_->visualItemRect(indexList_->currentItem());
  if (QAction* chosen = topics.exec(indexList_->viewport()->mapToGlobal(item.bottomLeft())))
    showPage(chosen->data().toString());
}

void TwHelp::runSearch() {
  searchResults_->clear();
  for (size_t page : index_.search(utf8(searchEdit_->text()))) {
    auto* item = new QListWidgetItem(fromUtf8(index_.pages()[page].title), searchResults_);
    item->setData(kPageRole, fromUtf8(index_.pages()[page].file));
  }
}

// Keeps the contents tree on the page shown, however it was reached.
void TwHelp::followSource(const QUrl& url) {
  const QString file = url.fileName();
  for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
    if ((*it)->data(0, kPageRole).toString().compare(file, Qt::CaseInsensitive) == 0) {
      contents_->setCurrentItem(*it);
      return;
    }
  }
}

void TwHelp::bringUp() {
  if (isMinimized()) showNormal();
  // The first time, over the middle of the main window; later where the user left it.
  if (!placed_ && parentWidget()) {
    const QRect owner = parentWidget()->window()->frameGeometry();
    move(owner.center() - QPoint(width() / 2, height() / 2));
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

void TwHelp::showContents() {
  tabs_->setCurrentIndex(0);
  showPage(QStringLiteral("index.html"));
  bringUp();
}

void TwHelp::showIndex(const QString& word) {
  tabs_->setCurrentIndex(1);
  indexEdit_->setText(word);
  positionIndex(word);
  bringUp();
  indexEdit_->setFocus();
}

bool TwHelp::showPage(const QString& file) {
  if (index_.pageOf(utf8(file)) == HelpIndex::npos) return false;
  browser_->setSource(pageUrl(file));
  return true;
}

QString TwHelp::currentPage() const { return browser_->source().fileName(); }

}  // namespace tavimor
