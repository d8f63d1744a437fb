#pragma once
// A help engine that keeps every request as "contents FILE", "finder FILE" or
// "partialkey FILE WORD" in a list its owner holds (the engine itself may be handed over).

#include <string>
#include <vector>

#include "integration/help_engine.h"

namespace tavimor::testing {

class RecordingHelpEngine : public HelpEngine {
 public:
  explicit RecordingHelpEngine(std::vector<std::string>& requests) : requests_(requests) {}

  bool showContents(const std::string& file) override { return record("contents " + file); }
  bool showFinder(const std::string& file) override { return record("finder " + file); }
  bool showPartialKey(const std::string& file, const std::string& word) override {
    return record("partialkey " + file + " " + word);
  }
  std::string notShownText() const override { return notShown; }

  bool hasViewer = true;  // false: every request finds no viewer
  std::string notShown;   // what notShownText() answers

 private:
  bool record(std::string request) {
    requests_.push_back(std::move(request));
    return hasViewer;
  }
  std::vector<std::string>& requests_;
};

}  // namespace tavimor::testing
