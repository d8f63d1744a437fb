#include "named_item_arguments.h"

#include <vector>

namespace tavimor::cli {

CommandArgument NamedItemArguments::taker(const char* nameWord) {
  return [this, nameWord](const std::vector<std::string>& arguments, size_t& i, std::string* error) {
    const std::string& arg = arguments[i];
    if (arg == "--item") {
      if (i + 1 >= arguments.size()) {
        *error = "--item needs a LOCATOR";
        return false;
      }
      item = arguments[++i];
    } else if (arg.starts_with("-") && arg.size() > 1) {
      *error = "unknown option " + arg;
      return false;
    } else if (name) {
      *error = std::string("only one ") + nameWord + " can be given";
      return false;
    } else {
      name = arg;
    }
    return true;
  };
}

}  // namespace tavimor::cli
