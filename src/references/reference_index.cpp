/*
 * Stores the classes, symbols, names and item locators of an application in vectors and hands out
 * positions in them as identifiers. Private maps lead from a text back to its position, so each
 * map entry must keep matching its vector; nothing is removed or moved here, which keeps
 * handed-out positions valid.
 */
#include "references/reference_index.h"

#include "platform/text/names.h"

namespace tavimor {

std::uint32_t ReferenceIndex::findClass(std::string_view name) const {
  auto it = classByName_.find(name);
  return it == classByName_.end() ? kNoIndex : it->second;
}

std::uint32_t ReferenceIndex::findName(std::string_view lowerName) const {
  auto it = nameIndex_.find(std::string(lowerName));
  return it == nameIndex_.end() ? kNoIndex : it->second;
}

std::uint32_t ReferenceIndex::internName(std::string_view lowerName) {
  // The current size is the position a new name will get. For a known name try_emplace changes
  // nothing and the old position is returned.
  auto [it, added] = nameIndex_.try_emplace(std::string(lowerName), static_cast<std::uint32_t>(Names.size()));
  if (added) Names.emplace_back(lowerName);
  return it->second;
}

std::uint32_t ReferenceIndex::internItem(const std::string& locator) {
  auto [it, added] = itemIndex_.try_emplace(locator, static_cast<std::uint32_t>(Items.size()));
  if (added) Items.push_back(locator);
  return it->second;
}

std::uint32_t ReferenceIndex::addClass(IndexedClass indexed) {
  const auto at = static_cast<std::uint32_t>(Classes.size());
  IndexSymbol symbol;
  symbol.Kind = SymbolKind::Class;
  // The class is pushed only below, but addSymbol does not touch Classes, so this position is
  // still the right one then.
  symbol.Owner = at;
  symbol.Name = indexed.Name;
  indexed.Symbol = addSymbol(std::move(symbol));
  // A second entry of one name (a duplicate in a later library) is never the one a name means.
  classByName_.try_emplace(indexed.Name, at);
  Classes.push_back(std::move(indexed));
  return at;
}

std::uint32_t ReferenceIndex::addSymbol(IndexSymbol symbol) {
  Symbols.push_back(std::move(symbol));
  return static_cast<std::uint32_t>(Symbols.size() - 1);
}

}  // namespace tavimor
