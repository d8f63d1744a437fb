#pragma once
// A memo over a string for the memo command tests. Texts are written with the selection
// marked: "ab[cd]ef" selects "cd", "ab|cd" puts the caret before "c".

#include <string>

#include "browser/memo_text.h"

namespace tavimor::testing {

class FakeMemo : public MemoText {
 public:
  explicit FakeMemo(const std::string& marked) { setMarked(marked); }

  std::string text() const override { return text_; }
  size_t selectionStart() const override { return start_; }
  size_t selectionLength() const override { return length_; }
  void select(size_t start, size_t length) override {
    start_ = start;
    length_ = length;
    ++selects;
  }
  void replaceSelection(const std::string& replacement) override {
    text_.replace(start_, length_, replacement);
    start_ += replacement.size();
    length_ = 0;
  }

  void setMarked(const std::string& marked) {
    const size_t caret = marked.find('|');
    const size_t open = marked.find('[');
    text_ = marked;
    if (caret != std::string::npos) {
      text_.erase(caret, 1);
      start_ = caret;
      length_ = 0;
    } else if (open != std::string::npos) {
      const size_t close = marked.find(']', open);
      text_ = marked.substr(0, open) + marked.substr(open + 1, close - open - 1) + marked.substr(close + 1);
      start_ = open;
      length_ = close - open - 1;
    } else {
      start_ = length_ = 0;
    }
  }
  // The text with the selection marked as setMarked writes it.
  std::string marked() const {
    if (length_ == 0) return text_.substr(0, start_) + "|" + text_.substr(start_);
    return text_.substr(0, start_) + "[" + text_.substr(start_, length_) + "]" + text_.substr(start_ + length_);
  }

  int selects = 0;

 private:
  std::string text_;
  size_t start_ = 0;
  size_t length_ = 0;
};

}  // namespace tavimor::testing
