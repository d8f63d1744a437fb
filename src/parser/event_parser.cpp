// "on" and "event" sections: the scripts of the entry's and its controls' events.

#include "parser/parser.h"

namespace tavimor {
namespace {

constexpr std::size_t npos = std::string_view::npos;

}  // namespace

// The header runs up to the first ";" or the first CR LF, whichever comes first.
EventHeader eventHeaderOf(std::string_view section) {
  const std::size_t semicolon = section.find(';');
  const std::size_t lineEnd = section.find("\r\n");
  if (semicolon != npos && (lineEnd == npos || semicolon < lineEnd))
    return {section.substr(0, semicolon), semicolon + 1};
  if (lineEnd != npos) return {section.substr(0, lineEnd), lineEnd + 2};
  return {section, section.size()};
}

// The event's own name from the header's name part: a user event's header carries its
// argument list ("me_copy()", "ue_save(integer ai_mode)") and, in newer versions, its return
// type ("type long ue_check(string as_key)"); neither belongs to the name, which must match
// the same event declared or scripted elsewhere without them.
std::string_view bareEventName(std::string_view name) {
  if (name.starts_with("type ")) {
    std::size_t typeEnd = name.find_first_not_of(' ', 5);
    typeEnd = typeEnd == npos ? npos : name.find(' ', typeEnd);
    if (typeEnd != npos && name.find('(') != npos && typeEnd < name.find('(')) name.remove_prefix(typeEnd + 1);
  }
  if (std::size_t paren = name.find('('); paren != npos) name = name.substr(0, paren);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
  while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
  return name;
}

int TParser::ParseEventBlock(std::string_view text, TpLibObject& entry, TpObject*& currentObject) {
  const EventHeader header = eventHeaderOf(text);
  const std::string_view headerText = header.text;

  // Headers with a "." name another object's event; of those only a menu item's "create"
  // is kept, and only when the settings ask for it.
  if (headerText.find('.') != npos) {
    if (entry.EntryType != 3) return 0;
    if (headerText.find("m_-") != npos || headerText.find(".create") == npos) return 0;
    if (!context_.settings.MenuCreateEvents) return 0;
  }

  std::string_view controlName;
  std::string_view eventName = headerText;
  bool namesControl = false;
  if (std::size_t at = headerText.find("::"); at != npos) {
    controlName = headerText.substr(0, at);
    eventName = headerText.substr(at + 2);
    namesControl = true;
  } else if (std::size_t dot = headerText.find('.'); dot != npos) {
    controlName = headerText.substr(0, dot);
    eventName = headerText.substr(dot + 1);
    namesControl = true;
  }

  if (namesControl && currentObject->Name != controlName) {
    const std::string name(controlName);
    if (TpControl* existing = entry.Controls.find(name)) {
      currentObject = existing;  // the control was declared before: its events go to it
    } else {
      auto control = objects().NewControl();
      control->Parent = &entry;
      control->Name = name;
      control->AncestorName = entry.AncestorName + "`" + std::string(controlName);
      currentObject = entry.Controls.add(std::move(control));
    }
  }

  auto event = objects().NewEvent();
  event->Parent = currentObject;
  event->Name = bareEventName(eventName);
  event->Text = std::string(text.substr(header.scriptStart));
  event->OverridesAncestor = !event->Text.starts_with("call");
  currentObject->Events.add(std::move(event));  // a second event of that name is dropped
  return 0;
}

}  // namespace tavimor
