#pragma once
// The text view of the Object Information window: the Script pane's memo, so the text can be
// selected and read the same way.

#include "panes/secure_memo.h"

namespace tavimor {

using ObjectInfoMemo = TSecureMemo;

}  // namespace tavimor
