#include "integration/help_index.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/text/utf.h"

namespace tavimor {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string folded(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
  return out;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Position of `what` in `text` without regard to ASCII case, from `from`; npos if absent.
size_t findFolded(std::string_view text, std::string_view what, size_t from = 0) {
  return folded(text).find(folded(what), from);
}

// The value of attribute `name` inside one tag's text, quotes removed.
std::string attribute(std::string_view tag, std::string_view name) {
  const std::string key = std::string(name) + "=";
  size_t at = findFolded(tag, key);
  while (at != std::string_view::npos && at > 0 && !isSpace(tag[at - 1])) at = findFolded(tag, key, at + 1);
  if (at == std::string_view::npos) return {};
  std::string_view rest = tag.substr(at + key.size());
  if (rest.empty()) return {};
  const char quote = rest.front();
  if (quote == '"' || quote == '\'') {
    rest.remove_prefix(1);
    return std::string(rest.substr(0, rest.find(quote)));
  }
  size_t end = 0;
  while (end < rest.size() && !isSpace(rest[end]) && rest[end] != '>') ++end;
  return std::string(rest.substr(0, end));
}

// Decodes the entities of HTML text (&amp; &lt; &gt; &quot; &apos; &nbsp; &#N; &#xN;); an
// unknown one stays as it is.
std::string decodeEntities(std::string_view text) {
  static const std::map<std::string_view, std::string_view> named = {{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                                     {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t semicolon = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
    if (semicolon == std::string_view::npos || semicolon - i > 10) {
      out += text[i++];
      continue;
    }
    const std::string_view name = text.substr(i + 1, semicolon - i - 1);
    if (auto it = named.find(name); it != named.end()) {
      out += it->second;
    } else if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x' || name[1] == 'X';
      const std::string digits(name.substr(hex ? 2 : 1));
      char* end = nullptr;
      const unsigned long code = digits.empty() ? 0 : std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
      if (code == 0 || code > 0x10FFFF || *end != '\0') {
        out.append(text.substr(i, semicolon - i + 1));
      } else {
        appendUtf8(out, static_cast<char32_t>(code));
      }
    } else {
      out.append(text.substr(i, semicolon - i + 1));
    }
    i = semicolon + 1;
  }
  return out;
}

// The text between the tags, without what <head>, <script> and <style> hold; each tag
// counts as a space, and runs of white space become one space. `lowered` is the html in
// lower case, where the ends of those sections are looked for.
std::string bodyText(std::string_view html, std::string_view lowered) {
  std::string raw;
  size_t i = 0;
  while (i < html.size()) {
    if (html[i] != '<') {
      raw += html[i++];
      continue;
    }
    const size_t close = html.find('>', i);
    if (close == std::string_view::npos) break;
    const std::string tag = folded(html.substr(i + 1, close - i - 1));
    i = close + 1;
    raw += ' ';
    for (const char* skipped : {"head", "script", "style"}) {
      if (tag == skipped || tag.starts_with(std::string(skipped) + " ")) {
        const size_t end = lowered.find(std::string("</") + skipped, i);
        i = end == std::string_view::npos ? html.size() : end;
      }
    }
  }
  const std::string decoded = decodeEntities(raw);
  std::string out;
  for (char c : decoded) {
    if (isSpace(c)) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  return std::string(trimmed(out));
}

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isSpace(text[i])) ++i;
    size_t end = i;
    while (end < text.size() && !isSpace(text[end])) ++end;
    if (end > i) out.push_back(folded(text.substr(i, end - i)));
    i = end;
  }
  return out;
}

size_t countOf(std::string_view text, std::string_view what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

bool lessFolded(const std::string& a, const std::string& b) {
  const std::string fa = folded(a), fb = folded(b);
  return fa != fb ? fa < fb : a < b;
}

}  // namespace

std::vector<HelpContentsEntry> parseHelpContents(std::string_view text) {
  std::vector<HelpContentsEntry> entries;
  while (!text.empty()) {
    const size_t lf = text.find('\n');
    std::string_view line = text.substr(0, lf);
    text = lf == std::string_view::npos ? std::string_view() : text.substr(lf + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t spaces = 0;
    while (spaces < line.size() && line[spaces] == ' ') ++spaces;
    const size_t tab = line.find('\t', spaces);
    if (tab == std::string_view::npos) continue;
    const std::string_view page = trimmed(line.substr(spaces, tab - spaces));
    const std::string_view title = trimmed(line.substr(tab + 1));
    if (page.empty() || title.empty()) continue;
    const int limit = entries.empty() ? 0 : entries.back().depth + 1;
    entries.push_back({std::min(static_cast<int>(spaces / 2), limit), std::string(page), std::string(title)});
  }
  return entries;
}

HelpPage parseHelpPage(std::string file, std::string_view html) {
  HelpPage page;
  page.file = std::move(file);
  const std::string lowered = folded(html);
  const size_t titleOpen = lowered.find("<title>");
  if (titleOpen != std::string_view::npos) {
    const size_t from = titleOpen + 7;
    const size_t titleClose = lowered.find("</title>", from);
    page.title = decodeEntities(trimmed(html.substr(from, titleClose - from)));
  }
  if (page.title.empty()) page.title = page.file;

  for (size_t at = lowered.find("<meta"); at != std::string::npos; at = lowered.find("<meta", at + 5)) {
    const size_t close = html.find('>', at);
    const std::string_view tag = html.substr(at, close == std::string_view::npos ? std::string_view::npos : close - at);
    if (folded(attribute(tag, "name")) != "keywords") continue;
    const std::string decoded = decodeEntities(attribute(tag, "content"));
    std::string_view content = decoded;
    while (!content.empty()) {
      const size_t semicolon = content.find(';');
      const std::string_view keyword = trimmed(content.substr(0, semicolon));
      if (!keyword.empty()) page.keywords.emplace_back(keyword);
      content = semicolon == std::string_view::npos ? std::string_view() : content.substr(semicolon + 1);
    }
  }
  page.text = bodyText(html, lowered);
  return page;
}

HelpIndex::HelpIndex(std::vector<HelpPage> pages) : pages_(std::move(pages)) {
  std::map<std::string, size_t> keywordAt;  // folded keyword → index in keywords_
  for (size_t p = 0; p < pages_.size(); ++p) {
    const HelpPage& page = pages_[p];
    std::string text = page.title;
    for (const std::string& keyword : page.keywords) {
      text += " " + keyword;
      auto [it, added] = keywordAt.try_emplace(folded(keyword), keywords_.size());
      if (added) keywords_.push_back({keyword, {}});
      std::vector<size_t>& listed = keywords_[it->second].pages;
      if (listed.empty() || listed.back() != p) listed.push_back(p);
    }
    foldedText_.push_back(folded(text + " " + page.text));
  }
  std::sort(keywords_.begin(), keywords_.end(),
            [](const Keyword& a, const Keyword& b) { return lessFolded(a.keyword, b.keyword); });
}

size_t HelpIndex::pageOf(std::string_view file) const {
  for (size_t p = 0; p < pages_.size(); ++p)
    if (folded(pages_[p].file) == folded(file)) return p;
  return npos;
}

size_t HelpIndex::keywordAtPrefix(std::string_view prefix) const {
  const std::string wanted = folded(trimmed(prefix));
  for (size_t k = 0; k < keywords_.size(); ++k)
    if (folded(keywords_[k].keyword).compare(0, wanted.size(), wanted) >= 0) return k;
  return npos;
}

std::vector<size_t> HelpIndex::search(std::string_view query) const {
  const std::vector<std::string> wanted = words(query);
  if (wanted.empty()) return {};
  std::vector<std::pair<size_t, size_t>> ranked;  // score, page
  for (size_t p = 0; p < pages_.size(); ++p) {
    const std::string title = folded(pages_[p].title);
    std::string keywords;
    for (const std::string& keyword : pages_[p].keywords) keywords += folded(keyword) + ";";
    size_t score = 0;
    bool all = true;
    for (const std::string& word : wanted) {
      const size_t hits = countOf(foldedText_[p], word);
      if (hits == 0) {
        all = false;
        break;
      }
      score += hits + (title.find(word) != std::string::npos ? 1000 : 0) +
               (keywords.find(word) != std::string::npos ? 100 : 0);
    }
    if (all) ranked.emplace_back(score, p);
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<size_t> result;
  result.reserve(ranked.size());
  for (const auto& entry : ranked) result.push_back(entry.second);
  return result;
}

}  // namespace tavimor
