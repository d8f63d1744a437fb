#pragma once
// What the parser is given by its owner: the UI host for its messages and pumping, the
// settings that steer it, the load's globals object and object manager (either may be absent
// between loads), and the cancel flag it checks after pumping. The references stay valid for
// the parser's lifetime; what they refer to changes with each load.

#include <memory>

#include "model/object_manager.h"
#include "model/object_model.h"
#include "platform/ui_host.h"
#include "settings/settings.h"

namespace tavimor {

struct ParserContext {
  UiHost& host;
  const Settings& settings;
  TpLibObject* const& globals;
  const std::unique_ptr<TObjectManager>& objects;
  const bool& cancelRequested;
};

}  // namespace tavimor
