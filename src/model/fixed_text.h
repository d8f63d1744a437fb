#pragma once
// A text field of fixed capacity: assigning a longer text keeps its first N characters
// (characters, not bytes: a UTF-8 sequence is never cut).

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/text/utf.h"

namespace tavimor {

template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t capacity = N;

  FixedText() = default;
  FixedText(std::string_view text) : text_(cutToChars(text, N)) {}
  FixedText(const char* text) : FixedText(std::string_view(text)) {}
  FixedText(const std::string& text) : FixedText(std::string_view(text)) {}

  FixedText& operator=(std::string_view text) {
    text_ = cutToChars(text, N);
    return *this;
  }
  FixedText& operator=(const char* text) { return *this = std::string_view(text); }
  FixedText& operator=(const std::string& text) { return *this = std::string_view(text); }
  template <std::size_t M>
  FixedText(const FixedText<M>& other) : FixedText(std::string_view(other.str())) {}
  template <std::size_t M>
  FixedText& operator=(const FixedText<M>& other) {
    return *this = std::string_view(other.str());
  }

  const std::string& str() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  bool empty() const { return text_.empty(); }
  std::size_t size() const { return text_.size(); }  // in bytes
  void clear() { text_.clear(); }

  operator const std::string&() const { return text_; }
  operator std::string_view() const { return text_; }

  friend bool operator==(const FixedText& a, std::string_view b) { return a.text_ == b; }
  friend bool operator==(const FixedText& a, const char* b) { return a.text_ == b; }
  friend bool operator==(const FixedText& a, const std::string& b) { return a.text_ == b; }
  template <std::size_t M>
  friend bool operator==(const FixedText& a, const FixedText<M>& b) {
    return a.str() == b.str();
  }

  friend std::string operator+(const FixedText& a, std::string_view b) { return a.text_ + std::string(b); }
  friend std::string operator+(std::string_view a, const FixedText& b) { return std::string(a) + b.text_; }
  friend std::string operator+(const FixedText& a, const char* b) { return a.text_ + b; }
  friend std::string operator+(const char* a, const FixedText& b) { return a + b.text_; }
  friend std::string operator+(const FixedText& a, const std::string& b) { return a.text_ + b; }
  friend std::string operator+(const std::string& a, const FixedText& b) { return a + b.text_; }
  friend std::ostream& operator<<(std::ostream& out, const FixedText& t) { return out << t.text_; }

 private:
  std::string text_;
};

}  // namespace tavimor
