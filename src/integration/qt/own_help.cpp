#include "integration/qt/own_help.h"

#include <QString>

#include "integration/help_commands.h"
#include "integration/qt/help_window.h"

namespace tavimor {

namespace {
bool isOwnFile(const std::string& file) {
  return QString::fromStdString(file).compare(QLatin1String(kOwnHelpFile), Qt::CaseInsensitive) == 0;
}
}  // namespace

TwHelp* OwnHelpEngine::window() const { return window_.data(); }

TwHelp& OwnHelpEngine::openWindow() {
  if (!window_) window_ = new TwHelp(owner_);
  return *window_;
}

bool OwnHelpEngine::showContents(const std::string& file) {
  if (!isOwnFile(file)) return false;
  openWindow().showContents();
  return true;
}

bool OwnHelpEngine::showFinder(const std::string& file) {
  if (!isOwnFile(file)) return false;
  openWindow().showIndex(QString());
  return true;
}

bool OwnHelpEngine::showPartialKey(const std::string& file, const std::string& word) {
  if (!isOwnFile(file)) return false;
  openWindow().showIndex(QString::fromStdString(word));
  return true;
}

}  // namespace tavimor
