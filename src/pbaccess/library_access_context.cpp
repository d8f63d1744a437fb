#include "pbaccess/library_access_context.h"

#include "platform/text/utf.h"

namespace tavimor {

std::string statusCellText(const std::string& text) { return cutToChars(text, 255); }

void LibraryAccessContext::showStatus(const std::string& text) const {
  lastStatusText = statusCellText(text);
  host.setStatusCell(0, lastStatusText);
}

void LibraryAccessContext::showObjectName(const std::string& text) const {
  host.setStatusCell(1, statusCellText(text));
}

void LibraryAccessContext::showLibraryName(const std::string& text) const {
  host.setStatusCell(2, statusCellText(text));
}

}  // namespace tavimor
