// The main window's side of Find in Application: the dialog, the search, the Search Results
// window, and F3 / Shift+F3 for the next and previous hit from any window while it is open.

#include <QShortcut>
#include <algorithm>
#include <cctype>

#include "browser/application_search.h"
#include "browser/controller.h"
#include "browser/memo_commands.h"
#include "panes/search_results_window.h"
#include "settings/search_history.h"
#include "shell/find_in_application_dialog.h"
#include "shell/main_window.h"
#include "window/qt_memo_text.h"

namespace tavimor {
namespace {

constexpr int kSmallestResultsWidth = 560;
constexpr int kSmallestResultsHeight = 300;

}  // namespace

void TMainForm::FindInApplication1Click() {
  TController& controller = *controller_;
  if (!FindInApplicationAvailable(controller)) return;
  // The word at the caret of a focused script is what one most often looks for.
  std::string word;
  if (std::optional<QtMemoText> memo = focusedSecureMemoText()) word = WordAtCaret(*memo);
  if (std::none_of(word.begin(), word.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }))
    word.clear();
  FindInApplicationDialog dialog(searchHistory_.texts(controller.settingsContext()), searchOptions_, this, word);
  if (runDialog(dialog) != QDialog::Accepted || dialog.text().isEmpty()) return;
  const std::string text = dialog.text().toStdString();
  searchHistory_.remember(controller.settingsContext(), text);
  searchOptions_ = dialog.options();

  std::vector<SearchHit> hits;
  SearchOutcome outcome = SearchOutcome::Refused;
  guarded([&] { outcome = SearchApplication(controller, text, searchOptions_, hits); });
  if (outcome == SearchOutcome::InvalidPattern || outcome == SearchOutcome::Refused) return;

  const bool created = !searchResults_;
  if (created) {
    searchResults_ = new TwSearchResults(*this);  // owned by the main window
    TwSearchResults* results = searchResults_;
    struct Neighbour {
      QKeySequence keys;
      int step;
    };
    for (const Neighbour& neighbour :
         {Neighbour{QKeySequence(Qt::Key_F3), 1}, Neighbour{QKeySequence(Qt::SHIFT | Qt::Key_F3), -1}}) {
      auto* shortcut = new QShortcut(neighbour.keys, results);
      shortcut->setContext(Qt::ApplicationShortcut);
      const int step = neighbour.step;
      connect(shortcut, &QShortcut::activated, results, [results, step] { results->openNeighbour(step); });
    }
  }
  // Shown first, so that it repaints while it fills.
  searchResults_->showPane();
  // Without a stored placement the window would open too small to read a line of script.
  QWidget& frame = searchResults_->frameWidget();
  if (created && (frame.width() < kSmallestResultsWidth || frame.height() < kSmallestResultsHeight))
    frame.resize(std::max(frame.width(), kSmallestResultsWidth), std::max(frame.height(), kSmallestResultsHeight));
  searchResults_->showHits(std::move(hits));  // may close it
}

}  // namespace tavimor
