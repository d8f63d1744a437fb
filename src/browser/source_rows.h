#pragma once
// The rows of an entry's exported source as the user sees them, and a counter of the lines
// before a place in it, shared by the searches that give a place of the source its line and
// column in the Script pane.

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "browser/source_items.h"

namespace tavimor {

// Counts the line ends before a position, going forward through the source only once.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}
  std::size_t linesBefore(std::size_t position) {
    const char* bytes = text_.data();
#if defined(__SSE2__)
    // Sixteen bytes at a time, their line ends summed in byte-sized lanes for up to 255
    // steps, then added up at once (psadbw): faster than finding each line end when lines
    // are short, as source lines are.
    while (position - counted_ >= 16) {
      const std::size_t steps = std::min<std::size_t>((position - counted_) / 16, 255);
      __m128i sums = _mm_setzero_si128();
      for (std::size_t k = 0; k < steps; ++k, counted_ += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + counted_));
        sums = _mm_sub_epi8(sums, _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n')));
      }
      const __m128i total = _mm_sad_epu8(sums, _mm_setzero_si128());
      lines_ += static_cast<std::size_t>(_mm_cvtsi128_si32(total)) +
                static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(total, total)));
    }
#endif
    // Counted in runs short enough for a byte-sized count, in a plain loop that compilers
    // turn into comparisons of many bytes at once.
    while (counted_ < position) {
      const std::size_t runEnd = counted_ + std::min<std::size_t>(position - counted_, 255);
      unsigned char lines = 0;
      for (std::size_t i = counted_; i < runEnd; ++i) lines += bytes[i] == '\n';
      lines_ += lines;
      counted_ = runEnd;
    }
    return lines_;
  }

 private:
  std::string_view text_;
  std::size_t counted_ = 0;
  std::size_t lines_ = 0;
};

// The rows of the source as the user sees them: its lines, with a line split where a
// script memo starts within it (after an event header or a prototype) and where the Script
// pane breaks the line after an ancestor call.
class SourceRows {
 public:
  SourceRows(std::string_view text, const std::vector<SourceItem>& items) : text_(text) {
    for (const SourceItem& item : items)
      for (std::size_t split : {item.MemoStart, item.BreakAfter})
        if (split != std::string_view::npos && split > 0 && split < text.size() && text[split - 1] != '\n' &&
            text[split] != '\r' && text[split] != '\n')
          splits_.push_back(split);
    std::sort(splits_.begin(), splits_.end());
  }

  struct Row {
    std::size_t Start;
    std::size_t End;   // without the line end
    std::size_t Next;  // the next row's start, past the size at the end
  };

  // The row holding position.
  Row rowAt(std::size_t position) const {
    std::size_t lineStart = position == 0 ? std::string_view::npos : text_.rfind('\n', position - 1);
    lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    std::size_t lineEnd = text_.find('\n', position);
    const std::size_t lineNext = lineEnd == std::string_view::npos ? text_.size() + 1 : lineEnd + 1;
    if (lineEnd == std::string_view::npos) lineEnd = text_.size();
    if (lineEnd > lineStart && text_[lineEnd - 1] == '\r') --lineEnd;
    Row row{lineStart, lineEnd, lineNext};
    auto after = std::upper_bound(splits_.begin(), splits_.end(), position);
    if (after != splits_.begin() && *std::prev(after) > lineStart) row.Start = *std::prev(after);
    if (after != splits_.end() && *after < lineEnd) row.End = row.Next = *after;
    return row;
  }

 private:
  std::string_view text_;
  std::vector<std::size_t> splits_;
};

}  // namespace tavimor
