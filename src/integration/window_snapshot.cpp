#include "integration/window_snapshot.h"

#include <algorithm>
#include <charconv>

namespace tavimor {

namespace {

constexpr size_t npos = static_cast<size_t>(-1);

// Splits off the text up to the next TAB (the rest of the line when there is none).
std::string_view nextField(std::string_view& line) {
  const size_t tab = line.find('\t');
  std::string_view field = line.substr(0, tab);
  line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
  return field;
}

template <typename Number>
bool parseNumber(std::string_view text, Number& value, int base) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() && end == text.data() + text.size();
}

std::optional<CaptionStatus> parseStatus(std::string_view text) {
  if (text == "ok") return CaptionStatus::Ok;
  if (text == "empty") return CaptionStatus::Empty;
  if (text == "error") return CaptionStatus::Error;
  return std::nullopt;
}

}  // namespace

WindowHandle WindowSnapshot::add(int depth, std::string className, WindowCaption caption, WindowHandle handle) {
  if (handle == 0) {
    for (const SnapshotWindow& window : windows_) handle = std::max(handle, window.handle);
    handle += 0x10;
  }
  windows_.push_back({depth, handle, std::move(className), std::move(caption)});
  return handle;
}

size_t WindowSnapshot::indexOf(WindowHandle window) const {
  for (size_t i = 0; i < windows_.size(); ++i)
    if (windows_[i].handle == window) return i;
  return npos;
}

std::optional<WindowHandle> WindowSnapshot::findTopLevelWindow(const std::string& className) {
  for (const SnapshotWindow& window : windows_)
    if (window.depth == 0 && window.className == className) return window.handle;
  return std::nullopt;
}

std::optional<WindowHandle> WindowSnapshot::firstChild(WindowHandle window) {
  const size_t at = indexOf(window);
  if (at == npos || at + 1 >= windows_.size() || windows_[at + 1].depth != windows_[at].depth + 1) return std::nullopt;
  return windows_[at + 1].handle;
}

std::optional<WindowHandle> WindowSnapshot::nextWindow(WindowHandle window) {
  const size_t at = indexOf(window);
  if (at == npos) return std::nullopt;
  const int depth = windows_[at].depth;
  // The next window of the same depth before the listing climbs above it.
  for (size_t i = at + 1; i < windows_.size() && windows_[i].depth >= depth; ++i)
    if (windows_[i].depth == depth) return windows_[i].handle;
  return std::nullopt;
}

std::optional<std::string> WindowSnapshot::className(WindowHandle window) {
  const size_t at = indexOf(window);
  if (at == npos || windows_[at].className.empty()) return std::nullopt;
  return windows_[at].className;
}

WindowCaption WindowSnapshot::caption(WindowHandle window) {
  const size_t at = indexOf(window);
  if (at == npos) return {CaptionStatus::Error, {}};
  return windows_[at].caption;
}

WindowSnapshot parseWindowListing(std::string_view listing) {
  WindowSnapshot snapshot;
  int previousDepth = -1;
  while (!listing.empty()) {
    const size_t lf = listing.find('\n');
    std::string_view line = listing.substr(0, lf);
    listing = lf == std::string_view::npos ? std::string_view() : listing.substr(lf + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    int depth = 0;
    WindowHandle handle = 0;
    if (!parseNumber(nextField(line), depth, 10) || depth < 0 || depth > previousDepth + 1) break;
    if (!parseNumber(nextField(line), handle, 16) || handle == 0) break;
    std::string className(nextField(line));
    const std::optional<CaptionStatus> status = parseStatus(nextField(line));
    if (!status) break;
    WindowCaption caption{*status, *status == CaptionStatus::Ok ? std::string(line) : std::string()};
    snapshot.add(depth, std::move(className), std::move(caption), handle);
    previousDepth = depth;
  }
  return snapshot;
}

}  // namespace tavimor
