#pragma once
// The help engine of the browser's own help file: its requests open the help window of
// ours (created on first use, owned by the main window). Any other file is not its own.

#include <QPointer>

#include "integration/help_engine.h"

class QWidget;

namespace tavimor {

class TwHelp;

class OwnHelpEngine : public HelpEngine {
 public:
  explicit OwnHelpEngine(QWidget* owner) : owner_(owner) {}

  bool showContents(const std::string& file) override;
  bool showFinder(const std::string& file) override;
  bool showPartialKey(const std::string& file, const std::string& word) override;

  // The help window, once a request has opened it; else null.
  TwHelp* window() const;
  // The help window, created when needed.
  TwHelp& openWindow();

 private:
  QWidget* owner_;
  QPointer<TwHelp> window_;
};

}  // namespace tavimor
