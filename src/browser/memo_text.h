#pragma once
// A multi-line text control as the memo commands see it (Clear, Jump to Class, Find,
// Replace, GoTo Line, Save As): its whole text, lines joined by "\n", and its selection,
// both counted in bytes of that UTF-8 text. The window layer adapts its text control to it;
// tests use a string.

#include <cstddef>
#include <string>

namespace tavimor {

class MemoText {
 public:
  virtual ~MemoText() = default;

  virtual std::string text() const = 0;
  // The selection; the caret stands at its start.
  virtual size_t selectionStart() const = 0;
  virtual size_t selectionLength() const = 0;
  // Selects `length` bytes from `start` (0 places the caret there) and scrolls the caret
  // into view.
  virtual void select(size_t start, size_t length) = 0;
  // Replaces the selection with `replacement`; the caret then follows it, nothing selected.
  virtual void replaceSelection(const std::string& replacement) = 0;
};

// The selected part of the memo's text.
inline std::string selectedText(const MemoText& memo) {
  const std::string text = memo.text();
  const size_t start = memo.selectionStart();
  return start < text.size() ? text.substr(start, memo.selectionLength()) : std::string();
}

}  // namespace tavimor
