#pragma once
// The arguments of the commands that ask about one class or global and perhaps one member of
// it: NAME [--item LOCATOR].

#include <optional>
#include <string>

#include "application_load.h"

namespace tavimor::cli {

struct NamedItemArguments {
  std::optional<std::string> name;
  std::optional<std::string> item;

  // Takes --item LOCATOR and the one NAME; `nameWord` ("NAME", "CLASS") names it in the reasons.
  CommandArgument taker(const char* nameWord);
};

}  // namespace tavimor::cli
