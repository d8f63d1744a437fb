/*
 * Compares two lists of lines and reports the result as hunks or as marks per line. Both go
 * through lineEdits, which takes off the equal lines at the start and end and leaves the middle to
 * middleEdits. The edits come out in reading order, with removals and additions between the lines
 * kept. The lines are views, so the texts they were split from must outlive the comparison.
 */
#include "exchange/line_diff.h"

#include <algorithm>
#include <cstdint>

namespace tavimor {
namespace {

constexpr std::size_t kContext = 3;
// Beyond this many cells the table of common subsequences is not built: the differing middle
// is shown as removed and added whole, which is still a correct diff.
constexpr std::size_t kLargestTable = std::size_t{16} * 1024 * 1024;

enum class Op : char { Same = ' ', Removed = '-', Added = '+' };

// The index of the side that lacks the line is its position at that point, which the hunk headers
// need for their start.
struct Edit {
  Op op;
  std::size_t left;   // line index in left (for Same and Removed)
  std::size_t right;  // line index in right (for Same and Added)
};

// The edits of the middle part, by longest common subsequence.
void middleEdits(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b, std::size_t a0,
                 std::size_t a1, std::size_t b0, std::size_t b1, std::vector<Edit>& edits) {
  const std::size_t n = a1 - a0, m = b1 - b0;
  // The limit bounds memory: 4095 lines against 4095 make exactly 16777216 cells of four bytes, 64
  // MiB, and are still compared.
  if (n == 0 || m == 0 || (n + 1) * (m + 1) > kLargestTable) {
    for (std::size_t i = a0; i < a1; ++i) edits.push_back({Op::Removed, i, b0});
    for (std::size_t j = b0; j < b1; ++j) edits.push_back({Op::Added, a1, j});
    return;
  }
  // Cell (i, j) holds how many lines the rest of a from i and the rest of b from j have in common.
  // The extra last row and column stay zero, for an empty rest, and the filling runs backwards
  // from them.
  std::vector<std::uint32_t> table((n + 1) * (m + 1), 0);
  auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return table[i * (m + 1) + j]; };
  for (std::size_t i = n; i-- > 0;)
    for (std::size_t j = m; j-- > 0;)
      at(i, j) = a[a0 + i] == b[b0 + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
  std::size_t i = 0, j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && a[a0 + i] == b[b0 + j]) {
      edits.push_back({Op::Same, a0 + i++, b0 + j++});
    } else if (i < n && (j == m || at(i + 1, j) >= at(i, j + 1))) {
      edits.push_back({Op::Removed, a0 + i++, b0 + j});
    } else {
      edits.push_back({Op::Added, a0 + i, b0 + j++});
    }
  }
}

std::vector<Edit> lineEdits(const std::vector<std::string_view>& left, const std::vector<std::string_view>& right) {
  std::size_t prefix = 0;
  while (prefix < left.size() && prefix < right.size() && left[prefix] == right[prefix]) ++prefix;
  std::size_t suffix = 0;
  // The suffix may not reach into the prefix, or a line would be used twice: a, a against a has
  // prefix 1 and suffix 0, which leaves one a removed.
  while (suffix < left.size() - prefix && suffix < right.size() - prefix &&
         left[left.size() - 1 - suffix] == right[right.size() - 1 - suffix])
    ++suffix;
  std::vector<Edit> edits;
  for (std::size_t i = 0; i < prefix; ++i) edits.push_back({Op::Same, i, i});
  middleEdits(left, right, prefix, left.size() - suffix, prefix, right.size() - suffix, edits);
  for (std::size_t k = suffix; k > 0; --k) edits.push_back({Op::Same, left.size() - k, right.size() - k});
  return edits;
}

std::string range(std::size_t start, std::size_t count) {
  // A hunk that holds no line of a side names the line before it, as diff does.
  return std::to_string(count == 0 ? start : start + 1) + "," + std::to_string(count);
}

}  // namespace

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    // One CR before the LF is dropped, so texts that differ only in LF and CR LF compare as equal.
    // "a\n\n" gives "a" and an empty line.
    if (end > from && text[end - 1] == '\r') --end;
    lines.push_back(text.substr(from, end - from));
    from = next;
  }
  return lines;
}

std::vector<std::string> unifiedDiff(const std::vector<std::string_view>& left,
                                     const std::vector<std::string_view>& right) {
  const std::vector<Edit> edits = lineEdits(left, right);
  std::vector<std::string> out;
  std::size_t e = 0;
  while (e < edits.size()) {
    while (e < edits.size() && edits[e].op == Op::Same) ++e;
    if (e == edits.size()) break;
    // A hunk: context before, changes joined while fewer than 2 * context lines lie between.
    const std::size_t begin = e >= kContext ? e - kContext : 0;
    std::size_t end = e;
    for (;;) {
      while (end < edits.size() && edits[end].op != Op::Same) ++end;
      std::size_t same = end;
      while (same < edits.size() && edits[same].op == Op::Same) ++same;
      // Six unchanged lines between two changes still join them, seven split them. The contexts of
      // neighbouring hunks therefore never overlap.
      if (same < edits.size() && same - end <= 2 * kContext) {
        end = same;
        continue;
      }
      end = std::min(end + kContext, edits.size());
      break;
    }
    std::size_t leftCount = 0, rightCount = 0;
    for (std::size_t k = begin; k < end; ++k) {
      // A kept line counts on both sides, so the two counts differ by the lines added less those
      // removed.
      if (edits[k].op != Op::Added) ++leftCount;
      if (edits[k].op != Op::Removed) ++rightCount;
    }
    out.push_back("@@ -" + range(edits[begin].left, leftCount) + " +" + range(edits[begin].right, rightCount) + " @@");
    for (std::size_t k = begin; k < end; ++k) {
      const std::string_view line = edits[k].op == Op::Added ? right[edits[k].right] : left[edits[k].left];
      out.push_back(static_cast<char>(edits[k].op) + std::string(line));
    }
    e = end;
  }
  return out;
}

LineMarks changedLineMarks(const std::vector<std::string_view>& left, const std::vector<std::string_view>& right) {
  // A replaced line is marked on both sides, as it is one removal and one addition.
  LineMarks marks{std::vector<bool>(left.size(), false), std::vector<bool>(right.size(), false)};
  for (const Edit& edit : lineEdits(left, right)) {
    if (edit.op == Op::Removed) marks.Left[edit.left] = true;
    if (edit.op == Op::Added) marks.Right[edit.right] = true;
  }
  return marks;
}

}  // namespace tavimor
